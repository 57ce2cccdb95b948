/*
 * Clamps a value to the range from 0 to 1 and copies it to the fill image, if one is set.
 */
#include "platform/ui/slider.h"

#include "platform/ui/image.h"

namespace thicket {

void Slider::SetValue(float value) {
    _value = Clamp01(value);
    if (fillImage != nullptr) fillImage->fillAmount = _value;
}

}  // namespace thicket
