// The tour's pictures, each named for the moment that it shows:
//
//     Album album(folder);
//     album.Take("main_menu");  // folder/main_menu.png, of the screen as it stands
//
// A name is taken once. Pictures need a renderer of the running game's, so the album is told before a
// restart.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "playtest/screenshots.h"

namespace thicket {

class Album {
public:
    explicit Album(std::filesystem::path folder) : _folder(std::move(folder)) {}

    void Take(std::string_view moment);
    void Retake(std::string_view moment);  // In place of the picture taken before under that name, if any.
    void BeforeRestart() { _screenshots.reset(); }

    int Count() const { return static_cast<int>(_moments.size()); }

private:
    void Save(std::string_view moment);

    std::filesystem::path _folder;
    std::set<std::string, std::less<>> _moments;
    std::optional<Screenshots> _screenshots;
};

}  // namespace thicket
