/*
 * Lays out what is drawn over a running match and hands the changing parts to the objects that
 * drive them. Each helper builds one group under the hud element; labels, images and buttons that
 * change later are stored as pointers in the game or the spawner. Most of the texts here are only
 * starting values.
 */
#include "content/match/hud.h"

#include "content/ui/buttons.h"
#include "content/ui/elements.h"
#include "match/character_spawn_controller.h"
#include "match/game_scene.h"
#include "match/ingame_countdown_popup.h"
#include "match/kill_loger.h"
#include "platform/ui/camera_window.h"

namespace thicket {
namespace {

constexpr float kMargin = 16;
constexpr Color kBacking = Palette::kInk.WithAlpha(0.72f);

// The buttons keep a reference to the game for their clicks, so the game must live as long as they
// do. Pause stands at x = 100: the margin of 16, Home's width of 72 and a gap of 12.
void AddButtons(SceneObject& hud, GameScene& game) {
    const Vector2 size(72, 74);
    AddButton(hud, "Home", At(Anchor::TopLeft, {kMargin, -kMargin}, size),
              {.color = ButtonColor::Blue, .icon = "icon_home"}, [&game] { game.OnTouchHomeButton(); });
    // A warm face, since the pause tints it red.
    game.pauseButton = &AddButton(hud, "Pause", At(Anchor::TopLeft, {kMargin + size.x + 12, -kMargin}, size),
                                  {.color = ButtonColor::Yellow, .icon = "icon_pause"},
                                  [&game] { game.OnTouchPauseButton(); });
}

Text& AddScore(SceneObject& hud, std::string name, float x, std::string_view icon) {
    const Image& pill = AddImage(hud, std::move(name), At(Anchor::Top, {x, -kMargin - 5}, {140, 48}),
                                 "panel_rounded", kBacking);
    // The icon sticks out 6 to the left of the pill and is 54 wide, so it ends at 48, where the
    // value's label starts.
    AddIcon(pill, "Icon", At(Anchor::Left, {-6, 0}, {54, 54}), icon);
    return AddLabel(pill, "Value", Stretch({.left = 48, .right = 10}), "0", {.size = 28});
}

void AddClock(SceneObject& hud, GameScene& game) {
    const Image& pill =
        AddImage(hud, "Clock", At(Anchor::Top, {0, -kMargin}, {144, 58}), "panel_rounded", kBacking);
    // Minutes and seconds each take half of the pill and are aligned towards its middle, 7 short
    // of it. The colon keeps its place whatever the digits' widths.
    game._minText = &AddLabel(pill, "Minutes", Between({0, 0}, {0.5f, 1}, {.right = 7}), "00",
                              {.size = 36, .align = Anchor::Right});
    AddLabel(pill, "Colon", Stretch({.bottom = 4}), ":", {.size = 36});
    game._secText = &AddLabel(pill, "Seconds", Between({0.5f, 0}, {1, 1}, {.left = 7}), "00",
                              {.size = 36, .align = Anchor::Left});
}

void AddMinimap(SceneObject& hud, Camera& camera) {
    const Image& frame =
        AddImage(hud, "Minimap", At(Anchor::TopRight, {-kMargin, -kMargin}, {176, 176}), "minimap_frame");
    // An inset of 8 on each side leaves a view of 160 by 160 inside the frame.
    AddElement(frame, "View", Stretch(8)).Add<CameraWindow>(camera);
}

// Not called here but given to the kill feed, which can build its rows with it. The two heads get
// no picture yet, as they depend on who killed whom.
KillLogImage& BuildKillRow(SceneObject& object) {
    auto& row = object.Add<KillLogImage>();
    row.rectBox = &Place(object, Sized({156, 46}));
    AddImage(object, "Backing", Stretch(), "panel_rounded", Palette::kCream.WithAlpha(0.85f));
    row.killHeadImage = &AddIcon(object, "Killer", At(Anchor::Left, {4, 2}, {52, 52}));
    AddIcon(object, "Sword", Sized({32, 32}), "icon_sword");
    row.deathHeadImage = &AddIcon(object, "Victim", At(Anchor::Right, {-4, 2}, {52, 52}));
    return row;
}

KillLoger& AddKillFeed(SceneObject& hud) {
    // The feed starts at 106 below the top: the margin of 16, the buttons' height of 74 and 16
    // more.
    auto& feed =
        AddElement(hud, "KillFeed", At(Anchor::TopLeft, {kMargin, -106}, {156, 46})).Add<KillLoger>();
    feed._killLogImage = {"KillLog", BuildKillRow};
    feed.maxLogCount = 4;
    feed.interval = 54;
    return feed;
}

IngameCountdownPopup& AddCountdown(SceneObject& hud) {
    auto& countdown = AddElement(hud, "Countdown").Add<IngameCountdownPopup>();
    // The order matters: the pictures are listed as they are to be counted down, with "go" at the
    // end.
    countdown._countSprites = {Sprite::Load("countdown_3"), Sprite::Load("countdown_2"),
                               Sprite::Load("countdown_1"), Sprite::Load("countdown_go")};
    countdown._countdownImage = &AddImage(countdown, "Picture", At(Anchor::Center, {0, -170}, {}));
    countdown.SetActive(false);
    return countdown;
}

}  // namespace

void AddHud(SceneObject& canvas, GameScene& game, CharacterSpawnController& spawner) {
    SceneObject& hud = AddElement(canvas, "Hud");
    AddButtons(hud, game);
    AddClock(hud, game);
    game._killCountText = &AddScore(hud, "Kills", -160, "icon_skull");
    // At 166 rather than 160, since this pill's icon sticks out towards the clock. Its left edge
    // is at 96 and the icon's at 90, which leaves 18 to the clock's edge at 72, as on the other
    // side.
    spawner._remainEnemyText = &AddScore(hud, "Remaining", 166, "icon_crowd");
    AddMinimap(hud, *game._minimapCamera);
    game.killLogger = &AddKillFeed(hud);
    game._ingameCountdownPopup = &AddCountdown(hud);
}

}  // namespace thicket
