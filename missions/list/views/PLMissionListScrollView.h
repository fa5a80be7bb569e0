#pragma once
// The horizontally paged view under the mission list screens: the to-do table on the left page
// and the done table on the right, each under a bar of filter items. Arrangement 1 (the mission
// lists) has segment bars, arrangement 2 (the personal-data drill-down) triangle menus, any other
// value one page with the to-do table alone. Everything the user does goes to the delegate; the
// view chooses each page's empty-page or failure placeholder. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "missions/list/filters/PLMissionListSegmentView.h"
#include "missions/list/filters/PLTrangleSquareMenuView.h"
#include "missions/list/records/PLMissionListModel.h"
#include "missions/list/views/PLMissionListTableView.h"
#include "platform/ui/ScrollView.h"

// Every operation is optional: an unset one is not sent.
class PLMissionScrollFreshClickDelegate {
 public:
  virtual ~PLMissionScrollFreshClickDelegate() = default;
  std::function<void(const std::shared_ptr<PLMissionListModel>& row)>
      missionListSubTableCellClicked;
  std::function<void()> subNeedDownRefresh;
  std::function<void()> doneNeedMoreListRefesh;
  // The page the view came to rest on after a swipe: offset / screen width, truncated.
  std::function<void(std::int64_t page)> pageIndexChanged;
  // Every change of the horizontal offset.
  std::function<void(double offset)> pageIndexChanging;
  // The failure placeholder of a page was tapped: false the to-do page, true the done page.
  std::function<void(bool done)> toGetDataAgain;
  // An item of a segment bar (301 to 304) or of a triangle menu (0 or 1) was tapped; the bar's
  // bounds in the window.
  std::function<void(std::int64_t tag, const ui::Rect& rect)> haveTapMissionSiftViewWithChooseTag;
  std::function<void(std::int64_t index, const ui::Rect& rect)> haveTapTaskSiftViewWithChooseTag;
};

class PLMissionListScrollView : public ui::ScrollView, public ui::ScrollViewDelegate {
 public:
  enum Arrangement : std::uint64_t { MissionLists = 1, PersonalData = 2, OnePage = 3 };
  static constexpr double kBarHeight = 48;

  // initWithViewType:
  static std::shared_ptr<PLMissionListScrollView> create(std::uint64_t viewType);
  explicit PLMissionListScrollView(std::uint64_t viewType);

  std::uint64_t viewType() const { return viewType_; }
  void setPlDelegate(std::weak_ptr<PLMissionScrollFreshClickDelegate> d) {
    delegate_ = std::move(d);
  }

  // ---- the pieces, each made on first use ----
  std::shared_ptr<PLMissionListTableView> todoListView();
  std::shared_ptr<PLMissionListTableView> haveDoneListView();
  // Making a segment bar sets both tables to list kind 4.
  std::shared_ptr<PLMissionListSegmentView> todoSegmentView();
  std::shared_ptr<PLMissionListSegmentView> havedoSegmentView();
  std::shared_ptr<PLTrangleSquareMenuView> acceptSegView();
  std::shared_ptr<PLTrangleSquareMenuView> finishSegView();

  bool isToDoBasicTrue() const { return isToDoBasicTrue_; }
  void setIsToDoBasicTrue(bool on) { isToDoBasicTrue_ = on; }
  bool isHaveDoneBasicTrue() const { return isHaveDoneBasicTrue_; }
  void setIsHaveDoneBasicTrue(bool on) { isHaveDoneBasicTrue_ = on; }
  const PLMissionListTableView::Rows& toDoArray() const { return toDoArray_; }
  const PLMissionListTableView::Rows& haveDoneArray() const { return haveDoneArray_; }
  const std::optional<std::string>& toDoErrorString() const { return toDoErrorString_; }
  const std::optional<std::string>& haveDoneErrorString() const { return haveDoneErrorString_; }

  // Store the rows, choose the page's empty-page placeholder and hand the rows to the table.
  void setToDoArray(PLMissionListTableView::Rows rows);
  void setHaveDoneArray(PLMissionListTableView::Rows rows);
  // Store the text; a non-empty one turns the page's placeholder into the retry placeholder.
  void setToDoErrorString(const std::optional<std::string>& text);
  void setHaveDoneErrorString(const std::optional<std::string>& text);
  // Ends the refresh and load-more of a table: 0 the to-do table, any other value the done one.
  void removeRefreshWithPage(std::int64_t page);
  void moveRefresh(PLMissionListTableView& table);
  // Ends a running load-more, then keeps (show) or drops the footer of one table.
  void resetTableViewMjBottom(bool show, bool isLeftTableView);

  void layoutSubviews() override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

 private:
  void build();
  std::shared_ptr<PLMissionListTableView> makeTable();
  std::shared_ptr<PLMissionListSegmentView> makeSegment(const char* firstItem);
  std::shared_ptr<PLTrangleSquareMenuView> makeMenu();
  void showEmptyPlaceholder(PLMissionListTableView& table, bool filtered, const char* filteredImage,
                            const char* emptyImage, const std::string& emptyText);
  void showFailurePlaceholder(PLMissionListTableView& table, bool done);
  std::shared_ptr<PLMissionScrollFreshClickDelegate> delegate() const { return delegate_.lock(); }

  std::uint64_t viewType_;
  std::weak_ptr<PLMissionScrollFreshClickDelegate> delegate_;
  std::shared_ptr<PLMissionListTableView> todoListView_;
  std::shared_ptr<PLMissionListTableView> haveDoneListView_;
  std::shared_ptr<PLMissionListSegmentView> todoSegmentView_;
  std::shared_ptr<PLMissionListSegmentView> havedoSegmentView_;
  std::shared_ptr<PLTrangleSquareMenuView> acceptSegView_;
  std::shared_ptr<PLTrangleSquareMenuView> finishSegView_;
  bool isToDoBasicTrue_ = false;
  bool isHaveDoneBasicTrue_ = false;
  PLMissionListTableView::Rows toDoArray_;
  PLMissionListTableView::Rows haveDoneArray_;
  std::optional<std::string> toDoErrorString_;
  std::optional<std::string> haveDoneErrorString_;
};
