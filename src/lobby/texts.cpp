#include "lobby/texts.h"

#include "core/function.h"
#include "core/localize_controller.h"
#include "platform/format.h"

namespace thicket {

std::string LocalText(std::string_view code) {
    return LocalizeController::Instance().GetText(code);
}

std::string LocalText(std::string_view code, std::string_view value) {
    return Function::ReplaceMarker(LocalText(code), value);
}

std::string LocalText(std::string_view code, int value) {
    return Function::ReplaceMarker(LocalText(code), value);
}

std::string PlainDecimal(float value) {
    return Format("{:g}", value);
}

std::string BonusText(std::string_view text) {
    return Function::GetColorRichText(text, Color::Green);
}

}  // namespace thicket
