/*
 * Starts the game at level 2, calls up the message directly, and checks that both its texts appear
 * and that it is reported exactly once.
 */
#include "data/backend/internet_connection_controller.h"
#include "localization/texts.h"
#include "support/journey.h"
#include "support/reported_events.h"

namespace lookwell {
namespace {

using NoInternetMessage = Journey;

TEST_F(NoInternetMessage, IsShownAndReported) {
  StartAtLevel(2);
  InternetConnectionController::ShowNoInternetMessage();
  WaitForText(Texts::Error_NoInternet());
  EXPECT_TRUE(Shows(Texts::Error_CheckConnection()));
  EXPECT_EQ(std::ranges::count(ReportedEvents(), "No_Internet_Shown"), 1);
}

}  // namespace
}  // namespace lookwell
