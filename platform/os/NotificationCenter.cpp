/*
 * Keeps a mutex-guarded list of registrations and calls the matching blocks synchronously on the
 * posting thread. post() first collects its matches under the lock, then runs each one with the
 * lock released, so a block may add, remove or post without deadlocking. Observers added during a
 * post are not in that collected list and hear only later posts.
 */
#include "platform/os/NotificationCenter.h"

#include <algorithm>

#include "platform/os/Process.h"

namespace os {

NotificationCenter& NotificationCenter::defaultCenter() { return Singleton<NotificationCenter>::get(); }

void NotificationCenter::addObserver(const void* observer, const std::string& name, Block block,
                                     const void* sender) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Ids only rise, so post() can tell this registration from a later one by the same observer. The
  // block is shared, so the copy post() holds keeps it alive even if it removes itself while
  // running.
  registrations_.push_back(
      {++nextId_, observer, name, sender, std::make_shared<Block>(std::move(block))});
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
  std::vector<Registration> removed;  // blocks are released outside the lock
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = std::remove_if(registrations_.begin(), registrations_.end(), [&](const Registration& r) {
    return r.observer == observer && (name.empty() || r.name == name);
  });
  removed.assign(std::make_move_iterator(it), std::make_move_iterator(registrations_.end()));
  registrations_.erase(it, registrations_.end());
}

void NotificationCenter::post(const std::string& name, const Value& object, const Value& userInfo,
                              const void* sender) {
  std::vector<std::pair<std::uint64_t, std::shared_ptr<Block>>> targets;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& r : registrations_) {
      if ((r.name.empty() || r.name == name) && (!r.sender || r.sender == sender))
        targets.emplace_back(r.id, r.block);
    }
  }
  Notification note{name, object, userInfo, sender};
  for (auto& [id, block] : targets) {
    // An observer removed by an earlier observer's block is not called.
    bool still = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      for (auto& r : registrations_)
        if (r.id == id) {
          still = true;
          break;
        }
    }
    if (still) (*block)(note);
  }
}

size_t NotificationCenter::observerCount(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Compares names exactly: observers registered for every name (an empty one) are not counted
  // here.
  return static_cast<size_t>(std::count_if(registrations_.begin(), registrations_.end(),
                                           [&](const Registration& r) { return r.name == name; }));
}

}  // namespace os
