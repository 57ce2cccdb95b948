/*
 * Shows a fighter's state from what it is told, keeping its own count of hit points for the text.
 * SetHp starts that count, and GetDamage and GetHeal change it while sending up a number. The bar
 * is separate and moves only through SetHpFill, so a caller has to update both. The rising numbers
 * are reused from textList.
 */
#include "characters/panel/char_info_panel.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/panel/damage_text.h"
#include "core/sprite_storage.h"
#include "match/game_scene.h"
#include "platform/format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace thicket {
namespace {

constexpr Color kPlayerName = Color::Hex(0x00FFEA);
constexpr Color kEnemyName = Color::Hex(0xCC3C0F);
constexpr Color kDarkOutline = Color::Hex(0x2B2140);
constexpr Color kLightOutline = Color::Hex(0xFFF4DC);

}  // namespace

void CharInfoPanel::SetName(const std::string& name) {
    nameText->text = name;
}

void CharInfoPanel::SetPlayer() {
    hpFillImage->sprite = hpSprites[character->isPlayer ? 0 : 1];
    nameText->color = character->isPlayer ? kPlayerName : kEnemyName;
    nameText->outlineColor = character->isPlayer ? kDarkOutline : kLightOutline;
}

// Call this before any healing is shown, as it also sets the cap that GetHeal uses.
void CharInfoPanel::SetHp(int hp) {
    _maxHp = hp;
    maxHpText->text = std::to_string(hp);
    ShowHp(hp);
}

void CharInfoPanel::SetHpFill(float value) {
    hpFillImage->fillAmount = value;
}

void CharInfoPanel::GetDamage(int damage, Color color) {
    if (damage == 0) return;
    GetUnusedText(damage, color);
    // Stops at 0, though the fighter's own hp may be negative after a deadly hit.
    if (color == Color::Red) ShowHp(std::max(0, _hp - damage));
}

void CharInfoPanel::GetHeal(int amount) {
    if (amount == 0) return;
    GetUnusedText(amount, Color::Green);
    // The text stops at the maximum, while the rising number shows the whole heal.
    ShowHp(std::min(_hp + amount, _maxHp));
}

void CharInfoPanel::ClearBoard() {
    for (DamageText* number : textList) number->OffText();
}

// For a max of 3 and cur of 2 the code is FW_3_2, looked up as BF_FW_3_2. With cur at 0 the icon
// is hidden and no sprite is looked up.
void CharInfoPanel::SetSkillStack(int max, int cur) {
    SetSkillStack(Format("FW_{}_{}", max, cur), cur != 0);
}

void CharInfoPanel::SetSkillStack(const std::string& code, bool onOff) {
    _skillBuffIcon->SetActive(onOff);
    if (onOff) _skillBuffIcon->sprite = GameScene::Instance()->spriteStorage->GetSpriteForKey("BF_" + code);
}

void CharInfoPanel::ShowHp(int hp) {
    _hp = hp;
    curHpText->text = std::to_string(hp);
}

// Init marks the number as used, so the next call passes over it until its time runs out or
// ClearBoard frees it.
DamageText& CharInfoPanel::GetUnusedText(int value, Color color) {
    const auto unused = std::ranges::find(textList, false, &DamageText::isUse);
    DamageText& number = unused != textList.end() ? **unused : CreateNewText();
    number.text->text = Format("{}{}", color == Color::Green ? '+' : '-', value);
    number.text->outlineColor = color == Color::Red ? kLightOutline : kDarkOutline;
    number.Init(color, startPoint);
    number.SetActive(true);
    return number;
}

DamageText& CharInfoPanel::CreateNewText() {
    // The list only grows, up to the most numbers shown at once. The result refers to the copy
    // itself, not to the list's slot, so it stays valid when the list reallocates.
    return *textList.emplace_back(&originTextObject.Copy(*textParent));
}

}  // namespace thicket
