// A thing in a scene: a name, a layer, a place, children and components. Its parent owns it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace thicket {

class SceneObject final : public Tracked {
public:
    // A new empty object at the top of the loaded scene.
    static SceneObject& Create(std::string name);

    // A new child on this object's layer.
    SceneObject& AddChild(std::string name, Vector3 localPosition = {});

    // A new child whose components get their first steps only after `wire` has built its whole tree.
    SceneObject& BuildChild(std::string name, const std::function<void(SceneObject&)>& wire);

    // Takes effect at the end of the frame, so pointers hold until then.
    void Destroy();
    void KeepAcrossScenes();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    int LayerNumber() const { return _layer; }
    template <class Layer>
    void SetLayer(Layer layer) {
        _layer = static_cast<int>(layer);
    }

    bool IsActive() const { return _isActive; }
    bool IsActiveInTree() const { return _isActiveInTree; }  // It and all above it.
    void SetActive(bool isActive);

    // The tree. Objects at the top of a scene have the scene's root as their parent.
    SceneObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    void SetParent(SceneObject& parent, bool keepWorldPlacement = true);  // It becomes the last child.
    SceneObject* FindDescendant(std::string_view name) const;             // Depth first, active or not.

    // Components. On an active object, Add runs OnCreate and OnEnable before it returns.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Find() const;
    template <class T>
    T& Get() const;  // Throws when there is none.
    template <class T>
    T* FindInParents() const;  // These two begin with the object itself.
    template <class T>
    std::vector<T*> FindAllInTree() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Placement relative to the parent.
    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    // Placement in the world.
    const Matrix4& WorldMatrix() const;
    Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
    Quaternion Rotation() const;
    Vector3 Scale() const;
    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void Translate(Vector3 offset) { SetPosition(Position() + offset); }
    void LookAt(Vector3 point);  // Its own position leaves it as it is.
    Vector3 ToWorld(Vector3 localPoint) const;
    Vector3 ToLocal(Vector3 worldPoint) const;

private:
    friend class World;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> DetachFromParent();
    void Wire(const std::function<void(SceneObject&)>& wire);
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void MarkMoved();
    [[noreturn]] void FailForMissingComponent() const;

    std::string _name;
    int _layer = 0;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1, 1, 1};
    mutable Matrix4 _worldMatrix;
    mutable bool _isWorldMatrixStale = true;

    bool _isActive = true;
    bool _isActiveInTree = true;
    bool _isHeldBack = false;  // While it is being wired or destroyed.
};

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class T>
T* SceneObject::Find() const {
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T& SceneObject::Get() const {
    T* found = Find<T>();
    if (found == nullptr) FailForMissingComponent();
    return *found;
}

template <class T>
T* SceneObject::FindInParents() const {
    for (const SceneObject* object = this; object != nullptr; object = object->_parent) {
        if (T* found = object->Find<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::FindAllInTree() const {
    std::vector<T*> all;
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const auto& child : _children) {
        const std::vector<T*> below = child->FindAllInTree<T>();
        all.insert(all.end(), below.begin(), below.end());
    }
    return all;
}

}  // namespace thicket
