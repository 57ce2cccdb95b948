// Translates a set of labels together.
#pragma once

#include <vector>

#include "lobby/widgets/custom_text.h"

namespace thicket {

class CustomTextController final : public Component {
public:
    void TransateAllCustomText() {
        for (CustomText* text : _textList) {
            if (text->autoTranslation) text->Translate();
        }
    }

    // Set by the scene.
    std::vector<CustomText*> _textList;
};

}  // namespace thicket
