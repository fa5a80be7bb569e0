#pragma once
// A chooser row: one text line and a check-mark image, from the interface file of its name (owners
// set the check image). Reuse identifier: the class name. Main thread only.
#include <memory>

#include "foundation/records/PLMissionProblemDescribleRoomModel.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

class PLBatchListTableViewCell : public ui::TableViewCell {
 public:
  PLBatchListTableViewCell();
  // Defined with the interface file's registration, so that code using the class links both.
  ~PLBatchListTableViewCell() override;

  // A cell the table put aside under the class name, else a new one from the interface file.
  static std::shared_ptr<PLBatchListTableViewCell> dequeueOrLoad(ui::TableView& tableView);

  ui::Label& batchLabel() const { return *batchLabel_; }
  ui::ImageView& imgView() const { return *imgView_; }

  const std::shared_ptr<PLMissionProblemDescribleRoomModel>& roomModel() const {
    return roomModel_;
  }
  // Shows the model's title, or "无" when it has none.
  void setRoomModel(std::shared_ptr<PLMissionProblemDescribleRoomModel> model);

 private:
  std::shared_ptr<ui::Label> batchLabel_;
  std::shared_ptr<ui::ImageView> imgView_;
  std::shared_ptr<PLMissionProblemDescribleRoomModel> roomModel_;
};
