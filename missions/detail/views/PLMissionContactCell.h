#pragma once
// A contact record in the contact list: a time line down the left (its segment hidden on the
// last row by the list), the contact's time, what was agreed and the reason it came late. Made
// from the interface file of its name. Main thread only.
#include <memory>

#include "missions/detail/records/PLMissionActionContactModel.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLMissionContactCell final : public ui::TableViewCell {
 public:
  PLMissionContactCell();
  ~PLMissionContactCell() override;

  const std::shared_ptr<PLMissionActionContactModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLMissionActionContactModel> model);

  ui::View& vline() const { return *vline_; }
  ui::Label& timeLabel() const { return *timeLabel_; }
  ui::Label& contentLabel() const { return *contentLabel_; }
  ui::Label& outTimeLabel() const { return *outTimeLabel_; }

 private:
  std::shared_ptr<PLMissionActionContactModel> model_;
  std::shared_ptr<ui::View> vline_;
  std::shared_ptr<ui::Label> timeLabel_, contentLabel_, outTimeLabel_;
};
