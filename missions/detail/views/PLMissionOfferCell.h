#pragma once
// A quote in the quote list: its time, who quoted, the state of its approval and its price. The
// view button (tag 0) runs offerBlock; the edit button (tag 1), shown only for a refused quote,
// runs offerEditBlock. Made from the interface file of its name. Main thread only.
#include <functional>
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "quotes/PLMissonOfferDetailModel.h"

class PLMissionOfferCell final : public ui::TableViewCell {
 public:
  PLMissionOfferCell();
  ~PLMissionOfferCell() override;

  const std::shared_ptr<PLMissonOfferDetailModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLMissonOfferDetailModel> model);

  ui::View& shadowBgView() const { return *shadowBgView_; }
  ui::Label& createTimeLabel() const { return *createTimeLabel_; }
  ui::Label& signTitleLabel() const { return *signTitleLabel_; }
  ui::Label& signStyle() const { return *signStyle_; }
  ui::Label& describeLabel() const { return *describeLabel_; }
  ui::Label& acceptanceTitleLabel() const { return *acceptanceTitleLabel_; }
  ui::Label& acceptanceLabel() const { return *acceptanceLabel_; }
  ui::LayoutConstraint& describeTop() const { return *describeTop_; }
  ui::Button& offViewBtn() const { return *offViewBtn_; }
  ui::Button& editViewBtn() const { return *editViewBtn_; }
  ui::LayoutConstraint& leftCon() const { return *leftCon_; }

  void setOfferBlock(std::function<void()> block) { offerBlock_ = std::move(block); }
  void setOfferEditBlock(std::function<void()> block) { offerEditBlock_ = std::move(block); }
  void seeMoreDetail(const ui::Button& sender);

 private:
  std::shared_ptr<PLMissonOfferDetailModel> model_;
  std::shared_ptr<ui::View> shadowBgView_;
  std::shared_ptr<ui::Label> createTimeLabel_;
  std::shared_ptr<ui::Label> signTitleLabel_;
  std::shared_ptr<ui::Label> signStyle_;
  std::shared_ptr<ui::Label> describeLabel_;
  std::shared_ptr<ui::Label> acceptanceTitleLabel_;
  std::shared_ptr<ui::Label> acceptanceLabel_;
  ui::ConstraintPtr describeTop_;
  std::shared_ptr<ui::Button> offViewBtn_;
  std::shared_ptr<ui::Button> editViewBtn_;
  ui::ConstraintPtr leftCon_;
  std::function<void()> offerBlock_;
  std::function<void()> offerEditBlock_;
};
