/*
 * Builds the fighter's model, hangs a weapon on each grip joint it finds and gives the model the
 * animation set that all fighters share.
 */
#include "content/fighter_look.h"

#include <string>

#include "core/function.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace thicket {

FighterLook AddFighterLook(SceneObject& parent, std::string_view name, int detail) {
    // Model files have lower-case names: "Als" loads "fighters/als" and "weapons/als".
    const std::string file = Function::ToLower(name);
    SceneObject& model = AddModel(parent, "fighters/" + file, detail);

    // A model has one of these joints for each weapon that it carries.
    const auto addWeapon = [&](std::string_view grip) {
        SceneObject* hand = model.FindDescendant(grip);
        // A missing joint gives a null weapon, so callers must check. Both hands get the same
        // weapon model.
        return hand == nullptr ? nullptr : &AddModel(*hand, "weapons/" + file, detail);
    };
    const FighterLook look{&model, addWeapon("grip"), addWeapon("secondGrip"), &model.Add<Animator>()};
    look.animator->SetAnimations(LoadAnimationSet("fighter"));
    return look;
}

}  // namespace thicket
