/*
 * Counts down a number's life while moving it up, then marks it unused so that the panel can show
 * it again; a paused match holds it still.
 */
#include "characters/panel/damage_text.h"

#include "characters/game_time.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

constexpr float kLifeTime = 1;
constexpr float kRiseSpeed = 1;

}  // namespace

void DamageText::Init(Color color, Vector3 sp) {
    lifeTime = kLifeTime;
    isUse = true;
    text->color = color;
    rectBox->SetAnchoredPosition({sp.x, sp.y});
}

void DamageText::OffText() {
    lifeTime = kLifeTime;
    isUse = false;
    SetActive(false);
}

void DamageText::OnFrame() {
    if (!isUse) return;
    lifeTime -= GameDelta();
    rectBox->SetAnchoredPosition(rectBox->AnchoredPosition() + Vector2(0, kRiseSpeed * GameDelta()));
    // The seconds left serve as alpha directly, which fades from full to nothing because kLifeTime
    // is 1.
    text->color.a = lifeTime;
    if (lifeTime <= 0) OffText();
}

}  // namespace thicket
