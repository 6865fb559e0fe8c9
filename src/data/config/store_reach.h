#pragma once

#include "platform/web/http_request.h"

namespace lookwell {

// Tells in one warning that the game's object store cannot be reached, naming the host of the
// settings and why. Requests to it fail again and again while it is away, so the warning comes
// again only when the reason changes or the store has answered in between. Any thread may use it.
class StoreReach {
 public:
  // How a request to the store ended.
  static void Note(const HttpResponse& response);
};

}  // namespace lookwell
