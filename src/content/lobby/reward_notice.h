// The inside of a popup that shows one thing in the spotlight, with a line of words under it.
#pragma once

#include "content/ui/popup_frame.h"

namespace thicket {

inline const Vector2 kNoticeSize{560, 520};

struct Spotlight {
    Image& picture;
    Text& words;
};

// Leaves room for a button at the bottom of a popup of kNoticeSize.
Spotlight AddSpotlight(const PopupFrame& frame);

// The button "OK", which does what the frame's close button does.
void AddOkButton(const PopupFrame& frame);

}  // namespace thicket
