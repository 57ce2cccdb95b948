// A label that looks up its own text in the player's language.
#pragma once

#include <string>
#include <string_view>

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

}  // namespace thicket
