#pragma once
// Creates objects by class name, as the application does for its sub-delegates, modules and
// interface-file screens. A class that is not registered does not exist.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "platform/os/Object.h"

namespace os {

class ClassRegistry final {
 public:
  using Factory = std::function<std::shared_ptr<Object>()>;
  static ClassRegistry& shared();

  void registerClass(const std::string& name, Factory factory);
  bool exists(const std::string& name) const;
  std::shared_ptr<Object> create(const std::string& name) const;  // nullptr when unknown
  // Whether the object is an instance of exactly the class of that name, not of a subclass.
  // The registry learns a name's class from what its factory makes, so only objects of names
  // created at least once can answer YES.
  bool isMemberOfClass(const Object& object, const std::string& name) const;
  template <typename T>
  std::shared_ptr<T> create(const std::string& name) const {
    return std::dynamic_pointer_cast<T>(create(name));
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, Factory> factories_;
  mutable std::map<std::string, std::type_index> types_;
};

// Registers T under `name` at static-initialisation time:
//   static os::RegisterClass<PLAppDelegate> reg("PLAppDelegate");
// Registrations made this way survive resetProcess().
template <typename T>
struct RegisterClass {
  explicit RegisterClass(const std::string& name);
};

void registerPermanentClass(const std::string& name, ClassRegistry::Factory factory);

template <typename T>
RegisterClass<T>::RegisterClass(const std::string& name) {
  registerPermanentClass(name, [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); });
}

}  // namespace os
