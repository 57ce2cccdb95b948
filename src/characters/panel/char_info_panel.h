// The panel above a fighter: its name, hit points and skill icon, and the numbers of damage and healing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/scene/template.h"

namespace thicket {

class Character;
class DamageText;
class Image;
class Sprite;
class Text;

class CharInfoPanel final : public Component {
public:
    void SetName(const std::string& name);
    void SetPlayer();  // Takes the colours of its fighter's side.
    void SetHp(int hp);
    void SetHpFill(float value);

    void GetDamage(int damage, Color color);  // Only a red number lowers the shown hit points.
    void GetHeal(int amount);
    void ClearBoard();

    void SetSkillStack(int max, int cur);
    void SetSkillStack(const std::string& code, bool onOff);

    std::vector<DamageText*> textList;  // Every number made so far.

    // Set by the template.
    Character* character = nullptr;
    Text* nameText = nullptr;
    Text* curHpText = nullptr;
    Text* maxHpText = nullptr;
    Image* hpFillImage = nullptr;
    std::array<const Sprite*, 2> hpSprites{};  // The player's, an enemy's.
    Image* _skillBuffIcon = nullptr;
    Template<DamageText> originTextObject;
    SceneObject* textParent = nullptr;
    Vector3 startPoint;

private:
    void ShowHp(int hp);
    DamageText& GetUnusedText(int value, Color color);  // A number that has ended, or a new one, now rising.
    DamageText& CreateNewText();

    int _hp = 0;
    int _maxHp = 0;
};

}  // namespace thicket
