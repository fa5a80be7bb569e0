#pragma once
// Interface files by name. An interface file is the same view tree built in code: its name maps
// to a factory that makes its top-level objects in order. Loading one calls awakeFromNib() on
// every view of each top-level tree (subviews first). A class that cannot come from an interface
// file is simply not registered. Registrations made at static initialisation (RegisterNib)
// survive process resets; those made at run time (tests) do not. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Object.h"

namespace ui {

class Nib final : public os::Object {
 public:
  using Objects = std::vector<std::shared_ptr<os::Object>>;
  using Factory = std::function<Objects()>;

  static void registerNib(const std::string& name, Factory factory);
  // A file whose only top-level object is a T made with its default constructor.
  template <typename T>
  static void registerView(const std::string& name) {
    registerNib(name, [] { return Objects{std::make_shared<T>()}; });
  }
  static bool exists(const std::string& name);
  // The named file, or nullptr when there is none.
  static std::shared_ptr<Nib> nibWithName(const std::string& name);
  // The top-level objects of the named file; empty (and logged) when there is none.
  static Objects loadNibNamed(const std::string& name);
  // The first of the objects that is a T.
  template <typename T>
  static std::shared_ptr<T> firstOf(const Objects& objects) {
    for (auto& o : objects)
      if (auto t = std::dynamic_pointer_cast<T>(o)) return t;
    return nullptr;
  }
  // The first top-level object of the named file that is a T.
  template <typename T>
  static std::shared_ptr<T> loadFirst(const std::string& name) {
    return firstOf<T>(loadNibNamed(name));
  }

  explicit Nib(std::string name, Factory factory)
      : name_(std::move(name)), factory_(std::move(factory)) {}
  const std::string& name() const { return name_; }
  // Makes a fresh set of the file's top-level objects.
  Objects instantiate() const;

 private:
  std::string name_;
  Factory factory_;
};

// Registers T as the only top-level object of the file `name` at static initialisation:
//   static ui::RegisterNib<PLBatchListTableViewCell> nib("PLBatchListTableViewCell");
template <typename T>
struct RegisterNib {
  explicit RegisterNib(const std::string& name);
};

void registerPermanentNib(const std::string& name, Nib::Factory factory);

template <typename T>
RegisterNib<T>::RegisterNib(const std::string& name) {
  registerPermanentNib(name, [] { return Nib::Objects{std::make_shared<T>()}; });
}

}  // namespace ui
