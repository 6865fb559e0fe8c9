/*
 * Builders for the bonus result screens; each returns the screen it added.
 */
#pragma once

namespace lookwell {

class BonusLoosePopupScreen;
class BonusWinPopupScreen;
class GameObject;

BonusWinPopupScreen& BuildBonusWinScreen(GameObject& root);
BonusLoosePopupScreen& BuildBonusLooseScreen(GameObject& root);

}  // namespace lookwell
