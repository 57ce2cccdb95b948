/*
 * Creates labels from a Wording and a LabelStyle. Plain text becomes a Text, while a code becomes
 * a CustomText that translates itself unless TakeCodedLabels hands it to a controller.
 */
#include "content/ui/labels.h"

#include "lobby/widgets/custom_text.h"

namespace thicket {
namespace {

// In shares of the font size.
constexpr float kOutline = 0.085f;
constexpr float kShadow = 0.08f;

Text& AddCodedText(SceneObject& object, const std::string& code) {
    CustomText& text = object.Add<CustomText>();
    text.localizeCode = code;
    text.selfTranslate = true;
    return text;
}

}  // namespace

Wording Code(std::string code) {
    Wording wording(std::move(code));
    wording.isCode = true;
    return wording;
}

Text& AddLabel(UiParent parent, std::string name, const Placement& placement, const Wording& wording,
               const LabelStyle& style) {
    SceneObject& object = AddElement(parent, std::move(name), placement);
    Text& label = wording.isCode ? AddCodedText(object, wording.text) : object.Add<Text>();
    // A coded label holds its bare code here until it is translated.
    label.text = wording.text;
    label.fontSize = style.size;
    label.color = style.color;
    label.alignment = ShareOf(style.align);
    label.wraps = style.wraps;
    label.outlineColor = Palette::kInk;
    // Both grow with the lettering: size 26 gets an outline of 2.21 and a shadow of 2.08.
    if (style.isOutlined) {
        label.outlineWidth = style.size * kOutline;
        label.shadowDepth = style.size * kShadow;
    }
    return label;
}

std::vector<Text*> TakeCodedLabels(SceneObject& tree) {
    std::vector<Text*> labels;
    for (CustomText* label : tree.FindAllInTree<CustomText>()) {
        // Labels already taken are passed over, so a second call on the same tree returns only
        // coded labels added since.
        if (!label->selfTranslate) continue;
        label->selfTranslate = false;
        labels.push_back(label);
    }
    return labels;
}

}  // namespace thicket
