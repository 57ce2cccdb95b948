/*
 * Fills the label from its stored code, at the start only if selfTranslate and autoTranslation are
 * both set.
 */
#include "lobby/widgets/custom_text.h"

#include "core/localize_controller.h"

namespace thicket {

void CustomText::Translate(std::string_view code) {
    if (!code.empty()) localizeCode = code;
    text = LocalizeController::Instance().GetText(localizeCode);
}

void CustomText::OnStart() {
    if (selfTranslate && autoTranslation) Translate();
}

}  // namespace thicket
