#include "app/host/DemoBatchScope.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "foundation/session/PLSingleton.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/db/rx/PLRXBatchControl.h"

namespace DemoBatchScope {

namespace {

// What the session had open before the entry, and the entry whose screens see the demo batch.
struct Held {
  std::weak_ptr<ui::ViewController> entry;
  std::function<bool()> install;
  std::shared_ptr<PLUIBaseInfoModel> batch;
  std::shared_ptr<PLBatchControl> control;
  std::shared_ptr<PLRXBaseInfoModel> rxBatch;
  std::shared_ptr<PLRXBatchControl> rxControl;
  bool demoShown = false;  // whether the session now holds the demo batch
};

// Dropped, not put back, by a process reset: the session it would put back is gone too.
std::unique_ptr<Held>& held() {
  static std::unique_ptr<Held> h;
  static const bool dropsOnReset = [] {
    os::onEveryProcessReset([] { h.reset(); });
    return true;
  }();
  (void)dropsOnReset;
  return h;
}

// Keeps what the session has open, then makes the demo batch current.
void showDemo(Held& h) {
  auto& session = PLSingleton::shareInstance();
  h.batch = session.currentUIInfoModel();
  h.control = session.batchControl();
  h.rxBatch = session.currentRXInfoModel();
  h.rxControl = session.RXBatchControl();
  h.demoShown = true;
  if (!h.install()) h.demoShown = false;
}

void putBack(Held& h) {
  if (!h.demoShown) return;
  auto& session = PLSingleton::shareInstance();
  session.setCurrentUIInfoModel(h.batch);
  session.setBatchControl(h.control);
  session.setCurrentRXInfoModel(h.rxBatch);
  session.setRXBatchControl(h.rxControl);
  h.demoShown = false;
}

// Whether the screen is the entry or above it on the entry's stack; nullopt for a controller on
// no stack (an alert, a pop-up), which says nothing about where the person is.
std::optional<bool> inScope(ui::ViewController& c, const ui::ViewController* entry) {
  if (&c == entry) return true;
  auto* nav = c.navigationController();
  if (!nav) return std::nullopt;
  const auto& stack = nav->viewControllers();
  auto at = std::find_if(stack.begin(), stack.end(), [&](const auto& s) { return s.get() == &c; });
  if (at == stack.end()) return std::nullopt;
  return std::any_of(stack.begin(), at, [&](const auto& s) { return s.get() == entry; });
}

// A screen of the entry's stack at or above it shows the demo batch; any other stack's screen the
// session's own (the entry may be shown again from another tab, which opened a batch meanwhile).
void screenWillAppear(ui::ViewController& c) {
  auto& h = held();
  if (!h) return;
  auto entry = h->entry.lock();
  if (!entry) {
    putBack(*h);
    h.reset();
    return;
  }
  const auto scoped = inScope(c, entry.get());
  if (!scoped) return;
  if (*scoped && !h->demoShown)
    showDemo(*h);
  else if (!*scoped)
    putBack(*h);
}

// The appearance hook, chained in front of the application's own, which it still runs.
struct Chained {
  std::function<void(ui::ViewController&)> before;
  void operator()(ui::ViewController& c) const {
    screenWillAppear(c);
    if (before) before(c);
  }
};

void watchAppearances() {
  auto hooks = ui::ViewController::screenHooks();
  if (hooks.willAppear.target<Chained>()) return;
  hooks.willAppear = Chained{hooks.willAppear};
  ui::ViewController::setScreenHooks(std::move(hooks));
}

}  // namespace

bool enter(ui::ViewController& screen, std::function<bool()> install) {
  OS_ASSERT_MAIN_THREAD();
  leave();
  auto h = std::make_unique<Held>();
  h->entry = screen.weakSelf<ui::ViewController>();
  h->install = std::move(install);
  showDemo(*h);
  const bool opened = h->demoShown;
  held() = std::move(h);
  watchAppearances();
  return opened;
}

void leave() {
  OS_ASSERT_MAIN_THREAD();
  auto& h = held();
  if (!h) return;
  putBack(*h);
  h.reset();
}

}  // namespace DemoBatchScope
