/*
 * Keeps values attached to views in one process-wide table, looked up by the view's address and
 * then by key. One mutex guards the table, and displaced values are carried out of the locked
 * section before they are released. Since the address is the identity, a view's entries must go
 * when it is destroyed, or a later view at the same address would find them.
 */
#include "platform/ui/ViewValues.h"

#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace ui {

namespace {

struct Store {
  std::mutex mutex;
  std::unordered_map<const View*, std::map<std::string, std::shared_ptr<void>>> values;
};

Store& store() {
  static Store* s = new Store();  // outlives every view destroyed at exit
  return *s;
}

}  // namespace

void setAttachedValue(const View& view, const std::string& key, std::shared_ptr<void> value) {
  std::shared_ptr<void> old;  // released outside the lock: its destructor may destroy views
  {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    auto& slots = s.values[&view];
    auto it = slots.find(key);
    if (it != slots.end()) old = std::move(it->second);
    if (value)
      slots[key] = std::move(value);
    else if (it != slots.end())
      slots.erase(it);
    // operator[] above makes an entry even when nullptr is set on a view without values, so an
    // empty map is removed again.
    if (slots.empty()) s.values.erase(&view);
  }
}

std::shared_ptr<void> attachedValue(const View& view, const std::string& key) {
  Store& s = store();
  std::lock_guard lock(s.mutex);
  auto v = s.values.find(&view);
  if (v == s.values.end()) return nullptr;
  auto it = v->second.find(key);
  // The shared_ptr is copied while the lock is held, so the caller's value survives a replacement
  // on another thread.
  return it == v->second.end() ? nullptr : it->second;
}

void dropAttachedValues(const View& view) {
  // Declared before the lock and so destroyed after it is released: a value's destructor may call
  // back into this table, and the mutex is not recursive.
  std::map<std::string, std::shared_ptr<void>> dropped;
  {
    Store& s = store();
    std::lock_guard lock(s.mutex);
    auto v = s.values.find(&view);
    if (v == s.values.end()) return;
    dropped = std::move(v->second);
    s.values.erase(v);
  }
}

}  // namespace ui
