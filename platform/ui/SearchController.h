#pragma once
// A search controller: a search bar that its owner puts on screen (a table's header, say) and a
// results controller shown while the search is active.
//
// The search becomes active when a person starts editing the bar (before the field takes the
// focus) or when setActive(true) is called, and ends with the bar's cancel button or
// setActive(false). Becoming active: the delegate's presentSearchController (a notice); the
// controller's view is laid over the view of the nearest controller around the bar that defines
// the presentation context (else the window's root controller), the bar moves into a container
// at the top of it (where the bar was, as wide as that view) with its cancel button shown, and
// the results controller's view fills the rest, hidden until the updater shows it; then will
// present (the container in place), did present and the updater's first call. Each change of
// the bar's text calls the updater again. Ending: will dismiss; the bar gives up the focus, its
// text is cleared and it goes back where it came from; then did dismiss. Without dimming the area
// not covered by the container and a shown results view lets touches through; with it a
// translucent backdrop covers that area and a tap on it ends the search. Main thread only.
// Create with std::make_shared.
#include <memory>

#include "platform/ui/SearchBar.h"
#include "platform/ui/ViewController.h"

namespace ui {

class SearchController;

class SearchResultsUpdating {
 public:
  virtual ~SearchResultsUpdating() = default;
  virtual void updateSearchResultsForSearchController(SearchController& searchController) = 0;
};

// Every call is optional.
class SearchControllerDelegate {
 public:
  virtual ~SearchControllerDelegate() = default;
  virtual void presentSearchController(SearchController& searchController) {
    (void)searchController;
  }
  virtual void willPresentSearchController(SearchController& searchController) {
    (void)searchController;
  }
  virtual void didPresentSearchController(SearchController& searchController) {
    (void)searchController;
  }
  virtual void willDismissSearchController(SearchController& searchController) {
    (void)searchController;
  }
  virtual void didDismissSearchController(SearchController& searchController) {
    (void)searchController;
  }
};

class SearchController final : public ViewController {
 public:
  explicit SearchController(std::shared_ptr<ViewController> searchResultsController);
  ~SearchController() override;

  const std::shared_ptr<ViewController>& searchResultsController() const {
    return resultsController_;
  }
  // Made with the controller; its owner puts it on screen.
  const std::shared_ptr<SearchBar>& searchBar();
  std::weak_ptr<SearchResultsUpdating> searchResultsUpdater() const { return updater_; }
  void setSearchResultsUpdater(std::weak_ptr<SearchResultsUpdating> updater) {
    updater_ = std::move(updater);
  }
  std::weak_ptr<SearchControllerDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<SearchControllerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  bool dimsBackgroundDuringPresentation() const { return dims_; }
  void setDimsBackgroundDuringPresentation(bool dims) { dims_ = dims; }

  bool isActive() const { return active_; }
  void setActive(bool active);

  // While active: the container the bar sits in (nullptr otherwise).
  View* searchBarContainer() const { return active_ ? container_.get() : nullptr; }

  void loadView() override;

 private:
  friend class SearchBar;
  class OverlayView;

  void presentSearch();
  void dismissSearch();
  void update();
  ViewController* contextController() const;

  std::shared_ptr<ViewController> resultsController_;
  std::shared_ptr<SearchBar> bar_;
  std::weak_ptr<SearchResultsUpdating> updater_;
  std::weak_ptr<SearchControllerDelegate> delegate_;
  bool dims_ = true;
  bool active_ = false;
  bool changing_ = false;
  std::shared_ptr<View> container_;
  std::shared_ptr<View> dimmingView_;
  // Where the bar was before the search, to put it back.
  std::weak_ptr<View> barHome_;
  Rect barHomeFrame_;
  size_t barHomeIndex_ = 0;
};

}  // namespace ui
