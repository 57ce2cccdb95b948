/*
 * Shows the option panels and applies what the player picks in them. Sound and language choices
 * are written to the shared OptionData and saved at once, so there is no confirming step. Quality
 * and frame rate choices are only marked and logged. OnEnable brings the buttons into line with
 * the stored options each time the popup opens.
 */
#include "lobby/option_popup.h"

#include <utility>

#include "core/scene_changer.h"
#include "core/sound_controller.h"
#include "data/data_controller.h"
#include "lobby/widgets/custom_push_button.h"
#include "platform/services/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace thicket {
namespace {

// No button has this index, so marking with it clears them all.
constexpr int kNoChoice = -1;

// The first sprite is for the chosen button, the second for all others.
void MarkBySprite(const std::vector<Button*>& buttons, int chosen,
                  const OptionPopup::ChoiceSprites& sprites) {
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->image->sprite = sprites[i == chosen ? 0 : 1];
}

void MarkByImage(const std::vector<Button*>& buttons, int chosen) {
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->image->SetEnabled(i == chosen);
}

// The data stores muting while the button reports sound, hence the negation: switched on means
// mute is false. The option is set first because the sound controller takes its state from the
// data.
void SwitchSound(std::string_view name, bool OptionData::*mute, bool isOn) {
    Log::Info("{} : {}", name, isOn ? "True" : "False");
    DataController::Instance().Option().*mute = !isOn;
    SoundController::Instance()->SetMuteFromData();
    DataController::Instance().SaveOptionData();
}

}  // namespace

void OptionPopup::OnEnable() {
    const OptionData& option = DataController::Instance().Option();
    OnTouchOptionButton(0);
    // Right stands for sound on, left for muted.
    _soundPushButtonArray[0]->Initialize(option.BGMMute ? Direction::Left : Direction::Right);
    _soundPushButtonArray[1]->Initialize(option.SFXMute ? Direction::Left : Direction::Right);
    // Any stored language other than Korean marks the second button.
    MarkBySprite(_languageButtonArray, option.Language == SystemLanguage::Korean ? 0 : 1,
                 _languageButtonSpriteArray);
    // OptionData is not asked for a quality or frame rate here, so both rows open with nothing
    // marked.
    MarkByImage(_qualityButtonArray, kNoChoice);
    MarkByImage(_fpsButtonArray, kNoChoice);
}

void OptionPopup::OnTouchOptionButton(int level) {
    for (int i = 0; i < std::ssize(_optionPanelArray); ++i) _optionPanelArray[i]->SetActive(i == level);
    MarkBySprite(_optionButtonArray, level, _optionButtonSpriteArray);
}

void OptionPopup::OnTouchBGMButton(bool isOn) {
    SwitchSound("BGM", &OptionData::BGMMute, isOn);
}

void OptionPopup::OnTouchSFXButton(bool isOn) {
    SwitchSound("SFX", &OptionData::SFXMute, isOn);
}

void OptionPopup::OnTouchLanguageButton(int level) {
    // An index outside the array throws here, before anything has been marked or saved.
    const std::string_view name = _targetLanguageArray.at(static_cast<std::size_t>(level));
    MarkBySprite(_languageButtonArray, level, _languageButtonSpriteArray);
    Log::Info("Target Language : {}", name);

    DataController& data = DataController::Instance();
    const SystemLanguage language = name == "KOR" ? SystemLanguage::Korean : SystemLanguage::English;
    // The exchange stores the new language and keeps the old one for comparison, so picking the
    // current language again does not reload the scene.
    const SystemLanguage before = std::exchange(data.Option().Language, language);
    data.SaveOptionData();
    if (language == before) return;
    // The labels' text codes were overwritten when they were translated, so the scene is loaded
    // again to translate them anew, here with its opening animation.
    data.isSceneAnimation = true;
    SceneChanger::Instance().ReLoadScene();
}

void OptionPopup::OnTouchGraphicQualityButton(int level) {
    MarkByImage(_qualityButtonArray, level);
    Log::Info("Target Quality : {}", level);
}

void OptionPopup::OnTouchFrameButton(int level) {
    MarkByImage(_fpsButtonArray, level);
    Log::Info("Target Frame : {}", _targetFpsArray.at(static_cast<std::size_t>(level)));
}

void OptionPopup::OnTouchSignInGoogleButton() {
    Log::Info("Sign in Google");
}

void OptionPopup::OnTouchDeleteUserDataButton() {
    Log::Info("Delete User Data");
}

}  // namespace thicket
