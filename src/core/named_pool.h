// What the game's pools are made of: templates by name, and the copies made of each.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/function.h"
#include "platform/format.h"

namespace thicket {

template <class T>
class TemplateStorage {
public:
    // Throws at the first name that comes twice.
    void Fill(const std::vector<Template<T>>& templates) {
        for (const Template<T>& original : templates) {
            if (_byName.emplace(original.Name(), original).second) continue;
            throw std::invalid_argument(Format("Two templates are named \"{}\"", original.Name()));
        }
    }

    bool Has(std::string_view name) const { return _byName.contains(name); }

    const Template<T>& At(std::string_view name) const {
        const auto found = _byName.find(name);
        if (found == _byName.end()) throw std::out_of_range(Format("No template is named \"{}\"", name));
        return found->second;
    }

private:
    std::map<std::string, Template<T>, std::less<>> _byName;
};

template <class T>
class NamedPool {
public:
    struct Shelf {
        std::string name;
        std::vector<T*> copies;  // The oldest first.
    };

    // The first copy of that name that is not in use, or else a new one under `parent`.
    template <class IsInUse>
    T& Take(std::string_view name, const Template<T>& original, SceneObject& parent, IsInUse isInUse) {
        Shelf& shelf = ShelfFor(name);
        const auto unused = std::ranges::find_if_not(shelf.copies, isInUse);
        if (unused != shelf.copies.end()) return **unused;
        T& copy = Function::CreateCopiedObject(shelf.name, original, parent);
        shelf.copies.push_back(&copy);
        return copy;
    }

    // In the order of their first request.
    const std::deque<Shelf>& Shelves() const { return _shelves; }

private:
    Shelf& ShelfFor(std::string_view name) {
        const auto found = std::ranges::find(_shelves, name, &Shelf::name);
        return found != _shelves.end() ? *found : _shelves.emplace_back(Shelf{std::string(name)});
    }

    std::deque<Shelf> _shelves;  // They stay in place, for a new copy's first steps may take from this pool.
};

}  // namespace thicket
