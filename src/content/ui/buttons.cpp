/*
 * Builds buttons in two layers: a coloured image that takes the touches, and within it a face that
 * holds icon and label. AddFace draws both, then AddSelectable puts the button component on the
 * image, so any image can become a button through MakeButton. AddButton and AddCustomButton differ
 * in how they look when disabled: one swaps its sprite, the other also knows the graphics lying on
 * it.
 */
#include "content/ui/buttons.h"

#include <array>

#include "content/ui/elements.h"
#include "platform/format.h"

namespace thicket {
namespace {

// The flat top of a button, within its edge and above its lip.
constexpr Margins kFaceMargins{10, 14, 10, 7};
constexpr Color kDisabledTint{0.8f, 0.8f, 0.84f, 1};

void AddIconAndText(SceneObject& face, const ButtonLook& look) {
    // The icon is sized by the face, not the button. A button 91 high has a face of 70, so the
    // icon is 59.5 wide, runs from 6 to 65.5, and the text starts at 69.5.
    const float iconSide = face.Get<UiRect>().Size().y;
    if (look.isStacked) {
        // The icon gives up a strip at the bottom as high as the label, which is 32 for the
        // default text size.
        AddIcon(face, "Icon", Stretch({.bottom = look.textSize + 2}), look.icon);
        AddLabel(face, "Label", Across(Anchor::Bottom, 2, look.textSize + 2), look.text, {look.textSize});
    } else {
        AddIcon(face, "Icon", At(Anchor::Left, {6, 0}, Vector2(iconSide * 0.85f)), look.icon);
        AddLabel(face, "Label", Stretch({.left = iconSide * 0.85f + 10, .right = 8}), look.text,
                 {look.textSize});
    }
}

Image& AddFace(UiParent parent, std::string name, const Placement& placement, const ButtonLook& look) {
    Image& image = AddImage(parent, std::move(name), placement);
    image.sprite = SpriteOf(look.color);
    SceneObject& face = AddElement(image, "Face", Stretch(kFaceMargins));
    if (!look.icon.empty() && !look.text.text.empty()) {
        AddIconAndText(face, look);
    } else if (!look.icon.empty()) {
        AddIcon(face, "Icon", Stretch(1), look.icon);
    } else if (!look.text.text.empty()) {
        AddLabel(face, "Label", Stretch({.left = 6, .right = 6}), look.text, {look.textSize});
    }
    return image;
}

template <class T>
T& AddSelectable(Image& face, std::function<void()> onClick) {
    face.takesTouches = true;
    T& button = face.Object().Add<T>();
    button.image = &face;
    button.disabledColor = kDisabledTint;
    // An empty function is left out, because calling one throws.
    if (onClick) button.onClick.Add(std::move(onClick));
    return button;
}

}  // namespace

const Sprite* SpriteOf(ButtonColor color) {
    // Listed in the order of ButtonColor, whose value is the index: Orange is 1 and gives
    // "rectangle_orange_shadow". A new colour needs its name at the same position, or `at` throws.
    constexpr std::array kNames{"green", "orange", "blue", "red", "yellow", "violet", "plum", "grey"};
    return Sprite::Load(Format("rectangle_{}_shadow", kNames.at(static_cast<std::size_t>(color))));
}

Button& AddButton(UiParent parent, std::string name, const Placement& placement, const ButtonLook& look,
                  std::function<void()> onClick) {
    Button& button = MakeButton(AddFace(parent, std::move(name), placement, look), std::move(onClick));
    // Buttons from MakeButton don't get this sprite and keep their own picture under the tint.
    button.disabledSprite = SpriteOf(ButtonColor::Grey);
    return button;
}

CustomButton& AddCustomButton(UiParent parent, std::string name, const Placement& placement,
                              const ButtonLook& look, std::function<void()> onClick) {
    Image& face = AddFace(parent, std::move(name), placement, look);
    CustomButton& button = AddSelectable<CustomButton>(face, std::move(onClick));
    // Gathers what is on the face at this moment, so children added later are not in the list. The
    // face itself is taken out, being already the button's own image.
    button.underGraphics = face.Object().FindAllInTree<Graphic>();
    std::erase(button.underGraphics, &face);
    return button;
}

Button& MakeButton(Image& face, std::function<void()> onClick) {
    return AddSelectable<Button>(face, std::move(onClick));
}

Text& LabelOf(const Selectable& button) {
    // Found by name, so the label has to keep the name that AddFace gives it.
    const SceneObject* label = button.Object().FindDescendant("Label");
    if (label == nullptr) throw std::logic_error(Format("\"{}\" has no label", button.Object().Name()));
    return label->Get<Text>();
}

}  // namespace thicket
