// The small stateless helpers that the whole game uses. The rarer ones are in core/functions/, by topic.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/global.h"
#include "platform/color.h"
#include "platform/scene/layer_mask.h"
#include "platform/scene/template.h"

namespace thicket {

class Camera;

struct FullTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    bool operator==(const FullTime&) const = default;
};

namespace Function {

bool CheckLayerName(const SceneObject& object, Layer layer);
bool CheckLayerName(const SceneObject& object, LayerSet layers);
bool CheckLayerName(const SceneObject& object, std::string_view layerName);
LayerMask MaskOf(LayerSet layers);

std::string GetColorRichText(std::string_view text, Color color);
std::string GetColorRichText(std::string_view text, std::string_view hexColor);
std::string ToLower(std::string_view text);  // Latin letters only.

// Puts the value in the place of every "|X|".
std::string ReplaceMarker(std::string_view text, std::string_view value);
std::string ReplaceMarker(std::string_view text, int value);

FullTime SecToFullTime(int seconds);

// The camera's world point for a screen point, with its z set to 0.
Vector3 ScreenToWorldPosition(const Camera& camera, Vector2 point);

// The second half of CreateCopiedObject.
void SettleCopy(SceneObject& copy, std::string name, bool isResetTransform);

// A copy keeps the template's local position and rotation, and its size in the world whatever the parent's
// scale. With a reset it sits on its parent, unturned and at local scale 1.
template <class T>
T& CreateCopiedObject(std::string name, const Template<T>& original, SceneObject& parent,
                      bool isResetTransform = false) {
    T& copy = original.Copy(parent);
    if constexpr (std::is_same_v<T, SceneObject>) {
        SettleCopy(copy, std::move(name), isResetTransform);
    } else {
        SettleCopy(copy.Object(), std::move(name), isResetTransform);
    }
    return copy;
}

// A copy of the model "models/<resourcePath>.model", settled as a template's copy is.
SceneObject& CreateCopiedObject(std::string name, std::string_view resourcePath, SceneObject& parent,
                                bool isResetTransform = false);

// The T that the model's own object carries.
template <class T>
T& CreateCopiedObject(std::string name, std::string_view resourcePath, SceneObject& parent,
                      bool isResetTransform = false) {
    return CreateCopiedObject(std::move(name), resourcePath, parent, isResetTransform).Get<T>();
}

}  // namespace Function
}  // namespace thicket
