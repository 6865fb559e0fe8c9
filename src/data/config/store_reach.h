#pragma once

#include <string>

#include "platform/web/http_request.h"

namespace lookwell {

// Tells in one warning that the game's object store cannot be reached, naming the host of the
// settings and why, or that it refuses the game as a whole (wrong keys, no such bucket, a clock far
// off), naming the host, the bucket and its answer. Requests to it fail again and again meanwhile,
// so the warning comes again only when the kind of failure or the answer changes, or the store has
// answered otherwise in between. Any thread may use it.
class StoreReach {
 public:
  // How a request to the store ended. True when the store as a whole is at fault, which its own
  // warning tells, so that what the request was for need not say so too.
  static bool Note(const HttpResponse& response);

  // What the store did with a request, to follow "it" in a line of the log: "answers 404
  // NoSuchKey", "answers 200, then its reply breaks off: …", "cannot be reached: …". The code of an
  // S3 error page is given, escaped. Empty when the store was not asked, as when the game ended
  // the request itself.
  static std::string AnswerOf(const HttpResponse& response);
};

}  // namespace lookwell
