/*
 * Builds a full-screen card in code and redraws it from the progress it is told. Open makes all
 * its parts at once; after that its owner calls ShowProgress as time passes and polls
 * IsCloseAsked, because the card neither keeps time nor closes itself. The back key and the close
 * button both set the same flag, which stays set.
 */
#include "platform/services/video_card.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

constexpr int kLayer = 31;
constexpr int kCameraOrder = 1000;
const Vector3 kOutOfSight{0, 1000, 0};  // Of the scene's cameras, whatever layers they see.

const Vector2 kBarSize{640, 44};
constexpr float kBarRim = 6;
constexpr float kGlowDegreesPerSecond = -12;
constexpr float kParadeY = -88;
constexpr float kParadeSpacing = 176;
constexpr float kHopHeight = 34;
constexpr float kHopDegreesPerSecond = 300;
constexpr float kHopLagDegrees = 50;

UiRect& AddRect(SceneObject& parent, std::string name, Vector2 position, Vector2 size) {
    UiRect& rect = parent.AddChild(std::move(name)).Add<UiRect>();
    rect.SetAnchoredPosition(position);
    rect.SetSize(size);
    return rect;
}

Image& AddPicture(UiRect& rect, const Sprite* sprite) {
    Image& image = rect.Object().Add<Image>();
    image.sprite = sprite;
    image.keepsAspect = true;
    return image;
}

Image& AddPlate(UiRect& rect, const Sprite* sprite, Color color = Color::White) {
    Image& image = rect.Object().Add<Image>();
    image.sprite = sprite;
    // A null sprite is allowed and gives a plain area of the colour, as for the backdrop.
    image.isPlain = sprite == nullptr;
    image.color = color;
    return image;
}

Text& AddLabel(UiRect& rect, const VideoCardLook& look, std::string text, float fontSize) {
    Text& label = rect.Object().Add<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = look.text;
    label.outlineColor = look.outline;
    label.outlineWidth = 3;
    return label;
}

Camera& AddCamera(SceneObject& card) {
    Camera& camera = card.AddChild("Camera").Add<Camera>();
    camera.isOrthographic = true;
    camera.layers = LayerMask::Of(kLayer);
    camera.order = kCameraOrder;
    return camera;
}

}  // namespace

VideoCard& VideoCard::Open(VideoCardLook look) {
    SceneObject& object = SceneObject::Create("VideoCard");
    object.KeepAcrossScenes();
    // Inactive until the look is set and the parts are built, so that a half-made card is not
    // seen.
    object.SetActive(false);
    object.SetLayer(kLayer);
    object.SetPosition(kOutOfSight);
    VideoCard& card = object.Add<VideoCard>();
    card._look = std::move(look);
    card.Build();
    // Comes after Build, whose parts it fills in: the status has no text yet and the bar no size.
    // The length of 1 avoids dividing zero by zero.
    card.ShowProgress(0, 1);
    object.SetActive(true);
    return card;
}

void VideoCard::ShowProgress(float watched, float length) {
    // Never shorter than it is high, so that its ends stay round.
    const Vector2 full = kBarSize - 2 * kBarRim;
    // The length is divided by, so it must not be zero. The room inside the rim is 628 by 32;
    // halfway through, the bar is 32 + 596 / 2 = 330 wide.
    _barFill->SetSize({Lerp(full.y, full.x, watched / length), full.y});

    const bool isEarned = watched >= length;
    _status->text = isEarned ? _look.earned : _look.waiting;
    _status->color = isEarned ? _look.accent : _look.text;

    // The motion follows the progress and not a clock, so the pictures stand still while `watched`
    // does.
    _glow->Object().SetLocalRotation(Euler(0, 0, watched * kGlowDegreesPerSecond));
    float degrees = watched * kHopDegreesPerSecond;
    for (UiRect* hopper : _hoppers) {
        // The absolute sine folds the wave into hops that never dip below the row. A hop spans 180
        // degrees, so at 300 a second it takes 0.6 seconds.
        const float height = kHopHeight * std::abs(std::sin(Radians(degrees)));
        hopper->SetAnchoredPosition({hopper->AnchoredPosition().x, kParadeY + height});
        // The next one to the right is 50 degrees behind, a sixth of a second, which sends a wave
        // along the row.
        degrees -= kHopLagDegrees;
    }
}

void VideoCard::OnFrame() {
    // The press is remembered, so that the owner may ask in a later frame.
    if (Input::WasPressed(Key::Back)) _isCloseAsked = true;
}

void VideoCard::Build() {
    Camera& camera = AddCamera(Object());
    SceneObject& screen = Object().AddChild("Canvas");
    screen.Add<UiRect>();
    screen.Add<Canvas>(camera);

    // Made before the other parts, so that they lie over it. Its anchors stretch it across the
    // screen, so it needs no size.
    UiRect& backdrop = AddRect(screen, "Backdrop", {}, {});
    backdrop.SetAnchors({0, 0}, {1, 1});
    AddPlate(backdrop, nullptr, _look.background).takesTouches = true;

    AddPoster(screen);
    AddProgressBar(screen);
    AddCloseButton(screen);
}

void VideoCard::AddPoster(SceneObject& screen) {
    _glow = &AddRect(screen, "Glow", {0, 40}, {1500, 1500});
    AddPicture(*_glow, _look.glow).color = _look.text.WithAlpha(0.3f);
    AddPicture(AddRect(screen, "Logo", {0, 230}, {560, 200}), _look.logo);
    AddLabel(AddRect(screen, "Slogan", {0, 96}, {880, 50}), _look, _look.slogan, 34);

    // Centres the row on zero: three sprites stand at -176, 0 and 176. The size becomes a float
    // before 1 is taken off, as an unsigned zero would wrap around for an empty parade.
    float x = -kParadeSpacing * (static_cast<float>(_look.parade.size()) - 1) / 2;
    for (const Sprite* sprite : _look.parade) {
        UiRect& hopper = AddRect(screen, "Hopper", {x, kParadeY}, {196, 224});
        AddPicture(hopper, sprite);
        _hoppers.push_back(&hopper);
        x += kParadeSpacing;
    }
}

void VideoCard::AddProgressBar(SceneObject& screen) {
    _status = &AddLabel(AddRect(screen, "Status", {0, -236}, {880, 44}), _look, {}, 30);

    UiRect& track = AddRect(screen, "Bar", {0, -292}, kBarSize);
    AddPlate(track, _look.barTrack);
    _barFill = &AddRect(track.Object(), "Fill", {}, {});
    // Held by its left end, so that a growing width moves only the right one. It starts 6 in from
    // the track's edge, and its full 628 leaves 6 of the track's 640 at the other end.
    _barFill->SetAnchors({0, 0.5f}, {0, 0.5f});
    _barFill->SetPivot({0, 0.5f});
    _barFill->SetAnchoredPosition({kBarRim, 0});
    AddPlate(*_barFill, _look.barFill, _look.accent);
}

void VideoCard::AddCloseButton(SceneObject& screen) {
    UiRect& rect = AddRect(screen, "CloseVideo", {}, {84, 84});
    // Tied to the top right corner, so the negative offsets lead inwards whatever the screen's
    // size.
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetAnchoredPosition({-66, -66});
    Button& button = rect.Object().Add<Button>();
    button.image = &AddPlate(rect, _look.closeButton);
    button.image->takesTouches = true;
    button.onClick.Add([this] { _isCloseAsked = true; });
    AddPicture(AddRect(rect.Object(), "Icon", {}, {52, 52}), _look.closeIcon);
}

}  // namespace thicket
