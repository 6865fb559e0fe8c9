#include "data/backend/internet_connection_controller.h"
#include "localization/texts.h"
#include "support/journey.h"

namespace lookwell {
namespace {

using NoInternetMessage = Journey;

TEST_F(NoInternetMessage, IsShownAndReported) {
  Start();
  WaitForScene("Main");
  int reports = 0;
  InternetConnectionController::NoInternetShown().Subscribe(Lifetime::Process(),
                                                            [&] { ++reports; });
  InternetConnectionController::ShowNoInternetMessage();
  WaitForText(Texts::Error_NoInternet());
  EXPECT_TRUE(Shows(Texts::Error_CheckConnection()));
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace lookwell
