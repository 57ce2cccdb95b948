// Lines up the active child elements of its object in a row, a column or a grid, from the top left.
#pragma once

#include <vector>

#include "platform/scene/listed.h"

namespace thicket {

class UiRect;

// The children keep their own sizes. A grid's cells are all as large as its largest child.
class LayoutGroup final : public Listed<LayoutGroup> {
public:
    enum class Flow { Row, Column, Grid };

    explicit LayoutGroup(Flow flow, Vector2 gap = {}) : spacing(gap), _flow(flow) {}

    // Done twice in every frame, and cheap when neither the children nor the rectangle have changed.
    void Arrange();

    // Set by the scene.
    Vector2 spacing;
    Vector2 padding;
    Vector2 alignment{0.5f, 0.5f};  // Of the whole block; (0, 0) is bottom left, (1, 1) top right.
    int columns = 0;                // Of a grid; 0 is as many as fit.
    bool evensRows = false;         // A grid shares its children evenly among its rows, and centres the last.
    bool sizesItself = false;       // A row takes the width that it needs, the others the height.

private:
    struct Member {
        Ref<UiRect> rect;
        const SceneObject* object = nullptr;
        Vector2 size;
        Vector3 position;
    };

    bool IsUpToDate() const;
    void CollectMembers();
    std::vector<Rect> CellsInLine() const;
    std::vector<Rect> CellsInGrid() const;
    int CellsPerRow(float pitch) const;
    void PlaceMembers(const std::vector<Rect>& cells);

    Flow _flow;
    std::vector<Member> _members;
    Rect _area;
};

}  // namespace thicket
