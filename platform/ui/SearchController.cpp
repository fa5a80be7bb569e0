/*
 * Moves a search bar out of its place into an overlay on a surrounding controller's view, and puts
 * it back when the search ends. setActive is the one way into both halves, presentSearch and
 * dismissSearch, whether the call comes from the bar, a tap on the backdrop or other code. While
 * active_ is true, the barHome fields hold the way back and update passes text changes to the
 * updater. The bar points back at its controller without owning it.
 */
#include "platform/ui/SearchController.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Window.h"

namespace ui {

// Takes no touch itself: what its subviews do not cover stays usable underneath.
class SearchController::OverlayView final : public View {
 public:
  View* hitTest(Point p, const Event* event) override {
    View* hit = View::hitTest(p, event);
    return hit == this ? nullptr : hit;
  }
};

namespace {

// Ends the search when tapped.
class DimmingView final : public View {
 public:
  explicit DimmingView(std::function<void()> tapped) : tapped_(std::move(tapped)) {
    setBackgroundColor(Color::rgba255(0, 0, 0, 0.4));
  }
  void touchesEnded(const Touches&, const Event&) override {
    if (tapped_) tapped_();
  }

 private:
  std::function<void()> tapped_;
};

}  // namespace

SearchController::SearchController(std::shared_ptr<ViewController> searchResultsController)
    : resultsController_(std::move(searchResultsController)) {}

SearchController::~SearchController() {
  // Others may hold the bar for longer than this controller lives, so its raw back pointer is
  // cleared here.
  if (bar_) bar_->controller_ = nullptr;
}

const std::shared_ptr<SearchBar>& SearchController::searchBar() {
  if (!bar_) {
    bar_ = std::make_shared<SearchBar>();
    bar_->controller_ = this;
  }
  return bar_;
}

void SearchController::loadView() {
  auto overlay = std::make_shared<OverlayView>();
  overlay->setBackgroundColor(Color::clear());
  setView(overlay);
  container_ = std::make_shared<View>();
  container_->setBackgroundColor(Color::clear());
}

ViewController* SearchController::contextController() const {
  // Walks up from the bar's parent, so the nearest controller that defines the presentation
  // context wins. The fallback is the root of the bar's window, or of the key window for a bar
  // that is in none; the result can be null.
  for (View* v = bar_ ? bar_->superview() : nullptr; v; v = v->superview()) {
    if (ViewController* owner = v->viewController(); owner && owner->definesPresentationContext())
      return owner;
  }
  Window* window = bar_ ? bar_->window() : nullptr;
  if (!window) window = Application::shared().keyWindow();
  return window ? window->rootViewController().get() : nullptr;
}

void SearchController::setActive(bool active) {
  OS_ASSERT_MAIN_THREAD();
  // A delegate that changes the state from inside a change waits for it to finish.
  if (active == active_ || changing_) return;
  // The delegate calls below may release the last outside owner; this copy keeps the controller
  // alive until changing_ is reset.
  auto keep = self<SearchController>();
  changing_ = true;
  if (active)
    presentSearch();
  else
    dismissSearch();
  changing_ = false;
}

void SearchController::presentSearch() {
  auto delegate = delegate_.lock();
  // The delegate is told before the bar's window is checked, so it may still put the bar on screen
  // in this call.
  if (delegate) delegate->presentSearchController(*this);
  ViewController* context = contextController();
  if (!context || !searchBar()->window()) return;  // nothing to search over
  // Set before any view moves, so searchBarContainer() and update() already work in the delegate
  // calls further down.
  active_ = true;
  auto contextView = context->view();
  // The first view() runs loadView, which also makes container_, so it has to come before the
  // container is used.
  auto overlay = view();
  overlay->setFrame(contextView->bounds());
  overlay->setAutoresizingMask(FlexibleWidth | FlexibleHeight);

  // The bar keeps its place on screen, in a container as wide as the context.
  Rect barRect = bar_->convertRectTo(bar_->bounds(), contextView.get());
  View* home = bar_->superview();
  // Parent, frame and index are noted while the bar is still in its old place; once it has moved
  // they can't be read from it.
  barHome_ = home ? home->weakSelf<View>() : std::weak_ptr<View>();
  barHomeFrame_ = bar_->frame();
  if (home) {
    const auto& siblings = home->subviews();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& v) { return v.get() == bar_.get(); });
    barHomeIndex_ = static_cast<size_t>(it - siblings.begin());
  }
  container_->setFrame(
      Rect(barRect.minX(), barRect.minY(), overlay->bounds().width(), barRect.height()));
  bar_->removeFromSuperview();
  bar_->setFrame(container_->bounds());
  bar_->setAutoresizingMask(FlexibleWidth);
  container_->addSubview(bar_);
  bar_->setShowsCancelButton(true);

  // A bar at y 44 and 56 high makes this 100; in an overlay 568 high, 468 remain for the backdrop
  // and the results.
  const double below = container_->frame().maxY();
  const Rect rest(0, below, overlay->bounds().width(),
                  std::max(0.0, overlay->bounds().height() - below));
  if (dims_) {
    // This controller owns the backdrop, so a shared pointer in its callback would form a cycle.
    std::weak_ptr<SearchController> weak = weakSelf<SearchController>();
    dimmingView_ = std::make_shared<DimmingView>([weak] {
      if (auto self = weak.lock()) self->setActive(false);
    });
    dimmingView_->setFrame(rest);
    overlay->addSubview(dimmingView_);
  }
  if (resultsController_) {
    addChildViewController(resultsController_);
    auto results = resultsController_->view();
    results->setFrame(rest);
    results->setHidden(true);
    overlay->addSubview(results);
    resultsController_->didMoveToParentViewController(this);
  }
  // Added last, so the bar lies above the backdrop and the results view.
  overlay->addSubview(container_);
  contextView->addSubview(overlay);
  // The bar is in its container by now, so the delegate may move the container.
  if (delegate) delegate->willPresentSearchController(*this);
  if (delegate) delegate->didPresentSearchController(*this);
  update();
}

