// Placing, sizing and re-spriting interface elements and sprites.
#pragma once

#include "platform/scene/scene_object.h"

namespace thicket {

class Canvas;
class Image;
class Sprite;
class UiRect;
class WorldSprite;

namespace Function {

void SetAnchoredPosition(UiRect& rect, float x, float y);
void SetScale(UiRect& rect, Vector2 scale);

// The image takes its sprite's own size, times the scale.
void SetScaleForImage(Image& image, Vector2 scale);
void SetScaleForImage(Image& image, float scale);
void SetScaleForImage(SceneObject& object, float scale);

void ChangeSpriteForSpriteRenderer(WorldSprite& renderer, const Sprite* sprite);
void ChangeSpriteForSpriteRenderer(SceneObject& object, const Sprite* sprite);
void ChangeSpriteForImage(Image& image, const Sprite* sprite);
void ChangeSpriteForImage(SceneObject& object, const Sprite* sprite);

// From screen units to the units of a screen canvas, measured from its middle.
Vector2 MousePositionToCanvasSpace(const Canvas& canvas, Vector2 screenPoint);

}  // namespace Function
}  // namespace thicket
