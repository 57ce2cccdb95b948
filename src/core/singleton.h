// The three ways in which the game reaches a component that exists only once.
#pragma once

#include <string>

#include "platform/scene/scene_object.h"
#include "platform/type_name.h"

namespace thicket {

// A service that is made on first use and lives for the rest of the run. It is registered only after its
// creation step, so that step must not ask for its own Instance.
template <class T>
class Singleton : public Component {
public:
    static T& Instance() {
        if (!instance) CreateNewObject();
        return *instance;
    }

    // For making the service at a fixed moment.
    static T& Create() { return Instance(); }

private:
    static void CreateNewObject() {
        SceneObject& object = SceneObject::Create(TypeName<T>());
        object.KeepAcrossScenes();
        instance = &object.Add<T>();
    }

    static inline Ref<T> instance;
};

// A service that a scene holds. It calls Instancing from its creation step and then outlives the scene.
template <class T>
class ObjectSingleton : public Component {
public:
    // Empty until the scene that holds it has loaded.
    static Ref<T> Instance() { return instance; }

protected:
    void Instancing() {
        instance = static_cast<T*>(this);
        Object().KeepAcrossScenes();
    }

private:
    static inline Ref<T> instance;
};

// A controller that is published when it is created and goes away with its scene.
template <class T>
class SceneInstance : public Component {
public:
    // Empty while another scene is loaded.
    static const Ref<T>& Instance() { return instance; }

protected:
    void OnCreate() override { instance = static_cast<T*>(this); }

private:
    static inline Ref<T> instance;
};

}  // namespace thicket
