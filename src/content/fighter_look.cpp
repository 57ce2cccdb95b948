#include "content/fighter_look.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "platform/scene/scene_object.h"

namespace thicket {
namespace {

std::string FileNameOf(std::string_view name) {
    std::string file(name);
    std::ranges::transform(file, file.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return file;
}

}  // namespace

FighterLook AddFighterLook(SceneObject& parent, std::string_view name, int detail) {
    const std::string file = FileNameOf(name);
    SceneObject& model = AddModel(parent, "fighters/" + file, detail);

    // A model has one of these joints for each weapon that it carries.
    const auto addWeapon = [&](std::string_view grip) {
        SceneObject* hand = model.FindDescendant(grip);
        return hand == nullptr ? nullptr : &AddModel(*hand, "weapons/" + file, detail);
    };
    const FighterLook look{&model, addWeapon("grip"), addWeapon("secondGrip"), &model.Add<Animator>()};
    look.animator->SetAnimations(LoadAnimationSet("fighter"));
    return look;
}

}  // namespace thicket
