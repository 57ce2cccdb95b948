// The roster as a ring of models to turn, with the centred fighter's stats, its level-up and its selection.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "lobby/lobby_screen.h"

namespace thicket {

class Button;
class CircularScrollView;
class Image;
class ListBank;
class SelectCharacter;
class Text;
struct CharacterData;

class CharacterSelectScene final : public SceneInstance<CharacterSelectScene>, public LobbyScreen {
public:
    void OnTouchSelectButton();
    void OnTouchBackButton() { ReturnToMainMenu(); }
    void OnTouchLevelupButton();

    // The screen has no buttons for these.
    void OnTouchAddCardButton();
    void OnTouchClearCardButton();

    // Set by the scene.
    CircularScrollView* _characterScrollView = nullptr;
    ListBank* _listBank = nullptr;
    std::vector<SelectCharacter*> _modelList;  // Inactive, and named like their rows.
    SceneObject* _charInfoCanvas = nullptr;
    SceneObject* _charNameUIObject = nullptr;
    SceneObject* _charCardUIObject = nullptr;
    Text* _nameText = nullptr;
    Text* _hpText = nullptr;
    Text* _damageText = nullptr;
    Text* _criticalText = nullptr;
    Text* _speedText = nullptr;
    Text* _levelText = nullptr;
    Text* _cardCountText = nullptr;
    Text* _fwNameText = nullptr;
    Text* _fwInfoText = nullptr;
    Text* _swNameText = nullptr;
    Text* _swInfoText = nullptr;
    Text* _skNameText = nullptr;
    Text* _skInfoText = nullptr;
    Text* _levelRequireText = nullptr;
    SceneObject* _lockedNotice = nullptr;  // These two stand in for an empty requirement.
    SceneObject* _topLevelNotice = nullptr;
    Image* _cardImage = nullptr;
    Image* _fwIconImage = nullptr;
    Image* _swIconImage = nullptr;
    Image* _skIconImage = nullptr;
    Button* _selectButton = nullptr;
    Button* _levelUpButton = nullptr;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void FillRing();
    void AddToRing(SelectCharacter& model, const CharacterData& data);
    SelectCharacter& ModelAtCenter() const;
    void SetCharacter();
    void OnOffCharacterInfo(bool isOn);

    // In character_select_scene_info.cpp.
    static bool CanLevelUp(const std::string& id);
    void SetCharacterInfo(const CharacterData& data);
    void ShowStats(const CharacterData& data);
    void ShowLevelRequirement(const CharacterData& data);
    void SetAttackInfo(const CharacterData& data);

    std::map<std::string, SelectCharacter*> _modelDictionary;
    std::vector<const CharacterData*> _dataList;
    std::vector<SelectCharacter*> _charBoxList;
    SelectCharacter* _centerCharacter = nullptr;
};

}  // namespace thicket
