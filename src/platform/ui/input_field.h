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
    InputField() { pressedScale = 1; }

    void OnPointerClick(const PointerEvent& event) override;
    void BeginEditing();
    void EndEditing();

    std::string text;
    int characterLimit = 0;  // 0 is none.
    Text* label = nullptr;
    Text* placeholder = nullptr;
    bool isEditedAtOnce = false;  // Needs no tap when it appears.
    Event<InputField&> onEndEdit;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    bool IsTouchedElsewhere() const;
    void StopEditing();
    void Show();

    bool _isEditing = false;
};

}  // namespace thicket
