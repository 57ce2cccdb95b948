// A modal popup of the lobby. While it is open it is on the popup stack.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class PopupBase : public Component {
public:
    void OpenPopup();   // Shows it and puts it on the stack.
    void ClosePopup();  // Only hides it.

    // Closes it if it is the top of the stack. An override takes its own steps first.
    virtual void OnTouchCloseButton();

    // Set by the scene.
    bool isSimpleClosable = true;  // By the back key, which skips the popup's own close steps.
};

}  // namespace thicket
