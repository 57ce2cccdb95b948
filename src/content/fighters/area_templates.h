// What stays on the ground for a while: the grenades' areas and Bebee's barrier.
#pragma once

#include "platform/scene/template.h"

namespace thicket {

class GrenadeEffectObject;
class SkillObject;
struct FighterKit;

Template<GrenadeEffectObject> AreaTemplate(const FighterKit& kit);
Template<SkillObject> BarrierTemplate();

}  // namespace thicket
