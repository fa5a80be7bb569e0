#include "ui/widgets/PLBatchListTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLBatchListTableViewCell> PLBatchListTableViewCellNib("PLBatchListTableViewCell");
}

PLBatchListTableViewCell::PLBatchListTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLBatchListTableViewCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  batchLabel_ = std::make_shared<ui::Label>();
  batchLabel_->setFont(PLRegularFont(15));
  batchLabel_->setTextColor(PLColorFromHex("#333333"));
  imgView_ = std::make_shared<ui::ImageView>();
  contentView().addSubview(batchLabel_);
  contentView().addSubview(imgView_);
  imgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(contentView()).offset(-PLCommonMargin);
    make.centerY().equalTo(contentView());
    make.size().equalTo(ui::Size{18, 18});
  });
  batchLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(contentView()).offset(PLCommonMargin);
    make.centerY().equalTo(contentView());
    make.right().equalTo(imgView_->leftAnchor()).offset(-10);
  });
}

std::shared_ptr<PLBatchListTableViewCell> PLBatchListTableViewCell::dequeueOrLoad(
    ui::TableView& tableView) {
  auto cell = std::dynamic_pointer_cast<PLBatchListTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier("PLBatchListTableViewCell"));
  return cell ? cell : ui::Nib::loadFirst<PLBatchListTableViewCell>("PLBatchListTableViewCell");
}

void PLBatchListTableViewCell::setRoomModel(
    std::shared_ptr<PLMissionProblemDescribleRoomModel> model) {
  OS_ASSERT_MAIN_THREAD();
  roomModel_ = std::move(model);
  batchLabel_->setText(PLStringOrDefault(roomModel_ ? roomModel_->title : std::nullopt, "无"));
}

PLBatchListTableViewCell::~PLBatchListTableViewCell() = default;
