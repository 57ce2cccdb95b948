/*
 * Places the active child elements in cells and centres each one in its own. Arrange compares the
 * children with the record of the last run and returns if nothing differs. Otherwise it collects
 * the members again, computes the cells from their sizes and moves the children. The record holds
 * the members' sizes and positions and the group's rectangle, so a child that something else has
 * moved or resized brings on a new run.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <glm/common.hpp>

#include "platform/scene/scene_object.h"
#include "platform/ui/ui_rect.h"

// Cells are measured from the block's top left corner with y down, as one reads.
namespace thicket {

void LayoutGroup::Arrange() {
    if (IsUpToDate()) return;
    CollectMembers();
    PlaceMembers(_flow == Flow::Grid ? CellsInGrid() : CellsInLine());
}

bool LayoutGroup::IsUpToDate() const {
    auto member = _members.begin();
    for (const auto& child : Object().Children()) {
        if (!child->IsActive()) continue;
        // A child that is not the next recorded member matters only if it has a rectangle, since
        // CollectMembers passes over the others. New and reordered elements are noticed here.
        if (member == _members.end() || member->object != child.get()) {
            if (child->Find<UiRect>() == nullptr) continue;
            return false;
        }
        const UiRect* rect = member->rect.Get();
        if (rect == nullptr || rect->Size() != member->size || child->LocalPosition() != member->position) {
            return false;
        }
        ++member;
    }
    // A member left over belongs to a child that has been removed or hidden at the end of the
    // list.
    return member == _members.end() && _area == Object().Get<UiRect>().LocalRect();
}

void LayoutGroup::CollectMembers() {
    _members.clear();
    for (const auto& child : Object().Children()) {
        UiRect* rect = child->IsActive() ? child->Find<UiRect>() : nullptr;
        if (rect != nullptr) _members.push_back({.rect = rect, .object = child.get(), .size = rect->Size()});
    }
}

std::vector<Rect> LayoutGroup::CellsInLine() const {
    const int along = _flow == Flow::Row ? 0 : 1;
    const int across = 1 - along;
    float thickness = 0;
    // All cells get the thickness of the thickest member, so centring in the cells lines the
    // members up along one axis.
    for (const Member& member : _members) thickness = std::max(thickness, member.size[across]);

    std::vector<Rect> cells;
    Vector2 corner;
    for (const Member& member : _members) {
        Vector2 size = member.size;
        size[across] = thickness;
        cells.push_back({corner, corner + size});
        // Members 10, 20 and 30 wide with a spacing of 5 get cells from 0 to 10, 15 to 35 and 40
        // to 70.
        corner[along] += size[along] + spacing[along];
    }
    return cells;
}

std::vector<Rect> LayoutGroup::CellsInGrid() const {
    // Starting at 1 by 1 keeps the pitch from being zero when there are neither members nor
    // spacing, as CellsPerRow divides by it.
    Vector2 cell(1, 1);
    for (const Member& member : _members) cell = glm::max(cell, member.size);
    const Vector2 pitch = cell + spacing;
    const int perRow = CellsPerRow(pitch.x);

    // A list that grows keeps its columns where they are, also while its first row is not full.
    const int count =
        std::max(static_cast<int>(_members.size()), sizesItself && !_members.empty() ? perRow : 0);
    std::vector<Rect> cells;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Counts the empty places in the last row: 7 cells at 4 a row leave 2 * 4 - 7 = 1, which
        // shifts that row by half a pitch. Full rows come out at zero or below and stay put.
        const int gaps = evensRows ? std::max(0, (row + 1) * perRow - count) : 0;
        const Vector2 corner = pitch * (Vector2(i % perRow, row) + Vector2(gaps, 0) / 2.0f);
        cells.push_back({corner, corner + cell});
    }
    return cells;
}

int LayoutGroup::CellsPerRow(float pitch) const {
    // One spacing is added because a row has one gap fewer than cells. A width of 320 without
    // padding holds three cells of 100 with a spacing of 10: 330 / 110 = 3.
    const float width = Object().Get<UiRect>().Size().x - 2 * padding.x + spacing.x;
    const int most = columns > 0 ? columns : std::max(1, FloorToInt(width / pitch));
    if (!evensRows || _members.empty()) return most;
    const int count = static_cast<int>(_members.size());
    // Both divisions round up. Nine members at most 4 a row need 3 rows, and so go 3 to a row
    // instead of 4, 4 and 1.
    const int rows = (count + most - 1) / most;
    return (count + rows - 1) / rows;
}

void LayoutGroup::PlaceMembers(const std::vector<Rect>& cells) {
    Vector2 block;
    for (const Rect& cell : cells) block = glm::max(block, cell.max);
    UiRect& own = Object().Get<UiRect>();
    if (sizesItself) {
        const int along = _flow == Flow::Row ? 0 : 1;
        Vector2 size = own.Size();
        size[along] = block[along] + 2 * padding[along];
        own.SetWholeSize(size);
    }
    // Read after the resize, so that the block is placed in the new rectangle and the next
    // IsUpToDate compares with it.
    _area = own.LocalRect();

    // The alignment shares out the room that is left: of 100 spare units, 0.5 puts 50 before the
    // block.
    const Vector2 bottomLeft = _area.min + padding + (_area.Size() - 2.0f * padding - block) * alignment;
    for (std::size_t i = 0; i < _members.size(); ++i) {
        Member& member = _members[i];
        // Turns y from down to up: in a block 100 high, a cell centred 20 below the top lies 80
        // above the bottom.
        const Vector2 center = bottomLeft + Vector2(cells[i].Center().x, block.y - cells[i].Center().y);
        SceneObject& object = member.rect->Object();
        // Taking off the centre of the child's own rectangle puts its middle, not its origin, in
        // the middle of the cell. The depth is kept.
        member.position = {center - member.rect->LocalRect().Center(), object.LocalPosition().z};
        object.SetLocalPosition(member.position);
    }
}

}  // namespace thicket
