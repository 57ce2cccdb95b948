/*
 * Walks the roster once and hands the pool a fighter, shot, grenade and area template for each
 * kit, then adds the ring sting, the barrier and the landing marker once, outside the loop.
 */
#include "content/fighters/arsenal.h"

#include "content/fighters/area_templates.h"
#include "content/fighters/fighter_template.h"
#include "content/fighters/projectile_templates.h"
#include "content/fighters/roster_table.h"
#include "content/fighters/visuals.h"
#include "core/object_pool_controller.h"

namespace thicket {

void FillPool(ObjectPoolController& pool) {
    for (const FighterKit& kit : Roster()) {
        pool._characterList.push_back(FighterTemplate(kit));
        pool._bulletList.push_back(ShotTemplate(kit));
        pool._bulletList.push_back(GrenadeTemplate(kit));
        pool._grenadeEffectObjectList.push_back(AreaTemplate(kit));
    }
    // KitOf throws when the name is not found, so this row must stay in the roster.
    pool._bulletList.push_back(RingStingTemplate(KitOf("Horbee")));
    pool._skillObjectList.push_back(BarrierTemplate());
    pool._grenadePreLocation = LandingMarkerTemplate();
}

Template<Particle> MoveDustTemplate() {
    return ParticleTemplate("dust");
}

}  // namespace thicket
