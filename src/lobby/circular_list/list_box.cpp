/*
 * Moves one box along the ring, wraps it at the ends and bends and scales it by its distance from
 * the centre. The local position along the list's axis is the only record of where the box is. On
 * a wrap the box takes the content index next to that of its neighbour in the ring, so the order
 * of the items continues without a gap.
 */
#include "lobby/circular_list/list_box.h"

#include <cmath>

#include "lobby/circular_list/circular_scroll_view.h"
#include "platform/format.h"
#include "platform/scene/scene_object.h"
#include "platform/type_name.h"
#include "platform/ui/button.h"

namespace thicket {
namespace {

// Must stay below 0.5. The two wrap points are then further apart than the ring is long, so a box
// that has just wrapped does not jump back on a small move the other way.
constexpr float kChangeSideMargin = 0.3f;  // In units, within the bounds.

}  // namespace

// Needs the list's measures and this box's number, so the list calls it after setting both.
void ListBox::InitBox() {
    CircularScrollView& list = *_circularScrollView;
    if (list.isCurvature) _maxCurvePos = list.canvasMaxPos_L * list.listCurvature;
    _unitPos = list.unitPos_L;
    _lowerBoundPos = list.lowerBoundPos_L;
    _upperBoundPos = list.upperBoundPos_L;
    _changeSideLowerBoundPos = _lowerBoundPos + _unitPos * kChangeSideMargin;
    _changeSideUpperBoundPos = _upperBoundPos - _unitPos * kChangeSideMargin;
    _cosValueAdjust = list.positionAdjust;
    SetContentID(listBoxID + list.centeredContentID - static_cast<int>(list.boxList.size() / 2));

    // Later boxes lie to the right, or further down.
    const float unit = list.IsHorizontal() ? _unitPos.x : -_unitPos.y;
    PlaceInRow(unit * static_cast<float>(listBoxID - list.centeredContentID));
    UpdateCurve();

    if (Button* button = Object().Find<Button>()) {
        // The index is read at the tap, not now, because it changes as the box wraps.
        button->onClick.Add([this, &list] { list.onBoxClick.Raise(_contentID); });
    }
}

void ListBox::UpdatePosition(Vector3 delta) {
    const float step = delta[_circularScrollView->Axis()];
    // A step that is infinite or not a number is dropped, as it would spoil the position for good.
    if (std::isfinite(step)) SetOffset(OffsetFromCenter() + step);
    CheckBoundary();
    UpdateCurve();
}

void ListBox::BackToZeroZ() {
    PlaceInRow(OffsetFromCenter());
}

float ListBox::OffsetFromCenter() const {
    return Object().LocalPosition()[_circularScrollView->Axis()];
}

// Wrapping changes only the index and does not call this. With an empty ListBank index 0 is out of
// range, so this throws.
void ListBox::UpdateDisplayContent() {
    _content->SetContent(_listBank->GetListContent(_contentID));
}

std::string ListBox::ToString() const {
    const DataForm& item = *_listBank->GetListContent(_contentID);
    return Format("Box ID: {}, Content ID: {}, Content: {}", listBoxID, _contentID, TypeName(typeid(item)));
}

void ListBox::PlaceInRow(float offset) {
    // Resets the depth and the place across the row too, so the offset has to be set afterwards.
    Object().SetLocalPosition(_circularScrollView->zeroPoint);
    SetOffset(offset);
}

void ListBox::SetOffset(float offset) {
    Vector3 position = Object().LocalPosition();
    position[_circularScrollView->Axis()] = offset;
    Object().SetLocalPosition(position);
}

void ListBox::CheckBoundary() {
    const int axis = _circularScrollView->Axis();
    const float offset = OffsetFromCenter();
    const bool isBelow = offset < _changeSideLowerBoundPos[axis];
    if (!isBelow && offset <= _changeSideUpperBoundPos[axis]) return;

    // One unit for each box: with bounds of 600 and -600 and a unit of 200 it is 1000, so a box at
    // 550 comes in again at -450.
    const float ringLength = (_upperBoundPos - _lowerBoundPos - _unitPos)[axis];
    SetOffset(offset + (isBelow ? ringLength : -ringLength));
    // Leaving on the left of a horizontal list, or at the top of a vertical one, puts the box
    // behind the last in order, so it continues from its predecessor. At the other end it goes
    // before its successor.
    if (isBelow == _circularScrollView->IsHorizontal()) {
        UpdateToNextContent();
    } else {
        UpdateToLastContent();
    }
}

void ListBox::UpdateCurve() {
    // A flat list keeps the scale of its boxes too, as UpdateSize is called only from here.
    if (!_circularScrollView->isCurvature) return;
    const int along = _circularScrollView->Axis();
    const int across = 1 - along;
    Vector3 position = Object().LocalPosition();
    // 1 at the centre, falling to 0 at the bounds. With a largest bend of 90 and an adjustment of
    // -0.7, the box lies at 27 in the centre and at -63 at the ends.
    const float bend = std::cos(position[along] / _upperBoundPos[along] * Radians(90));
    position[across] = _maxCurvePos[across] * (bend + _cosValueAdjust);
    Object().SetLocalPosition(position);
    UpdateSize(_upperBoundPos[along], position[along]);
}

void ListBox::UpdateSize(float smallestAt, float value) {
    // 1 at the centre and 0 at the bound or beyond. With a ratio of 0.32 the scale of 2 grows to
    // 2.64 in the centre.
    const float nearness = Clamp01(InverseLerp(smallestAt, 0, std::abs(value)));
    Object().SetLocalScale(_initialLocalScale * (1 + _circularScrollView->centerBoxScaleRatio * nearness));
}

void ListBox::SetContentID(int unwrapped) {
    const int length = _listBank->GetListLength();
    // The remainder of a negative number is negative, so the length is added before the second
    // one: -1 of 5 becomes 4. An empty bank gives 0 and avoids dividing by zero.
    _contentID = length > 0 ? (unwrapped % length + length) % length : 0;
}

}  // namespace thicket
