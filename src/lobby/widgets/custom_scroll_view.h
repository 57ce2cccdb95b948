// A scroll view that can be sent back to its start.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class ScrollView;
class UiRect;

class CustomScrollView final : public Component {
public:
    void ResetScroll();

    // Set by the scene.
    ScrollView* scrollRect = nullptr;
    UiRect* content = nullptr;
};

}  // namespace thicket
