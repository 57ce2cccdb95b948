/*
 * Reads the game's files from disk at each call and keeps nothing. Every path starts at the assets
 * folder in the engine's setup, so the engine must exist first.
 */
#include "platform/storage/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/engine.h"
#include "platform/fault.h"

namespace thicket {

std::filesystem::path Assets::PathOf(std::string_view asset) {
    return Engine::Current().Setup().assetsFolder / asset;
}

bool Assets::Exists(std::string_view asset) {
    // With an error code to fill, a path that cannot be examined gives false instead of an
    // exception.
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(asset), ignored);
}

std::string Assets::Read(std::string_view asset) {
    const std::ifstream file(PathOf(asset), std::ios::binary);
    // Opening is not test enough: on Linux a folder can be opened as a stream too, and would then
    // pass for an empty file.
    if (!file || !Exists(asset)) throw FatalError(Format("missing asset {}", PathOf(asset).string()));
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view suffix) {
    std::error_code error;
    const std::filesystem::directory_iterator entries(PathOf(folder), error);
    if (error) throw FatalError(Format("missing asset folder {}", PathOf(folder).string()));

    std::vector<std::string> names;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(suffix)) names.push_back(name.substr(0, name.size() - suffix.size()));
    }
    // A directory iterator promises no order, so without this the list could differ between
    // machines.
    std::ranges::sort(names);
    return names;
}

}  // namespace thicket
