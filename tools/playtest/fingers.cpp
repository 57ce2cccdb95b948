/*
 * Feeds touches and keys to the engine and runs the frames in which the game reacts to them. Every
 * gesture ends up in RunFrames, which steps the engine by a fixed time whatever the real time
 * spent, so waits are counted in game time. Elements are looked up afresh in the live scene tree
 * on each call.
 */
#include "playtest/fingers.h"

#include <chrono>

#include "platform/engine.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

constexpr int kFinger = 0;

// Depth first. A child that matches the first name is searched for the rest of the path, any other
// child for the whole path, which is how levels can be left out. An inactive object hides
// everything below it.
SceneObject* FindUnder(const SceneObject& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveInTree()) continue;
        const bool isNamed = child->Name() == path.substr(0, slash);
        if (isNamed && slash == std::string_view::npos) return child.get();
        if (SceneObject* found = FindUnder(*child, isNamed ? path.substr(slash + 1) : path)) return found;
    }
    return nullptr;
}

}  // namespace

void Fingers::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        Engine::Current().Frame(kFrameSeconds, draw);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        // The time covers the engine's frame with its drawing, but not this callback.
        if (afterFrame) afterFrame(spent.count());
    }
}

void Fingers::RunFor(float seconds) {
    RunFrames(RoundToInt(seconds / kFrameSeconds));
}

void Fingers::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds runs no frame. The default 30 s allow 900 frames.
    for (int framesLeft = RoundToInt(limitSeconds / kFrameSeconds); !condition(); --framesLeft) {
        if (const auto& fatal = Engine::Current().FatalMessage()) throw std::runtime_error(*fatal);
        if (framesLeft <= 0) throw std::runtime_error(Format("Still waiting after {} s", limitSeconds));
        RunFrames();
    }
}

SceneObject* Fingers::Find(std::string_view path) {
    SceneObject* found = FindUnder(World::Current().SceneRoot(), path);
    // The current scene comes before the persistent objects when both have a match.
    return found != nullptr ? found : FindUnder(World::Current().PersistentRoot(), path);
}

SceneObject& Fingers::Element(std::string_view path) {
    SceneObject* found = Find(path);
    if (found == nullptr) throw std::runtime_error(Format("\"{}\" is not on the screen", path));
    return *found;
}

Vector2 Fingers::CenterOf(const SceneObject& element) {
    return element.Get<UiRect>().ScreenRect().Center();
}

void Fingers::Tap(std::string_view path) {
    Tap(CenterOf(Element(path)));
}

void Fingers::Tap(Vector2 point) {
    Drag(point, point, 0);
}

void Fingers::Drag(Vector2 from, Vector2 to, int frames) {
    InputFeed::FingerDown(kFinger, from);
    RunFrames();
    // With no frames, as for a tap, the loop is skipped: the finger is down for one frame and two
    // more follow its release. A drag of 8 takes 1 + 8 + 2 = 11 frames.
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::FingerMove(kFinger,
                              Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames();
    }
    InputFeed::FingerUp(kFinger, to);
    // The second frame lets a scene that the release has loaded start.
    RunFrames(2);
}

void Fingers::Press(Key key) {
    InputFeed::KeyDown(key);
    RunFrames();
    InputFeed::KeyUp(key);
    RunFrames();
}

void Fingers::Type(std::string_view text) {
    InputFeed::Type(text);
    RunFrames();
}

}  // namespace thicket
