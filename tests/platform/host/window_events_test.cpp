/*
 * Pushes hand-made SDL events through SDL's queue and checks what Input then reports. Deliver
 * carries each test: it queues the events, lets WindowEvents pump them and runs the engine, after
 * which Input can be read. Small builders fill in the SDL structs, and a replaced SDL function
 * tells the kinds of touch device apart. SDL counts y down from the top of the window while Input
 * counts it up, so expected heights are turned over.
 */
#include "platform/host/window_events.h"

#include <SDL2/SDL.h>

#include "platform/render/window.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

// The offscreen driver knows no touch devices, so this program answers SDL's question about them itself.
constexpr SDL_TouchID kScreen = 1;
constexpr SDL_TouchID kAbsolutePad = 2;  // Tells where on it the finger is.
constexpr SDL_TouchID kRelativePad = 3;  // Only moves the pointer.

}  // namespace
}  // namespace thicket

// A definition with SDL's own name, so it has to keep C linkage and the signature declared in
// SDL.h. SDL_MOUSE_TOUCHID is none of the three ids and gets the default answer.
extern "C" SDL_TouchDeviceType SDL_GetTouchDeviceType(SDL_TouchID touchID) {
    switch (touchID) {
        case thicket::kScreen: return SDL_TOUCH_DEVICE_DIRECT;
        case thicket::kAbsolutePad: return SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE;
        case thicket::kRelativePad: return SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
        default: return SDL_TOUCH_DEVICE_INVALID;
    }
}

namespace thicket {
namespace {

// The offscreen window is 320x240, so the screen is 960 units wide.
class Events : public EngineTest {
protected:
    // SDL_PushEvent copies each event into the queue, so the vector may die with the call. The
    // pump has to come before the frame, or the frame would run without these events.
    void Deliver(std::vector<SDL_Event> happened) {
        for (SDL_Event& event : happened) SDL_PushEvent(&event);
        events.Pump();
        RunFrames();
    }

    static SDL_Event Finger(SDL_EventType type, SDL_FingerID finger, float x, float y,
                            SDL_TouchID device = kScreen) {
        return {.tfinger = {.type = type, .touchId = device, .fingerId = finger, .x = x, .y = y}};
    }

    static SDL_Event Click(int x, int y, Uint32 mouse = 0, SDL_EventType type = SDL_MOUSEBUTTONDOWN) {
        return {.button = {.type = type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    }

    static SDL_Event MouseMove(int x, int y) {
        return {.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = x, .y = y}};
    }

    // Fills the scancode, the first member of SDL_Keysym, and leaves the symbol at zero, so the
    // key has to be told by its place on the keyboard.
    static SDL_Event KeyDown(SDL_Scancode place) { return {.key = {.type = SDL_KEYDOWN, .keysym = {place}}}; }

    Window window{{.isOffscreen = true}};
    WindowEvents events{window};
};

TEST_F(Events, FingersAndTheMouseAreEachOneTouch) {
    // Four events make three touches: the click from SDL_TOUCH_MOUSEID is SDL's echo of a finger
    // and must not count again.
    Deliver({Finger(SDL_FINGERDOWN, 900, 0.25f, 0.25f), Click(80, 60, SDL_TOUCH_MOUSEID),
             Finger(SDL_FINGERDOWN, 901, 1, 1), Click(160, 180)});
    EXPECT_EQ(Screen::Size(), Vector2(960, 720));
    ASSERT_EQ(Input::Touches().size(), 3U);
    // 0.25 * 960 is 240 across and 720 - 0.25 * 720 is 540 up; the click at (160, 180) becomes 3 *
    // 160 = 480 and 720 - 3 * 180 = 180.
    EXPECT_EQ(Input::Touches()[0].position, Vector2(240, 540));
    EXPECT_EQ(Input::Touches()[2].position, Vector2(480, 180));

    Deliver({Finger(SDL_FINGERUP, 900, 0.25f, 0.25f), Finger(SDL_FINGERMOTION, 901, 0.5f, 1)});
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[1].delta, Vector2(-480, 0));
    EXPECT_EQ(Input::Touches()[2].phase, TouchPhase::Stationary);
}

TEST_F(Events, OnlyAFingerOnTheScreenTouchesIt) {
    // Each finger is numbered like another device, so that asking about the one for the other shows.
    const struct {
        SDL_TouchID device;
        SDL_FingerID finger;
        bool touches;
    } cases[] = {
        {kScreen, kRelativePad, true},
        {kAbsolutePad, 0, false},
        {kRelativePad, kScreen, false},
        {SDL_MOUSE_TOUCHID, 0, false},  // The mouse, passed on as a finger.
    };
    for (const auto& [device, finger, touches] : cases) {
        Deliver({Finger(SDL_FINGERDOWN, finger, 0.5f, 0.5f, device)});
        EXPECT_EQ(Input::Touches().size(), touches ? 1U : 0U) << "a finger on " << device;
        Deliver({Finger(SDL_FINGERUP, finger, 0.5f, 0.5f, device)});
        // An ended touch is still listed in the frame that Deliver runs, so one more frame clears
        // it before the next case counts.
        RunFrames();
    }
}

TEST_F(Events, TheMouseDragsLikeAFingerAndItsWheelTurnsWhereItPoints) {
    Deliver({Click(40, 60)});
    Deliver({MouseMove(100, 30)});
    ASSERT_EQ(Input::Touches().size(), 1U);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(300, 630));
    EXPECT_EQ(Input::Touches()[0].delta, Vector2(180, 90));

