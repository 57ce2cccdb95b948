// What flies: the main weapons' shots and the grenades. Each is named by its code in the character table.
#pragma once

#include "platform/scene/template.h"

namespace thicket {

class DefaultBullet;
class GrenadePreLocation;
struct FighterKit;

constexpr float kShotHeight = 0.6f;

Template<DefaultBullet> ShotTemplate(const FighterKit& kit);
Template<DefaultBullet> RingStingTemplate(const FighterKit& horbee);
Template<DefaultBullet> GrenadeTemplate(const FighterKit& kit);
Template<GrenadePreLocation> LandingMarkerTemplate();

}  // namespace thicket
