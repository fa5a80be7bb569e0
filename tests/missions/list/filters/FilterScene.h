#pragma once
// A mission list screen stand-in that owns the filters in these tests: it answers which page is
// shown, and presents the choosers the filters open; and what the filter bars show.
#include <cmath>
#include <memory>

#include "missions/list/filters/MissionListScreen.h"
#include "platform/ui/ViewController.h"
#include "tests/ui/widgets/WidgetScene.h"

class FakeListScreen : public ui::ViewController, public MissionListScreen {
 public:
  bool isTodo() const override { return todo; }
  bool todo = true;
};

struct FilterScene : WidgetScene {
  explicit FilterScene(bool todo) {
    list->todo = todo;
    screen = list;
    h.setRoot(list);
  }
  std::shared_ptr<FakeListScreen> list = std::make_shared<FakeListScreen>();
};

// A bar's triangle rests pointing down: no turn, or whole turns.
inline bool pointsDown(const ui::View& triangle) {
  const auto t = triangle.transform();
  return std::abs(t.b) < 1e-9 && std::abs(t.c) < 1e-9 && t.a > 0 && t.d > 0;
}
