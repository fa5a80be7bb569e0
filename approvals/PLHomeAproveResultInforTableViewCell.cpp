/*
 * Builds the row's views and constraints once in the constructor and restyles them in configure
 * for each step shown. The constructor keeps three constraints, the two icon widths and the left
 * edge of the time, because configure changes them from step to step. The views hang in a chain
 * from the name at the top, through the opinion, to the time at the bottom, and that chain gives
 * the row its height. configure sorts a step into one of three kinds and writes the same set of
 * properties in each branch, so a property added to one branch has to be set in the others too.
 */
#include "approvals/PLHomeAproveResultInforTableViewCell.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kTrailIconSize = 16;
// Leaves 4 points between a 16-point icon and the text beside it, both measured from the left edge
// of the name.
constexpr double kTrailTextIndent = 20;

ui::Color trailGrey153() {
  return PLRGBColor(153, 153, 153);
}
ui::Color trailGrey200() {
  return PLRGBColor(200, 200, 200);
}

std::shared_ptr<ui::Label> trailRowLabel(double size, ui::Color colour) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFont(PLFontNameType::regular, size));
  label->setTextColor(colour);
  return label;
}

}  // namespace

PLHomeAproveResultInforTableViewCell::PLHomeAproveResultInforTableViewCell(
    ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();

  cellIconView_ = std::make_shared<ui::ImageView>(ui::Image::named("flag_gn_16_16"));
  content.addSubview(cellIconView_);
  cellIconView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(10.5);
    make.top().equalTo(content);
    make.size().equalTo(ui::Size{kTrailIconSize, kTrailIconSize});
  });

  // Full height in every row, so consecutive rows draw one unbroken line.
  trailLine_ = std::make_shared<ui::View>();
  trailLine_->setBackgroundColor(PLRGBColor(245, 245, 245));
  content.addSubview(trailLine_);
  trailLine_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.width().equalTo(1);
    make.centerX().equalTo(*cellIconView_);
    make.top().bottom().equalTo(content);
  });
  // The line was added after the icon and runs through its centre, so it would cover the icon
  // without this.
  content.bringSubviewToFront(cellIconView_.get());

  cellNameLab_ = trailRowLabel(14, PLRGBColor(0, 0, 0));
  content.addSubview(cellNameLab_);
  cellNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content);
    make.left().equalTo(cellIconView_->rightAnchor()).offset(4);
    make.right().equalTo(content).offset(-PLCommonMargin);
    make.height().equalTo(20);
  });

  cellContentImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("home_missionlist"));
  content.addSubview(cellContentImgView_);
  cellContentImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*cellNameLab_);
    make.top().equalTo(cellNameLab_->bottomAnchor()).offset(4);
    make.height().equalTo(kTrailIconSize);
  });
  // Kept apart from the other constraints because configure sets it to 0 for waiting steps and
  // back to 16 for the rest.
  contentImgWidth_ = cellContentImgView_->widthAnchor().equalToConstant(kTrailIconSize);
  contentImgWidth_->setActive(true);

  cellContentLab_ = trailRowLabel(12, trailGrey153());
  cellContentLab_->setNumberOfLines(0);
  content.addSubview(cellContentLab_);
  cellContentLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*cellNameLab_).offset(kTrailTextIndent);
    make.right().equalTo(content).offset(-PLCommonMargin);
    make.top().equalTo(*cellContentImgView_);
  });

  cellImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("home_approval_result_time"));
  content.addSubview(cellImgView_);
  cellImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*cellNameLab_);
    make.top().equalTo(cellContentLab_->bottomAnchor()).offset(2.5);
    make.height().equalTo(kTrailIconSize);
  });
  timeImgWidth_ = cellImgView_->widthAnchor().equalToConstant(kTrailIconSize);
  timeImgWidth_->setActive(true);

  cellTimeLab_ = trailRowLabel(12, trailGrey153());
  content.addSubview(cellTimeLab_);
  // From top to bottom the row adds up to 20 + 4 + the opinion's height + 2.5 + 17 + 18, so an
  // opinion 30 points high gives a row of 91.5.
  cellTimeLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    // Kept for configure, which sets 0 when no icon stands before the time and 20 otherwise.
    timeLeft_ = make.left().equalTo(*cellNameLab_).offset(kTrailTextIndent).constraints().front();
    make.right().equalTo(content).offset(-PLCommonMargin);
    make.top().equalTo(cellContentLab_->bottomAnchor()).offset(2.5);
    // The bottom decides the row's height: the label's own height gives way to it.
    make.bottom().equalTo(content).offset(-18);
    make.height().equalTo(17).priorityHigh();
  });
}

PLHomeAproveResultInforTableViewCell::~PLHomeAproveResultInforTableViewCell() = default;

void PLHomeAproveResultInforTableViewCell::configure(const ApprovalResultListModel& model,
                                                     std::int64_t) {
  OS_ASSERT_MAIN_THREAD();
  cellNameLab_->setText(model.approveRole + ":" + model.approverName);
  cellTimeLab_->setText(model.approveTime);
  cellContentLab_->setTextColor(trailGrey153());

  // The data type is tested first and wins: the status of a "Q" entry is not looked at.
  const bool quoteEntry = model.dataType == "Q";
  const bool waiting = !quoteEntry && (model.status == "0" || model.status == "1");
  if (quoteEntry) {
    cellNameLab_->setTextColor(PLRGBColor(0, 0, 0));
    cellContentLab_->setText(std::string());
    cellTimeLab_->setTextColor(trailGrey153());
    timeLeft_->setConstant(kTrailTextIndent);
    cellContentImgView_->setHidden(true);
    contentImgWidth_->setConstant(kTrailIconSize);
    cellImgView_->setHidden(false);
    timeImgWidth_->setConstant(kTrailIconSize);
    cellIconView_->setImage(ui::Image::named("flag_gn_16_16"));
  } else if (waiting) {
    cellNameLab_->setTextColor(trailGrey200());
    cellContentLab_->setText(model.message);
    // A waiting step without a message shows the waiting text in place of its time; with a message
    // the time set above stays.
    if (model.message.empty()) cellTimeLab_->setText(kWaitingText);
    cellTimeLab_->setTextColor(trailGrey200());
    timeLeft_->setConstant(0);
    // Zero wide but still 16 high, so the opinion keeps its place under the name.
    cellContentImgView_->setHidden(true);
    contentImgWidth_->setConstant(0);
    cellImgView_->setHidden(true);
    timeImgWidth_->setConstant(0);
    cellIconView_->setImage(ui::Image::named("home_approval_icon_gray"));
  } else {
    cellNameLab_->setTextColor(PLRGBColor(0, 0, 0));
    // The status text stands in only when the step has no message.
    cellContentLab_->setText(model.message.empty() ? model.statusText : model.message);
    cellTimeLab_->setTextColor(trailGrey153());
    timeLeft_->setConstant(kTrailTextIndent);
    cellContentImgView_->setHidden(false);
    contentImgWidth_->setConstant(kTrailIconSize);
    cellImgView_->setHidden(false);
    timeImgWidth_->setConstant(kTrailIconSize);
    // Status "2" and "3" get the flag; each other status that reaches this branch, an empty one
    // included, gets the second image.
    const bool finished = model.status == "2" || model.status == "3";
    cellIconView_->setImage(ui::Image::named(finished ? "flag_gn_16_16" : "house_repair"));
  }
}
