#pragma once
// The pop-up in which the user confirms one recheck engineer per building before a batch of
// problems is submitted as rectified. It lists the buildings (sections) with the engineers the
// back-end offers for each (rows), keeps exactly one choice per building, and hands the choice
// back with the tag of the button that closed it: 300 cancel, 301 confirm. Confirming while a
// building has no choice is refused with a toast. It sends no request; its owner sizes it to
// height(), presents it and closes it after the callback. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLBatchRepairPopView : public ui::View,
                             public ui::TableViewDataSource,
                             public ui::TableViewDelegate {
 public:
  using ResultBlock = std::function<void(std::int64_t tag, std::vector<std::int64_t> indexes)>;
  static constexpr long kCancelTag = 300;
  static constexpr long kConfirmTag = 301;
  static constexpr double kMaxHeight = 400;

  // The pop-up is its table's data source and delegate, so it is made through this.
  static std::shared_ptr<PLBatchRepairPopView> initWithFrame(const ui::Rect& frame);
  explicit PLBatchRepairPopView(const ui::Rect& frame);
  ~PLBatchRepairPopView() override;

  // The height the pop-up wants for these buildings: title 63.5, buttons 50, per building a 48
  // header and 40 per engineer, at most kMaxHeight.
  static double heightForBuildings(const os::Value& buildings);

  // Building objects with "buildingId", "buildingName" and "recheckEngineerList" (objects with
  // "recheckEngineerId" and "recheckEngineerName"). Clears every choice and sets the height.
  void setDataArray(os::Value buildings);
  const os::Value& dataArray() const { return dataArray_; }
  // The chosen engineer's index per building, -1 while none is chosen.
  const std::vector<std::int64_t>& selectIndexArray() const { return selectIndexArray_; }
  double height() const { return height_; }
  void setResultBlock(ResultBlock block) { resultBlock_ = std::move(block); }

  std::shared_ptr<ui::Label> titleLabel();
  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<ui::View> buttonsView();

  // The action of both buttons.
  void btnClicked(ui::Button& button);

  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void initUI();
  void addSubViews();
  // The engineers of a building, null when it lists none.
  const os::Value& engineersOf(std::int64_t section) const;
  std::shared_ptr<ui::Button> makeButton(const std::string& title, const char* colour, long tag);

  os::Value dataArray_ = os::Value::array();
  std::vector<std::int64_t> selectIndexArray_;
  double height_ = 0;
  ResultBlock resultBlock_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::View> separator_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> buttonsView_;
};
