/*
 * Keeps the scene and segue tables behind the storyboards and carries out the transitions.
 * Registrations go into one of two registries, a permanent one and one held in the process state;
 * lookups try the process one first, so a run-time entry shadows a permanent one under the same
 * key. Instantiating a scene records which scene the controller came from. makeSegue reads that
 * record to find the segue and build its destination, and perform then puts the destination on
 * screen.
 */
#include "platform/ui/Storyboard.h"

#include <map>
#include <tuple>

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

namespace ui {

namespace {

struct Scene {
  Storyboard::Factory factory;
  bool initial = false;
};
struct Segue {
  std::string destination;
  SegueKind kind;
};
using SegueKey =
    std::tuple<std::string, std::string, std::string>;  // storyboard, source, identifier

struct Registry {
  std::map<std::pair<std::string, std::string>, Scene> scenes;
  std::map<SegueKey, Segue> segues;
};

// A function-local static is built on first use, so registrations made by static initialisers in
// other source files work in whatever order those run.
Registry& permanent() {
  static Registry r;
  return r;
}

// Run-time registrations and the scene each live controller came from.
struct ProcessState {
  Registry registry;
  struct Origin {
    std::weak_ptr<os::Object> controller;
    std::string storyboard;
    std::string identifier;
  };
  // Keyed by address with a weak reference beside it: the map keeps no controller alive, and
  // originOf accepts an entry only while its reference still leads to the same object.
  std::map<const ViewController*, Origin> origins;
};

ProcessState& process() {
  return os::Singleton<ProcessState>::get();
}

// The result points into the registry's map, where adding other scenes does not move it.
const Scene* findScene(const std::string& storyboard, const std::string& identifier) {
  for (Registry* r : {&process().registry, &permanent()})
    if (auto it = r->scenes.find({storyboard, identifier}); it != r->scenes.end())
      return &it->second;
  return nullptr;
}

const Segue* findSegue(const SegueKey& key) {
  for (Registry* r : {&process().registry, &permanent()})
    if (auto it = r->segues.find(key); it != r->segues.end()) return &it->second;
  return nullptr;
}

const ProcessState::Origin* originOf(const ViewController& vc) {
  auto& origins = process().origins;
  auto it = origins.find(&vc);
  if (it == origins.end()) return nullptr;
  // The address may have been reused by a later controller.
  if (it->second.controller.lock().get() != &vc) return nullptr;
  return &it->second;
}

}  // namespace

void registerPermanentScene(const std::string& storyboard, const std::string& identifier,
                            Storyboard::Factory factory, bool initial) {
  permanent().scenes[{storyboard, identifier}] = {std::move(factory), initial};
}

RegisterSegue::RegisterSegue(const std::string& storyboard, const std::string& sourceIdentifier,
                             const std::string& segueIdentifier,
                             const std::string& destinationIdentifier, SegueKind kind) {
  permanent().segues[{storyboard, sourceIdentifier, segueIdentifier}] = {destinationIdentifier,
                                                                         kind};
}

// Registering the same storyboard and identifier again replaces the earlier run-time entry; a
// permanent one is only hidden, not changed.
void Storyboard::registerScene(const std::string& storyboard, const std::string& identifier,
                               Factory factory, bool initial) {
  process().registry.scenes[{storyboard, identifier}] = {std::move(factory), initial};
}

void Storyboard::registerSegue(const std::string& storyboard, const std::string& sourceIdentifier,
                               const std::string& segueIdentifier,
                               const std::string& destinationIdentifier, SegueKind kind) {
  process().registry.segues[{storyboard, sourceIdentifier, segueIdentifier}] = {
      destinationIdentifier, kind};
}

// A Storyboard carries just its name, so each successful call makes a new object; one scene in
// either registry is enough for the name to exist.
std::shared_ptr<Storyboard> Storyboard::storyboardWithName(const std::string& name) {
  for (Registry* r : {&process().registry, &permanent()})
    for (auto& [key, scene] : r->scenes)
      if (key.first == name) return std::make_shared<Storyboard>(name);
  return nullptr;
}

// Gives nullptr for an unknown scene, an empty factory or a factory that made nothing. The public
// method by identifier turns that into an exception; the one for the initial scene passes it on.
std::shared_ptr<ViewController> Storyboard::instantiate(const std::string& identifier) const {
  const Scene* scene = findScene(name_, identifier);
  if (!scene || !scene->factory) return nullptr;
  auto vc = scene->factory();
  if (!vc) return nullptr;
  // Entries whose controller is gone are dropped here, before the new one is recorded; otherwise
  // the map would grow with each controller made.
  auto& origins = process().origins;
  for (auto it = origins.begin(); it != origins.end();)
    it = it->second.controller.expired() ? origins.erase(it) : std::next(it);
  origins[vc.get()] = {vc, name_, identifier};
  return vc;
}

// The first scene flagged initial wins, run-time scenes before permanent ones and in identifier
// order within a registry.
std::shared_ptr<ViewController> Storyboard::instantiateInitialViewController() const {
  for (Registry* r : {&process().registry, &permanent()})
    for (auto& [key, scene] : r->scenes)
      if (key.first == name_ && scene.initial) return instantiate(key.second);
  return nullptr;
}

std::shared_ptr<ViewController> Storyboard::instantiateViewControllerWithIdentifier(
    const std::string& identifier) const {
  auto vc = instantiate(identifier);
  if (!vc)
    throw InconsistencyError("Storyboard (" + name_ +
                             ") doesn't contain a view controller with identifier '" + identifier +
                             "'");
  return vc;
}

std::shared_ptr<Storyboard> Storyboard::storyboardOf(const ViewController& controller) {
  const auto* origin = originOf(controller);
  return origin ? std::make_shared<Storyboard>(origin->storyboard) : nullptr;
}

std::shared_ptr<StoryboardSegue> Storyboard::makeSegue(ViewController& source,
                                                       const std::string& identifier) {
  const auto* origin = originOf(source);
  // A source made in code has no origin and ends in the same error as an unknown identifier. Once
  // segue is known to be set, origin is set too.
  const Segue* segue =
      origin ? findSegue({origin->storyboard, origin->identifier, identifier}) : nullptr;
  if (!segue)
    throw InconsistencyError("Receiver has no segue with identifier '" + identifier + "'");
  auto destination =
      Storyboard(origin->storyboard).instantiateViewControllerWithIdentifier(segue->destination);
  return std::make_shared<StoryboardSegue>(identifier, &source, std::move(destination),
                                           segue->kind);
}

// source_ is a plain pointer, so the source must still be alive here; performSegueWithIdentifier
// meets this by performing the segue at once.
void StoryboardSegue::perform() {
  if (!source_ || !destination_) return;
  switch (kind_) {
    case SegueKind::Show:
      if (NavigationController* nav = source_->navigationController()) {
        nav->pushViewController(destination_, true);
        return;
      }
      [[fallthrough]];
    case SegueKind::Present:
      source_->present(destination_, true);
      return;
    case SegueKind::Embed:
      source_->addChildViewController(destination_);
      destination_->didMoveToParentViewController(source_);
      return;
  }
}

// ---- ViewController's segue entry points ----

void ViewController::performSegueWithIdentifier(const std::string& identifier, os::Object* sender) {
  OS_ASSERT_MAIN_THREAD();
  // An unknown segue throws here, before prepareForSegue is called; otherwise the destination
  // already exists when the source gets to configure it.
  auto segue = Storyboard::makeSegue(*this, identifier);
  prepareForSegue(*segue, sender);
  segue->perform();
}

}  // namespace ui
