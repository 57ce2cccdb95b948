// The game's scenes, by build index. One is loaded at a time, and a change waits for the end of the frame.
#pragma once

#include <functional>
#include <memory>

namespace thicket {

class SceneObject;

// A scene that is being made ready while the old one goes on.
struct SceneLoad {
    // Scenes are quick to build, so the work is done at activation, and progress stops just short until then.
    float Progress() const { return isDone ? 1.0f : 0.9f; }

    bool allowActivation = true;
    bool isDone = false;
};

namespace Scenes {

constexpr int kNone = -1;

// Fills the scene's root. No component gets a step before it has returned.
using Builder = std::function<void(SceneObject& scene)>;

void Register(int buildIndex, Builder builder);

// Both throw for an index that has no scene. The last request of a frame wins.
void Load(int buildIndex);
std::shared_ptr<SceneLoad> LoadInBackground(int buildIndex);

int ActiveIndex();
int LoadCount();  // Grows with every load, also of the same scene.
SceneObject& Root();

// Called by the engine as a frame ends.
void ApplyPendingChange();

}  // namespace Scenes
}  // namespace thicket
