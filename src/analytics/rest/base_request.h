#pragma once

#include <any>
#include <span>
#include <string>

#include "engine/async/task.h"

namespace lookwell {

class UserAgentService;

enum class MethodType { GET = 0, HEAD, POST, PUT, DELETE, TRACE, OPTIONS };

// Something that the queue sends until it is complete.
class IRequest {
 public:
  virtual ~IRequest() = default;

  virtual bool IsComplete() const = 0;
  virtual Task<> Send() = 0;
};

// A request to our own web service, with the game's standard headers.
class BaseRequest : public IRequest, public Lifetime {
 public:
  bool IsComplete() const override { return isComplete; }
  virtual void SetParams(std::span<const std::any> arguments) = 0;
  virtual MethodType Method() const = 0;
  virtual std::string Accept() const = 0;
  virtual std::string DestinationPath() const = 0;

  // Answers the service's reply, or the data itself when the request fails.
  Task<std::string> SendPost(std::string data);
  // Never shows the token.
  std::string ToString() const;

  // The body of the last send.
  std::string Raw;

 protected:
  BaseRequest(std::string token, const UserAgentService& userAgentService)
      : userAgentService(userAgentService), token(std::move(token)) {}

  const UserAgentService& userAgentService;
  bool isComplete = false;

 private:
  std::string token;
};

}  // namespace lookwell
