/*
 * Raises the button's event on a tap during play outside the cooldown, and swaps its icon.
 */
#include "match/controls/tap_button.h"

#include "match/game_scene.h"
#include "platform/ui/image.h"

namespace thicket {

void TapButton::OnTouchButton() const {
    if (GameScene::IsPlayGame() && !IsCooling()) touchEvent.Raise();
}

void TapButton::ChangeIconImage(const Sprite* sprite) const {
    _buttonIconImage->sprite = sprite;
}

}  // namespace thicket
