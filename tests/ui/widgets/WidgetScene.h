#pragma once
// A screen to put widgets on, over the application's own resources (images and texts), which the
// build copies beside the test programs.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/os/Bundle.h"
#include "platform/ui/ViewController.h"
#include "tests/support/ui/Harness.h"

struct ApplicationResources {
  ApplicationResources() {
    os::Bundle::setResourcesPath(
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-resources").string());
  }
  ~ApplicationResources() { os::Bundle::setResourcesPath(""); }
};

struct WidgetScene {
  WidgetScene() { h.setRoot(screen); }
  ui::View& root() { return *screen->view(); }
  // Puts the view on the screen and lays it out.
  template <typename T>
  std::shared_ptr<T> show(std::shared_ptr<T> view) {
    root().addSubview(view);
    h.pump();
    return view;
  }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
};
