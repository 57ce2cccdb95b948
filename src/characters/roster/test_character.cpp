/*
 * The dummy is refilled at creation and again whenever its countdown runs out, which restores its
 * hit points and strips its buffs. In between, it logs the buffs in force on every frame.
 */
#include "characters/roster/test_character.h"

#include <string>

#include "characters/character_model.h"
#include "characters/panel/char_info_panel.h"
#include "platform/services/log.h"
#include "platform/services/time.h"

namespace thicket {

void TestCharacter::OnCreate() {
    Character::OnCreate();
    GetMeshs();
    _infoPanel->SetName("SCARECROW");
    Refill();
}

void TestCharacter::OnFrame() {
    Character::OnFrame();
    if (_time > 0) {
        _time -= Time::Delta();
    } else {
        // Reached on the frame after the countdown runs out, whether or not the dummy was hit.
        Refill();
    }
    LogStatus();
}

void TestCharacter::Refill() {
    hp = kHitPoints;
    _time = kRefillTime;
    buffChecker.Reset();
    buffState.clear();
    _characterModel->OnOffModel(true);
    InitInfoPanel();
}

void TestCharacter::LogStatus() const {
    std::string effects;
    for (const auto& [type, value] : buffChecker.CurrentBuffState()) {
        effects += Format("{} : {}\n", NameOf(type), value);
    }
    if (!effects.empty()) Log::Info("BUFF\n{}", effects);
}

}  // namespace thicket
