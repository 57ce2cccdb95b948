// One line of typed text, composed Korean included. A tap starts the editing; Enter or a tap elsewhere ends
// it.
#pragma once

#include <string>

#include "platform/event.h"
#include "platform/ui/button.h"

namespace thicket {

class Text;

class InputField final : public Selectable {
public:
    std::string text;
    int characterLimit = 0;  // 0 is none.
    Text* label = nullptr;
    Text* placeholder = nullptr;
    Event<InputField&> onEndEdit;
};

}  // namespace thicket
