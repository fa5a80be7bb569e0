#pragma once
// A screen to put widgets on, over the application's own resources (images and texts), which the
// build copies beside the test programs.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Bundle.h"
#include "platform/ui/PopupPresenter.h"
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
  // Whether a visible label or button shows the text.
  bool shows(const std::string& text) {
    auto texts = h.visibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
};

// Shows a box as its owners do: centred over the mask, mask taps ignored.
struct PopScene : WidgetScene {
  std::shared_ptr<ui::PopupPresenter> present(std::shared_ptr<ui::View> box) {
    auto presenter = ui::PopupPresenter::make(std::move(box));
    presenter->dismissOnMaskTouched = false;
    presenter->show(nullptr, 0);
    h.pump();
    return presenter;
  }
  // Closes it at once, as the owners' blocks do.
  void close(ui::PopupPresenter& presenter) {
    presenter.dismiss(0);
    h.pump();
  }
  std::vector<std::string> chosen;
};

inline ui::Rect inBox(const ui::View& view, const ui::View& box) {
  return view.convertRectTo(view.bounds(), &box);
}
