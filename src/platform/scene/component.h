// A piece of behaviour or appearance on a scene object. The engine calls its steps; each is guarded, so one
// that throws ends only itself.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/sequence.h"

namespace thicket {

class Collider;
class SceneObject;

class Component : public Tracked {
public:
    // Not yet known in a constructor.
    SceneObject& Object() const { return *_object; }

    // Shorthands for the object's own.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    bool IsActive() const;
    void SetActive(bool isActive);

    // A disabled component gets no steps and is not drawn; its sequences go on.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsRunning() const { return _isRunning; }  // Enabled, on an object that is active in the tree.

    // Runs the sequence to its first wait. It ends when the object is deactivated, and does not start on an
    // inactive one.
    SequenceHandle StartSequence(Sequence sequence);

protected:
    virtual void OnCreate() {}  // Once, when the object is first active and its whole tree is wired.
    virtual void OnEnable() {}
    virtual void OnStart() {}  // Once, before the first of the steps below.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAnimate() {}  // For the engine's own animators and particles, after the sequences.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // From a trigger on this object: a collider has come in, or is inside (every step, the first too).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}

    // From a body on this object: it touches a solid collider (every step), or no longer does.
    virtual void OnContact(Collider& /*other*/, Vector3 /*point*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}

    // The object's place in the world has changed since it was last read. Must not read it again here.
    virtual void OnMoved() {}

private:
    friend class PhysicsWorld;
    friend class SceneObject;
    friend class World;

    void CreateIfDue();
    void UpdateRunning();
    void StopSequences();

    SceneObject* _object = nullptr;
    std::vector<SequenceHandle> _sequences;
    std::size_t _stepSlot = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isRunning = false;
};

}  // namespace thicket
