#pragma once
// Lists side by side on the pages of a horizontal paging scroll view, one page per list, as wide
// and high as the container. A list is asked of the data source the first time its page comes
// into view (a tab strip's tap or a swipe) and kept until reloadData, which forgets every list
// and makes the current page's again. The current page settles where a tap or a swipe leaves
// the scroll view; a tab strip given the container follows it (TabStrip::setListContainer).
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

namespace ui {

class PagedListContainer;

class PagedListContainerDataSource {
 public:
  virtual ~PagedListContainerDataSource() = default;
  virtual int64_t numberOfListsInListContainerView(PagedListContainer& container) = 0;
  // The view of the list at `index`; asked once until the container reloads.
  virtual std::shared_ptr<View> listContainerViewInitListForIndex(PagedListContainer& container,
                                                                  int64_t index) = 0;
};

class PagedListContainer : public View {
 public:
  explicit PagedListContainer(std::weak_ptr<PagedListContainerDataSource> dataSource);
  ~PagedListContainer() override;

  ScrollView& scrollView() const { return *scrollView_; }
  // The page shown first (before the first layout); later pages follow taps and swipes.
  void setDefaultSelectedIndex(int64_t index);
  int64_t currentIndex() const { return currentIndex_; }
  int64_t numberOfLists() const { return count_; }
  // The lists made so far, by index.
  const std::map<int64_t, std::shared_ptr<View>>& validListDict() const { return lists_; }
  View* listAtIndex(int64_t index) const;

  // Asks the number of lists again, drops the lists made so far and makes the current one.
  void reloadData();
  // A tab was tapped: shows its page at once and makes its list.
  void didClickSelectedItemAtIndex(int64_t index);
  // Called when a swipe settles on a page (the tab strip's hook).
  void setPageSettledHandler(std::function<void(int64_t index)> handler) {
    pageSettled_ = std::move(handler);
  }
  // Called as a finger moves the pages, with the position in pages (1.5: half-way from the second
  // to the third).
  void setScrollHandler(std::function<void(double position)> handler) {
    scrolled_ = std::move(handler);
  }

  void layoutSubviews() override;

 private:
  class Pager;
  void makeVisibleLists();
  void makeList(int64_t index);
  void settle();
  void scrolled();

  std::weak_ptr<PagedListContainerDataSource> dataSource_;
  std::shared_ptr<ScrollView> scrollView_;
  std::shared_ptr<Pager> pager_;
  std::map<int64_t, std::shared_ptr<View>> lists_;
  std::function<void(int64_t)> pageSettled_;
  std::function<void(double)> scrolled_;
  int64_t count_ = 0;
  int64_t currentIndex_ = 0;
  bool counted_ = false;
  double laidWidth_ = -1;
  int64_t laidCount_ = -1;
};

}  // namespace ui
