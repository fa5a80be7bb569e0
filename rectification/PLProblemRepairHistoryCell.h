#pragma once
// One step of a problem's history: its icon, time, person, remark and photos, with a grey
// separator above recheck steps. The list dequeues it under "PLProblemRepairHistoryCell" and
// otherwise loads it from the interface file of that name; the list fills it. Main thread only.
#include <memory>

#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "ui/photos/PLhandleImageView.h"

class PLProblemRepairHistoryCell : public ui::TableViewCell {
 public:
  PLProblemRepairHistoryCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLProblemRepairHistoryCell() override;

  // A cell the table put aside under the class name, else a new one from the interface file.
  static std::shared_ptr<PLProblemRepairHistoryCell> dequeueOrLoad(ui::TableView& tableView);

  ui::ImageView& imgView() const { return *imgView_; }
  ui::Label& timeTitleLb() const { return *timeTitleLb_; }
  ui::Label& timeContentLb() const { return *timeContentLb_; }
  ui::Label& peopleTitleLb() const { return *peopleTitleLb_; }
  ui::Label& peopleContentLb() const { return *peopleContentLb_; }
  ui::Label& remarkTitleLb() const { return *remarkTitleLb_; }
  ui::Label& remarkContentLb() const { return *remarkContentLb_; }
  PLhandleImageView& pictureView() const { return *pictureView_; }
  const ui::ConstraintPtr& seperateViewHeight() const { return seperateViewHeight_; }

 private:
  std::shared_ptr<ui::ImageView> imgView_;
  std::shared_ptr<ui::Label> timeTitleLb_;
  std::shared_ptr<ui::Label> timeContentLb_;
  std::shared_ptr<ui::Label> peopleTitleLb_;
  std::shared_ptr<ui::Label> peopleContentLb_;
  std::shared_ptr<ui::Label> remarkTitleLb_;
  std::shared_ptr<ui::Label> remarkContentLb_;
  std::shared_ptr<PLhandleImageView> pictureView_;
  ui::ConstraintPtr seperateViewHeight_;
};
