// A sprite in an interface rectangle.
#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace thicket {

class Image final : public Graphic {
public:
    enum class Fill { None, Horizontal, Radial };

    void SetNativeSize();  // The rectangle takes the sprite's own size.
    void Paint(const Brush& brush) const override;

    // A sprite that has a slice border is drawn sliced. Without a sprite nothing is drawn, unless `isPlain`.
    const Sprite* sprite = nullptr;
    bool isPlain = false;
    bool keepsAspect = false;
    Vector2 alignment{0.5f, 0.5f};  // Of a sprite that keeps its aspect; (0, 0) is bottom left.
    bool isTiled = false;           // Repeated at its own size from the top left.
    Fill fill = Fill::None;
    float fillAmount = 1;  // Drawn as if held within 0 to 1.
};

}  // namespace thicket
