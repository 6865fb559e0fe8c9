/*
 * Collects typed text while focused and mirrors it into the label with a cursor. Focus passes
 * through SetFocused, which refreshes the display and reports the end of an edit.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/widgets/text.h"

namespace lookwell {
namespace {

// Removes a whole UTF-8 character: for the bytes C3 A9 the loop drops A9 and the last line C3.
void RemoveLastCharacter(std::string& text) {
  while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::SetText(const std::string& value) {
  text = value;
  Show();
}

void InputField::OnStep() {
  if (!isFocused) return;
  text += Input::TypedText();
  if (Input::WasKeyPressed(Key::Backspace)) RemoveLastCharacter(text);
  const bool tappedElsewhere = std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
    return touch.phase == TouchPhase::Began &&
           !Rect().WorldBox().Contains(Screen::ToWorld(touch.position));
  });
  // Runs on each focused step, even without a change, so that Show displays the new text.
  SetFocused(!tappedElsewhere && !Input::WasKeyPressed(Key::Enter));
}

void InputField::SetFocused(bool focused) {
  const bool wasFocused = std::exchange(isFocused, focused);
  Show();
  if (wasFocused && !focused) EndEdit.Raise(text);
}

void InputField::Show() {
  if (label) label->SetText(isFocused ? text + "|" : text);
  if (placeholder) placeholder->SetActive(text.empty() && !isFocused);
}

}  // namespace lookwell
