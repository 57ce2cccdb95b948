// One row of the kill feed: who felled whom.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class Image;
class Sprite;
class UiRect;

class KillLogImage final : public Component {
public:
    void SetLogImage(const Sprite* kill, const Sprite* death) const;
    Sequence SlideIn();  // From the left, over a few frames, whatever the pause.

    // Set by the template.
    UiRect* rectBox = nullptr;
    Image* killHeadImage = nullptr;
    Image* deathHeadImage = nullptr;

private:
    void SetX(float x) const;
};

}  // namespace thicket
