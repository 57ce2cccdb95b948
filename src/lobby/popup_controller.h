// The stack of open popups, which all lobby screens share. It neither shows, hides nor owns them.
#pragma once

#include <vector>

#include "core/singleton.h"
#include "lobby/popup_base.h"

namespace thicket {

class PopupController final : public Singleton<PopupController> {
public:
    void Push(PopupBase& popup) { popupStack.emplace_back(&popup); }

    // Null when the stack is empty, or when its top has gone with its scene.
    PopupBase* Peek() const;
    PopupBase* Pop();
    void Clear() { popupStack.clear(); }

    // For a screen's controller to call in each frame. The key closes a simply closable top popup; with no
    // popup open, it opens the given one.
    void ReadBackKey(PopupBase* whenNoneIsOpen = nullptr);

private:
    std::vector<Ref<PopupBase>> popupStack;
};

}  // namespace thicket
