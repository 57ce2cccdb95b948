/*
 * Builds the screen that ends a match, hidden until it is needed. A panel holds two banners, a
 * record of the match on the left, the reward on the right and three buttons below. The helpers
 * store the labels that change in the popup, which has to fill them in. Texts given by code are
 * gathered once the whole tree stands.
 */
#include "content/match/result_screen.h"

#include "content/ui/buttons.h"
#include "content/ui/elements.h"
#include "match/game_over_popup.h"

namespace thicket {
namespace {

constexpr float kRowHeight = 62;
constexpr LabelStyle kRowName{.color = Palette::kLilac, .align = Anchor::Left, .isOutlined = false};

SceneObject& AddBanner(UiParent panel, std::string name, ButtonColor color, std::string_view icon,
                       const Wording& title) {
    // The banner is raised 48 above the panel's top, so 60 of its 108 reach into the panel. The
    // body starts at 78, which leaves a gap of 18.
    Image& banner = AddImage(panel, std::move(name), At(Anchor::Top, {0, 48}, {480, 108}));
    banner.sprite = SpriteOf(color);
    AddIcon(banner, "LeftIcon", At(Anchor::Left, {22, 4}, {72, 72}), icon);
    AddIcon(banner, "RightIcon", At(Anchor::Right, {-22, 4}, {72, 72}), icon);
    AddLabel(banner, "Title", Stretch({100, 14, 100, 7}), title, {.size = 58});
    return banner.Object();
}

// Gives the label of the value.
Text& AddRow(UiParent well, int index, std::string_view icon, const Wording& name,
             Color color = Color::White) {
    // Rows are stacked from the top of the well without gaps: row 0 starts 12 down, row 1 at 74
    // and row 3 at 198.
    SceneObject& row = AddElement(
        well, "Row", Across(Anchor::Top, -12 - kRowHeight * static_cast<float>(index), kRowHeight, 18));
    AddIcon(row, "Icon", At(Anchor::Left, {}, {46, 46}), icon);
    AddLabel(row, "Name", Between({0, 0}, {0.62f, 1}, {.left = 56}), name, kRowName);
    return AddLabel(row, "Value", Between({0.62f, 0}, {1, 1}), {},
                    {.size = 32, .color = color, .align = Anchor::Right});
}

void AddRecord(UiParent body, GameOverPopup& popup) {
    const Image& well = AddPanel(body, "Record", Between({0, 0}, {0.5f, 1}, {0, 122, 8, 0}), PanelLook::Well);
    // The player's line takes the place of row 0, so the rows below count from 1.
    SceneObject& player = AddElement(well, "Player", Across(Anchor::Top, -12, kRowHeight, 18));
    const Image& rank =
        AddImage(player, "Rank", At(Anchor::Left, {}, {46, 46}), "round_badge", Palette::kSky);
    popup._playerLevelText = &AddLabel(rank, "Value", Stretch(4), {}, {.size = 24});
    popup._playerNameText =
        &AddLabel(player, "Name", Stretch({.left = 56}), {}, {.size = 32, .align = Anchor::Left});
    // A player's name is shown as it is written, so that signs in it are not taken for markup.
    popup._playerNameText->isRich = false;
    popup._resultKillText = &AddRow(well, 1, "icon_skull", Code("22003"));
    popup._resultTimeText = &AddRow(well, 2, "icon_clock", Code("22004"));
    popup._resultGoldBonusText = &AddRow(well, 3, "option_GD_GOLDBONUS", Code("22005"));
}

void AddReward(UiParent body, GameOverPopup& popup) {
    // The 122 kept free at the bottom of both wells holds the buttons, 100 high, and a gap of 22.
    // The 8 on the inner side of each makes 16 between them.
    const Image& well = AddPanel(body, "Reward", Between({0.5f, 0}, {1, 1}, {8, 122, 0, 0}), PanelLook::Well);
    popup._rewardGoldText = &AddRow(well, 0, "icon_coin", Code("22006"));
    popup._rewardGoldBonusText = &AddRow(well, 1, "icon_gear", Code("22007"), Palette::kLeaf);

    // The well is 274 high, so this panel's top lies 140 down, just below the two rows, which end
    // at 136. A third row would run into it.
    const Image& total = AddPanel(well, "Total", Across(Anchor::Bottom, 14, 120, 14), PanelLook::Cream);
    AddIcon(total, "Gold", At(Anchor::Left, {14, 2}, {110, 96}), "gold_medium");
    popup._rewardTotalGoldText =
        &AddLabel(total, "Value", Stretch({130, 22, 24, 0}), {}, {.size = 60, .color = Palette::kSun});
    // Takes the lowest 32 percent of the total's panel, under the sum, and stays hidden until
    // there is a bonus to show.
    popup._adRewardGoldBonusText =
        &AddLabel(total, "VideoBonus", Between({0, 0}, {1, 0.32f}, {130, 12, 24, 0}), Code("22008"),
                  {.size = 20, .color = Palette::kPine, .isOutlined = false});
    popup._adRewardGoldBonusText->SetActive(false);
}

// The body is 784 wide. Home ends at 210, Retry goes from 222 to 472 and Video from 484 to the
// right edge, so the gaps are 12 each. A wider button has to take its room from another.
void AddButtons(UiParent body, GameOverPopup& popup) {
    constexpr float kHeight = 100;
    AddButton(body, "Home", At(Anchor::BottomLeft, {}, {210, kHeight}),
              {ButtonColor::Blue, Code("22011"), "icon_home"}, [&popup] { popup.OnTouchHomeButton(); });
    AddButton(body, "Retry", At(Anchor::BottomLeft, {222, 0}, {250, kHeight}),
              {ButtonColor::Green, Code("22010"), "icon_retry"}, [&popup] { popup.OnTouchRetryButton(); });
    // The only button whose pointer the popup keeps, so the only one that it can change later by
    // that means.
    popup._adsButton = &AddButton(body, "Video", At(Anchor::BottomRight, {}, {300, kHeight}),
                                  {ButtonColor::Violet, Code("22009"), "icon_video"},
                                  [&popup] { popup.OnTouchAdsButton(); });
}

}  // namespace

GameOverPopup& AddResultScreen(SceneObject& canvas) {
    SceneObject& root = AddCover(canvas, "Result", Stretch(), Palette::kInk.WithAlpha(0.72f)).Object();
    root.SetActive(false);
    auto& popup = root.Add<GameOverPopup>();
    const Image& panel = AddPanel(root, "Panel", At(Anchor::Center, {0, -24}, {840, 506}), PanelLook::Dusk);
    // Both banners lie in the same spot, so only one of them should be active at a time.
    popup._winBanner = &AddBanner(panel, "Victory", ButtonColor::Yellow, "icon_trophy", Code("22001"));
    popup._lossBanner = &AddBanner(panel, "Defeat", ButtonColor::Red, "icon_skull", Code("22002"));

    SceneObject& body = AddElement(panel, "Body", Stretch({28, 32, 28, 78}));
    AddRecord(body, popup);
    AddReward(body, popup);
    AddButtons(body, popup);
    // Has to come after all the labels are added: it gathers those with a code from the tree under
    // root, and one added later would be missing from the list.
    popup._uiTextList = TakeCodedLabels(root);
    return popup;
}

}  // namespace thicket
