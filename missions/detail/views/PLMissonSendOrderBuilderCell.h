#pragma once
// A maintenance letter to a builder in the dispatch list. An unsent letter without a maintenance
// leader offers "发送" and hides its sending time and leader rows; every other letter offers
// "查看详情" with both rows. The button hands its title to sendingBlock. Made from the interface
// file of its name. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "missions/detail/records/PLMissionActionSendOrderBuilderModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLMissonSendOrderBuilderCell final : public ui::TableViewCell {
 public:
  PLMissonSendOrderBuilderCell();
  ~PLMissonSendOrderBuilderCell() override;

  void setSendingBlock(std::function<void(const std::string&)> block) {
    sendingBlock_ = std::move(block);
  }
  const std::shared_ptr<PLMissionActionSendOrderBuilderModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLMissionActionSendOrderBuilderModel> model);
  void seeMoreDetail(ui::Button& button);

  ui::Label& createTimeLabel() const { return *createTimeLabel_; }
  ui::Label& builderCompany() const { return *builderCompany_; }
  ui::Label& letterNumber() const { return *letterNumber_; }
  ui::Label& sendingState() const { return *sendingState_; }
  ui::Label& sendingTime() const { return *sendingTime_; }
  ui::Label& createMan() const { return *createMan_; }
  ui::Label& repairMan() const { return *repairMan_; }
  ui::Label& sendingTimeT() const { return *sendingTimeT_; }
  ui::Label& repairManT() const { return *repairManT_; }
  ui::Button& sendButton() const { return *sendButton_; }
  ui::View& shaowBgView() const { return *shaowBgView_; }
  ui::LayoutConstraint& sendManTopConst() const { return *sendManTopConst_; }

 private:
  std::function<void(const std::string&)> sendingBlock_;
  std::shared_ptr<PLMissionActionSendOrderBuilderModel> model_;
  std::shared_ptr<ui::View> shaowBgView_;
  std::shared_ptr<ui::Label> createTimeLabel_, builderCompany_, letterNumber_, sendingState_,
      sendingTime_, createMan_, repairMan_, sendingTimeT_, repairManT_;
  std::shared_ptr<ui::Button> sendButton_;
  ui::ConstraintPtr sendManTopConst_;
};
