/*
 * Throws random input at the game until a given number of frames has passed. Paws picks one action
 * at a time, and the afterFrame callback counts the frames down and notes the scenes, whichever
 * action ran them. When the game quits, the saved profile is checked and the game started again;
 * the same Paws carries on, so its random sequence does not begin anew.
 */
#include "playtest/monkey.h"

#include "content/scenes.h"
#include "platform/fault.h"
#include "platform/scene/world.h"
#include "platform/services/random.h"
#include "platform/ui/button.h"
#include "playtest/profiles.h"
#include "playtest/routes.h"

namespace thicket {
namespace {

// Differs from the finger that Fingers uses for its own taps, so both can be down at once.
constexpr int kSecondFinger = 7;

class Paws {
public:
    explicit Paws(PlaytestRun& run) : _run(run), _random(run.Seed()) {}

    void DoSomething() {
        // One roll from 0 to 99 picks the action, and each limit is the sum of the shares so far:
        // 45 in 100 tap a button, the next 7 any point, and the last 6 just let time pass.
        const int roll = _random.Range(0, 100);
        if (roll < 45) return _run.Tap(SomeButton());
        if (roll < 52) return _run.Tap(SomePoint());
        if (roll < 58) return TapTwiceFast();
        if (roll < 64) return TapWithTwoFingers();
        if (roll < 78) return Drag();
        if (roll < 83) return _run.Press(Key::Back);
        if (roll < 88) return HoldAKey();
        // Only 88 to 90 get here: 88 and 90 type the Korean word, 89 the text that looks like
        // markup.
        if (roll < 91) return Type(roll % 2 == 0 ? "덤불" : "<color=#F00>");
        if (roll < 93) return LoseFocusWithFingerDown();
        // A single frame with a step of 5 s instead of 1/30 s. It goes past RunFrames, so
        // afterFrame does not see it and it is not counted.
        if (roll < 94) return Engine::Current().Frame(5);
        _run.RunFrames(_random.Range(1, 150));
    }

private:
    Vector2 SomePoint() {
        return Screen::Size() * Vector2{_random.Range(0.0f, 1.0f), _random.Range(0.0f, 1.0f)};
    }

    // Covered or not. The ways home are mostly passed over, or no screen would be stayed on for long.
    Vector2 SomeButton() {
        std::vector<Vector2> centers;
        for (SceneObject* root : {&World::Current().SceneRoot(), &World::Current().PersistentRoot()}) {
            for (const Selectable* button : root->FindAllInTree<Selectable>()) {
                // A running Home button is kept as a candidate one time in eight.
                if (!button->IsRunning() || (button->Object().Name() == "Home" && _random.Range(0, 8) > 0)) {
                    continue;
                }
                const Vector2 center = Fingers::CenterOf(button->Object());
                // Buttons whose centre lies off the screen, as in a scrolled list, cannot be
                // touched.
                if (Rect{{}, Screen::Size()}.Contains(center)) centers.push_back(center);
            }
        }
        return centers.empty() ? SomePoint() : centers[_random.Range(0, static_cast<int>(centers.size()))];
    }

    void TapTwiceFast() {
        const Vector2 point = SomeButton();
        for (int tap = 0; tap < 2; ++tap) {
            // All four events are fed before any frame runs, so both taps reach the game together.
            InputFeed::FingerDown(kSecondFinger, point);
            InputFeed::FingerUp(kSecondFinger, point);
        }
        _run.RunFrames(4);
    }

    // Both go down and come up in the same frames.
    void TapWithTwoFingers() {
        const Vector2 point = SomeButton();
        InputFeed::FingerDown(kSecondFinger, point);
        InputFeed::FingerUp(kSecondFinger, point);
        _run.Tap(SomeButton());
    }

    void Drag() {
        const Vector2 from = _random.Range(0, 2) == 0 ? SomeButton() : SomePoint();
        const Vector2 to = _random.Range(0, 2) == 0 ? SomeButton() : SomePoint();
        _run.Drag(from, to, _random.Range(1, 20));
    }

    // Left to chance, a whole run can pass before the nickname is given and the menu is free.
    void Type(std::string_view text) {
        if (Fingers::Find("NicknameField") != nullptr) _run.Tap("NicknameField");
        _run.Type(text);
    }

    void HoldAKey() {
        const auto key =
            static_cast<Key>(_random.Range(static_cast<int>(Key::Space), static_cast<int>(Key::L) + 1));
        InputFeed::KeyDown(key);
        _run.RunFrames(_random.Range(1, 30));
        InputFeed::KeyUp(key);
    }

    void LoseFocusWithFingerDown() {
        InputFeed::KeyDown(Key::W);
        InputFeed::FingerDown(kSecondFinger, SomeButton());
        _run.RunFrames(3);
        // Lifts the key and the finger at once, with no FingerUp at a point of its own.
        InputFeed::ReleaseAll();
        _run.RunFrames();
    }

    PlaytestRun& _run;
    RandomGenerator _random;
};

void CheckProfile() {
    // Each piece of damage is reported as a fault of its own and nothing is thrown, so the run
    // goes on.
    for (const std::string& damage : FindProfileDamage()) ReportFault(std::runtime_error(damage));
}

}  // namespace

std::set<SceneIndex> Monkey(PlaytestRun& run, int frames) {
    std::set<SceneIndex> visited;
    run.Prepare(SaveRichProfile);
    // Holds references to `frames` and `visited`, both local to this call, which is why it is
    // cleared before the return.
    run.afterFrame = [&](double) {
        --frames;
        visited.insert(CurrentScene());
    };

    Paws paws(run);
    StartGame();
    run.RunFrames();
    // Tested only between actions, so the last one can overrun: with 3 frames left, a wait of 100
    // still runs in full.
    while (frames > 0) {
        paws.DoSomething();
        if (!Engine::Current().HasQuit()) continue;
        // The profile is checked as the quit left it, before the restarted game can change it.
        CheckProfile();
        run.Restart();
        StartGame();
        run.RunFrames();
    }
    CheckProfile();
    run.afterFrame = nullptr;
    return visited;
}

}  // namespace thicket
