/*
 * Sets up the forest ground with its props and the camera that films it, plus a soft shadow for
 * whatever stands there. The short form of AddClearing passes its own list of props to the long
 * form, which does all the work. The camera is returned so that a screen can move it afterwards,
 * as the fighter ring does.
 */
#include "content/lobby/clearing.h"

#include <string>

#include "content/fighter_look.h"
#include "content/ui/palette.h"
#include "platform/render/model.h"
#include "platform/render/world_sprite.h"

namespace thicket {
namespace {

constexpr Color kSkyColor = Color::Hex(0x7FD0FF);
// In degrees, added up from prop to prop, so that copies of one model do not all face the same
// way. The sixth prop has reached 402, which is 42 past a full turn; no direction repeats within
// 360 props.
constexpr float kTurnBetweenProps = 67;

constexpr ClearingProp kProps[] = {
    {"round_tree", -4.1f, 6.5f, 1.15f},
    {"pine", -2.7f, 8.5f, 1.05f},
    {"pine", -6.0f, 5.5f, 1.5f},
    {"autumn_tree", -7.6f, 8, 1.2f},
    {"pine", -9.4f, 8.5f, 1.6f},
    {"round_tree", -6.6f, 2.6f, 1.3f},
    {"pine", 3.0f, 8.8f, 1},
    {"autumn_tree", 4.3f, 6.8f, 1.1f},
    {"pine", 5.9f, 5, 1.55f},
    {"round_tree", 7.7f, 7.5f, 1.25f},
    {"pine", 9.6f, 8.5f, 1.6f},
    {"round_tree", 6.9f, 2.4f, 1.2f},
    {"shrub", -2.8f, 4.6f, 1},
    {"shrub", -1.4f, 7.5f, 0.9f},
    {"shrub", 1.7f, 7, 1},
    {"shrub", 3.1f, 4.2f, 0.9f},
    {"shrub", -4.6f, 2.2f, 1.1f},
    {"shrub", 4.8f, 2, 1.1f},
    {"toadstool", -2.15f, 1.5f, 0.95f},
    {"toadstool", -2.5f, 1.0f, 0.6f},
    {"toadstool", 2.3f, 2, 0.7f},
    {"mossy_stones", 2.45f, 0.7f, 0.5f},
    {"daisies", -2.3f, -0.7f, 0.8f},
    {"poppies", 2.3f, -0.6f, 0.8f},
    {"poppies", -3.3f, 0.4f, 0.8f},
    {"daisies", 3.5f, 0.2f, 0.8f},
    {"daisies", -1.7f, -1.6f, 0.6f},
    {"grass_tuft", -2.9f, -1.1f, 0.8f},
    {"grass_tuft", 1.9f, 1.7f, 0.9f},
    {"grass_tuft", -1.6f, 2.4f, 0.9f},
    {"grass_tuft", 3, -0.4f, 0.8f},
    {"grass_tuft", -3.9f, -0.2f, 0.9f},
};

}  // namespace

Camera& AddClearing(SceneObject& scene) {
    return AddClearing(scene, kProps, kCloseUpDetail);
}

Camera& AddClearing(SceneObject& scene, std::span<const ClearingProp> props, int propDetail) {
    SceneObject& clearing = AddModel(scene, "lobby/clearing");
    for (float turn = 0; const ClearingProp& prop : props) {
        // The props are children of the clearing, so their x and z are in its space and they move
        // along with it.
        SceneObject& object = AddModel(clearing, std::string("props/") + prop.model, propDetail);
        object.SetLocalPosition({prop.x, 0, prop.z});
        object.SetLocalScale(Vector3(prop.scale));
        // The turn grows before it is used, so the first prop already stands at 67 degrees.
        object.SetLocalRotation(Euler(0, turn += kTurnBetweenProps, 0));
    }

    Camera& camera = scene.AddChild("MainCamera", {0, 2, -7.6f}).Add<Camera>();
    camera.Object().LookAt({0, 0.82f, 0});
    camera.fieldOfView = 30;
    // The camera draws layer 0 alone; an object on another layer does not show in the clearing.
    camera.layers = LayerMask::Of(0);
    camera.background = kSkyColor;
    return camera;
}

void AddGroundShadow(SceneObject& caster, float width) {
    // As a child, the shadow follows the caster, hops included, and its width scales with the
    // caster. The small lift keeps it out of the plane of the ground on which the caster stands.
    SceneObject& shadow = caster.AddChild("Shadow", {0, 0.03f, 0});
    shadow.SetLocalRotation(Euler(90, 0, 0));
    shadow.Add<WorldSprite>(Sprite::Load("soft_glow"), Vector2(width)).color = Palette::kInk.WithAlpha(0.5f);
}

}  // namespace thicket
