// What the drawing device keeps of meshes or textures: made on first use, and freed when the original is gone
// or has long been out of use.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/scene/ref.h"

namespace thicket {

template <class Copy>
class DeviceCopies {
public:
    template <class Original>
    Copy& Of(const Original& original) {
        Entry& entry = _entries.try_emplace(original.InstanceId(), original).first->second;
        entry.lastUse = _frame;
        return entry.copy;
    }

    void EndFrame() {
        ++_frame;
        std::erase_if(_entries, [this](const auto& item) {
            return !item.second.owner || _frame - item.second.lastUse > kIdleFrames;
        });
    }

private:
    static constexpr int kIdleFrames = 600;

    struct Entry {
        template <class Original>
        explicit Entry(const Original& original) : owner(&original), copy(original) {}

        Ref<const Tracked> owner;
        Copy copy;
        std::int64_t lastUse = 0;
    };

    std::unordered_map<int, Entry> _entries;
    std::int64_t _frame = 0;
};

}  // namespace thicket
