/*
 * Hands out the lines of a fixed table in order, one for each created component, with the position
 * kept in process state so that it carries on across scenes.
 */
#include "shell/spare/update_text.h"

#include <array>

#include "engine/core/process_state.h"
#include "engine/objects/game_object.h"
#include "engine/widgets/text.h"

namespace lookwell {
namespace {

constexpr std::array kLines{" ", "", "", "", "", "", "", ""};

struct NextLine {
  int index = 0;
};

}  // namespace

int UpdateText::levelStartGame() { return ProcessState<NextLine>().index; }

void UpdateText::OnCreate() {
  int& index = ProcessState<NextLine>().index;
  if (Text* text = Object().Get<Text>()) text->SetText(kLines[index]);
  // Stops at index 7 of the 8 lines, which keeps the lookup above in range.
  if (index + 1 < std::ssize(kLines)) ++index;
}

}  // namespace lookwell
