// A label that looks up its own text in the player's language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/text.h"

namespace thicket {

class CustomText final : public Text {
public:
    void Translate(std::string_view code = {});  // A given code replaces its own.

    // Set by the scene.
    std::string localizeCode;
    bool autoTranslation = true;
    bool selfTranslate = false;

private:
    void OnStart() override;
};

// For a screen's fixed labels, each of which holds a text code until then.
void TranslateInPlace(const std::vector<Text*>& labels);

}  // namespace thicket
