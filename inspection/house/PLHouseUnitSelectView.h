#pragma once
// The drop-down list of a building's units: it lies over the application's window below the
// navigation area, lists the units with a check mark at the current one over a light shade, and
// reports through one block the chosen row, or -1 when the shade was tapped. The unit list is
// fixed at creation; screens make one on the first tap of their unit switch and reuse it.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLHouseUnitSelectView : public ui::View,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate {
 public:
  using SelectBlock = std::function<void(int64_t row)>;
  static constexpr double kRowHeight = 48;

  // Made with the screen's frame. Use initWithUnits: the table needs the view's weak self.
  PLHouseUnitSelectView();
  static std::shared_ptr<PLHouseUnitSelectView> initWithUnits(std::vector<std::string> units,
                                                              SelectBlock selectBlock);

  const std::shared_ptr<ui::Button>& bgButton() const { return bgButton_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const SelectBlock& selectBlock() const { return selectBlock_; }
  int64_t index() const { return index_; }
  const std::vector<std::string>& unitArray() const { return unitArray_; }

  // Marks the row as current, reloads and opens the list on the window.
  void showWithSelectIndex(int64_t row);
  // Closes the list without calling the block; nothing when it is closed.
  void hide();
  // The shade's tap: closes the list, then the block with -1.
  void shadowViewClick();

  // What a row shows: the unit text as it is when it holds "单元", else followed by "单元".
  static std::string unitTitle(const std::string& unit);

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void setUp();

  std::shared_ptr<ui::Button> bgButton_;
  std::shared_ptr<ui::TableView> tableView_;
  SelectBlock selectBlock_;
  int64_t index_ = 0;
  std::vector<std::string> unitArray_;
};
