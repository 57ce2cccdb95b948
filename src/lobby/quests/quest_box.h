// One row of the quest list.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace thicket {

class Image;
class Text;

class QuestBox final : public Component {
public:
    void SetBox(std::string title, int min, int max);  // The day's counter and the quest's target.

    // Set by the template.
    Text* _titleText = nullptr;
    Text* _countText = nullptr;
    Image* _progressImage = nullptr;
    SceneObject* _doneMark = nullptr;
};

}  // namespace thicket
