#pragma once
// Views put aside for reuse, by reuse identifier, and the factories that make new ones (what
// table and collection views share). dequeue() hands out a view put aside (after its
// prepareForReuse()), else a new one from the identifier's factory, else nullptr. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {

template <typename T>
class ReuseQueue final {
 public:
  using Factory = std::function<std::shared_ptr<T>()>;

  // A null factory forgets the identifier.
  void registerFactory(const std::string& identifier, Factory factory) {
    if (factory)
      factories_[identifier] = std::move(factory);
    else
      factories_.erase(identifier);
  }
  bool isRegistered(const std::string& identifier) const {
    return factories_.count(identifier) > 0;
  }

  std::shared_ptr<T> dequeue(const std::string& identifier) {
    auto& pool = pool_[identifier];
    if (!pool.empty()) {
      auto view = pool.back();
      pool.pop_back();
      view->prepareForReuse();
      return view;
    }
    auto it = factories_.find(identifier);
    if (it == factories_.end()) return nullptr;
    auto view = it->second();
    if (view) view->setReuseIdentifier(identifier);
    return view;
  }

  // Puts a view aside under its own identifier (views without one are not reused).
  void enqueue(const std::shared_ptr<T>& view) {
    if (view && !view->reuseIdentifier().empty()) pool_[view->reuseIdentifier()].push_back(view);
  }

 private:
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::vector<std::shared_ptr<T>>> pool_;
};

}  // namespace ui
