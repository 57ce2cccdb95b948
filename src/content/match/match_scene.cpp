/*
 * Puts a whole match together: terrain, game, zone, cameras, pool, spawner and interface. The
 * terrain is built first, as its sizes, points and bushes feed nearly all the rest. The GameScene
 * is the hub: the helpers make an object and its pointer is stored there. Cameras have to exist
 * before the canvas and the HUD, which use them at once.
 */
#include "content/match/match_scene.h"

#include "characters/animator_controller.h"
#include "content/fighters/arsenal.h"
#include "content/maps/match_view.h"
#include "content/maps/terrain.h"
#include "content/match/hud.h"
#include "content/match/result_screen.h"
#include "content/match/touch_controls.h"
#include "content/ui/curtain.h"
#include "content/ui/palette.h"
#include "content/ui/screen.h"
#include "content/video_card_look.h"
#include "core/object_pool_controller.h"
#include "match/alpha_shading_camera.h"
#include "match/bush_object.h"
#include "match/camera_tracker.h"
#include "match/character_spawn_controller.h"
#include "match/game_scene.h"
#include "match/sub_bush.h"
#include "platform/render/camera.h"

namespace thicket {
namespace {

const Vector3 kMinimapOffset(0, 30, 0);
constexpr float kTrackingSpeed = 7;
constexpr float kMinimapReach = 16;

// The offset serves twice: as the place where the camera starts, and as the distance that its
// tracker keeps. Cameras with the same offset and speed therefore move alike.
Camera& AddFollowingCamera(SceneObject& scene, std::string name, Vector3 offset, LayerMask layers,
                           int order) {
    SceneObject& object = scene.AddChild(std::move(name), offset);
    object.SetRotation(Euler(MatchView::kTilt, 0, 0));
    auto& tracker = object.Add<CameraTracker>();
    tracker.offset = offset;
    tracker.trackingSpeed = kTrackingSpeed;
    auto& camera = object.Add<Camera>();
    camera.layers = layers;
    camera.order = order;
    return camera;
}

// The fighters' panels have a camera of their own, so that no wall hides them.
void AddCameras(SceneObject& scene, GameScene& game, Color sky) {
    // The minimap's layer is left out too, or the zone's copy made for the minimap would show up
    // in the arena as well.
    const LayerMask world = ~LayerMask::Of(Layer::Interface, Layer::ObjectUI, Layer::Minimap);
    game._mainCamera = &AddFollowingCamera(scene, "MainCamera", MatchView::kOffset, world, 0);
    game._mainCamera->background = sky;
    game._mainCamera->Object().Add<AlphaShadingCamera>();
    // It has the main camera's offset, tilt and speed, so that the panels stay over their
    // fighters. A change to one of the two cameras must be made to the other.
    game._objectUICamera =
        &AddFollowingCamera(scene, "PanelCamera", MatchView::kOffset, LayerMask::Of(Layer::ObjectUI), 1);

    Camera& minimap =
        AddFollowingCamera(scene, "MinimapCamera", kMinimapOffset, LayerMask::Of(Layer::Minimap), 2);
    minimap.Object().Get<CameraTracker>().cameraType = CameraType::Minimap;
    // Replaces the tilt that AddFollowingCamera has set: from 30 above the origin, this looks
    // straight down.
    minimap.Object().LookAt(kZero);
    minimap.isOrthographic = true;
    minimap.orthographicSize = kMinimapReach;
    minimap.background = Palette::kInk;
    game._minimapCamera = &minimap;
    game._uiCamera = &AddInterfaceCamera(scene);
}

std::vector<BushObject*> AddBushes(SceneObject& scene, const Terrain& terrain) {
    // One marker serves all the bushes, and is hidden to begin with.
    auto& marker = scene.AddChild("SubBush").Add<SubBush>();
    marker.SetActive(false);
    std::vector<BushObject*> bushes;
    for (SceneObject* patch : terrain.bushes) {
        auto& bush = patch->Add<BushObject>();
        bush.subBushObject = &marker;
        bush.points = {patch};
        bushes.push_back(&bush);
    }
    return bushes;
}

// Spawn, patrol and zone points come from the symbols on the map; a symbol that the map lacks
// leaves its list empty.
CharacterSpawnController& AddSpawner(SceneObject& scene, const Terrain& terrain) {
    auto& spawner = scene.AddChild("Spawner").Add<CharacterSpawnController>();
    spawner._spawnPointList = terrain.spawnPoints;
    spawner._patrollPointList = terrain.patrolPoints;
    spawner._suddenDeathPointList = terrain.zonePoints;
    spawner.Object().Add<AnimatorController>();
    return spawner;
}

SuddenDeath& AddZone(SceneObject& scene, int mapWidth) {
    auto& zone = scene.AddChild("Zone").Add<SuddenDeath>();
    // The circle is a child of the zone, whose scale it checks: nothing of it is drawn until that
    // scale has reached mapWidth.
    zone._suddenDeathCircle = &AddZoneCircle(zone.Object(), mapWidth);
    return zone;
}

}  // namespace

void BuildMatchScene(SceneObject& scene, std::string_view mapName) {
    DressVideoCard();
    const Terrain terrain = BuildTerrain(scene, mapName);
    auto& game = scene.AddChild("GameScene").Add<GameScene>();
    game.mapWidth = terrain.width;
    game.enemyCount = terrain.enemyCount;
    game.firstCallCount = terrain.firstCallCount;
    game.spriteStorage = &AddSpriteStorage(scene);
    // The zone must get the same width as the game, since the circle takes this number as the sign
    // that the closing has begun.
    game._suddenDeath = &AddZone(scene, terrain.width);
    game._characterMoveParticle = MoveDustTemplate();
    // Must stay ahead of the canvas and the HUD, as both dereference camera pointers that are set
    // here.
    AddCameras(scene, game, terrain.sky);

    auto& pool = scene.AddChild("Pool").Add<ObjectPoolController>();
    FillPool(pool);
    pool.bushList = AddBushes(scene, terrain);

    SceneObject& canvas = AddScreenCanvas(scene, *game._uiCamera);
    game.joystickController = &AddTouchControls(canvas);
    // The spawner has to exist by now, because the HUD stores the label for the remaining enemies
    // in it.
    AddHud(canvas, game, AddSpawner(scene, terrain));
    game._gameOverPopup = &AddResultScreen(canvas);
    game.sceneChangeAnimator = &AddCurtain(canvas, CurtainStart::Covered);
}

}  // namespace thicket
