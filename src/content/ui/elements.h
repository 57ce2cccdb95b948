// Pictures, panels, bars and lists in the game's look.
#pragma once

#include <string>
#include <string_view>

#include "content/ui/palette.h"
#include "content/ui/placement.h"
#include "lobby/widgets/custom_scroll_view.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"

namespace thicket {

// Fills its rectangle. The sprite may be left empty for a controller to set.
// White shapes to tint: "panel_rounded", "panel_outline", "plain_circle", "round_badge", "soft_glow".
Image& AddImage(UiParent parent, std::string name, const Placement& placement, std::string_view sprite = {},
                Color color = Color::White);

// The same, keeping the sprite's shape.
Image& AddIcon(UiParent parent, std::string name, const Placement& placement, std::string_view sprite = {});

// A plain rectangle that stops touches.
Image& AddCover(UiParent parent, std::string name, const Placement& placement, Color color);

// A well is the dark hollow, within another panel, that holds a list or a value.
enum class PanelLook { Plum, Dusk, Cream, Well };

Image& AddPanel(UiParent parent, std::string name, const Placement& placement,
                PanelLook look = PanelLook::Plum);

// Gives the filling, whose rectangle is the bar's whole inside, so that a label can be put on it.
Image& AddBar(UiParent parent, std::string name, const Placement& placement, Color color = Palette::kLeaf);

// An element that lines up its children, centred.
LayoutGroup& AddGroup(UiParent parent, std::string name, const Placement& placement, LayoutGroup::Flow flow,
                      Vector2 spacing);

// A row scrolls sideways; a column or a grid up and down. Children go under its `content`, which carries the
// LayoutGroup and grows with them.
CustomScrollView& AddScrollView(UiParent parent, std::string name, const Placement& placement,
                                LayoutGroup::Flow flow, Vector2 spacing = {12, 12});

}  // namespace thicket
