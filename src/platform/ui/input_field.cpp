/*
 * Edits a string with the text typed in each frame and shows it in a label. While editing, OnFrame
 * takes in the typed text, ends the editing on Enter or on a touch that begins outside the
 * rectangle, and then refreshes label, caret and placeholder. A syllable in composition is shown
 * in the label, but enters the field's own text only in EndEditing.
 */
#include "platform/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/services/time.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/utf8.h"

namespace thicket {
namespace {

constexpr double kBlinkPeriod = 1;

// Works on code points, so a backspace takes away a whole one and not a byte of it. With a limit
// of 3, "ab" followed by c, d and a backspace becomes "abc", refuses the d and ends as "ab".
std::string AfterTyping(const std::string& text, const std::string& typed, int limit) {
    if (typed.empty()) return text;
    std::u32string codes = Utf8::Decode(text);
    for (const char32_t code : Utf8::Decode(typed)) {
        if (code == U'\b' && !codes.empty()) codes.pop_back();
        if (code >= U' ' && (limit <= 0 || std::ssize(codes) < limit)) codes += code;
    }
    return Utf8::Encode(codes);
}

}  // namespace

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
    BeginEditing();
}

void InputField::BeginEditing() {
    if (_isEditing || !interactable) return;
    _isEditing = true;
    Input::SetWantsText(true);
}

// A syllable that is still being composed counts as typed.
void InputField::EndEditing() {
    if (!_isEditing) return;
    text = AfterTyping(text, Input::Composition(), characterLimit);
    // Editing stops before the event is raised, so a listener may call BeginEditing again without
    // being turned away.
    StopEditing();
    onEndEdit.Raise(*this);
}

void InputField::OnStart() {
    if (isEditedAtOnce) BeginEditing();
}

void InputField::OnFrame() {
    if (_isEditing) text = AfterTyping(text, Input::TypedText(), characterLimit);
    if (_isEditing && (Input::WasPressed(Key::Enter) || IsTouchedElsewhere())) EndEditing();
    Show();
}

void InputField::OnDisable() {
    // Unlike EndEditing, this drops the composition and raises no event.
    StopEditing();
}

bool InputField::IsTouchedElsewhere() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began &&
               !Object().Get<UiRect>().ScreenRect().Contains(touch.position);
    });
}

void InputField::StopEditing() {
    // Only a field that was editing withdraws the wish for text, so disabling an idle field does
    // not cut off another one.
    if (std::exchange(_isEditing, false)) Input::SetWantsText(false);
}

void InputField::Show() {
    label->isRich = false;
    label->text = _isEditing ? AfterTyping(text, Input::Composition(), characterLimit) : text;
    label->showsCaret = _isEditing && std::fmod(Time::Now(), kBlinkPeriod) < kBlinkPeriod / 2;
    if (placeholder != nullptr) placeholder->SetEnabled(label->text.empty());
}

}  // namespace thicket
