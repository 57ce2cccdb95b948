/*
 * Builds the main menu from a 3D stage, a canvas with the player's figures and the buttons, and a
 * second canvas for popups and the curtain. MainMenuScene is the hub: the builders store in it the
 * widgets it updates, and the buttons call its methods. The chests are the exception, as their
 * buttons go straight to the ChestManager. Cameras come before canvases, the chest opening before
 * the chest buttons, and the gathering of coded labels after everything else.
 */
#include "content/lobby/main_menu.h"

#include "content/lobby/chest_opening.h"
#include "content/lobby/clearing.h"
#include "content/lobby/lobby_models.h"
#include "content/lobby/options.h"
#include "content/ui/curtain.h"
#include "content/ui/elements.h"
#include "content/ui/lobby_frame.h"
#include "content/ui/popup_frame.h"
#include "content/ui/screen.h"
#include "lobby/exit_popup.h"
#include "lobby/main_menu_scene.h"
#include "lobby/widgets/custom_text_controller.h"
#include "platform/render/model.h"
#include "platform/ui/input_field.h"

namespace thicket {
namespace {

constexpr int kNicknameLimit = 12;
constexpr float kBottomRowHeight = 132;
constexpr float kPlayWidth = 264;

void AddStage(SceneObject& scene, MainMenuScene& menu) {
    menu.mainCamera = &AddClearing(scene);
    // The fighter's model goes under this object, so the turn and the scale set here apply to
    // whichever one is shown. A model faces +z by itself, and 198 degrees turns it round with 18
    // to spare, for a slightly slanted view.
    SceneObject& stand = AddModel(scene, "lobby/stump_stage").AddChild("CharacterParent", {0, 0.34f, 0});
    stand.SetLocalRotation(Euler(0, 198, 0));
    stand.SetLocalScale(Vector3(1.6f));
    // The shadow belongs to the stand and not to a model, so it stays when the fighter is changed.
    AddGroundShadow(stand, 0.95f);
    menu._characterParent = &stand;
    menu._characterList = LobbyModels();
    menu._charAnimatorList = LobbyAnimations();
}

// A caption with its number after it.
Text& AddFigure(UiParent parent, std::string name, Vector2 offset, const char* captionCode) {
    // The caption takes the first 54 of 112 and the value starts at 58, so values line up whatever
    // the caption's length in the current language.
    SceneObject& figure = AddElement(parent, std::move(name), At(Anchor::BottomLeft, offset, {112, 26}));
    AddLabel(figure, "Caption", Stretch({.right = 58}), Code(captionCode),
             {.size = 20, .color = Palette::kLilac, .align = Anchor::Left, .isOutlined = false});
    return AddLabel(figure, "Value", Stretch({.left = 58}), "",
                    {.size = 22, .color = Palette::kSun, .align = Anchor::Left, .isOutlined = false});
}

void AddPlayerSummary(SceneObject& canvas, MainMenuScene& menu) {
    const Image& plate = AddPanel(canvas, "Profile", At(Anchor::TopLeft, {kScreenMargin, -16}, {350, 96}));
    AddIcon(plate, "Emblem", At(Anchor::Left, {16, 3}, {66, 66}), "icon_trophy");
    menu._nickNameText =
        &AddLabel(plate, "Nickname", Stretch({94, 48, 18, 12}), "", {.size = 28, .align = Anchor::Left});
    // The nickname is text the player typed, so it is shown letter by letter and not read as
    // markup.
    menu._nickNameText->isRich = false;
    menu._levelText = &AddFigure(plate, "Level", {94, 19}, "20010");
    menu._rankText = &AddFigure(plate, "Rank", {214, 19}, "20011");
    // Offsets run from the right edge to each counter's right side. The gems take 118 to 278 and
    // the gold starts at 306, which leaves 28 between them.
    menu._goldText = &AddCounter(canvas, "Gold", At(Anchor::TopRight, {-306, -32}, {190, 48}), "icon_coin");
    menu._gemText = &AddCounter(canvas, "Gems", At(Anchor::TopRight, {-118, -32}, {160, 48}), "icon_gem");
}

void AddFighterProgress(SceneObject& canvas, MainMenuScene& menu) {
    SceneObject& plate = AddElement(canvas, "FighterProgress", At(Anchor::Bottom, {0, 172}, {290, 64}));
    Image& bar = AddBar(plate, "Cards", At(Anchor::Center, {0, 0}, {230, 40}), Palette::kSky);
    menu._charLevelImage = &bar;
    // The badge and the card icon overlap the bar's ends. The bar starts 30 into the plate and the
    // badge reaches 64, so it hides 34 of the bar, and the icon hides 30 at the other end. Insets
    // of 36 and 32 keep the count clear of both.
    menu._cardCountText = &AddLabel(bar, "Count", Stretch({.left = 36, .right = 32}), "", {.size = 23});
    AddIcon(plate, "Icon", At(Anchor::Right, {}, {60, 60}), "icon_card");
    menu._charLevelText = &AddLevelBadge(plate, At(Anchor::Left, {}, {64, 64}));
}

void AddScreenButtons(SceneObject& canvas, MainMenuScene& menu) {
    // The height is that of the contents: four buttons of 132 and three gaps of 14 make 570.
    // Another button would need more height or smaller buttons.
    const LayoutGroup& column =
        AddGroup(canvas, "Screens", At(Anchor::BottomLeft, {kScreenMargin, 16}, {148, 570}),
                 LayoutGroup::Flow::Column, {0, 14});
    // The method to call is passed as a member pointer and copied into the button's handler,
    // because this helper and its arguments are gone by the time of a tap. The calls below set the
    // order in the column.
    const auto add = [&](const char* name, const char* code, const char* icon, ButtonColor color, auto open) {
        AddCustomButton(column, name, Sized({148, kBottomRowHeight}),
                        {.color = color, .text = Code(code), .icon = icon, .textSize = 24, .isStacked = true},
                        [&menu, open] { (menu.*open)(); });
    };
    add("Fighters", "20001", "icon_fighters", ButtonColor::Blue,
        &MainMenuScene::OnTouchCharacterSelectButton);
    add("Equipment", "20002", "icon_gear", ButtonColor::Blue, &MainMenuScene::OnTouchItemButton);
    add("Quests", "20003", "icon_quest", ButtonColor::Blue, &MainMenuScene::OnTouchQuestButton);
    add("Shop", "20004", "icon_shop", ButtonColor::Violet, &MainMenuScene::OnTouchShopButton);
}

struct ChestLook {
    const char* name;
    const char* captionCode;
    const char* picture;
    const char* key;
    Color barColor;
};

Button& AddChestButton(SceneObject& canvas, MainMenuScene& menu, std::size_t slot, const ChestLook& look) {
    // Slot 0 stands 386 above the bottom and slot 1 at 190. With a height of 182, the step of 196
    // leaves 14 between them, and the lower one stays clear of the Play button, which ends at 148.
    const Vector2 offset(-kScreenMargin, 386 - 196 * static_cast<float>(slot));
    Button& button =
        AddButton(canvas, look.name, At(Anchor::BottomRight, offset, {176, 182}), {ButtonColor::Plum});
    AddIcon(button, "Chest", At(Anchor::Top, {0, 8}, {124, 112}), look.picture);
    AddLabel(button, "Caption", Across(Anchor::Bottom, 54, 26, 12), Code(look.captionCode), {.size = 21});
    Image& bar = AddBar(button, "Keys", At(Anchor::Bottom, {8, 20}, {130, 30}), look.barColor);
    AddIcon(button, "Key", At(Anchor::BottomLeft, {10, 14}, {42, 42}), look.key);
    // The slot is also the index into both of the menu's chest lists. at() does not make room, so
    // the lists must already have a place for it.
    menu._chestProgressImages.at(slot) = &bar;
    menu._chestKeyTexts.at(slot) =
        &AddLabel(bar, "Count", Stretch({.left = 18, .right = 8}), "", {.size = 19});
    return button;
}

void AddChestButtons(SceneObject& canvas, MainMenuScene& menu, ChestManager& chests) {
    const auto add = [&](ChestType type, const ChestLook& look) {
        // One number does three jobs: the button's place on the screen, the index of its bar and
        // text in the menu, and the chest that OpenChestByKey is asked for. Changing the values of
        // ChestType therefore moves the buttons as well.
        const int idx = static_cast<int>(type);
        // The handler copies the number but refers to the manager, which must outlive the button.
        AddChestButton(canvas, menu, idx, look).onClick.Add([&chests, idx] { chests.OpenChestByKey(idx); });
    };
    add(ChestType::Normal, {"NormalChest", "20012", "chest_normal_closed", "key_1", Palette::kOrange});
    add(ChestType::Rare, {"RareChest", "20013", "chest_rare_closed", "key_2", Palette::kSky});
}

void AddMatchButtons(SceneObject& canvas, MainMenuScene& menu) {
    // The offset passes the margin, the Play button's 264 and a gap of 22. The width is that of
    // three map buttons of 142 and two gaps of 8, which make 442.
    const Placement besidePlay =
        At(Anchor::BottomRight, {-kScreenMargin - kPlayWidth - 22, 16}, {442, kBottomRowHeight});
    const LayoutGroup& row = AddGroup(canvas, "Maps", besidePlay, LayoutGroup::Flow::Row, {8, 0});
    const auto addMap = [&](const char* name, const char* code, const char* picture, SceneIndex map) {
        return &AddButton(row, name, Sized({142, kBottomRowHeight}),
                          {.text = Code(code), .icon = picture, .textSize = 22, .isStacked = true},
                          [&menu, map] { menu.SetNextPlayMapButton(static_cast<int>(map)); });
    };
    // The elements of a braced list are evaluated from left to right, so this order fixes both the
    // buttons' places in the row and their indices in mapButtonArray.
    menu.mapButtonArray = {addMap("MapForest", "20005", "map_forest", SceneIndex::MainPlay_Forest),
                           addMap("MapIce", "20006", "map_ice", SceneIndex::MainPlay_Ice),
                           addMap("MapDesert", "20007", "map_desert", SceneIndex::MainPlay_Desert)};
    AddCustomButton(canvas, "Play",
                    At(Anchor::BottomRight, {-kScreenMargin, 16}, {kPlayWidth, kBottomRowHeight}),
                    {.color = ButtonColor::Yellow, .text = Code("20000"), .textSize = 58},
                    [&menu] { menu.OnTouchPlayButton(); });
}

void AddOptions(SceneObject& canvas, SceneObject& popups, MainMenuScene& menu) {
    menu._optionPopup = &AddOptionPopup(popups);
    // AddOptionPopup must have put a CustomTextController on the popup's own object, as it is
    // fetched from there.
    auto& texts = menu._optionPopup->Object().Get<CustomTextController>();
    CustomButton& button = AddCustomButton(
        canvas, "Options", At(Anchor::TopRight, {-kScreenMargin, -16}, {82, 84}),
        {.color = ButtonColor::Plum, .icon = "icon_options"}, [&menu] { menu.OnTouchOptionButton(); });
    // A second handler beside the one that opens the options: each tap also has the popup's texts
    // translated again, so they follow a change of language.
    button.onClick.Add([&texts] { texts.TransateAllCustomText(); });
}

InputField& AddNicknameField(SceneObject& body) {
    Image& box = AddPanel(body, "NicknameField", Across(Anchor::Center, 22, 84, 30), PanelLook::Cream);
    // The field is added to the panel's own object, so the panel has to take the touches meant for
    // it.
    box.takesTouches = true;
    InputField& field = box.Object().Add<InputField>();
    // Shared by the placeholder and the typed text, so that typing starts exactly where the
    // placeholder stood.
    const Placement inside = Stretch({26, 14, 26, 8});
    field.placeholder =
        &AddLabel(box, "Placeholder", inside, Code("20022"),
                  {.color = Palette::kDusk.WithAlpha(0.6f), .align = Anchor::Left, .isOutlined = false});
    field.label = &AddLabel(box, "Typed", inside, "",
                            {.size = 34, .color = Palette::kInk, .align = Anchor::Left, .isOutlined = false});
    field.characterLimit = kNicknameLimit;
    field.isEditedAtOnce = true;
    return field;
}

void AddNicknamePanel(SceneObject& popups, MainMenuScene& menu) {
    const PopupFrame frame = AddPopupFrame(popups, "NicknamePanel", Code("20020"), {600, 380});
    // The panel offers no close button, which leaves ending the edit or tapping OK as the ways on
    // from here.
    frame.close.SetActive(false);
    AddLabel(frame.body, "Question", Across(Anchor::Top, -6, 50), Code("20021"), kBodyText);
    InputField& field = AddNicknameField(frame.body);
    // Both ways of finishing use this one handler, so they cannot drift apart. Since either can
    // trigger it, OnEditEndPlayerNickname must cope with being called again for the same field.
    const auto accept = [&menu, &field] { menu.OnEditEndPlayerNickname(field); };
    field.onEndEdit.Add([accept](InputField&) { accept(); });
    AddButton(frame.body, "OK", At(Anchor::Bottom, {0, 4}, {230, 88}), {.text = Code("20023")}, accept);
    // This panel gets no popup component of its own. The menu holds its root and the field and
    // works them directly.
    menu._nickNamePanel = &frame.root;
    menu._nickNameInput = &field;
}

ExitPopup& AddExitPopup(SceneObject& popups) {
    const PopupFrame frame = AddPopupFrame(popups, "ExitPopup", Code("20030"), {600, 340});
    ExitPopup& popup = AddPopup<ExitPopup>(frame);
    AddLabel(frame.body, "Question", Stretch({.bottom = 104}), Code("20031"), kBodyText).fontSize = 30;
    // The two buttons are 240 wide with centres 130 to either side of the middle, which leaves 20
    // between them.
    AddButton(frame.body, "Exit", At(Anchor::Bottom, {-130, 4}, {240, 88}), {ButtonColor::Red, Code("20032")},
              [&popup] { popup.OnTouchExitButton(); });
    AddButton(frame.body, "Stay", At(Anchor::Bottom, {130, 4}, {240, 88}),
              {ButtonColor::Green, Code("20033")}, [&popup] { popup.OnTouchCloseButton(); });
    return popup;
}

}  // namespace

void BuildMainMenuScene(SceneObject& scene) {
    auto& menu = AddScreenController<MainMenuScene>(scene);
    // Both canvases below are given this camera, so it must be set before them.
    menu.uiCamera = &AddInterfaceCamera(scene);
    AddStage(scene, menu);

    SceneObject& canvas = AddScreenCanvas(scene, *menu.uiCamera);
    AddPlayerSummary(canvas, menu);
    AddFighterProgress(canvas, menu);
    AddScreenButtons(canvas, menu);
    AddMatchButtons(canvas, menu);

    // Popups have a canvas of their own, so they stay apart from the screen's widgets whatever
    // order those are added in.
    SceneObject& popups = AddScreenCanvas(scene, *menu.uiCamera, 1);
    // The chest opening is built first, as an argument, because the chest buttons need the manager
    // it returns. It also dereferences _spriteStorage, which must be set by now.
    AddChestButtons(canvas, menu, AddChestOpening(popups, *menu._spriteStorage));
    AddOptions(canvas, popups, menu);
    AddNicknamePanel(popups, menu);
    menu._exitPopup = &AddExitPopup(popups);
    // Added after the popups, so that the curtain covers them too when the scene changes.
    menu.sceneChangeAnimator = &AddCurtain(popups);
    // Gathers from the whole scene, not from one canvas, because coded labels stand in both. It
    // must stay last, or labels added afterwards would be left out.
    menu._uiTextList = TakeCodedLabels(scene);
}

}  // namespace thicket
