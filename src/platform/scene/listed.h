// A base for components that some system walks through: it keeps the list of those that are running.
#pragma once

#include <vector>

#include "platform/per_run.h"
#include "platform/scene/component.h"

namespace thicket {

template <class T>
class Listed : public Component {
public:
    // In the order they were enabled.
    static const std::vector<T*>& AllRunning() { return PerRun<List>().members; }

protected:
    void OnEnable() override { PerRun<List>().members.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(PerRun<List>().members, static_cast<T*>(this)); }

private:
    struct List {
        std::vector<T*> members;
    };
};

}  // namespace thicket
