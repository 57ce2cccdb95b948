// Pictures of the running engine, taken with no display:
//
//     Screenshots screenshots;
//     screenshots.Save("shots/menu.png");
//
// They have the engine's window size; after Engine::SetWindowPixels, run a frame to lay the screen out anew.
// Only one of these exists at a time.
#pragma once

#include <filesystem>

#include "platform/render/renderer.h"
#include "platform/render/window.h"

namespace thicket {

class Screenshots {
public:
    // Draws the scene as it stands now.
    void Save(const std::filesystem::path& file) {
        _renderer.Draw();
        _renderer.SavePng(file);
    }

private:
    Window _window{{.isOffscreen = true}};
    Renderer _renderer{_window, Edges::Smooth};
};

}  // namespace thicket
