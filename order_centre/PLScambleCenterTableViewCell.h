#pragma once
// One order of the grab pool: its title with the good-review income badge over the title's right
// end, the first room, the expected visit time and the countdown pill, which is the grab control.
// The pool sets the grab block and then the order each time it hands the row out; a tap on the
// pill calls the block with the order, a tap elsewhere is the pool's row selection. Built in code
// only. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "order_centre/PLHomeOrderCenterTimeView.h"
#include "order_centre/PLOrderCenterListResultModel.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLScambleCenterTableViewCell final : public ui::TableViewCell {
 public:
  using DidSelectScambleBlock =
      std::function<void(const std::shared_ptr<PLOrderCenterListResultModel>&)>;

  explicit PLScambleCenterTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      const std::string& reuseIdentifier = "cell");

  ui::Label& cellTitleNameLab() const { return *cellTitleNameLab_; }
  ui::ImageView& cellTitleImageView() const { return *cellTitleImageView_; }
  ui::View& cellGoodReputationBgView() const { return *cellGoodReputationBgView_; }
  ui::Label& cellGoodReputationLab() const { return *cellGoodReputationLab_; }
  ui::Label& cellRoomNameLab() const { return *cellRoomNameLab_; }
  ui::ImageView& cellRoomImageView() const { return *cellRoomImageView_; }
  ui::Label& cellVisitTimeLab() const { return *cellVisitTimeLab_; }
  PLHomeOrderCenterTimeView& cellOrderTimeView() const { return *cellOrderTimeView_; }

  const std::shared_ptr<PLOrderCenterListResultModel>& orderModel() const { return orderModel_; }
  // Stores the order and refreshes every text.
  void setOrderModel(std::shared_ptr<PLOrderCenterListResultModel> order);
  const DidSelectScambleBlock& didSelectScambleBlock() const { return didSelectScambleBlock_; }
  void setDidSelectScambleBlock(DidSelectScambleBlock block) {
    didSelectScambleBlock_ = std::move(block);
  }

  // Fills the texts from `orderModel`; an empty row when there is none.
  void updateContent();
  // The pill's tap: the grab block with the order, when both are there.
  void selectScambleButtom();

 private:
  void buildLayout();

  std::shared_ptr<ui::Label> cellTitleNameLab_;
  std::shared_ptr<ui::ImageView> cellTitleImageView_;
  std::shared_ptr<ui::View> cellGoodReputationBgView_;
  std::shared_ptr<ui::Label> cellGoodReputationLab_;
  std::shared_ptr<ui::Label> cellRoomNameLab_;
  std::shared_ptr<ui::ImageView> cellRoomImageView_;
  std::shared_ptr<ui::Label> cellVisitTimeLab_;
  std::shared_ptr<PLHomeOrderCenterTimeView> cellOrderTimeView_;
  std::shared_ptr<PLOrderCenterListResultModel> orderModel_;
  DidSelectScambleBlock didSelectScambleBlock_;
};
