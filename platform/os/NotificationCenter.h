#pragma once
// Notifications: delivered synchronously, on the posting thread, to the observers of their name
// (and of their sender, when the observer named one). An observer's registrations end when it
// removes them; objects that observe hold an ObserverBag member, whose destructor removes them.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/os/Value.h"

namespace os {

struct Notification {
  std::string name;
  Value object;    // the notification's object as a value (often a text or a dictionary)
  Value userInfo;  // null or a dictionary
  const void* sender = nullptr;  // identity of the posting object, for sender filters
};

class NotificationCenter final {
 public:
  using Block = std::function<void(const Notification&)>;

  static NotificationCenter& defaultCenter();

  // Registers `block` for `name` (every name when empty) from `sender` (any when null), owned by
  // `observer` for removal.
  void addObserver(const void* observer, const std::string& name, Block block,
                   const void* sender = nullptr);
  // Removes the observer's registrations for `name`, or all of them when `name` is empty.
  void removeObserver(const void* observer, const std::string& name = "");
  void post(const std::string& name, const Value& object = Value(), const Value& userInfo = Value(),
            const void* sender = nullptr);
  size_t observerCount(const std::string& name) const;

 private:
  struct Registration {
    std::uint64_t id;
    const void* observer;
    std::string name;
    const void* sender;
    std::shared_ptr<Block> block;
  };
  mutable std::mutex mutex_;
  std::vector<Registration> registrations_;
  std::uint64_t nextId_ = 0;
};

// Owns registrations made through it and removes them when destroyed.
class ObserverBag final {
 public:
  ObserverBag() = default;
  ObserverBag(const ObserverBag&) = delete;
  ObserverBag& operator=(const ObserverBag&) = delete;
  ~ObserverBag() { removeAll(); }

  void observe(const std::string& name, NotificationCenter::Block block,
               const void* sender = nullptr) {
    NotificationCenter::defaultCenter().addObserver(this, name, std::move(block), sender);
  }
  void remove(const std::string& name) { NotificationCenter::defaultCenter().removeObserver(this, name); }
  void removeAll() { NotificationCenter::defaultCenter().removeObserver(this); }
};

}  // namespace os
