// All scene objects of a run, and the order in which their components get their steps: that of their
// enabling.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/scene/sequence_runner.h"

namespace thicket {

class World {
public:
    World();

    static World& Current();

    SceneObject& SceneRoot() { return *_sceneRoot; }
    SceneObject& PersistentRoot() { return *_persistentRoot; }
    SequenceRunner& Sequences() { return _sequences; }

    void StartNewComponents();
    void RunPhysicsSteps() { RunSteps(&Component::OnPhysicsStep); }
    void RunFrameSteps() { RunSteps(&Component::OnFrame); }
    void RunAnimationSteps() { RunSteps(&Component::OnAnimate); }
    void RunLateFrameSteps() { RunSteps(&Component::OnLateFrame); }

    void Enrol(Component& component);
    void Withdraw(Component& component);
    void DestroyLater(SceneObject& object) { _doomed.emplace_back(&object); }

    // These free objects, so no step may be on the stack.
    void DestroyPending();
    void ReplaceScene(const std::function<void(SceneObject&)>& build);
    void DestroyEverything();

private:
    void RunSteps(void (Component::*step)());
    void Retire(SceneObject& object);
    void CloseStepListGaps();

    std::unique_ptr<SceneObject> _sceneRoot;
    std::unique_ptr<SceneObject> _persistentRoot;
    SequenceRunner _sequences;
    std::vector<Component*> _stepList;  // A withdrawn component leaves a gap until the frame ends.
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<SceneObject>> _doomed;
};

}  // namespace thicket