    // This event sets no pointer position, so the one from the last move is expected: (3 * 100,
    // 720 - 3 * 30). Its whole-number fields stay 0, so the notches must come from the precise
    // ones.
    Deliver({{.wheel = {.type = SDL_MOUSEWHEEL, .preciseX = -1, .preciseY = 2.5f}}});
    EXPECT_EQ(Input::Wheel().position, Vector2(300, 630));
    EXPECT_EQ(Input::Wheel().notches, Vector2(-1, 2.5f));

    Deliver({Click(100, 30, 0, SDL_MOUSEBUTTONUP)});
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
}

TEST_F(Events, LosingTheFocusLetsGoOfEverythingAndClosingQuits) {
    Deliver({Click(10, 10), KeyDown(SDL_SCANCODE_W), KeyDown(SDL_SCANCODE_AC_BACK)});
    EXPECT_TRUE(Input::IsHeld(Key::W));
    EXPECT_TRUE(Input::WasPressed(Key::Back));

    // No release is sent for the key or the button, so the loss of focus alone has to end both;
    // the touch is Canceled rather than Ended.
    Deliver({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
    EXPECT_FALSE(Input::IsHeld(Key::W));
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Canceled);

    Deliver({{.type = SDL_QUIT}});
    EXPECT_TRUE(engine->HasQuit());
}

TEST_F(Events, EachKeyThatSteersOrEditsIsHeard) {
    const std::pair<SDL_Scancode, Key> cases[] = {
        {SDL_SCANCODE_ESCAPE, Key::Back},  {SDL_SCANCODE_AC_BACK, Key::Back},
        {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_SPACE, Key::Space},  {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_W, Key::W},          {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_S, Key::S},          {SDL_SCANCODE_D, Key::D},
        {SDL_SCANCODE_J, Key::J},          {SDL_SCANCODE_K, Key::K},
        {SDL_SCANCODE_L, Key::L},
    };
    for (const auto& [place, key] : cases) {
        Deliver({KeyDown(place)});
        EXPECT_TRUE(Input::WasPressed(key)) << SDL_GetScancodeName(place);
        // Two places share Back and two share Enter, so each key is let go before the next case
        // can count as a new press.
        Deliver({{.key = {.type = SDL_KEYUP, .keysym = {place}}}});
        EXPECT_FALSE(Input::IsHeld(key)) << SDL_GetScancodeName(place);
    }
}

TEST_F(Events, TextIsTakenOnlyWhileAFieldWantsIt) {
    Deliver({});
    EXPECT_FALSE(SDL_IsTextInputActive());
    Input::SetWantsText(true);
    Deliver(
        {{.text = {.type = SDL_TEXTINPUT, .text = "한"}}, {.edit = {.type = SDL_TEXTEDITING, .text = "그"}}});
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_EQ(Input::TypedText(), "한");
    EXPECT_EQ(Input::Composition(), "그");
}

}  // namespace
}  // namespace thicket
