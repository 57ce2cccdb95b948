// Fingers and keys. Whatever holds the real or simulated hardware feeds them in at any time; the game reads
// them a frame at a time. A finger makes at most one of press and release in a frame, so no tap is lost.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace thicket {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are in screen units.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 delta;
    TouchPhase phase = TouchPhase::Began;
};

// Letters go by their place on the keyboard. Back is Escape and a phone's back key.
enum class Key { Back, Space, Enter, Backspace, W, A, S, D, J, K, L };

namespace Input {

const std::vector<Touch>& Touches();  // The oldest first.
bool WasPressed(Key key);             // In this frame.
bool IsHeld(Key key);

struct WheelTurn {
    Vector2 position;
    Vector2 notches;  // Positive y is away from the player.
};
const WheelTurn& Wheel();  // This frame's.

// What was typed in this frame, with a '\b' for each stroke of Backspace.
const std::string& TypedText();
const std::string& Composition();

// While a field is being edited, the window takes text input and a phone shows its keyboard.
bool WantsText();
void SetWantsText(bool wantsText);

// Called by the engine as a frame begins.
void BeginFrame();

}  // namespace Input

namespace InputFeed {

void FingerDown(int fingerId, Vector2 position);
void FingerMove(int fingerId, Vector2 position);
void FingerUp(int fingerId, Vector2 position);
void Wheel(Vector2 position, Vector2 notches);
void KeyDown(Key key);  // A repeat of a held key counts only for Backspace.
void KeyUp(Key key);
void Type(std::string_view text);  // Finished text, as UTF-8.
void Compose(std::string text);    // The syllable that is still being put together.
void ReleaseAll();                 // The window has lost the focus.

}  // namespace InputFeed
}  // namespace thicket
