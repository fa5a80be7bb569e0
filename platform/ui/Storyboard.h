#pragma once
// Storyboards by name: each scene identifier maps to a factory of its controller (the same view
// tree built in code), one scene may be the initial one, and segues are registered per source
// scene. A controller made from a storyboard remembers its scene, so performSegueWithIdentifier
// on it finds the segue; the source's prepareForSegue runs before the segue is performed.
// Asking for a scene or segue that is not registered is a programming error (InconsistencyError),
// as on the platform. Registrations made at static initialisation (RegisterScene, RegisterSegue)
// survive process resets; those made at run time do not. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/os/Object.h"
#include "platform/ui/IndexPath.h"

namespace ui {

class ViewController;

// Show pushes onto the source's navigation stack (presents when there is none); Present
// presents modally; Embed adds the destination as a child of the source (the source places its
// view, usually in prepareForSegue).
enum class SegueKind { Show, Present, Embed };

class StoryboardSegue final : public os::Object {
 public:
  StoryboardSegue(std::string identifier, ViewController* source,
                  std::shared_ptr<ViewController> destination, SegueKind kind)
      : identifier_(std::move(identifier)),
        source_(source),
        destination_(std::move(destination)),
        kind_(kind) {}
  const std::string& identifier() const { return identifier_; }
  ViewController* source() const { return source_; }
  const std::shared_ptr<ViewController>& destination() const { return destination_; }
  SegueKind kind() const { return kind_; }
  void perform();

 private:
  std::string identifier_;
  ViewController* source_;
  std::shared_ptr<ViewController> destination_;
  SegueKind kind_;
};

class Storyboard final : public os::Object {
 public:
  using Factory = std::function<std::shared_ptr<ViewController>()>;

  static void registerScene(const std::string& storyboard, const std::string& identifier,
                            Factory factory, bool initial = false);
  static void registerSegue(const std::string& storyboard, const std::string& sourceIdentifier,
                            const std::string& segueIdentifier,
                            const std::string& destinationIdentifier,
                            SegueKind kind = SegueKind::Show);
  // The named storyboard, or nullptr when no scene is registered under that name.
  static std::shared_ptr<Storyboard> storyboardWithName(const std::string& name);

  explicit Storyboard(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  std::shared_ptr<ViewController> instantiateInitialViewController() const;
  std::shared_ptr<ViewController> instantiateViewControllerWithIdentifier(
      const std::string& identifier) const;

  // The storyboard a controller was made from (nullptr when it was made in code).
  static std::shared_ptr<Storyboard> storyboardOf(const ViewController& controller);
  // The segue of the controller's scene with that identifier, its destination made.
  static std::shared_ptr<StoryboardSegue> makeSegue(ViewController& source,
                                                    const std::string& identifier);

 private:
  std::shared_ptr<ViewController> instantiate(const std::string& identifier) const;
  std::string name_;
};

// Static registration beside a screen's class:
//   static ui::RegisterScene<PLMissionDetailViewController> scene("MissionDetail",
//   "PLMissionDetailViewController");
template <typename T>
struct RegisterScene {
  RegisterScene(const std::string& storyboard, const std::string& identifier, bool initial = false);
};
struct RegisterSegue {
  RegisterSegue(const std::string& storyboard, const std::string& sourceIdentifier,
                const std::string& segueIdentifier, const std::string& destinationIdentifier,
                SegueKind kind = SegueKind::Show);
};

void registerPermanentScene(const std::string& storyboard, const std::string& identifier,
                            Storyboard::Factory factory, bool initial);

template <typename T>
RegisterScene<T>::RegisterScene(const std::string& storyboard, const std::string& identifier,
                                bool initial) {
  registerPermanentScene(
      storyboard, identifier, [] { return std::make_shared<T>(); }, initial);
}

}  // namespace ui
