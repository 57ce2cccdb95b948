// Draws what the running engine's cameras see, at the engine's window size.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/render/texture.h"

namespace thicket {

class Window;

enum class Edges {
    AsInPlay,  // Smooth, unless the processor has to do the drawing.
    Smooth,
};

class Renderer {
public:
    // The window must outlive it. It reads the shaders, so an engine must be running.
    explicit Renderer(Window& window, Edges edges = Edges::AsInPlay);
    ~Renderer();

    void Draw();

    // These are about the frame that was drawn last.
    int TrianglesDrawn() const { return _trianglesDrawn; }
    void Show();          // Puts it in the window.
    void Finish() const;  // Waits until the device has done it.
    Pixels ReadPixels() const;
    void SavePng(const std::filesystem::path& file) const;

private:
    struct Parts;

    Window& _window;
    std::unique_ptr<Parts> _parts;
    bool _isMultisampled;
    int _trianglesDrawn = 0;
};

}  // namespace thicket
