// Labels in the game's lettering.
#pragma once

#include <string>
#include <vector>

#include "content/ui/palette.h"
#include "content/ui/placement.h"
#include "platform/ui/text.h"

namespace thicket {

// What a label says: a text as it stands, or Code("20001") for one from the table of texts.
struct Wording {
    Wording() = default;
    Wording(const char* asItStands) : text(asItStands) {}
    Wording(std::string asItStands) : text(std::move(asItStands)) {}

    std::string text;
    bool isCode = false;
};

Wording Code(std::string code);

// A text that is too long for its rectangle shrinks.
struct LabelStyle {
    float size = 26;
    Color color = Color::White;
    Anchor align = Anchor::Center;
    bool wraps = false;
    bool isOutlined = true;
};

inline constexpr LabelStyle kTitleText{.size = 38};
inline constexpr LabelStyle kBodyText{.color = Palette::kCream, .wraps = true, .isOutlined = false};
inline constexpr LabelStyle kInkText{
    .color = Palette::kInk, .wraps = true, .isOutlined = false};  // On cream.

// A label with a code is a CustomText, which translates itself when it first shows.
Text& AddLabel(UiParent parent, std::string name, const Placement& placement, const Wording& wording = {},
               const LabelStyle& style = {});

// The labels with a code in that tree, for a controller's `_uiTextList`. They leave the translating to it.
std::vector<Text*> TakeCodedLabels(SceneObject& tree);

}  // namespace thicket
