/*
 * Hands placement and activity on to the owning object, and works out when the component itself
 * runs. Creation happens once and has to precede enabling, so CreateIfDue is called before
 * UpdateRunning, which acts only when the outcome of the flags has changed.
 */
#include "platform/scene/component.h"

#include "platform/fault.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace thicket {

Vector3 Component::Position() const {
    return _object->Position();
}

void Component::SetPosition(Vector3 position) {
    _object->SetPosition(position);
}

bool Component::IsActive() const {
    return _object->IsActive();
}

void Component::SetActive(bool isActive) {
    _object->SetActive(isActive);
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    UpdateRunning();
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!_object->IsActiveInTree()) return {};
    // Drops finished handles, which would otherwise pile up until the object is deactivated.
    std::erase_if(_sequences, [](const SequenceHandle& handle) { return !handle.IsRunning(); });
    return World::Current().Sequences().Start(std::move(sequence), _sequences);
}

void Component::StopSequences() {
    for (const SequenceHandle& handle : _sequences) handle.Stop();
    _sequences.clear();
}

void Component::CreateIfDue() {
    if (_isCreated || !_object->IsActiveInTree()) return;
    // Set before the step, so that OnCreate is not run again if it throws or changes the object's
    // activity.
    _isCreated = true;
    RunGuarded([this] { OnCreate(); });
}

void Component::UpdateRunning() {
    const bool shouldRun = _isCreated && _isEnabled && _object->IsActiveInTree();
    if (shouldRun == _isRunning) return;
    // Set before the step, so that an OnEnable which disables its own component gets a proper
    // OnDisable.
    _isRunning = shouldRun;
    if (shouldRun) {
        World::Current().Enrol(*this);
        RunGuarded([this] { OnEnable(); });
    } else {
        World::Current().Withdraw(*this);
        RunGuarded([this] { OnDisable(); });
    }
}

}  // namespace thicket
