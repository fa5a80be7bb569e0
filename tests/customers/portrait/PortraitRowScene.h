#pragma once
// A screen that shows one portrait row at the screen's width with the application's pictures,
// for the row tests.
#include <memory>

#include "platform/ui/ViewController.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"

template <typename Row>
struct PortraitRowScene {
  explicit PortraitRowScene(double height) {
    h.setRoot(screen);
    row->setFrame(ui::Rect(0, 100, 375, height));
    screen->view()->addSubview(row);
    h.pump();
  }
  bool shows(const ui::View& view) { return h.isVisible(&view); }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::ViewController> screen = std::make_shared<ui::ViewController>();
  std::shared_ptr<Row> row = std::make_shared<Row>();
};
