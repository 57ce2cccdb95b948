// Something that the game makes copies of: a name and the function that builds the tree.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/scene_object.h"

namespace thicket {

// T is the component that stands for a copy, or SceneObject when there is none.
template <class T>
class Template {
public:
    // Fills the new object that it is given.
    using Builder = std::function<T&(SceneObject&)>;

    Template() = default;
    Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return static_cast<bool>(_builder); }

    // A new last child of `parent`, named like the template and placed where the builder puts it.
    T& Copy(SceneObject& parent) const {
        T* copy = nullptr;
        parent.BuildChild(_name, [&](SceneObject& object) { copy = &_builder(object); });
        return *copy;
    }

private:
    std::string _name;
    Builder _builder;
};

}  // namespace thicket
