/*
 * Finds interface files by name in two tables of factories and builds their objects. Loading goes
 * from the name through find() to a Nib with its own copy of the factory, whose instantiate() runs
 * it and wakes the views.
 */
#include "platform/ui/Nib.h"

#include <map>
#include <mutex>

#include "platform/os/Log.h"
#include "platform/os/Process.h"
#include "platform/ui/View.h"

namespace ui {

namespace {

using Table = std::map<std::string, Nib::Factory>;

// Registered at static initialisation: kept for the life of the program.
Table& permanent() {
  // Made on first call, so a registration during another source file's static initialisation finds
  // the table ready whatever the order.
  static Table t;
  return t;
}

// Registered at run time: dropped with the process state.
struct RuntimeNibs {
  Table table;
};

const Nib::Factory* find(const std::string& name) {
  auto& runtime = os::Singleton<RuntimeNibs>::get().table;
  // Run-time entries are looked up first, so one hides a permanent entry of the same name.
  if (auto it = runtime.find(name); it != runtime.end()) return &it->second;
  if (auto it = permanent().find(name); it != permanent().end()) return &it->second;
  return nullptr;
}

void awake(View& v) {
  // Works on a copy of the list, so an awakeFromNib() that adds or removes siblings does not upset
  // the loop.
  auto subs = v.subviews();
  for (auto& s : subs) awake(*s);
  v.awakeFromNib();
}

}  // namespace

void registerPermanentNib(const std::string& name, Nib::Factory factory) {
  permanent()[name] = std::move(factory);
}

void Nib::registerNib(const std::string& name, Factory factory) {
  os::Singleton<RuntimeNibs>::get().table[name] = std::move(factory);
}

bool Nib::exists(const std::string& name) {
  return find(name) != nullptr;
}

std::shared_ptr<Nib> Nib::nibWithName(const std::string& name) {
  const Factory* f = find(name);
  if (!f) return nullptr;
  return std::make_shared<Nib>(name, *f);
}

Nib::Objects Nib::loadNibNamed(const std::string& name) {
  auto nib = nibWithName(name);
  if (!nib) {
    os::logError("Could not load the interface file named \"%@\"", name);
    return {};
  }
  return nib->instantiate();
}

Nib::Objects Nib::instantiate() const {
  Objects objects = factory_ ? factory_() : Objects{};
  for (auto& o : objects)
    if (auto* v = dynamic_cast<View*>(o.get())) awake(*v);
  return objects;
}

}  // namespace ui
