/*
 * Opening a popup pushes it on the shared stack, but ClosePopup only hides it, so whoever calls
 * that has to pop the entry as well.
 */
#include "lobby/popup_base.h"

#include "lobby/popup_controller.h"
#include "platform/services/log.h"

namespace thicket {

void PopupBase::OpenPopup() {
    SetActive(true);
    PopupController::Instance().Push(*this);
}

void PopupBase::ClosePopup() {
    SetActive(false);
}

void PopupBase::OnTouchCloseButton() {
    PopupController& popups = PopupController::Instance();
    if (popups.Peek() != this) {
        Log::Error("팝업 스택 에러: 팝업 순서 확인할것");
        return;
    }
    popups.Pop();
    ClosePopup();
}

}  // namespace thicket
