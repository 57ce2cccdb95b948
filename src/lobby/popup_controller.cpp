/*
 * Peeks at and removes the top popup, and lets the back key close or open one.
 */
#include "lobby/popup_controller.h"

#include "platform/input/input.h"

namespace thicket {

PopupBase* PopupController::Peek() const {
    return popupStack.empty() ? nullptr : popupStack.back().Get();
}

PopupBase* PopupController::Pop() {
    PopupBase* top = Peek();
    // Tests the stack, not the pointer, so an entry whose popup is gone is removed too.
    if (!popupStack.empty()) popupStack.pop_back();
    return top;
}

void PopupController::ReadBackKey(PopupBase* whenNoneIsOpen) {
    if (!Input::WasPressed(Key::Back)) return;
    if (const PopupBase* top = Peek()) {
        if (top->isSimpleClosable) Pop()->ClosePopup();
    } else if (whenNoneIsOpen != nullptr) {
        whenNoneIsOpen->OpenPopup();
    }
}

}  // namespace thicket
