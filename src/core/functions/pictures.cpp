/*
 * Resizes, moves and swaps pictures, and converts screen points to canvas units. The overloads
 * that take an object fetch the component from it and pass it on, so the object must carry that
 * component.
 */
#include "core/functions/pictures.h"

#include "platform/render/world_sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace thicket::Function {

void SetAnchoredPosition(UiRect& rect, float x, float y) {
    rect.SetAnchoredPosition({x, y});
}

void SetScale(UiRect& rect, Vector2 scale) {
    rect.Object().SetLocalScale({scale, 1});
}

void SetScaleForImage(Image& image, Vector2 scale) {
    // Going back to the native size first keeps repeated calls from adding up: a 100 by 50 sprite
    // at 0.5 is 50 by 25 each time.
    image.SetNativeSize();
    image.GetRect().SetWholeSize(image.GetRect().Size() * scale);
}

void SetScaleForImage(Image& image, float scale) {
    SetScaleForImage(image, Vector2(scale));
}

void SetScaleForImage(SceneObject& object, float scale) {
    SetScaleForImage(object.Get<Image>(), scale);
}

void ChangeSpriteForSpriteRenderer(WorldSprite& renderer, const Sprite* sprite) {
    renderer.sprite = sprite;
}

void ChangeSpriteForSpriteRenderer(SceneObject& object, const Sprite* sprite) {
    ChangeSpriteForSpriteRenderer(object.Get<WorldSprite>(), sprite);
}

// The size stays as it was; SetScaleForImage fits it to the new sprite when called afterwards.
void ChangeSpriteForImage(Image& image, const Sprite* sprite) {
    image.sprite = sprite;
}

void ChangeSpriteForImage(SceneObject& object, const Sprite* sprite) {
    ChangeSpriteForImage(object.Get<Image>(), sprite);
}

// Measured from the canvas centre. With the centre at (640, 360) and a scale factor of 2, the
// point (740, 360) becomes (50, 0). The canvas's object must have a UiRect.
Vector2 MousePositionToCanvasSpace(const Canvas& canvas, Vector2 screenPoint) {
    return (screenPoint - canvas.Object().Get<UiRect>().ScreenRect().Center()) / canvas.ScaleFactor();
}

}  // namespace thicket::Function
