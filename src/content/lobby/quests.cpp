/*
 * Builds the quests screen: a panel with a points bar and its reward stops, a scrolling list under
 * it, and a popup that shows a received reward. The scene's controller is created first, because
 * the builders store pointers in it and the buttons call it back by reference. The list is left
 * empty here; the controller gets a function that builds a single row instead. Texts and pictures
 * that depend on the player's progress start out blank.
 */
#include "content/lobby/quests.h"

#include "content/lobby/reward_notice.h"
#include "content/ui/elements.h"
#include "content/ui/lobby_frame.h"
#include "content/ui/screen.h"
#include "lobby/quests/quest_box.h"
#include "lobby/quests/quest_reward_popup.h"
#include "lobby/quests/quest_scene.h"
#include "platform/format.h"

namespace thicket {
namespace {

constexpr float kMilestonesHeight = 196;
constexpr float kRowHeight = 74;
constexpr float kRowGap = 5;

// Within the margins of the narrowest screen, and growing more slowly than the screen does.
Placement PagePlacement() {
    constexpr float kSideShare = 0.25f;
    // The margin takes back 240, a quarter of a 960 wide screen. At 960 the page therefore starts
    // at kScreenMargin; at 1200 it starts 60 further in, so the page gains 120 of the 240 extra
    // units.
    constexpr float kSideMargin = kScreenMargin - 960 * kSideShare;
    return Between({kSideShare, 0}, {1 - kSideShare, 1}, {kSideMargin, 4, kSideMargin, kTopBarHeight + 16});
}

// Handed to the controller as the recipe for a row, so it must rely on nothing but the object it
// is given.
QuestBox& BuildQuestRow(SceneObject& row) {
    Place(row, Across(Anchor::Top, 0, kRowHeight));
    const Image& panel = AddPanel(row, "Panel", Stretch(), PanelLook::Dusk);
    SceneObject& face = AddElement(panel, "Face", Stretch({16, 12, 22, 6}));
    AddIcon(face, "Icon", At(Anchor::Left, {}, {52, 52}), "icon_quest");

    QuestBox& box = row.Add<QuestBox>();
    // The badge spans -3 to 55 and so hides the quest's icon, which spans 0 to 52.
    box._doneMark =
        &AddImage(face, "Done", At(Anchor::Left, {-3, 0}, {58, 58}), "round_badge", Palette::kCream).Object();
    AddIcon(*box._doneMark, "Check", Stretch(7), "icon_check");
    // The right margin is the 270 of the progress bar and a gap of 20.
    box._titleText = &AddLabel(face, "Title", Stretch({.left = 76, .right = 290}), "",
                               {.size = 27, .align = Anchor::Left});
    box._progressImage = &AddBar(face, "Progress", At(Anchor::Right, {}, {270, 42}), Palette::kPine);
    box._countText =
        &AddLabel(*box._progressImage, "Count", Stretch({.left = 12, .right = 12}), "", {.size = 24});
    return box;
}

// A stop on the bar, with its box above and its percentage below.
void AddMilestone(const Image& bar, QuestScene& quests, int idx) {
    const float share = QuestScene::kMilestones.at(idx);
    // Both corners are the same point, so the stop has no size and its parts are placed around
    // that point. A share of 0.25 would put it a quarter of the way along the bar.
    SceneObject& stop = AddElement(bar, Format("Milestone{}", idx), Between({share, 0.5f}, {share, 0.5f}));
    AddImage(stop, "Socket", Sized({44, 44}), "round_badge", Palette::kLilac);
    quests.pointObjects[idx] =
        &AddIcon(stop, "Reached", At(Anchor::Center, {0, 2}, {58, 58}), "icon_star").Object();
    // Rounded, because a share times 100 may miss the whole number slightly in floating point.
    AddLabel(stop, "Share", At(Anchor::Top, {0, -24}, {80, 24}), Format("{}%", RoundToInt(share * 100)),
             {.size = 20, .color = Palette::kCream, .isOutlined = false});

    Button& button =
        AddButton(stop, Format("Reward{}", idx), At(Anchor::Bottom, {0, 28}, {148, 88}),
                  {ButtonColor::Orange}, [&quests, idx] { quests.OnTouchReceiveRewardButton(idx); });
    quests._rewardBoxButtons[idx] = &button;
    quests._rewardImages[idx] = &AddIcon(button, "Icon", At(Anchor::Left, {14, 4}, {56, 56}));
    quests._rewardTexts[idx] =
        &AddLabel(button, "Amount", Stretch({70, 14, 12, 7}), "", {.size = 32, .isOutlined = false});
}

void AddMilestones(SceneObject& page, QuestScene& quests) {
    const Image& panel =
        AddPanel(page, "Milestones", Across(Anchor::Top, 0, kMilestonesHeight), PanelLook::Dusk);
    AddLabel(panel, "Caption", At(Anchor::TopLeft, {28, -22}, {164, 84}), Code("23200"),
             {.size = 28, .color = Palette::kSun, .align = Anchor::Left, .wraps = true});
    // Both corners lie on the panel's bottom edge, so the bar runs from 50 to 82 above it. The 94
    // on the right leaves room for a reward button centred on the bar's end, which would reach 74
    // beyond it.
    quests._fillImage = &AddBar(panel, "Points", Between({0, 0}, {1, 0}, {26, 50, 94, -82}), Palette::kSun);
    for (int idx = 0; idx < QuestScene::kBoxCount; ++idx) AddMilestone(*quests._fillImage, quests, idx);
}

void AddRewardPopup(SceneObject& canvas, QuestScene& quests) {
    const PopupFrame frame = AddPopupFrame(canvas, "RewardPopup", Code("23101"), kNoticeSize);
    const Spotlight spotlight = AddSpotlight(frame);
    AddOkButton(frame);
    quests._rewardPopup = &AddPopup<QuestRewardPopup>(frame);
    // These point at objects in the popup's tree, so they stay valid after the local spotlight is
    // gone.
    quests._rewardImage = &spotlight.picture;
    quests._rewardTitleText = &spotlight.words;
}

}  // namespace

void BuildQuestScene(SceneObject& scene) {
    auto& quests = AddScreenController<QuestScene>(scene);

    SceneObject& canvas = AddScreenCanvas(scene, AddInterfaceCamera(scene));
    AddLobbyBackdrop(canvas);
    SceneObject& page = AddElement(canvas, "Page", PagePlacement());
    AddMilestones(page, quests);
    quests._scrollView = &AddScrollView(page, "List", Stretch({.top = kMilestonesHeight + 2}),
                                        LayoutGroup::Flow::Column, {0, kRowGap});
    quests._baseQuestBox = {"Quest", BuildQuestRow};

    AddTopBar(canvas, quests, Code("23201"), [&quests] { quests.OnTouchHomeButton(); });
    AddRewardPopup(canvas, quests);
    // Comes last, so that the labels of the page, the top bar and the popup all exist by now.
    quests._uiTextList = TakeCodedLabels(scene);
}

}  // namespace thicket
