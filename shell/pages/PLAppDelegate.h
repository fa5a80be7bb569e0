#pragma once
// The page-script half of the application (made by the launcher as "PLAppDelegate"). At launch it
// sets up the page-runtime upgrade service, reads the module registry ("InternalModules.json",
// then "ExternalModules.json", both among the application's resources), makes one object per
// registry entry whose class exists, configures and sets up the script runtime, registers the
// registry's modules and components under their "alia" and the shell's own modules and handlers,
// forwards the launch to the module objects and builds its window on a page container for the
// root page ("Documents/dist/index.js", else the bundled "dist/index.js"; the remote debugging page
// of "Config" in a development build set to it). Every later life-cycle call goes to the module
// objects that implement it (objects that are also application delegates with the call's slot
// set), in class-name order. Lives for the process; main thread.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "shell/pages/PLModule.h"

class PLAppDelegate final : public PLObject, public ui::ApplicationDelegate {
 public:
  using ModuleList = std::vector<std::shared_ptr<PLModule>>;
  // Called with each responding module object; setting `stop` ends the walk.
  using ModuleBlock = std::function<void(ui::ApplicationDelegate& module, bool& stop)>;

  PLAppDelegate();

  std::shared_ptr<ui::Window> window() const override { return window_; }

  // The launch; YES.
  bool didFinishLaunching(ui::Application& application, const ui::LaunchOptions& options);
  // Both registry files' entries, internal first; read on first use and kept.
  const ModuleList& modulesList();
  // One file's entries in file order; nullopt when there is no file or it is not a JSON array.
  static std::optional<ModuleList> modulesWithFilePath(const std::optional<std::string>& path);
  void fetchModulesInfo();
  const std::map<std::string, std::shared_ptr<os::Object>>& classInfo() const { return classInfo_; }
  void initWXEnv();
  void registerModules();
  void registerHandlers();
  void setWindowRootVC();

  // Walks the module objects that implement `slot` (a life-cycle slot of ApplicationDelegate).
  template <typename Slot>
  void enumerateModulesResponseToSelector(Slot ui::ApplicationDelegate::*slot,
                                          const ModuleBlock& block) {
    if (!block) return;
    for (const auto& [name, object] : classInfo_) {
      auto* module = dynamic_cast<ui::ApplicationDelegate*>(object.get());
      if (!module || !(module->*slot)) continue;
      bool stop = false;
      block(*module, stop);
      if (stop) return;
    }
  }

 private:
  void forwardLifeCycle();

  std::optional<ModuleList> modulesList_;
  std::map<std::string, std::shared_ptr<os::Object>> classInfo_;
  std::shared_ptr<ui::Window> window_;
};
