#pragma once

#include <memory>
#include <typeinfo>

namespace lookwell {

class IInitializable {
 public:
  virtual ~IInitializable() = default;
  // Once, after every installer has run.
  virtual void Initialization() = 0;
};

class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

class ITickable {
 public:
  virtual ~ITickable() = default;
  // Once a frame.
  virtual void Tick() = 0;
};

// A service that a container can hold.
class IContainerMember : public IInitializable, public IDisposable {};

// Holds services, one of each exact class, and drives their life.
class IContainer : public IInitializable, public IDisposable, public ITickable {
 public:
  // Logs an error and answers none unless a service of exactly that class is held.
  template <class T>
  T* GetInstance() const {
    return dynamic_cast<T*>(FindInstance(typeid(T)));
  }
  // Replaces a service of the same class, in its place.
  virtual void AddInstance(std::shared_ptr<IContainerMember> instance) = 0;
  virtual void RemoveInstance(const IContainerMember& instance) = 0;

 protected:
  virtual IContainerMember* FindInstance(const std::type_info& type) const = 0;
};

}  // namespace lookwell
