/*
 * Builds each frame by letting the running cameras add their views, one after another, to a shared
 * frame buffer. In a view the solid meshes come first, then the drawables up to the last one that
 * meshes can hide, then the see-through meshes, and last the drawables on top. Show, ReadPixels
 * and SavePng take their picture from that buffer, so Draw has to come before them.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/render/gl/frame_buffer.h"
#include "platform/render/gl/mesh_pass.h"
#include "platform/render/gl/quad_pass.h"
#include "platform/render/gl/screen_area.h"
#include "platform/render/png.h"
#include "platform/render/window.h"
#include "platform/scene/scene_object.h"

namespace thicket {
namespace {

bool IsSoftwareDevice() {
    const std::string_view device(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [device](const char* name) { return device.find(name) != device.npos; });
}

glm::ivec2 EnginePixels() {
    return Engine::Current().Setup().windowPixels;
}

std::vector<const Camera*> CamerasInOrder() {
    std::vector<const Camera*> cameras(Camera::AllRunning().begin(), Camera::AllRunning().end());
    // The sort is stable, so cameras of equal order keep their sequence from AllRunning and cover
    // one another the same way in each frame.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

std::vector<const Drawable*> DrawablesInOrder(const Camera& camera) {
    std::vector<const Drawable*> drawables;
    for (const Drawable* drawable : Drawable::AllRunning()) {
        if (camera.layers.Has(drawable->Object().LayerNumber())) drawables.push_back(drawable);
    }
    const Vector3 forward = camera.Object().Forward();
    // Place decides first, then depth, with the farthest first so that nearer ones cover it:
    // depths 10 and 4 give the keys -10 and -4. Depth is measured from the world's origin, which
    // shifts every key alike and leaves the order as it is.
    std::ranges::stable_sort(drawables, {}, [forward](const Drawable* drawable) {
        return std::pair(drawable->Place(), -Dot(drawable->Position(), forward));
    });
    return drawables;
}

void ClearColors(Color color, const std::optional<Rect>& area) {
    // glClear heeds the scissor but not the viewport, so without this a camera with a small
    // rectangle would wipe the whole frame.
    SetScissor(area);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SetScissor(std::nullopt);
}

void ClearDepths() {
    // glClear leaves depths alone while depth writing is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

struct Renderer::Parts {
    void DrawView(const Camera& camera);

    MeshPass meshes;
    QuadPass quads;
    std::optional<FrameBuffer> frame;
};

void Renderer::Parts::DrawView(const Camera& camera) {
    SetViewport(camera.ScreenRect());
    if (camera.background) ClearColors(*camera.background, camera.ScreenRect());
    meshes.Gather(camera);
    if (!meshes.IsEmpty()) ClearDepths();
    meshes.DrawSolid();

    // See-through meshes write depth, so they wait for all that meshes can hide: it must show through them.
    const std::vector<const Drawable*> drawables = DrawablesInOrder(camera);
    const auto canBeHidden = std::mem_fn(&Drawable::isHiddenByMeshes);
    // Searching backwards, base() lands just after the last drawable that can be hidden. With
    // hideable, not, hideable, not, the first three are painted now and the fourth on top. If none
    // can be hidden, the first part is empty.
    const auto firstOnTop = std::find_if(drawables.rbegin(), drawables.rend(), canBeHidden).base();
    quads.Paint(camera, {drawables.begin(), firstOnTop}, meshes.HasSolid());
    meshes.DrawSeeThrough();
    quads.Paint(camera, {firstOnTop, drawables.end()}, false);
}

Renderer::Renderer(Window& window, Edges edges)
    : _window(window),
      _parts(std::make_unique<Parts>()),
      _isMultisampled(edges == Edges::Smooth || !IsSoftwareDevice()) {
    _parts->frame.emplace(EnginePixels(), _isMultisampled);
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    std::optional<FrameBuffer>& frame = _parts->frame;
    if (frame->Size() != EnginePixels()) frame.emplace(EnginePixels(), _isMultisampled);

    frame->BeginDrawing();
    // Areas that no camera clears stay black.
    ClearColors(Color::Black, std::nullopt);
    for (const Camera* camera : CamerasInOrder()) _parts->DrawView(*camera);
    frame->EndDrawing();
    _trianglesDrawn = _parts->meshes.EndFrame() + _parts->quads.EndFrame();
}

void Renderer::Show() {
    _parts->frame->CopyToWindow(_window.PictureArea().min);
    _window.SwapBuffers();
}

void Renderer::Finish() const {
    glFinish();
}

Pixels Renderer::ReadPixels() const {
    return _parts->frame->Read();
}

void Renderer::SavePng(const std::filesystem::path& file) const {
    Png::Write(ReadPixels(), file);
}

}  // namespace thicket
