#pragma once
// The paging area of the property file's two order screens: two order lists side by side, each
// with its page number, its placeholder and its own order service, and the bookkeeping that keeps
// every list to the answers of its latest request.
//
// A request is started with startRequest(page, firstPage): a first page gets a fresh service, so
// a page that an abandoned request was building on is never appended to; every request numbers
// itself, and didLoad/didFail drop the answer of a request that a newer one of the same list
// superseded (a pull-to-refresh, a confirmed filter, a retry). The menu's underline follows the
// offset; the owner hears taps, pulls, load-mores and offset changes through the hooks.
// Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "missions/list/views/PLMissionListTableView.h"
#include "platform/ui/ScrollView.h"
#include "property_files/PLPropertyFileHandel.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/widgets/PLMenuView.h"

class PLPropertyOrderPagesView : public ui::ScrollView,
                                 public ui::ScrollViewDelegate,
                                 public ui::ScrollViewObserver {
 public:
  static constexpr std::int64_t kPageSize = 20;
  static constexpr size_t kPages = 2;

  struct Hooks {
    std::function<void(size_t page)> refresh;
    std::function<void(size_t page)> loadMore;
    std::function<void(const std::shared_ptr<PLMissionListModel>& row)> rowTapped;
    std::function<void()> offsetChanged;
  };
  // One request of a list: the number it was sent under and the service that sends it.
  struct Ticket {
    size_t page = 0;
    std::uint64_t number = 0;
    std::shared_ptr<PLPropertyFileHandel> handel;
  };

  // Lists in row style 4, with checkboxes when `showCheckbox`.
  static std::shared_ptr<PLPropertyOrderPagesView> create(bool showCheckbox, Hooks hooks);
  PLPropertyOrderPagesView();
  ~PLPropertyOrderPagesView() override;

  const std::shared_ptr<PLMissionListTableView>& table(size_t page) const {
    return tables_.at(page);
  }
  // Made on first use with the image "no_messageMark" and the no-content text.
  std::shared_ptr<PLNoContentInfromationView> placeholder(size_t page);
  bool placeholderShown(size_t page) const;
  // The page number of a list (pageArrary): 1 at start.
  std::int64_t pageNumber(size_t page) const { return pageNumbers_.at(page); }
  void setPageNumber(size_t page, std::int64_t number) { pageNumbers_.at(page) = number; }

  // The list shown: 0 or 1.
  std::int64_t selectedMenu() const { return selectedMenu_; }
  void setMenu(std::shared_ptr<PLMenuView> menu) { menu_ = std::move(menu); }
  // A menu tap on item n (from 1): scrolls to that list, animated.
  void menuTapped(std::int64_t item);

  // Un-hides the list's load-more footer before a first page.
  void prepareFirstPage(size_t page);
  Ticket startRequest(size_t page, bool firstPage);
  bool isLatest(const Ticket& ticket) const;
  // The rows of every page loaded so far: the footer stays while they fill the pages asked; no
  // rows show the placeholder. Does nothing for a superseded request.
  void didLoad(const Ticket& ticket, const PLPropertyFileHandel::Orders& rows);
  // The page number goes back by one, the text shows as a toast and the placeholder, over any
  // rows, gets the retry. Does nothing for a superseded request.
  void didFail(const Ticket& ticket, const std::optional<std::string>& message,
               std::function<void()> retry);

  void layoutSubviews() override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;
  void scrollViewContentOffsetDidChange(ui::ScrollView& scrollView) override;

 private:
  void endRefreshing(size_t page);
  void showPlaceholder(size_t page);
  void hidePlaceholder(size_t page);

  Hooks hooks_;
  std::array<std::shared_ptr<PLMissionListTableView>, kPages> tables_;
  std::array<std::shared_ptr<PLNoContentInfromationView>, kPages> placeholders_;
  std::array<std::int64_t, kPages> pageNumbers_{1, 1};
  std::array<std::uint64_t, kPages> latest_{0, 0};
  std::array<std::shared_ptr<PLPropertyFileHandel>, kPages> handels_;
  std::shared_ptr<ui::View> contentView_;
  std::shared_ptr<PLMenuView> menu_;
  std::int64_t selectedMenu_ = 0;
};
