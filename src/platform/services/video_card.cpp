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

const Vector2 kBarSize{640, 36};
constexpr float kBarRim = 6;
constexpr float kParadeY = -70;
constexpr float kParadeSpacing = 170;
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

Image& AddPlate(UiRect& rect, const Sprite* sprite, Color color) {
    Image& image = rect.Object().Add<Image>();
    image.sprite = sprite;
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
    object.SetActive(false);
    object.SetLayer(kLayer);
    object.SetPosition(kOutOfSight);
    VideoCard& card = object.Add<VideoCard>();
    card._look = std::move(look);
    card.Build();
    card.ShowProgress(0, 1);
    object.SetActive(true);
    return card;
}

void VideoCard::ShowProgress(float watched, float length) {
    // Never shorter than it is high, so that its ends stay round.
    const Vector2 full = kBarSize - 2 * kBarRim;
    _barFill->SetSize({Lerp(full.y, full.x, watched / length), full.y});

    const bool isEarned = watched >= length;
    _status->text = isEarned ? _look.earned : _look.waiting;
    _status->color = isEarned ? _look.accent : _look.text;

    float degrees = watched * kHopDegreesPerSecond;
    for (UiRect* hopper : _hoppers) {
        const float height = kHopHeight * std::abs(std::sin(Radians(degrees)));
        hopper->SetAnchoredPosition({hopper->AnchoredPosition().x, kParadeY + height});
        degrees -= kHopLagDegrees;
    }
}

void VideoCard::OnFrame() {
    if (Input::WasPressed(Key::Back)) _isCloseAsked = true;
}

void VideoCard::Build() {
    Camera& camera = AddCamera(Object());
    SceneObject& screen = Object().AddChild("Canvas");
    screen.Add<UiRect>();
    screen.Add<Canvas>(camera);

    UiRect& backdrop = AddRect(screen, "Backdrop", {}, {});
    backdrop.SetAnchors({0, 0}, {1, 1});
    AddPlate(backdrop, nullptr, _look.background).takesTouches = true;

    AddPoster(screen);
    AddProgressBar(screen);
    AddCloseButton(screen);
}

void VideoCard::AddPoster(SceneObject& screen) {
    AddPicture(AddRect(screen, "Glow", {0, 70}, {1100, 1100}), _look.glow).color =
        _look.accent.WithAlpha(0.45f);
    AddPicture(AddRect(screen, "Logo", {0, 220}, {560, 220}), _look.logo);
    AddLabel(AddRect(screen, "Slogan", {0, 86}, {880, 50}), _look, _look.slogan, 34);

    float x = -kParadeSpacing * (static_cast<float>(_look.parade.size()) - 1) / 2;
    for (const Sprite* sprite : _look.parade) {
        UiRect& hopper = AddRect(screen, "Hopper", {x, kParadeY}, {160, 170});
        AddPicture(hopper, sprite);
        _hoppers.push_back(&hopper);
        x += kParadeSpacing;
    }
}

void VideoCard::AddProgressBar(SceneObject& screen) {
    _status = &AddLabel(AddRect(screen, "Status", {0, -225}, {880, 44}), _look, {}, 30);

    UiRect& track = AddRect(screen, "Bar", {0, -280}, kBarSize);
    AddPlate(track, _look.plate, _look.outline);
    _barFill = &AddRect(track.Object(), "Fill", {}, {});
    _barFill->SetAnchors({0, 0.5f}, {0, 0.5f});
    _barFill->SetPivot({0, 0.5f});
    _barFill->SetAnchoredPosition({kBarRim, 0});
    AddPlate(*_barFill, _look.plate, _look.accent);
}

void VideoCard::AddCloseButton(SceneObject& screen) {
    UiRect& rect = AddRect(screen, "CloseVideo", {}, {84, 84});
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetAnchoredPosition({-66, -66});
    Button& button = rect.Object().Add<Button>();
    button.image = &AddPlate(rect, _look.plate, _look.panel);
    button.image->takesTouches = true;
    button.onClick.Add([this] { _isCloseAsked = true; });
    AddPicture(AddRect(rect.Object(), "Icon", {}, {52, 52}), _look.closeIcon);
}

}  // namespace thicket
