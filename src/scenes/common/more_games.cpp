/*
 * Turns the addresses in the app's settings into a list of promoted games, and that list into a
 * page of cards. RegisterMoreGames stores the list as a resource, and BuildPage later makes a card
 * for each entry of it. Both steps pair entry and game by index in kGames, so registration has to
 * come before the page is built. The page also carries a component that moves open popups out of
 * the way while it is enabled.
 */
#include "scenes/common/more_games.h"

#include <algorithm>
#include <vector>

#include "engine/resources.h"
#include "engine/widgets/text.h"
#include "localization/keys.h"
#include "platform/platform.h"
#include "platform/settings/app_settings.h"
#include "play/cross_promo/cross_promo_instance_manager.h"
#include "play/cross_promo/cross_promo_item_view.h"
#include "play/cross_promo/cross_promo_page.h"
#include "play/cross_promo/cross_promo_settings.h"
#include "scenes/common/faded_parts.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/kit/spot.h"
#include "scenes/kit/theme.h"
#include "ui/popups/base_popup.h"
#include "ui/popups/popup_manager.h"

namespace lookwell {
namespace {

// One row serves twice: registration takes the icon and the two keys from it, and the card takes
// the id and the icon. The pointers are not copied, so they must stay valid as long as the table,
// as literals do.
struct PromotedGame {
  const char* id;
  const char* icon;
  const char* nameKey;
  const char* descriptionKey;
};

// In the order of the settings' addresses. A game without an address is not listed.
constexpr PromotedGame kGames[] = {
    {"jigsaw", "puzzle", Keys::crosspromo_jigsaw_name, Keys::crosspromo_jigsaw_description},
    {"coloring", "palette", Keys::crosspromo_coloring_name, Keys::crosspromo_coloring_description},
    {"dice", "dice", Keys::crosspromo_dice_name, Keys::crosspromo_dice_description},
};

// The popups that are open when the page opens step aside until it has gone, so that the page has
// the scene's usual dim to itself. They stay open all the while, unless the back key closes them
// as the page fades out.
class PopupsAside : public Component {
 private:
  // Remembers just the popups it has moved, so that OnDisable brings back the same ones. Without a
  // manager the list stays empty and OnDisable has nothing to do.
  void OnEnable() override {
    const Handle<PopupManager> popups = PopupManager::instance();
    if (!popups) return;
    for (const auto& popup : popups->basePopups) {
      if (!popup || !popup->Object().IsActiveSelf()) continue;
      popup->StepAside();
      aside.push_back(popup);
    }
  }

  // A popup can be gone by the time the page closes, so each handle is tested again before use.
  void OnDisable() override {
    for (const auto& popup : aside) {
      if (popup) popup->StepBack();
    }
    // Emptied so that a later OnEnable starts afresh and no popup is stepped back twice.
    aside.clear();
  }

  std::vector<Handle<BasePopup>> aside;
};

// The texts take what icon and button leave of the width. The icon is centred at 92 and 136 wide,
// so it ends at 160, 16 short of kTextLeft. The button's left edge is 146 + 130 = 276 from the
// right, 8 short of kTextRight. That leaves 820 - 176 - 284 = 360 for text.
constexpr Vec2 kCardSize{820, 260};
constexpr float kTextLeft = 176;
constexpr float kTextRight = 284;

CrossPromoItemView& BuildCard(GameObject& column, const PromotedGame& game) {
  GameObject& card =
      kit::Panel(column, game.id, theme::kWhite, theme::kSand, 44, kit::Sized(kCardSize));
  auto& view = card.Add<CrossPromoItemView>();
  view.id = game.id;
  view.spriteIcon =
      kit::Icon(card, "spriteIcon", game.icon, kit::At(Anchor::kLeft, {92, 0}, Vec2(136)));
  view.labelName = kit::Label(card, "labelName", "", theme::kBodySize, theme::kDeepSky,
                              kit::Fill({kTextLeft, 20, kTextRight, 164}));
  view.labelDescription = kit::Label(card, "labelDescription", "", theme::kSmallSize, theme::kInk,
                                     kit::Fill({kTextLeft, 100, kTextRight, 16}));
  view.labelName->SetAlignment(Anchor::kLeft);
  view.labelDescription->SetAlignment(Anchor::kTopLeft);
  const auto get =
      kit::MakeButton(card, "buttonGet", {.key = Keys::button_get, .textSize = theme::kBodySize},
                      kit::At(Anchor::kRight, {-146, 0}, {260, 128}));
  get.label->SetWraps(false);
  view.buttonGet = get;
  return view;
}

CrossPromoPage& BuildPage(GameObject& parent) {
  const auto frame =
      kit::PopupFrame(parent, "CrossPromoPage", {.titleKey = Keys::crosspromo_label_moreGames});
  auto& page = frame.root.Add<CrossPromoPage>();
  // RegisterMoreGames never lists more entries than kGames has, which keeps the index in range.
  // With two addresses the page shows the jigsaw and coloring cards.
  for (std::size_t i = 0; i < CrossPromoSettings::Items().size(); ++i) {
    page.crossPromoItems.emplace_back(BuildCard(frame.content, kGames[i]));
  }
  page.buttonClose = kit::CloseButton(frame, "buttonClose");
  // Has to follow the cards and the close button, since parts added later would not fade with the
  // page.
  AddFadedParts(page, frame.root);
  frame.root.Add<PopupsAside>();
  return page;
}

}  // namespace

void RegisterMoreGames() {
  const auto& urls = Platform::Get<AppSettings>().links.moreGamesUrls;
  CrossPromoSettings settings;
  // The shorter list decides: one address lists the jigsaw alone, and a fourth address would be
  // ignored.
  for (std::size_t i = 0; i < std::min(urls.size(), std::size(kGames)); ++i) {
    settings.items.push_back({.SpriteIcon = kit::IconSprite(kGames[i].icon),
                              .NameKey = kGames[i].nameKey,
                              .DescriptionKey = kGames[i].descriptionKey,
                              .LinkIos = urls[i],
                              .LinkAndroid = urls[i]});
  }
  Resources::Register(CrossPromoSettings::kResourceName, std::move(settings));
}

// Hands over the function, not a page: nothing is built until the holder calls BuildPage.
void SetUpMoreGames(CrossPromoInstanceManager& holder, GameObject& canvas) {
  holder.parentCanvas = canvas;
  holder.pagePrefab = BuildPage;
}

}  // namespace lookwell
