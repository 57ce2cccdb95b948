/*
 * Lists what the lobby needs to show each fighter: a recipe for the model and a named set of
 * animations. Both lists follow CharacterDataList, so its data must be loaded first.
 */
#include "content/lobby/lobby_models.h"

#include "content/fighter_look.h"
#include "data/data_controller.h"
#include "platform/animation/animator.h"

namespace thicket {

std::vector<Template<SceneObject>> LobbyModels() {
    std::vector<Template<SceneObject>> models;
    for (const CharacterData* fighter : DataController::Instance().CharacterDataList()) {
        // The name is copied into the recipe, which may run long after this loop.
        const auto build = [name = fighter->name](SceneObject& object) -> SceneObject& {
            AddFighterLook(object, name, kCloseUpDetail);
            return object;
        };
        models.emplace_back("CH_" + fighter->name + "_Motion", build);
    }
    return models;
}

std::vector<NamedAnimations> LobbyAnimations() {
    std::vector<NamedAnimations> animations;
    for (const CharacterData* fighter : DataController::Instance().CharacterDataList()) {
        // The fighters share one animation set; only the names differ.
        animations.push_back({fighter->name + "Animator", &LoadAnimationSet("fighter")});
    }
    return animations;
}

}  // namespace thicket
