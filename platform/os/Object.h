#pragma once
// The platform's root object: what the class registry creates and what identity-holding objects
// derive from. Objects with identity live in std::shared_ptr and are not copyable.
#include <memory>

namespace os {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // shared_from_this of the most derived type; the object must already be owned by a shared_ptr.
  template <typename T>
  std::shared_ptr<T> self() {
    return std::static_pointer_cast<T>(shared_from_this());
  }
  template <typename T>
  std::weak_ptr<T> weakSelf() {
    return std::static_pointer_cast<T>(shared_from_this());
  }
};

}  // namespace os
