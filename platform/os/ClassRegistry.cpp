#include "platform/os/ClassRegistry.h"

#include <vector>

#include "platform/os/Process.h"

namespace os {

namespace {
std::mutex& permanentMutex() {
  static std::mutex m;
  return m;
}
std::vector<std::pair<std::string, ClassRegistry::Factory>>& permanent() {
  static std::vector<std::pair<std::string, ClassRegistry::Factory>> list;
  return list;
}
}  // namespace

void registerPermanentClass(const std::string& name, ClassRegistry::Factory factory) {
  std::lock_guard<std::mutex> lock(permanentMutex());
  permanent().emplace_back(name, std::move(factory));
}

ClassRegistry& ClassRegistry::shared() {
  static std::mutex creating;
  std::lock_guard<std::mutex> lock(creating);
  bool fresh = !Singleton<ClassRegistry>::exists();
  auto& registry = Singleton<ClassRegistry>::get();
  if (fresh) {
    std::lock_guard<std::mutex> l(permanentMutex());
    for (auto& [name, factory] : permanent()) registry.factories_[name] = factory;
  }
  return registry;
}

void ClassRegistry::registerClass(const std::string& name, Factory factory) {
  std::lock_guard<std::mutex> lock(mutex_);
  factories_[name] = std::move(factory);
  types_.erase(name);
}

bool ClassRegistry::exists(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return factories_.count(name) > 0;
}

std::shared_ptr<Object> ClassRegistry::create(const std::string& name) const {
  Factory factory;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    factory = it->second;
  }
  auto object = factory();
  if (object) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto& made = *object;  // the dynamic type, read without an expression inside typeid
    types_.insert_or_assign(name, std::type_index(typeid(made)));
  }
  return object;
}

bool ClassRegistry::isMemberOfClass(const Object& object, const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = types_.find(name);
  return it != types_.end() && it->second == std::type_index(typeid(object));
}

}  // namespace os
