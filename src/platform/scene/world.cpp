/*
 * Drives component steps and frees objects at set points. Enrol gives a component a slot, RunSteps
 * visits the slots in order, and Withdraw empties one. Objects given to DestroyLater stay until
 * DestroyPending, which retires each tree before freeing it.
 */
#include "platform/scene/world.h"

#include "platform/engine.h"
#include "platform/fault.h"

namespace thicket {

World::World() : _sceneRoot(new SceneObject("Scene")), _persistentRoot(new SceneObject("Persistent")) {}

World& World::Current() {
    return Engine::Current().GetWorld();
}

void World::Enrol(Component& component) {
    component._stepSlot = _stepList.size();
    _stepList.push_back(&component);
    if (!component._isStarted) _unstarted.emplace_back(&component);
}

void World::Withdraw(Component& component) {
    // Erasing the entry would shift the slots under a running pass and make the stored _stepSlot
    // numbers wrong.
    _stepList[component._stepSlot] = nullptr;
}

void World::StartNewComponents() {
    while (!_unstarted.empty()) {
        // The list is taken out first, because OnStart may enrol more components; the outer loop
        // then starts those too.
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            if (!component || !component->_isRunning || component->_isStarted) continue;
            // Set before the call, so a component that was enrolled twice, or whose OnStart
            // throws, is not started again.
            component->_isStarted = true;
            RunGuarded([&] { component->OnStart(); });
        }
    }
}

// By index, because the list may grow: a component that is enabled during the pass waits for the next one.
void World::RunSteps(void (Component::*step)()) {
    StartNewComponents();
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t slot = 0, count = _stepList.size(); slot < count; ++slot) {
        if (Component* component = _stepList[slot]) RunGuarded([&] { (component->*step)(); });
    }
}

void World::DestroyPending() {
    while (!_doomed.empty()) {
        for (const Ref<SceneObject>& object : std::exchange(_doomed, {})) {
            // The reference is empty when an earlier object in the list took this one with it.
            if (!object) continue;
            Retire(*object);
            object->DetachFromParent();
        }
    }
    _sequences.Sweep();
    CloseStepListGaps();
}

void World::ReplaceScene(const std::function<void(SceneObject&)>& build) {
    Retire(*_sceneRoot);
    _sceneRoot.reset(new SceneObject("Scene"));
    RunGuarded([&] { _sceneRoot->Wire(build); });
}

void World::DestroyEverything() {
    // Both trees get their last steps before either is freed, so OnDestroy can still reach objects
    // in the other.
    Retire(*_sceneRoot);
    Retire(*_persistentRoot);
    _sceneRoot.reset();
    _persistentRoot.reset();
}

// Gives the tree its last steps while all of it still exists.
void World::Retire(SceneObject& object) {
    object._isHeldBack = true;
    object.RefreshActivity();
    for (Component* component : object.FindAllInTree<Component>()) {
        if (component->_isCreated) RunGuarded([&] { component->OnDestroy(); });
    }
    // Freeing a coroutine destroys its locals, so this comes while the tree's objects still exist.
    _sequences.Sweep();
}

void World::CloseStepListGaps() {
    if (std::erase(_stepList, nullptr) == 0) return;
    // With slots A, gap, B, the erase moves B from slot 2 to 1, and its stored number must follow.
    for (std::size_t slot = 0; slot < _stepList.size(); ++slot) _stepList[slot]->_stepSlot = slot;
}

}  // namespace thicket
