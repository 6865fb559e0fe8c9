#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

#include "analytics/rest/base_request.h"
#include "foundation/container/container.h"

namespace lookwell {

// Builds requests by their class, and is the one that knows the bearer token.
class RequestFactory final : public IContainerMember {
 public:
  using FactoryMethod = std::function<std::unique_ptr<BaseRequest>(const std::string& token)>;

  explicit RequestFactory(std::string token) : token(std::move(token)) {}

  void Initialization() override {}
  void Dispose() override {}

  template <class T>
  void RegistrationFactoryMethod(FactoryMethod method) {
    factoryMethods[typeid(T)] = std::move(method);
  }

  // None for a class that is not registered.
  template <class T>
  std::unique_ptr<BaseRequest> Create(std::span<const std::any> arguments) const {
    const auto method = factoryMethods.find(typeid(T));
    if (method == factoryMethods.end()) return nullptr;
    std::unique_ptr<BaseRequest> request = method->second(token);
    request->SetParams(arguments);
    return request;
  }

 private:
  std::string token;
  std::map<std::type_index, FactoryMethod> factoryMethods;
};

}  // namespace lookwell
