// The main menu's options. It is a plain panel that is never on the popup stack, so the back key leaves it
// open.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace thicket {

class Button;
class CustomPushButton;
class Sprite;

class OptionPopup final : public Component {
public:
    using ChoiceSprites = std::array<const Sprite*, 2>;  // Chosen, then not chosen.

    void OnTouchOptionButton(int level);  // A tab.
    void OnTouchBGMButton(bool isOn);
    void OnTouchSFXButton(bool isOn);
    void OnTouchLanguageButton(int level);
    void OnTouchCloseButton() { SetActive(false); }

    // These only mark their button, or write to the log.
    void OnTouchGraphicQualityButton(int level);
    void OnTouchFrameButton(int level);
    void OnTouchSignInGoogleButton();
    void OnTouchDeleteUserDataButton();

    // Set by the scene.
    std::vector<SceneObject*> _optionPanelArray;
    std::vector<Button*> _optionButtonArray;
    ChoiceSprites _optionButtonSpriteArray{};
    std::vector<Button*> _qualityButtonArray;
    std::vector<Button*> _fpsButtonArray;
    std::array<CustomPushButton*, 2> _soundPushButtonArray{};  // Music, then effects.
    std::vector<Button*> _languageButtonArray;
    ChoiceSprites _languageButtonSpriteArray{};

private:
    void OnEnable() override;

    static constexpr std::array _targetFpsArray{30, 45, 60};
    static constexpr std::array<std::string_view, 6> _targetLanguageArray{"KOR", "ENG", "RUS",
                                                                          "CH1", "CH2", "JAP"};
};

}  // namespace thicket
