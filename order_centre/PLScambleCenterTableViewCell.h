#pragma once
// One order of the grab pool: its title, the good-review bonus, the first room, the expected
// visit time and the grab control with the countdown ("剩余" and the smaller of the time left and
// the cap). The owning pool sets the order and the grab block each time it hands the cell out;
// a tap on the grab control calls the block with the order. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "order_centre/PLOrderCenterListResultModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLScambleCenterTableViewCell : public ui::TableViewCell {
 public:
  using GrabBlock = std::function<void(const std::shared_ptr<PLOrderCenterListResultModel>&)>;

  explicit PLScambleCenterTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      const std::string& reuseIdentifier = "cell");

  const std::shared_ptr<PLOrderCenterListResultModel>& orderModel() const { return orderModel_; }
  void setOrderModel(std::shared_ptr<PLOrderCenterListResultModel> order);
  void setDidSelectScambleBlock(GrabBlock block) { didSelectScambleBlock_ = std::move(block); }

  ui::Label& titleLabel() const { return *titleLabel_; }
  ui::Label& bonusLabel() const { return *bonusLabel_; }
  ui::Label& roomLabel() const { return *roomLabel_; }
  ui::Label& visitTimeLabel() const { return *visitTimeLabel_; }
  ui::Button& grabButton() const { return *grabButton_; }

  // "剩余<mm:ss> | 抢单" for the smaller of the time left and the cap, as a positive count.
  static std::string grabTitle(const PLOrderCenterListResultModel& order);

 private:
  void buildLayout();

  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Label> bonusLabel_;
  std::shared_ptr<ui::Label> roomLabel_;
  std::shared_ptr<ui::Label> visitTimeLabel_;
  std::shared_ptr<ui::Button> grabButton_;
  std::shared_ptr<PLOrderCenterListResultModel> orderModel_;
  GrabBlock didSelectScambleBlock_;
};
