#include "lobby/texts.h"

#include <array>
#include <charconv>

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
    // Fixed notation with no precision given is the shortest text that reads back as the same float.
    std::array<char, 64> text{};
    const auto end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr;
    return {text.data(), end};
}

std::string BonusText(std::string_view text) {
    return Function::GetColorRichText(text, Color::Green);
}

}  // namespace thicket
