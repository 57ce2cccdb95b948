// The tree and the active flags. Placement is in scene_object_placement.cpp.
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/scene/world.h"

namespace thicket {

SceneObject& SceneObject::Create(std::string name) {
    return World::Current().SceneRoot().AddChild(std::move(name));
}

SceneObject& SceneObject::AddChild(std::string name, Vector3 localPosition) {
    SceneObject& child = *_children.emplace_back(new SceneObject(std::move(name)));
    child._parent = this;
    child._layer = _layer;
    child._localPosition = localPosition;
    // A new child has no components, so copying the flag is enough and no refresh is needed.
    child._isActiveInTree = _isActiveInTree;
    return child;
}

SceneObject& SceneObject::BuildChild(std::string name, const std::function<void(SceneObject&)>& wire) {
    SceneObject& child = AddChild(std::move(name));
    child.Wire(wire);
    return child;
}

// A tree whose wiring throws stays held back, so that no half-made component ever runs.
void SceneObject::Wire(const std::function<void(SceneObject&)>& wire) {
    // While held back, the object counts as inactive, so components attached by `wire` are neither
    // created nor enabled. The second refresh then starts them together, once they can all find
    // one another.
    _isHeldBack = true;
    RefreshActivity();
    wire(*this);
    _isHeldBack = false;
    RefreshActivity();
}

void SceneObject::Destroy() {
    World::Current().DestroyLater(*this);
}

void SceneObject::KeepAcrossScenes() {
    SetParent(World::Current().PersistentRoot());
}

void SceneObject::SetActive(bool isActive) {
    if (isActive == _isActive) return;
    _isActive = isActive;
    RefreshActivity();
}

void SceneObject::SetParent(SceneObject& parent, bool keepWorldPlacement) {
    // World placement depends on the parent, so it has to be read before the move.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = Scale();

    // Ownership passes straight from the old parent to the new one. The object must have a parent
    // already, so a root cannot be moved.
    parent._children.push_back(DetachFromParent());
    _parent = &parent;
    MarkMoved();
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // Dividing cancels the new parent's scale: a world scale of 2 under a parent of scale 4
        // becomes 0.5.
        SetLocalScale(scale / parent.Scale());
    }
    // The new parent may differ from the old one in being active.
    RefreshActivity();
}

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Taken out of its slot first, since erasing a slot that still owned the object would destroy
    // it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        // Searches depth first, so a match deep inside an early child wins over a later direct
        // child of the same name.
        if (child->_name == name) return child.get();
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    // Both calls below read the object. If it is active, OnCreate and OnEnable run before Attach
    // returns; if not, they wait for RefreshActivity.
    added._object = this;
    added.CreateIfDue();
    added.UpdateRunning();
}

// The flags of the whole tree are settled before any step runs, so a step may change them again.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // Creation goes through the whole list before anything is enabled, so an OnEnable can count on
    // the OnCreate of its neighbours.
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->UpdateRunning();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool isActiveInTree = _isActive && !_isHeldBack && (_parent == nullptr || _parent->_isActiveInTree);
    // Descendants depend on this flag, so if it stays the same, theirs do too and the walk can
    // stop. Setting an object active under an inactive parent ends here.
    if (isActiveInTree == _isActiveInTree) return;
    _isActiveInTree = isActiveInTree;
    for (const auto& component : _components) {
        // The flag is already off, so StartSequence refuses new sequences from here on, even in
        // OnDisable.
        if (!isActiveInTree) component->StopSequences();
        affected.push_back(component.get());
    }
    for (const auto& child : _children) child->PropagateActivity(affected);
}

void SceneObject::FailForMissingComponent() const {
    throw std::logic_error(Format("\"{}\" lacks a component that was asked for", _name));
}

}  // namespace thicket