void SearchController::dismissSearch() {
  auto delegate = delegate_.lock();
  if (delegate) delegate->willDismissSearchController(*this);
  // Cleared before the field gives up the focus, so editing callbacks set off by that already see
  // an ended search.
  active_ = false;
  bar_->searchField().resignFirstResponder();
  bar_->setText("");
  bar_->setShowsCancelButton(false);
  bar_->removeFromSuperview();
  bar_->setAutoresizingMask(0);
  bar_->setFrame(barHomeFrame_);
  // The parent may be gone, or may have lost children: an old index of 2 in a parent with one
  // child left is capped to 1.
  if (auto home = barHome_.lock()) {
    // A table that took its header away meanwhile does not get the bar back.
    auto* table = dynamic_cast<TableView*>(home.get());
    if (!table || table->tableHeaderView() == bar_.get())
      home->insertSubview(bar_, std::min(barHomeIndex_, home->subviews().size()));
  }
  barHome_.reset();
  if (dimmingView_) {
    dimmingView_->removeFromSuperview();
    dimmingView_.reset();
  }
  // Skipped when the results controller has been given another parent meanwhile, so it is not
  // pulled out of there.
  if (resultsController_ && resultsController_->parentViewController() == this) {
    resultsController_->willMoveToParentViewController(nullptr);
    resultsController_->view()->removeFromSuperview();
    resultsController_->removeFromParentViewController();
  }
  if (auto* overlay = viewIfLoaded()) overlay->removeFromSuperview();
  if (delegate) delegate->didDismissSearchController(*this);
}

void SearchController::update() {
  if (!active_) return;
  if (auto updater = updater_.lock()) updater->updateSearchResultsForSearchController(*this);
}

}  // namespace ui
