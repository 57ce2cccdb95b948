// Simulated fingers and keys on the running engine, which they advance on a fixed step.
// Elements are found by a path of object names, such as "ExitPopup/Close"; levels between may be left out.
#pragma once

#include <functional>
#include <string_view>

#include "platform/input/input.h"

namespace thicket {

class SceneObject;

class Fingers {
public:
    static constexpr float kFrameSeconds = 1.0f / 30;

    void RunFrames(int count = 1);
    void RunFor(float seconds);
    void RunUntil(const std::function<bool()>& condition, float limitSeconds = 30);  // Throws at the limit.

    // Only what is active is found. Find gives none where Element throws.
    static SceneObject* Find(std::string_view path);
    static SceneObject& Element(std::string_view path);
    static Vector2 CenterOf(const SceneObject& element);

    void Tap(std::string_view path);
    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to, int frames = 8);
    void Press(Key key);
    void Type(std::string_view text);

    std::function<void()> draw;  // Called at each frame's drawing moment.
    std::function<void(double milliseconds)> afterFrame;
};

}  // namespace thicket
