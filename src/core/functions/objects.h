// Making scene objects, asking about their components, and shuffling lists.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"
#include "platform/services/random.h"

namespace thicket::Function {

// Without a parent it stands at the top of the scene.
inline SceneObject& CreateEmptyObject(std::string name, SceneObject* parent = nullptr) {
    return parent != nullptr ? parent->AddChild(std::move(name)) : SceneObject::Create(std::move(name));
}

template <class T>
T& CreateEmptyObject(std::string name, SceneObject* parent = nullptr) {
    return CreateEmptyObject(std::move(name), parent).Add<T>();
}

// The object's T, which is added if it has none.
template <class T>
T& AddComponent(SceneObject& object) {
    T* present = object.Find<T>();
    return present != nullptr ? *present : object.Add<T>();
}

// The first T on or under the object, or null.
template <class T>
T* FindComponent(const SceneObject& object) {
    const std::vector<T*> all = object.FindAllInTree<T>();
    return all.empty() ? nullptr : all.front();
}

// An animator plays one layer, numbered 0.
inline bool IsCurrentAnimationName(const Animator& animator, std::string_view name, int layer) {
    return layer == 0 && animator.IsPlaying(name);
}

// Makes as many random swaps as the list has items.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (std::size_t swaps = 0; swaps < list.size(); ++swaps) {
        T& first = Random::Pick(list);
        std::swap(first, Random::Pick(list));
    }
}

}  // namespace thicket::Function
