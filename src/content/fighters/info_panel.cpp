/*
 * Builds the panel over a fighter as a small canvas on a billboard, and gives the CharInfoPanel
 * pointers to the parts that change: name, hit points, skill icon and damage numbers. Positions
 * and sizes are in canvas units, which AddCanvas shrinks to the scale of the scene. The Make
 * helpers give a fresh object its rectangle first, then its text or image, while damage numbers
 * are left as a template for the panel to build from.
 */
#include "content/fighters/info_panel.h"

#include "characters/character.h"
#include "characters/panel/billboard_object.h"
#include "characters/panel/char_info_panel.h"
#include "characters/panel/damage_text.h"
#include "content/ui/palette.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

constexpr float kPanelHeight = 1.6f;
constexpr float kCanvasScale = 1.0f / 61;  // From the match camera, about one screen unit to a canvas unit.
constexpr float kBarY = 30;
constexpr float kHpY = 40;  // On the bar's upper edge, so that the digits do not hide how full it is.
constexpr float kNameY = 62;
constexpr float kNumberY = 88;
constexpr float kNumberRise = 60;

// Adds a UiRect and hands the same object back, so that callers can chain the next component onto
// it. Call it once for an object, or it would add a second rectangle.
SceneObject& MakeElement(SceneObject& object, Vector2 position, Vector2 size) {
    auto& rect = object.Add<UiRect>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Text& MakeText(SceneObject& object, Vector2 position, Vector2 size, float fontSize) {
    auto& text = MakeElement(object, position, size).Add<Text>();
    text.fontSize = fontSize;
    text.isRich = false;
    // Stroke and outline grow with the font, so small and large texts keep the same proportions:
    // size 36 gives a weight of 1, and size 18 gives 0.5.
    text.weight = fontSize / 36;
    text.outlineWidth = fontSize / 6.5f;
    text.outlineColor = Palette::kInk;
    return text;
}

Image& MakeImage(SceneObject& object, Vector2 position, Vector2 size, const Sprite* sprite = nullptr) {
    auto& image = MakeElement(object, position, size).Add<Image>();
    image.sprite = sprite;
    return image;
}

// A canvas is read from behind, and the billboard turns its front to the camera.
SceneObject& AddCanvas(SceneObject& billboard) {
    SceneObject& canvas = MakeElement(billboard.AddChild("Canvas"), {}, {});
    canvas.SetLocalRotation(Euler(0, 180, 0));
    canvas.SetLocalScale(Vector3(kCanvasScale));
    canvas.Add<Canvas>();
    return canvas;
}

void AddHpBar(CharInfoPanel& panel, SceneObject& canvas) {
    panel.hpSprites = {Sprite::Load("world_hp_player"), Sprite::Load("world_hp_enemy")};
    MakeImage(canvas.AddChild("Frame"), {0, kBarY}, {104, 24}, Sprite::Load("world_hp_frame"));
    // The sprites are stored player first, enemy second, so the fill starts out with the enemy's.
    // Changing the order changes which one back() picks.
    panel.hpFillImage = &MakeImage(canvas.AddChild("Fill"), {0, kBarY}, {98, 18}, panel.hpSprites.back());
    panel.hpFillImage->fill = Image::Fill::Horizontal;

    // The boxes meet around the slash: this one spans -49 to -5 and aligns right, the slash -6 to
    // 6, and the maximum 5 to 49 and aligns left. The digits thus stay close to the slash whatever
    // their count.
    panel.curHpText = &MakeText(canvas.AddChild("Hp"), {-27, kHpY}, {44, 24}, 16);
    panel.curHpText->alignment.x = 1;
    MakeText(canvas.AddChild("Slash"), {0, kHpY}, {12, 24}, 14).text = "/";
    panel.maxHpText = &MakeText(canvas.AddChild("Max hp"), {27, kHpY}, {44, 24}, 16);
    panel.maxHpText->alignment.x = 0;
}

DamageText& BuildNumber(SceneObject& object) {
    auto& number = object.Add<DamageText>();
    // MakeElement has just added the rectangle that Get fetches here.
    number.rectBox = &MakeElement(object, {}, {}).Get<UiRect>();
    number.text = &MakeText(object.AddChild("Digits"), {}, {140, 44}, 30);
    object.SetLocalScale(Vector3(1 / kNumberRise));
    return number;
}

// A number rises by one unit of its parent, so the parent is enlarged and the number shrunk to match.
void AddNumbers(CharInfoPanel& panel, SceneObject& canvas) {
    panel.textParent = &MakeElement(canvas.AddChild("Numbers"), {0, kNumberY}, {});
    // The scales cancel, 60 times 1/60, so digits keep their canvas size, while a rise of one unit
    // covers 60 canvas units, or 60/61 of a unit of the panel.
    panel.textParent->SetLocalScale(Vector3(kNumberRise));
    panel.originTextObject = {"Text", BuildNumber};
}

}  // namespace

CharInfoPanel& AddInfoPanel(Character& fighter) {
    SceneObject& object = fighter.Object().AddChild("Panel", kUp * kPanelHeight);
    object.SetLayer(Layer::ObjectUI);
    object.Add<BillboardObject>();
    auto& panel = object.Add<CharInfoPanel>();
    panel.character = &fighter;

    SceneObject& canvas = AddCanvas(object);
    panel.nameText = &MakeText(canvas.AddChild("Name"), {0, kNameY}, {180, 28}, 19);
    AddHpBar(panel, canvas);
    // The icon spans 54 to 94, just clear of the frame, which ends at 52. It has no sprite yet and
    // starts hidden.
    panel._skillBuffIcon = &MakeImage(canvas.AddChild("Skill"), {74, kBarY}, {40, 40});
    panel._skillBuffIcon->keepsAspect = true;
    panel._skillBuffIcon->SetActive(false);
    AddNumbers(panel, canvas);
    return panel;
}

}  // namespace thicket
