/*
 * Builds the options popup as a tree of objects under the canvas and gives the popup pointers to
 * the widgets that it has to change later. A row of tabs comes first, then a page for each tab,
 * filled by its own function with captioned rows of buttons or sliding switches. Touches come back
 * through lambdas that hold the popup by reference, so the popup must live as long as its buttons.
 * The texts are gathered last, when all of them exist.
 */
#include "content/lobby/options.h"

#include "content/ui/elements.h"
#include "content/ui/popup_frame.h"
#include "lobby/widgets/custom_push_button.h"
#include "lobby/widgets/custom_text_controller.h"

namespace thicket {
namespace {

constexpr float kRowHeight = 104;
// Ten more than the height, which leaves that gap between rows.
constexpr float kRowPitch = 114;
constexpr float kCaptionWidth = 250;

using Handler = void (OptionPopup::*)(int level);

struct Choice {
    const char* name;
    Wording text;
};

// Gives the room beside the caption.
SceneObject& AddRow(SceneObject& page, std::string name, const char* captionCode, std::string_view icon) {
    // The number of children already on the page serves as the row's index, so the third row lands
    // at -228. Anything else added to a page before its rows would push them down.
    const float top = -kRowPitch * static_cast<float>(page.Children().size());
    const Image& row = AddPanel(page, std::move(name), Across(Anchor::Top, top, kRowHeight), PanelLook::Well);
    AddIcon(row, "Icon", At(Anchor::Left, {18, 0}, {60, 60}), icon);
    // Starts at 92 and is 150 wide, so it ends 8 short of the controls at 250.
    AddLabel(row, "Caption", At(Anchor::Left, {92, 0}, {kCaptionWidth - 100, 70}), Code(captionCode),
             {.size = 28, .align = Anchor::Left});
    return AddElement(row, "Controls", Stretch({kCaptionWidth, 12, 12, 14}));
}

// Buttons that share the width of their parent.
std::vector<Button*> AddChoices(SceneObject& parent, const std::vector<Choice>& choices, OptionPopup& popup,
                                Handler handler) {
    const float width = 1 / static_cast<float>(choices.size());
    std::vector<Button*> buttons;
    for (const Choice& choice : choices) {
        // A choice's place in the list is the level that the handler receives, so reordering a
        // list changes what its buttons do. Of three choices, level 1 takes the second third of
        // the width.
        const int level = static_cast<int>(buttons.size());
        const float left = width * static_cast<float>(level);
        buttons.push_back(&AddButton(parent, choice.name, Between({left, 0}, {left + width, 1}, {4, 0, 4, 0}),
                                     {.color = ButtonColor::Plum, .text = choice.text, .textSize = 26},
                                     [&popup, handler, level] { (popup.*handler)(level); }));
    }
    return buttons;
}

// The popup marks these choices by showing their image, so that is a frame round the button.
std::vector<Button*> WithMarks(std::vector<Button*> buttons) {
    for (Button* button : buttons) {
        // From here on the button's image is the outline and no longer its coloured face, so
        // hiding the image leaves the button in view.
        button->image = &AddImage(*button, "Mark", Stretch({-2, 1, -2, -2}), "panel_outline", Palette::kSun);
    }
    return buttons;
}

// The margins keep the label clear of the knob. At rest 52 right of the centre, the 76 wide knob
// covers 14 to 90, while the label "On" ends at 7.
SceneObject& AddSwitchSide(const Image& track, std::string name, const char* code, Color color,
                           Margins margins) {
    const Image& side = AddImage(track, std::move(name), Stretch(5), "panel_rounded", color);
    AddLabel(side, "Label", Stretch(margins), Code(code), {.size = 24});
    return side.Object();
}

CustomPushButton& AddSwitch(SceneObject& parent, std::string name,
                            const std::function<void(bool isOn)>& onRest) {
    Image& track = AddImage(parent, std::move(name), At(Anchor::Right, {-6, 0}, {176, 68}), "bar_track");
    CustomPushButton& toggle = track.Object().Add<CustomPushButton>();
    toggle._button = &MakeButton(track, [&toggle] { toggle.OnTouchButton(); });
    toggle._leftObject = &AddSwitchSide(track, "On", "20048", Palette::kLeaf, {.left = 8, .right = 76});
    toggle._rightObject = &AddSwitchSide(track, "Off", "20049", Palette::kDusk, {.left = 76, .right = 8});
    toggle._moveTarget = &AddPanel(track, "Knob", Sized({76, 76}), PanelLook::Cream).GetRect();
    toggle._leftLocation = {-52, -1};
    toggle._rightLocation = {52, -1};
    // Rest on the left means off and on the right means on. Both handlers copy the callback,
    // because the reference may be to a temporary that is gone once this function returns.
    toggle.OnLeftMoveEnd.Add([onRest] { onRest(false); });
    toggle.OnRightMoveEnd.Add([onRest] { onRest(true); });
    return toggle;
}

void FillGeneralPage(SceneObject& page, OptionPopup& popup) {
    popup._soundPushButtonArray = {
        &AddSwitch(AddRow(page, "MusicRow", "20044", "icon_music"), "Music",
                   [&popup](bool isOn) { popup.OnTouchBGMButton(isOn); }),
        &AddSwitch(AddRow(page, "SoundRow", "20045", "icon_sound"), "Sound",
                   [&popup](bool isOn) { popup.OnTouchSFXButton(isOn); }),
    };
    // Each language goes by its own name, so that a player who cannot read the other still finds it.
    popup._languageButtonArray = AddChoices(AddRow(page, "LanguageRow", "20046", "icon_language"),
                                            {{"Korean", "한국어"}, {"English", "English"}}, popup,
                                            &OptionPopup::OnTouchLanguageButton);
    // The second picture is the plum one with which AddChoices creates the buttons.
    popup._languageButtonSpriteArray = {SpriteOf(ButtonColor::Green), SpriteOf(ButtonColor::Plum)};
}

void FillGraphicsPage(SceneObject& page, OptionPopup& popup) {
    popup._qualityButtonArray =
        WithMarks(AddChoices(AddRow(page, "QualityRow", "20050", "icon_star"),
                             {{"Low", Code("20051")}, {"Medium", Code("20052")}, {"High", Code("20053")}},
                             popup, &OptionPopup::OnTouchGraphicQualityButton));
    // The handler gets 0, 1 or 2 here, not the frame rate written on the button.
    popup._fpsButtonArray = WithMarks(AddChoices(AddRow(page, "FrameRateRow", "20054", "icon_clock"),
                                                 {{"Fps30", "30"}, {"Fps45", "45"}, {"Fps60", "60"}}, popup,
                                                 &OptionPopup::OnTouchFrameButton));
}

// The popup keeps no pointers to these buttons; the two lambdas are their only link to it.
void FillAccountPage(SceneObject& page, OptionPopup& popup) {
    const Placement place = At(Anchor::Right, {-4, 0}, {240, 78});
    AddButton(AddRow(page, "SignInRow", "20043", "icon_crowd"), "SignIn", place,
              {.color = ButtonColor::Blue, .text = Code("20055"), .textSize = 26},
              [&popup] { popup.OnTouchSignInGoogleButton(); });
    AddButton(AddRow(page, "UserDataRow", "20056", "icon_trash"), "DeleteData", place,
              {.color = ButtonColor::Red, .text = Code("20057"), .textSize = 26},
              [&popup] { popup.OnTouchDeleteUserDataButton(); });
}

}  // namespace

OptionPopup& AddOptionPopup(SceneObject& canvas) {
    const PopupFrame frame = AddPopupFrame(canvas, "OptionPopup", Code("20040"), {740, 532});
    OptionPopup& popup = AddPopup<OptionPopup>(frame);
    popup._optionButtonArray =
        AddChoices(AddElement(frame.body, "Tabs", Across(Anchor::Top, 0, 78, -4)),
                   {{"General", Code("20041")}, {"Graphics", Code("20042")}, {"Account", Code("20043")}},
                   popup, &OptionPopup::OnTouchOptionButton);
    popup._optionButtonSpriteArray = {SpriteOf(ButtonColor::Orange), SpriteOf(ButtonColor::Plum)};
    // The order must match that of the tabs, since a tab passes on its index and the pages are
    // stored by index. The pages share one area, which starts 92 below the top and so leaves 14
    // under the tabs.
    for (const auto fill : {FillGeneralPage, FillGraphicsPage, FillAccountPage}) {
        fill(*popup._optionPanelArray.emplace_back(&AddElement(frame.body, "Page", Stretch({.top = 92}))),
             popup);
    }

    auto& texts = frame.root.Add<CustomTextController>();
    // This list is taken once, so a label built after this point would be missing from it.
    texts._textList = frame.root.FindAllInTree<CustomText>();
    for (CustomText* text : texts._textList) text->selfTranslate = false;
    return popup;
}

}  // namespace thicket
