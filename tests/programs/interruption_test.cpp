// What a desktop or a phone may do to the game at any moment: stall it, take its focus, and close it.
#include "content/scenes.h"
#include "data/player_manager.h"
#include "match/controls/joystick.h"
#include "platform/scene/world.h"
#include "platform/services/time.h"
#include "platform/ui/button.h"
#include "playtest/match_play.h"
#include "playtest/profiles.h"
#include "playtest/routes.h"
#include "support/engine_test.h"

namespace thicket {
namespace {

using Way = std::function<void(Fingers&)>;

// A situation in which the game is interrupted: reach leads there from a fresh start, and scene is
// the one that must still be showing after the focus is lost.
struct Moment {
    std::string name;
    SceneIndex scene;
    Way reach;
    std::string held;  // The element under the finger, if any.
};

// GoogleTest finds this by its name and uses it to name the tests, so each moment's name must be
// unique and made of letters, digits and underscores.
void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

void ToLoading(Fingers& fingers) {
    StartGame();
    // Only a few frames run, with no wait for a scene, so that the game is still loading when it
    // is interrupted.
    fingers.RunFrames(3);
}

void ToNickname(Fingers& fingers) {
    StartGame();
    WaitForScene(fingers, SceneIndex::MainMenu);
}

Way FromMenu(const std::vector<std::string>& buttons) {
    // The list is copied into the lambda because the caller's is a temporary that is gone before
    // the test runs.
    return [buttons](Fingers& fingers) {
        LaunchToMainMenu(fingers);
        for (const std::string& button : buttons) {
            fingers.Tap(button);
            fingers.RunFor(1);
        }
    };
}

void ToCountdown(Fingers& fingers) {
    LaunchToMainMenu(fingers);
    EnterMatch(fingers, kMapChoices[0]);
}

Way ToPlay(const MapChoice& map) {
    return [map](Fingers& fingers) {
        LaunchToMainMenu(fingers);
        EnterMatch(fingers, map);
        WaitForPlay(fingers);
    };
}

void ToVideo(Fingers& fingers) {
    ToCountdown(fingers);
    PlayMatch(fingers, 1);
    fingers.Tap("Result/Video");
}

std::vector<Moment> Moments() {
    using enum SceneIndex;
    return {{"Loading", Loading, ToLoading},
            {"Nickname", MainMenu, ToNickname, "NicknameField"},
            {"MainMenu", MainMenu, FromMenu({}), "Play"},
            {"Options", MainMenu, FromMenu({"Options"}), "OptionPopup/Close"},
            {"Chest", MainMenu, FromMenu({"NormalChest", "ChestReward/Box"}), "ChestReward/Accept"},
            {"Fighters", CharacterSelect, FromMenu({"Fighters"}), "Select"},
            {"Item", ItemSelect, FromMenu({"Equipment", "SlotHelmet"}), "EquipPopup/Upgrade"},
            {"Quests", Quest, FromMenu({"Quests"}), "Reward0"},
            {"Offer", Shop, FromMenu({"Shop", "Daily0/Buy"}), "Confirm"},
            {"Countdown", MainPlay_Forest, ToCountdown, "MoveStick"},
            {"Walking", MainPlay_Ice, ToPlay(kMapChoices[1]), "MoveStick"},
            {"Aiming", MainPlay_Desert, ToPlay(kMapChoices[2]), "StickB"},
            {"Video", MainPlay_Forest, ToVideo, "CloseVideo"}};
}

class Interruption : public EngineTest, public testing::WithParamInterface<Moment> {
protected:
    void HoldAKeyAndAFinger() {
        const std::string& held = GetParam().held;
        InputFeed::KeyDown(Key::W);
        // With no element named, the finger goes to the middle of the screen, where it must press
        // nothing.
        InputFeed::FingerDown(0, held.empty() ? Screen::Size() / 2.0f : CenterOf(Element(held)));
        RunFrames(3);
        // This proves that the hold took effect. Otherwise the later check that nothing is held
        // would pass without meaning anything.
        ASSERT_EQ(IsAnythingHeld(), !held.empty());
    }

    static bool IsAnythingHeld() {
        // Elements may hang under either root, so both trees are searched. The joysticks are asked
        // separately through their own isTouch.
        for (const SceneObject* root : {&World::Current().SceneRoot(), &World::Current().PersistentRoot()}) {
            if (std::ranges::any_of(root->FindAllInTree<Selectable>(), &Selectable::IsPressed)) return true;
        }
        return Joystick::GetJoystick(JoystickType::Move)->isTouch ||
               Joystick::GetJoystick(JoystickType::AttackB)->isTouch;
    }

    static auto Belongings() {
        const PlayerManager& player = PlayerManager::Instance();
        const PlayerInfoArgs info = player.InfoArgs();
        return std::tuple(info.gold, info.gem, info.normalKey, info.rareKey,
                          player.CopiedOwnEquipDataList().size());
    }
};

TEST_P(Interruption, AStallLosingTheFocusAndClosingCostNothing) {
    SaveRichProfile();
    Restart();
    GetParam().reach(*this);
    // Taken only once the moment is reached, as getting there may itself change what the player
    // owns, for instance by opening a chest.
    const auto belongings = Belongings();

    HoldAKeyAndAFinger();
    const double stallStart = Time::Now();
    // A frame of eight seconds may advance the game's clock by no more than kLongestFrame.
    engine->Frame(8);
    EXPECT_NEAR(Time::Now() - stallStart, Time::kLongestFrame, 1e-6);

    InputFeed::ReleaseAll();
    RunFrames(3);
    EXPECT_FALSE(IsAnythingHeld());
    // Letting go must not count as a click: a click on Play or Select, for example, could lead
    // away from this scene.
    ASSERT_EQ(CurrentScene(), GetParam().scene);

    // The key and the finger are down again when the game closes, so it is also shut in the middle
    // of a press.
    HoldAKeyAndAFinger();
    Restart();
    LaunchToMainMenu(*this);
    // These are read after a fresh launch, so they show what was saved and not what was left in
    // memory.
    EXPECT_EQ(Belongings(), belongings);
    EXPECT_THAT(FindProfileDamage(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Anywhere, Interruption, testing::ValuesIn(Moments()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace thicket
