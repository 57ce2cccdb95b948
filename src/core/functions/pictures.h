// Placing, sizing and re-spriting interface elements and sprites.
#pragma once

#include <array>

#include "platform/render/sorting_layers.h"
#include "platform/scene/scene_object.h"

namespace thicket {

class Canvas;
class Image;
class Sprite;
class UiRect;
class WorldSprite;

namespace Function {

// From the back to the front.
inline constexpr std::array SortingLayers{SortingLayer::Background, SortingLayer::Default,
                                          SortingLayer::Foreground, SortingLayer::Overlay};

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
