// The hub of the lobby: the player's summary, the chosen fighter, the chest keys, the map choice and Play.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/singleton.h"
#include "lobby/lobby_screen.h"
#include "platform/scene/template.h"

namespace thicket {

class Animator;
class Button;
class Camera;
class ExitPopup;
class Image;
class InputField;
class OptionPopup;
class Text;
struct AnimationSet;

// A pair as the scene lists it. The name must be the fighter's name followed by "Animator", or
// ShowCharacter will not find it.
struct NamedAnimations {
    std::string name;
    const AnimationSet* animations = nullptr;
};

class MainMenuScene final : public SceneInstance<MainMenuScene>, public LobbyScreen {
public:
    // Reads everything afresh from PlayerManager, so it can be called again after any change to
    // the player's data.
    void ShowPlayerInfo();
    // Redraws the key counters from the player's data; no keys are taken or reset.
    void ResetChestKey();

    void OnTouchPlayButton();
    // Stores the scene as the one that Play will start and recolours the buttons. A number outside
    // the three maps leaves every button green.
    void SetNextPlayMapButton(int idx);  // A scene index.
    void OnTouchCharacterSelectButton() { LeaveWithoutAnimation(SceneIndex::CharacterSelect); }
    void OnTouchItemButton() { LeaveWithoutAnimation(SceneIndex::ItemSelect); }
    void OnTouchQuestButton() { LeaveWithoutAnimation(SceneIndex::Quest); }
    void OnTouchShopButton();
    void OnTouchOptionButton();
    void OnEditEndPlayerNickname(const InputField& field);

    // The menu has no buttons for these.
    void OnTouchAdsButton() {}
    void OnTouchMileageButton() {}
    void OnTouchCollectionButton() {}
    void OnTouchJoinButton() {}

    // Set by the scene.
    Camera* mainCamera = nullptr;
    // Its size is fitted to the screen once, when the scene is created.
    Camera* uiCamera = nullptr;
    ExitPopup* _exitPopup = nullptr;
    Text* _nickNameText = nullptr;
    Text* _rankText = nullptr;
    Text* _levelText = nullptr;
    Text* _cardCountText = nullptr;
    Text* _charLevelText = nullptr;
    Image* _charLevelImage = nullptr;
    // Searched by template name, so the order does not matter.
    std::vector<Template<SceneObject>> _characterList;
    std::vector<NamedAnimations> _charAnimatorList;
    SceneObject* _characterParent = nullptr;
    SceneObject* _nickNamePanel = nullptr;
    InputField* _nickNameInput = nullptr;
    OptionPopup* _optionPopup = nullptr;
    // The position must match that of the bar in _chestProgressImages, as ResetChestKey fills both
    // by the same index.
    std::array<Text*, 2> _chestKeyTexts{};  // Normal, then rare.
    std::array<Image*, 2> _chestProgressImages{};
    // Driven by two switches: "ischange" turns the animation on and "open" picks its direction.
    Animator* sceneChangeAnimator = nullptr;
    std::array<Button*, 3> mapButtonArray{};  // In the order of the maps' scenes.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void PlayOpening();
    void ShowCardProgress();
    void ShowCharacter();
    void LeaveWithoutAnimation(SceneIndex scene);
    Sequence StartMatchAfterClosing();

    // Built from _charAnimatorList in OnCreate; the sets themselves are only pointed to.
    std::map<std::string, const AnimationSet*> _charAnimatorPool;
    // Kept so that a second touch on Play can tell that the closing is under way.
    SequenceHandle _closing;
};

}  // namespace thicket
