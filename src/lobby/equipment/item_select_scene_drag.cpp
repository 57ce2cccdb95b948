// A press on a tile becomes one of three things: a tap, a scroll of the list, or carrying the item to its
// slot.
#include <algorithm>

#include "core/function.h"
#include "lobby/equipment/item_copy_box.h"
#include "lobby/equipment/item_equip_page.h"
#include "lobby/equipment/item_select_scene.h"
#include "lobby/popup_controller.h"
#include "lobby/widgets/custom_scroll_view.h"
#include "platform/input/input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

// From the middle of the pressed tile, in world units.
constexpr float kLiftDistance = 0.5f;
constexpr float kTapReach = 1;

// In screen units. By then the list knows whether the finger scrolls it.
constexpr float kLeastTravel = 16;

Vector2 WorldPointOf(const Touch& touch) {
    return Vector2(Function::ScreenToWorldPosition(*ItemSelectScene::UICamera(), touch.position));
}

}  // namespace

void ItemSelectScene::OnTouchItemBox(const ItemArgs& args) {
    if (_isCopyMove || Input::Touches().empty()) return;
    // Another finger may be resting on the screen.
    const Touch finger = std::ranges::min(Input::Touches(), {}, [&](const Touch& touch) {
        return std::pair(touch.phase != TouchPhase::Began, Distance(WorldPointOf(touch), args.position));
    });
    _isCopyMove = true;
    _fingerId = finger.fingerId;
    _pressPoint = finger.position;
    _firstPos = args.position;
    copyBox->SetCopy(args);
    copyBox->SetPosition({_firstPos, 0});
}

void ItemSelectScene::FollowDrag() {
    const auto touch = std::ranges::find(Input::Touches(), _fingerId, &Touch::fingerId);
    const bool isFingerLost = touch == Input::Touches().end() || touch->phase == TouchPhase::Canceled;
    if (isFingerLost || PopupController::Instance().Peek() != nullptr) return EndDrag();
    MoveCopy(*touch);
    if (touch->phase == TouchPhase::Ended) Release();
}

void ItemSelectScene::MoveCopy(const Touch& touch) {
    copyBox->SetPosition({WorldPointOf(touch), 0});
    if (copyBox->IsActive() || !IsLifting(touch)) return;
    copyBox->SetActive(true);
    _equipPage->MarkDropSlot(copyBox->equipData().type);
    _list._scrollView->scrollRect->Stop();
}

// A slanting drag towards a slot scrolls the list at first, and lifts the item once it is past the list's
// edge.
bool ItemSelectScene::IsLifting(const Touch& touch) const {
    const ScrollView& view = *_list._scrollView->scrollRect;
    if (view.HasScrolledSinceGrab()) return touch.position.x < view.Object().Get<UiRect>().ScreenRect().min.x;
    return Distance(touch.position, _pressPoint) > kLeastTravel &&
           Distance(WorldPointOf(touch), _firstPos) > kLiftDistance;
}

void ItemSelectScene::Release() {
    const Vector2 point(copyBox->Position());
    const bool isNearTile = Distance(point, Vector2(copyBox->originItemBox()->Position())) < kTapReach;
    if (!isNearTile && copyBox->IsActive()) {
        _equipPage->SetEquipItemBox(copyBox->equipData(), point);
    } else if (isNearTile && !_list._scrollView->scrollRect->HasScrolledSinceGrab()) {
        CallEquipPopup(copyBox->equipData(), copyBox->equipData().type);
    }
    EndDrag();
}

void ItemSelectScene::EndDrag() {
    _isCopyMove = false;
    copyBox->SetActive(false);
    _equipPage->MarkDropSlot(EquipType::NONE);
}

}  // namespace thicket
