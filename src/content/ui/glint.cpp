/*
 * Puts a moving light and a fixed mask over a picture. AddGlint builds a child with the mask on it
 * and the light beneath, so the light can travel while the mask stays on the picture. Sweep then
 * moves the light from one side to the other in an endless sequence with pauses. Sizes are read
 * once, so a picture resized later keeps the old glint.
 */
#include "content/ui/glint.h"

#include "lobby/widgets/custom_sprite_mask.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/world_sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/services/time.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace thicket {
namespace {

constexpr std::string_view kSortingLayer = "Foreground";
constexpr float kFirstPause = 0.3f;
constexpr float kSweepSeconds = 0.8f;
constexpr float kPause = 0.9f;

class Sweep final : public Component {
public:
    explicit Sweep(float reach) : _reach(reach) {}

private:
    void OnEnable() override { StartSequence(SweepAgainAndAgain()); }

    // Between sweeps the light is off, which spares the drawing of the mask.
    Sequence SweepAgainAndAgain() {
        WorldSprite& light = Object().Get<WorldSprite>();
        // The first pause is 0.3 seconds, and each later one 0.9.
        for (float pause = kFirstPause;; pause = kPause) {
            light.SetEnabled(false);
            co_await Seconds(pause);
            light.SetEnabled(true);
            // Advances by elapsed time, so a sweep takes about 0.8 seconds at any frame rate; at
            // 60 frames a second that is some 48 steps.
            for (float share = 0; share < 1; share += Time::Delta() / kSweepSeconds) {
                Object().SetLocalPosition({Lerp(-_reach, _reach, share), 0, 0});
                co_await NextFrame();
            }
        }
    }

    float _reach;  // To either side of the picture's middle.
};

// It reaches the light's sorting place alone, and so leaves other masked sprites as they are.
void AddMask(SceneObject& object, std::string_view shape, Vector2 size, const WorldSprite& light) {
    auto& mask = object.Add<CustomSpriteMask>();
    mask.spriteMask = &object.Add<SpriteMask>(Sprite::Load(shape), size);
    // A range of one step, from just below the light's order up to it.
    mask.SetBlindLayerTarget(kSortingLayer, light.sortingOrder - 1, light.sortingOrder);
    mask.OnOffCustomRange(true);
}

}  // namespace

void AddGlint(const Image& picture, std::string_view shape) {
    const Vector2 size = picture.GetRect().Size();
    SceneObject& glint = picture.Object().AddChild("Glint");
    auto& light = glint.AddChild("Light").Add<WorldSprite>(Sprite::Load("glint"), Vector2(size.y));
    light.sortingLayer = SortingLayerNamed(kSortingLayer);
    light.masking = Masking::OnlyInside;
    // Far enough for the light to start and end wholly outside. A picture of 200 by 80 has a light
    // 80 wide and a reach of 140, so the light starts between -180 and -100, just off the left
    // edge.
    light.Object().Add<Sweep>((size.x + light.size.x) / 2);
    AddMask(glint, shape, size, light);
}

}  // namespace thicket
