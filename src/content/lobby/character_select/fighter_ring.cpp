/*
 * Sets the stage for the fighters and builds the scrolling list that carries them past the stump.
 * A transparent-to-the-scene touch area on the canvas holds the list, while the boxes it moves
 * stand in the world. Each box carries a RingWalker that bends the straight row into a ring, with
 * the model and the shadow beneath it. The camera has to be in place before the list is measured,
 * and the list must exist before the fighters that refer to it.
 */
#include "content/lobby/character_select/fighter_ring.h"

#include "content/fighter_look.h"
#include "content/lobby/character_select/ring_walker.h"
#include "content/lobby/clearing.h"
#include "content/ui/elements.h"
#include "data/data_controller.h"
#include "lobby/character_select/character_select_scene.h"
#include "lobby/character_select/select_character.h"
#include "lobby/circular_list/circular_scroll_view.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "platform/render/world_sprite.h"

namespace thicket {
namespace {

// Also the height of the list's centre, from which RingWalker takes the height a fighter drops
// when it leaves the stump.
constexpr float kStumpHeight = 0.34f;
constexpr float kStumpZ = -0.6f;        // It holds a fighter both before and after the step forward.
constexpr float kFighterScale = 0.91f;  // The longest ears just clear the top bar.
constexpr float kShadowWidth = 1.3f;
constexpr float kPaces[] = {1, 0.93f, 1.07f, 0.96f, 1.04f};  // So that neighbours do not blink together.

// All behind or before the fighters' path.
constexpr ClearingProp kProps[] = {
    {"pine", -3.0f, 9.2f, 1.25f},       {"round_tree", -5.0f, 8.8f, 1.2f},
    {"pine", -7.0f, 8.4f, 1.6f},        {"autumn_tree", -9.0f, 8.6f, 1.2f},
    {"pine", 3.1f, 9.4f, 1.2f},         {"autumn_tree", 5.1f, 8.8f, 1.1f},
    {"pine", 7.1f, 8.4f, 1.6f},         {"round_tree", 9.2f, 8.6f, 1.25f},
    {"shrub", -1.8f, 8.2f, 0.9f},       {"shrub", 1.9f, 8.0f, 1},
    {"shrub", -4.0f, 7.4f, 0.9f},       {"shrub", 4.1f, 7.4f, 0.9f},
    {"toadstool", -3.4f, 0.9f, 0.6f},   {"mossy_stones", 3.5f, 0.8f, 0.45f},
    {"daisies", -2.3f, -0.7f, 0.8f},    {"poppies", 2.3f, -0.6f, 0.8f},
    {"poppies", -4.2f, 1.4f, 0.8f},     {"daisies", 4.4f, 1.2f, 0.8f},
    {"grass_tuft", -2.9f, -1.1f, 0.8f}, {"grass_tuft", 3, -0.4f, 0.8f},
};

Camera& AddStage(SceneObject& scene) {
    Camera& camera = AddClearing(scene, kProps, 1);
    // Replaces the place and direction that AddClearing gave the camera; its field of view, layers
    // and sky colour stay.
    camera.SetPosition({0, 2.15f, -7.4f});
    camera.Object().SetRotation(Euler(10.8f, 0, 0));
    AddModel(scene, "lobby/stump_stage").SetLocalPosition({0, 0, kStumpZ});

    SceneObject& pool = scene.AddChild("LightPool", {0, kStumpHeight + 0.01f, kStumpZ});
    pool.SetLocalRotation(Euler(90, 0, 0));
    pool.Add<WorldSprite>(Sprite::Load("soft_glow"), Vector2(2.1f)).color = Color::Hex(0xFFFBE0);
    return camera;
}

CircularScrollView& AddList(SceneObject& canvas, const Camera& camera, Vector3 center) {
    Image& touchArea = AddImage(canvas, "Ring", Stretch());
    touchArea.takesTouches = true;
    auto& list = touchArea.Object().Add<CircularScrollView>();
    list.listBank = &touchArea.Object().Add<ListBank>();
    list.direction = CircularScrollView::Direction::Horizontal;
    list.alignMiddle = true;
    list.zeroPoint = center;
    // World units per screen unit at the depth of the list's centre, measured by projecting two
    // points one unit apart. If they land 200 apart, the factor is 0.005 and a drag of 100 stands
    // for 0.5 in the world. Moving the camera afterwards would make the factor wrong.
    list.moveAdjust = 1 / (camera.WorldToScreen(center + kRight).x - camera.WorldToScreen(center).x);
    // Half the touch area's width counted in fighter spacings: a width of 1280 gives 640 / 280,
    // about 2.29.
    list.boxGapFactor = touchArea.GetRect().Size().x / 2 / kRingSpacing;
    return list;
}

// Hangs on the box and not on the walker, so it does not turn or hop with the fighter. RingWalker
// sets its brightness and spins it.
WorldSprite& AddHalo(SceneObject& box) {
    return box.AddChild("Halo", {0, 0.75f, 1.6f}).Add<WorldSprite>(Sprite::Load("light_rays"), Vector2(3));
}

SelectCharacter& AddFighter(SceneObject& row, const std::string& name, CircularScrollView& list,
                            const Camera& camera) {
    SceneObject& object = row.AddChild(name);
    // The object is put together while inactive and is still inactive when it is returned.
    object.SetActive(false);
    auto& box = object.Add<ListBox>();
    box._content = &object.Add<ItemContent>();
    box._circularScrollView = &list;
    box._listBank = list.listBank;

    SceneObject& walker = object.AddChild("Walker");
    // The scale covers everything below the walker, so the shadow's width of 1.3 comes out as
    // about 1.18.
    walker.SetLocalScale(Vector3(kFighterScale));
    walker.Add<RingWalker>(list, camera, AddHalo(object));
    AddGroundShadow(walker, kShadowWidth);
    const FighterLook look = AddFighterLook(walker, name, kCloseUpDetail);

    auto& fighter = object.Add<SelectCharacter>();
    fighter.model = look.model;
    fighter.animator = look.animator;
    return fighter;
}

}  // namespace

void AddFighterRing(SceneObject& scene, SceneObject& canvas, CharacterSelectScene& screen) {
    const Camera& camera = AddStage(scene);
    CircularScrollView& list = AddList(canvas, camera, {0, kStumpHeight, 0});
    screen._characterScrollView = &list;
    screen._listBank = list.listBank;

    SceneObject& row = scene.AddChild("Roster");
    for (const CharacterData* fighter : DataController::Instance().CharacterDataList()) {
        SelectCharacter& model = AddFighter(row, fighter->name, list, camera);
        // The size before the push is this fighter's index: the first gets 1, the second 0.93, and
        // the sixth starts over at 1.
        model.animator->speed = kPaces[screen._modelList.size() % std::size(kPaces)];
        screen._modelList.push_back(&model);
    }
}

}  // namespace thicket
