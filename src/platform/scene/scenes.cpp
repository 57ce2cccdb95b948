/*
 * Keeps the scene builders and at most one pending change. A load request only records an index
 * and a SceneLoad; ApplyPendingChange later has the World replace its scene by running the
 * builder. All of this state is held per run.
 */
#include "platform/scene/scenes.h"

#include <map>

#include "platform/format.h"
#include "platform/per_run.h"
#include "platform/scene/world.h"

namespace thicket {
namespace {

struct SceneList {
    std::map<int, Scenes::Builder> builders;
    int activeIndex = Scenes::kNone;
    int loadCount = 0;
    int pendingIndex = Scenes::kNone;
    std::shared_ptr<SceneLoad> pendingLoad;
};

}  // namespace

void Scenes::Register(int buildIndex, Builder builder) {
    PerRun<SceneList>().builders[buildIndex] = std::move(builder);
}

void Scenes::Load(int buildIndex) {
    LoadInBackground(buildIndex);
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(int buildIndex) {
    auto& scenes = PerRun<SceneList>();
    if (!scenes.builders.contains(buildIndex)) {
        throw std::out_of_range(Format("No scene has the build index {}", buildIndex));
    }
    // A later request overwrites both fields, and the SceneLoad of the earlier one then never
    // becomes done.
    scenes.pendingIndex = buildIndex;
    scenes.pendingLoad = std::make_shared<SceneLoad>();
    return scenes.pendingLoad;
}

int Scenes::ActiveIndex() {
    return PerRun<SceneList>().activeIndex;
}

int Scenes::LoadCount() {
    return PerRun<SceneList>().loadCount;
}

SceneObject& Scenes::Root() {
    return World::Current().SceneRoot();
}

void Scenes::ApplyPendingChange() {
    auto& scenes = PerRun<SceneList>();
    if (!scenes.pendingLoad || !scenes.pendingLoad->allowActivation) return;
    // The request is cleared before the builder runs, so a load asked for while building stays
    // pending for the next call.
    std::exchange(scenes.pendingLoad, nullptr)->isDone = true;
    scenes.activeIndex = scenes.pendingIndex;
    ++scenes.loadCount;
    World::Current().ReplaceScene(scenes.builders.at(scenes.activeIndex));
}

}  // namespace thicket
