#pragma once

namespace lookwell {

class CrossPromoInstanceManager;
class GameObject;

// Makes the list of games, with the addresses of the settings, a resource.
void RegisterMoreGames();

// Lets the holder make its page over the canvas. The scene needs a RedDotNotificationManager.
void SetUpMoreGames(CrossPromoInstanceManager& holder, GameObject& canvas);

}  // namespace lookwell
