#pragma once

#include <chrono>
#include <optional>

#include "platform/web/signature_v4.h"
#include "services/object_cache.h"
#include "services/reply.h"

namespace lookwell::services {

// One read-only bucket that answers pre-signed GETs as S3 does. Thread-safe.
class ObjectStore {
 public:
  ObjectStore(ObjectStoreSettings settings, ObjectSource source, std::size_t cacheBytes);

  // The request's query still holds X-Amz-Signature.
  Reply Get(SignedGet request, std::chrono::sys_seconds now);

 private:
  std::optional<Reply> Refusal(SignedGet& request, std::chrono::sys_seconds now) const;

  const ObjectStoreSettings settings;
  ObjectCache objects;
};

}  // namespace lookwell::services
