/*
 * Switches a button between its two looks, with and without a hint count, on creation and whenever
 * the hint amount changes.
 */
#include "play/spare/button_hint.h"

#include <algorithm>

#include "data/save/data_controller.h"
#include "engine/widgets/text.h"
#include "play/hints/hint_bonus_controller.h"

namespace lookwell {
namespace {

constexpr int kFirstLevelWithCount = 2;
constexpr int kHighestCount = 99;

}  // namespace

void ButtonHint::OnCreate() {
  HintBonusController::OnAmountChanged().Subscribe(*this, [this] { ShowStock(); });
  ShowStock();
}

void ButtonHint::ShowStock() {
  // Level 1 has no count even with hints in stock. From level 2 on, a stock of 120 reads 99.
  const bool showsCount = HintBonusController::isFreeHintExist() &&
                          DataController::Data().LevelNumber() >= kFirstLevelWithCount;
  _noBonusesObject->SetActive(!showsCount);
  _hasBonusesObject->SetActive(showsCount);
  if (showsCount)
    _countLabel->SetText(
        std::to_string(std::min(HintBonusController::HintAmount(), kHighestCount)));
}

}  // namespace lookwell
