// A number that rises from a fighter's panel and fades.
#pragma once

#include "platform/color.h"
#include "platform/scene/component.h"

namespace thicket {

class Text;
class UiRect;

class DamageText final : public Component {
public:
    void Init(Color color, Vector3 sp);
    void OffText();

    bool isUse = false;
    float lifeTime = 1;  // Seconds left, and the text's alpha.

    // Set by the template.
    Text* text = nullptr;
    UiRect* rectBox = nullptr;

private:
    void OnFrame() override;
};

}  // namespace thicket
