// The files that ship with the game, by their path under the assets folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace thicket::Assets {

std::filesystem::path PathOf(std::string_view asset);
bool Exists(std::string_view asset);

// The whole file. A missing asset is a FatalError.
std::string Read(std::string_view asset);

// The names of a folder's files that end in the suffix, without it, in alphabetical order.
std::vector<std::string> List(std::string_view folder, std::string_view suffix);

}  // namespace thicket::Assets
