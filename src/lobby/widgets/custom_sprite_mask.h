// Sets which sorting places a sprite mask reaches.
#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace thicket {

class SpriteMask;

class CustomSpriteMask final : public Component {
public:
    void OnOffCustomRange(bool isOn);
    void SetFrontLayerTarget(std::string_view sortingLayer, int order);
    void SetBackLayerTarget(std::string_view sortingLayer, int order);
    void SetBlindLayerTarget(std::string_view sortingLayer, int minOrder, int maxOrder);
    void SetBlindLayerTarget(std::string_view frontLayer, int frontOrder, std::string_view backLayer,
                             int backOrder);

    // Set by the scene.
    SpriteMask* spriteMask = nullptr;
};

}  // namespace thicket
