// One box of a circular list. It leaves at one end of the row and comes in again at the other.
#pragma once

#include <string>

#include "lobby/circular_list/list_content.h"

namespace thicket {

class BaseListBank;
class CircularScrollView;

class ListBox final : public Component {
public:
    void InitBox();
    void UpdatePosition(Vector3 delta);  // Only the part along the list's axis counts.
    void BackToZeroZ();                  // Back into the row, keeping its place along it.
    float OffsetFromCenter() const;      // Along the list's axis.

    const DataForm* Data() const { return _content->contentData; }
    void SetData(const DataForm* data) { _content->contentData = data; }

    int GetContentID() const { return _contentID; }
    int GetCurrentContentID() const { return _contentID; }
    void UpdateDisplayContent();
    std::string ToString() const;

    // Set by the scene.
    ListContent* _content = nullptr;
    CircularScrollView* _circularScrollView = nullptr;
    BaseListBank* _listBank = nullptr;

    // Set by the list.
    int listBoxID = 0;
    ListBox* lastListBox = nullptr;
    ListBox* nextListBox = nullptr;

private:
    void PlaceInRow(float offset);
    void SetOffset(float offset);
    void CheckBoundary();
    void UpdateCurve();
    void UpdateSize(float smallestAt, float value);
    void UpdateToNextContent() { SetContentID(lastListBox->_contentID + 1); }
    void UpdateToLastContent() { SetContentID(nextListBox->_contentID - 1); }
    void SetContentID(int unwrapped);

    int _contentID = 0;
    Vector2 _maxCurvePos;
    Vector2 _unitPos;
    Vector2 _lowerBoundPos;
    Vector2 _upperBoundPos;
    Vector2 _changeSideLowerBoundPos;
    Vector2 _changeSideUpperBoundPos;
    float _cosValueAdjust = 0;
    Vector3 _initialLocalScale{2, 2, 2};
};

}  // namespace thicket
