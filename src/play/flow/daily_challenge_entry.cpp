/*
 * Hides the banner, then raises a process-wide event, so that callers need not know who opens the
 * daily challenge.
 */
#include "play/flow/daily_challenge_entry.h"

#include "ads/um_ads_controller.h"
#include "engine/core/process_state.h"

namespace lookwell {
namespace {

struct EntryEvents {
  Event<> requested;
};

}  // namespace

Event<>& DailyChallengeEntry::Requested() { return ProcessState<EntryEvents>().requested; }

void DailyChallengeEntry::Open() {
  UMAdsController::instance()->HideBanner();
  Requested().Raise();
}

}  // namespace lookwell
