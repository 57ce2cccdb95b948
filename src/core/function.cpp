/*
 * Holds helpers for layers, rich text, time and copied objects that keep no state between calls.
 * Several overloads convert their arguments and pass them on: a Color becomes hex digits, an int
 * becomes text. Copies made from templates and from models both end in SettleCopy, so the rules
 * for their name and scale are in one place.
 */
#include "core/function.h"

#include "platform/format.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"

namespace thicket::Function {

bool CheckLayerName(const SceneObject& object, Layer layer) {
    return object.LayerNumber() == static_cast<int>(layer);
}

bool CheckLayerName(const SceneObject& object, LayerSet layers) {
    return MaskOf(layers).Has(object.LayerNumber());
}

bool CheckLayerName(const SceneObject& object, std::string_view layerName) {
    // An unknown layer has an empty name, so without the first check an empty layerName would
    // match it.
    return !layerName.empty() && NameOf(static_cast<Layer>(object.LayerNumber())) == layerName;
}

LayerMask MaskOf(LayerSet layers) {
    LayerMask mask;
    for (const Layer layer : layers) mask = mask | LayerMask::Of(layer);
    return mask;
}

std::string GetColorRichText(std::string_view text, Color color) {
    std::string hexColor;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // The clamp keeps each channel at two digits, which makes eight in the order red, green,
        // blue, alpha. A channel of 0.2 gives 51, written 33.
        hexColor += Format("{:02X}", RoundToInt(Clamp01(channel) * 255));
    }
    return GetColorRichText(text, hexColor);
}

// The hex digits come without a leading #, which is added here.
std::string GetColorRichText(std::string_view text, std::string_view hexColor) {
    return Format("<color=#{1}>{0}</color>", text, hexColor);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Bytes outside A to Z pass unchanged, so UTF-8 text stays intact.
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::string ReplaceMarker(std::string_view text, std::string_view value) {
    constexpr std::string_view kMarker = "|X|";
    std::string filled;
    for (auto at = text.find(kMarker); at != std::string_view::npos; at = text.find(kMarker)) {
        filled.append(text.substr(0, at)).append(value);
        // Searching goes on behind the marker, so a value that itself contains "|X|" is not filled
        // again and can't loop forever. "a|X|b|X|" with "7" gives "a7b7".
        text.remove_prefix(at + kMarker.size());
    }
    return filled.append(text);
}

std::string ReplaceMarker(std::string_view text, int value) {
    return ReplaceMarker(text, std::to_string(value));
}

// 3725 seconds give 1 hour, 2 minutes and 5 seconds. A negative number comes back whole in the
// seconds.
FullTime SecToFullTime(int seconds) {
    if (seconds < 60) return {0, 0, seconds};
    return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

Vector3 ScreenToWorldPosition(const Camera& camera, Vector2 point) {
    const Vector3 position = camera.ScreenToWorld({point, 0});
    return {position.x, position.y, 0};
}

SceneObject& CreateCopiedObject(std::string name, std::string_view resourcePath, SceneObject& parent,
                                bool isResetTransform) {
    SceneObject& copy = AddModel(parent, resourcePath);
    SettleCopy(copy, std::move(name), isResetTransform);
    return copy;
}

void SettleCopy(SceneObject& copy, std::string name, bool isResetTransform) {
    copy.SetName(std::move(name));
    if (!isResetTransform) {
        // Cancels the parent's scale: a copy of scale 1 under a parent of scale 2 gets 0.5. The
        // copy must have a parent, with no scale of zero.
        copy.SetLocalScale(copy.LocalScale() / copy.Parent()->Scale());
        return;
    }
    copy.SetLocalPosition(kZero);
    copy.SetLocalRotation({});
    copy.SetLocalScale(kOne);
}

}  // namespace thicket::Function
