/*
 * Builds the first scene: a clearing with five posed fighters, and over it a canvas with the title
 * and the loading bar. LoadingScene receives the slider and the percentage label, through which it
 * can show progress.
 */
#include "content/lobby/loading_screen.h"

#include "content/fighter_look.h"
#include "content/lobby/clearing.h"
#include "content/sound_service.h"
#include "content/ui/elements.h"
#include "content/ui/glint.h"
#include "content/ui/labels.h"
#include "content/ui/screen.h"
#include "data/loading_scene.h"
#include "platform/ui/slider.h"

namespace thicket {
namespace {

struct Poser {
    const char* name;
    float x;
    float z;
};

// The fighters face -z, so the one in the middle, at -0.6, stands foremost and the outer two, at
// 0.1, furthest back.
constexpr Poser kPosers[] = {
    {"Baba", -1.95f, 0.1f}, {"Bebee", -1, -0.3f},    {"Als", 0, -0.6f},
    {"Bency", 1, -0.3f},    {"Wingky", 1.95f, 0.1f},
};

void AddPosers(SceneObject& scene) {
    for (const Poser& poser : kPosers) {
        SceneObject& model = *AddFighterLook(scene, poser.name, kCloseUpDetail).model;
        model.SetLocalPosition({poser.x, 0.02f, poser.z});
        // Half a turn, and 12 degrees more for each unit from the middle: x = -1.95 gives 156.6
        // and x = 1.95 gives 203.4.
        model.SetLocalRotation(Euler(0, 180 + poser.x * 12, 0));
        model.SetLocalScale(Vector3(0.72f));
        AddGroundShadow(model, 1.5f);
    }
}

}  // namespace

void BuildLoadingScene(SceneObject& scene) {
    LoadingScene& loading = scene.AddChild("LoadingScene").Add<LoadingScene>();
    AddSoundService(scene);
    AddClearing(scene);
    AddPosers(scene);

    SceneObject& canvas = AddScreenCanvas(scene, AddInterfaceCamera(scene));
    AddGlint(AddImage(canvas, "Title", At(Anchor::Top, {0, -36}, {672, 240}), "title_logo"), "title_letters");
    Image& bar = AddBar(canvas, "LoadingBar", At(Anchor::Bottom, {0, 48}, {640, 48}), Palette::kSun);
    loading._progressSlider = &bar.Object().Add<Slider>();
    // Set before the value, so that the slider has its picture when it is put to 0.
    loading._progressSlider->fillImage = &bar;
    loading._progressSlider->SetValue(0);
    loading._progressText = &AddLabel(bar, "Percent", Stretch());
}

}  // namespace thicket
