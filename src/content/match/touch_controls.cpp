/*
 * Lays out the thumb controls of a match and ties them to a single Joystick hub. Touches land on
 * images that carry both the controller and, for the pads, the key that presses them. Helpers
 * build the pictures as children and hand the controllers pointers to them, so a controller has
 * its parts only once its helper has run. AddTouchControls makes the hub first, then fills its
 * fields with the finished controls and returns it to the caller.
 */
#include "content/match/touch_controls.h"

#include "content/ui/buttons.h"
#include "content/ui/elements.h"
#include "match/controls/joystick.h"
#include "match/controls/move_joystick.h"
#include "match/controls/tap_button.h"
#include "match/controls/tap_joystick.h"
#include "platform/ui/key_fingers.h"

namespace thicket {
namespace {

constexpr float kFullTravel = 70;
constexpr float kBaseSide = 220;
constexpr float kIconShare = 0.62f;

struct ControlPlan {
    const char* name;
    const char* knob;
    Vector2 center;  // From the screen's bottom right corner.
    float side;
    Key key;
};

// The touch pads are 28 wider than these sides and must stay clear of one another. The main pad is
// 172 wide and spans -246 to -74 across and 74 to 246 up. The throw pad ends at -266 and the skill
// pad starts at 268 up, which leaves gaps of 20 and 22.
const ControlPlan kMainStick{"StickA", "knob_main", {-160, 160}, 144, Key::J};
const ControlPlan kThrowStick{"StickB", "knob_throw", {-338, 104}, 116, Key::K};
const ControlPlan kSkillButton{"Skill", "knob_skill", {-104, 336}, 108, Key::L};

// A little larger than it looks, for a thumb in a hurry.
Image& AddTouchPad(SceneObject& parent, const ControlPlan& plan) {
    const Vector2 corner = ShareOf(Anchor::BottomRight);
    Image& pad = AddImage(parent, plan.name, {corner, corner, plan.center, Vector2(plan.side + 28)});
    pad.takesTouches = true;
    pad.Object().Add<KeyTap>(plan.key);
    return pad;
}

// Stretches over the whole knob, and stays hidden until something switches it on.
Image& AddCooldown(const Image& knob) {
    Image& overlay = AddImage(knob, "Cooldown", Stretch(), "cooldown_disc");
    overlay.fill = Image::Fill::Radial;
    overlay.SetActive(false);
    return overlay;
}

// The base's own width is what the stick measures the finger by; its picture is a child, and larger.
void AddStickParts(JoystickCtrl& stick, UiParent home, std::string_view knob, float knobSide) {
    // Base width and handle limit both come from this radius, so that limit times radius is the
    // full travel again. With a radius of 100 the base would be 200 wide and the limit 0.7, which
    // gives 70.
    const float radius = stick.RadiusFor(kFullTravel);
    SceneObject& container = AddElement(home, "Container", Sized({}));
    stick._container = &container.Get<UiRect>();
    stick._backgroundImage = &AddImage(container, "Base", Sized(Vector2(2 * radius)));
    AddImage(*stick._backgroundImage, "Ring", Sized(Vector2(kBaseSide)), "stick_base");
    // Hides the ring too, as its child. The knob hangs on the container instead and stays in
    // sight.
    stick._backgroundImage->SetActive(false);
    stick._handleImage = &AddImage(container, "Knob", Sized(Vector2(knobSide)), knob);
    stick._buttonIconImage = &AddIcon(*stick._handleImage, "Icon", Sized(Vector2(knobSide * kIconShare)));
    stick.handleLimitRange = kFullTravel / radius;
}

// It comes to the thumb anywhere on the left of the screen.
MoveJoystick& AddMoveStick(SceneObject& parent) {
    Image& area = AddImage(parent, "MoveArea", Between({0, 0}, {0.45f, 0.85f}));
    area.takesTouches = true;
    auto& stick = area.Object().Add<MoveJoystick>();
    // Only the resting place of the stick's pictures; the touches are taken by the much larger
    // area around it.
    SceneObject& home = AddElement(area, "MoveStick", At(Anchor::BottomLeft, {110, 100}, {120, 120}));
    home.Add<KeyStick>(kFullTravel);
    AddStickParts(stick, home, "knob_move", 120);
    stick._buttonIconImage->sprite = Sprite::Load("icon_move");
    return stick;
}

TapJoystick& AddAttackStick(SceneObject& parent, const ControlPlan& plan, int number) {
    const Image& pad = AddTouchPad(parent, plan);
    auto& stick = pad.Object().Add<TapJoystick>();
    stick.buttonNumber = number;
    AddStickParts(stick, pad, plan.knob, plan.side);
    // Has to follow AddStickParts, which sets the handle image that this one covers.
    stick._coolTimeImage = &AddCooldown(*stick._handleImage);
    return stick;
}

TapButton& AddSkillButton(SceneObject& parent) {
    Image& pad = AddTouchPad(parent, kSkillButton);
    const Image& knob = AddImage(pad, "Knob", Sized(Vector2(kSkillButton.side)), kSkillButton.knob);
    auto& button = pad.Object().Add<TapButton>();
    button._buttonIconImage = &AddIcon(knob, "Icon", Sized(Vector2(kSkillButton.side * kIconShare)));
    button._coolTimeImage = &AddCooldown(knob);
    // The TapButton sits on the same pad as the Button that calls it, so the captured reference
    // points to a neighbour on one object.
    MakeButton(pad).onPress.Add([&button] { button.OnTouchButton(); });
    return button;
}

}  // namespace

Joystick& AddTouchControls(SceneObject& canvas) {
    SceneObject& controls = AddElement(canvas, "Controls");
    auto& hub = controls.Add<Joystick>();
    hub._moveJoystick = &AddMoveStick(controls);
    hub._skillButton = &AddSkillButton(controls);
    hub._skillButton->touchEvent.Add([&hub] { hub.OnTouchPlayerSkillButton(); });
    // The main stick goes first, both in the array and, since braces evaluate from left to right,
    // in the scene.
    hub._attackJoystickArray = {&AddAttackStick(controls, kMainStick, Joystick::kMainStick),
                                &AddAttackStick(controls, kThrowStick, Joystick::kThrowStick)};
    return hub;
}

}  // namespace thicket
