#pragma once
// A pop-down single-choice list of part names, six 48-point rows at most (more scroll), with a
// dark shade over the screen below it. Choices travel as row + 10. A choice or a tap on the shade
// tells the delegate and takes the list off the screen. Make one per opening. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "rectification/PLFetchCommonModel.h"
#include "ui/widgets/PLPopViewDelegate.h"

class PLOnlineChoosePartsPopView : public ui::View,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate {
 public:
  using Items = std::vector<std::shared_ptr<PLFetchCommonModel>>;
  using FilterBlock = std::function<void(int64_t index)>;
  static constexpr double kRowHeight = 48;
  static constexpr int64_t kIndexBase = 10;

  static std::shared_ptr<PLOnlineChoosePartsPopView> popoverDistributeListView(const Items& items);
  // Screen wide, as high as its visible rows.
  static std::shared_ptr<PLOnlineChoosePartsPopView> initWithDistributeListContents(
      const Items& items);

  // Puts the list at the point (window coordinates) with the row `lastIndex` - 10 checked, over
  // its shade on the key window's first view.
  void showToPoint(ui::Point point, int64_t lastIndex, FilterBlock block);
  void makeDistributeListView(const Items& items, int64_t lastIndex);
  // Closes the list: tells the delegate, then removes.
  void tapGesture();
  // Takes shade and list off the screen.
  void remove();

  const Items& distributeLists() const { return distributeLists_; }
  int64_t selectIndex() const { return selectIndex_; }
  // The list's top in window coordinates, set by the opener; 0 when not given.
  double pointY() const { return pointY_; }
  void setPointY(double y) { pointY_ = y; }
  std::weak_ptr<PLPopViewDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<PLPopViewDelegate> delegate) { delegate_ = std::move(delegate); }
  // Null until a list with items is shown.
  ui::TableView* posTableView() const { return posTableView_.get(); }
  // Made on first use.
  ui::View& shadeView();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  Items distributeLists_;
  int64_t selectIndex_ = 0;
  double pointY_ = 0;
  FilterBlock filterBlock_;
  std::weak_ptr<PLPopViewDelegate> delegate_;
  std::shared_ptr<ui::TableView> posTableView_;
  std::shared_ptr<ui::View> shadeView_;
};
