// Assets that are read once and then shared for the rest of the run.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/per_run.h"

namespace thicket {

template <class T>
struct AssetCache {
    std::map<std::string, T, std::less<>> byName;
};

// The T of that name, made by `read` the first time it is asked for.
template <class T, class Reader>
T& CachedAsset(std::string_view name, Reader&& read) {
    auto& assets = PerRun<AssetCache<T>>().byName;
    if (const auto found = assets.find(name); found != assets.end()) return found->second;
    return assets.emplace(name, read()).first->second;
}

}  // namespace thicket
