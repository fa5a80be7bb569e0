/*
 * Fills and lays out one approval step in two forms, with an overload of setModel for each. Both
 * overloads start with reset, so a reused cell drops the earlier node's texts and images before
 * new ones go in. isDetailModel is not touched by setModel: it steers the height and the frames,
 * so it has to agree with the overload that is called. Whether signImgView_ is hidden is shared
 * state as well, read by the height, the layout and the tap. A signature arrives later through a
 * download and is checked against signed_ before it is shown.
 */
#include "quotes/PLApprovalProcessTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "foundation/storage_client/PLFetchImageHandle.h"
#include "foundation/text/PLString.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "ui/photos/PLShowImageCoverView.h"
#include "ui/style/PLConstants.h"

namespace {

// These row heights include the 10-point band at the bottom. A decided row is taller because its
// signature ends at 98 + 25 = 123, above the band that starts at 140.
constexpr double kEditHeight = 80;
constexpr double kDetailHeight = 80;
constexpr double kDecidedHeight = 150;
constexpr double kBandHeight = 10;

std::shared_ptr<ui::Label> plProcessLabel(const char* colour, int lines = 1) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(14));
  label->setTextColor(PLColorFromHex(colour));
  label->setNumberOfLines(lines);
  return label;
}

ui::TextAttributes plProcessGrey() {
  ui::TextAttributes grey;
  grey.foregroundColor = PLColorFromHex("#999999");
  return grey;
}

// A missing status, or "2" for a step in progress, is not a decision, so the row keeps its
// signature hidden and its lower height.
bool plProcessDecided(const std::optional<std::string>& status) {
  return status == "0" || status == "1";
}

}  // namespace

PLApprovalProcessTableViewCell::PLApprovalProcessTableViewCell(ui::TableViewCellStyle style,
                                                               const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  verticalLineView_ = std::make_shared<ui::View>();
  verticalLineView_->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  content.addSubview(verticalLineView_);
  titleLab_ = plProcessLabel("#333333");
  nameLab_ = plProcessLabel("#333333", 0);
  engineerLab_ = plProcessLabel("#666666", 0);
  timeLb_ = plProcessLabel("#666666");
  timeLb_->setTextAlignment(ui::TextAlignment::Right);
  opinionLb_ = plProcessLabel("#333333", 0);
  signLb_ = plProcessLabel("#333333");
  for (const auto& label : {titleLab_, nameLab_, engineerLab_, timeLb_, opinionLb_, signLb_})
    content.addSubview(label);
  pointImgView_ = std::make_shared<ui::ImageView>();
  pointImgView_->setImage(ui::Image::named("mission_gn_flag"));
  rightImgView_ = std::make_shared<ui::ImageView>();
  signImgView_ = std::make_shared<ui::ImageView>();
  signImgView_->setUserInteractionEnabled(true);
  // The handler captures a bare this, so the recognizer must not outlive the cell that owns the
  // image view.
  auto tap =
      std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer&) { imageClick(); });
  signImgView_->addGestureRecognizer(tap);
  for (const auto& image : {pointImgView_, rightImgView_, signImgView_}) content.addSubview(image);
  band_ = std::make_shared<ui::View>();
  band_->setBackgroundColor(ui::Color::groupTableViewBackgroundColor());
  content.addSubview(band_);
}

void PLApprovalProcessTableViewCell::reset() {
  for (const auto& label : {titleLab_, nameLab_, engineerLab_, timeLb_, opinionLb_, signLb_}) {
    label->setText("");
  }
  titleLab_->setTextColor(PLColorFromHex("#333333"));
  nameLab_->setTextColor(PLColorFromHex("#333333"));
  engineerLab_->setTextColor(PLColorFromHex("#666666"));
  rightImgView_->setImage(nullptr);
  signImgView_->setImage(nullptr);
  // With signed_ empty, a download still running for the earlier record fails the comparison in
  // its completion and cannot paint into this row.
  signed_.reset();
}

void PLApprovalProcessTableViewCell::setModel(std::shared_ptr<PLApproveRecordModel> model) {
  OS_ASSERT_MAIN_THREAD();
  reset();
  // The editing form has no signature; hiding the view also makes imageClick return early.
  signImgView_->setHidden(true);
  if (!model) return;
  const auto& node = *model;
  titleLab_->setText(os::format("%@-%@", node.nodeName, node.approveRoleName));
  nameLab_->setText("审批人:");
  if (!PLString::isNilOrEmpty(node.approvePeopleName)) {
    engineerLab_->setText(*node.approvePeopleName);
  } else {
    engineerLab_->setText("请选择审批人");
    engineerLab_->setTextColor(PLColorFromHex("#999999"));
  }
  rightImgView_->setImage(ui::Image::named("icon_next"));
  // Only the account id is stored on a choice; the name comes from the node's own list.
  if (node.approvePeople && node.approvePeopleNameList) {
    for (const auto& person : *node.approvePeopleNameList)
      if (person && person->accountId == node.approvePeople)
        engineerLab_->setText(person->name.value_or(""));
  }
  setNeedsLayout();
}

void PLApprovalProcessTableViewCell::setModel(std::shared_ptr<PLApproveRecordManModel> model) {
  OS_ASSERT_MAIN_THREAD();
  reset();
  if (!model) return;
  const auto& node = *model;
  // A missing status becomes empty text, which matches none of the cases below and so reads as
  // 未开始. Status "3" gets that wording too, though it has a dot of its own further down.
  const std::string status = node.approveStatus.value_or("");
  std::string state = "未开始";
  if (status == "0")
    state = "同意";
  else if (status == "1")
    state = "不同意";
  else if (status == "2")
    state = "进行中";
  if (state == "未开始") {
    titleLab_->setTextColor(PLColorFromHex("#999999"));
    nameLab_->setTextColor(PLColorFromHex("#999999"));
  }
  // Only the appended part is grey: a node "A" with status "0" shows "A(同意)" with the bracket in
  // grey.
  ui::AttributedString title(node.nodeName.value_or(""));
  title.append("(" + state + ")", plProcessGrey());
  titleLab_->setAttributedText(title);
  ui::AttributedString name(node.approveRoleName.value_or("") + ":");
  name.append(node.approvePeopleName.value_or(""), plProcessGrey());
  nameLab_->setAttributedText(name);
  timeLb_->setText(node.approveTime.value_or(""));
  if (status == "0" || status == "2")
    pointImgView_->setImage(ui::Image::named("mission_gn_flag"));
  else if (status == "1")
    pointImgView_->setImage(ui::Image::named("house_repairlist"));
  else if (status == "3")
    pointImgView_->setImage(ui::Image::named("house_invaliddot"));
  const bool decided = plProcessDecided(node.approveStatus);
  // Has to be settled before the row's height is asked for, since heightForWidth picks 150 or 80
  // from this flag.
  signImgView_->setHidden(!decided);
  if (decided) {
    signLb_->setText("审批签字:");
    ui::AttributedString opinion("审批意见:");
    opinion.append(node.remark.value_or(""), plProcessGrey());
    opinionLb_->setAttributedText(opinion);
    // Set before the download starts, so that even a completion that runs at once finds its record
    // here.
    signed_ = model;
    if (!PLString::isNilOrEmpty(node.signPath)) {
      // Weak handles keep a slow download from holding on to a cell or record that nobody else
      // needs.
      auto weakCell = weakSelf<PLApprovalProcessTableViewCell>();
      std::weak_ptr<PLApproveRecordManModel> weakRecord = model;
      PLFetchImageHandle::downLoadImageWithImagePaths(
          {*node.signPath}, [weakCell, weakRecord](const ui::ImagePtr& image, std::int64_t,
                                                   const std::optional<std::string>&) {
            auto cell = weakCell.lock();
            auto record = weakRecord.lock();
            // A reused cell shows another node by now: its image stays out.
            if (!cell || !record || cell->signed_ != record || !image) return;
            cell->signImgView_->setImage(image);
          });
    }
  }
  setNeedsLayout();
}

void PLApprovalProcessTableViewCell::imageClick() {
  OS_ASSERT_MAIN_THREAD();
  auto image = signImgView_->image();
  if (signImgView_->isHidden() || !image) return;
  PLShowImageCoverView::initWithCurrentIndex(0, {image})->showImageViewOut();
}

// The width plays no part because each line has a fixed height; in the detail form, the hidden
// flag stands for "not decided".
double PLApprovalProcessTableViewCell::heightForWidth(double) {
  if (!isDetailModel) return kEditHeight;
  return signImgView_->isHidden() ? kDetailHeight : kDecidedHeight;
}

void PLApprovalProcessTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const auto bounds = contentView().bounds();
  const double w = bounds.width();
  const double h = bounds.height();
  pointImgView_->setFrame({15, 12, 20, 20});
  verticalLineView_->setFrame({24, 0, 2, std::max(0.0, h - kBandHeight)});
  const double x = 45;
  const double textWidth = std::max(0.0, w - x - 15);
  // The detail form gives up 130 points for the time. At a width of 375 the text width is 315, so
  // the title ends at 45 + 185 = 230, where the time label starts.
  titleLab_->setFrame({x, 12, textWidth - (isDetailModel ? 130 : 0), 20});
  timeLb_->setFrame({w - 145, 12, 130, 20});
  if (!isDetailModel) {
    nameLab_->setFrame({x, 40, 60, 20});
    // Of the 90 points taken off, 60 are the caption and 30 leave room for the arrow: at a width
    // of 375 the name runs from 105 to 330 and the arrow starts at 345.
    engineerLab_->setFrame({x + 60, 40, std::max(0.0, textWidth - 90), 20});
    rightImgView_->setFrame({w - 30, 43, 8, 14});
  } else {
    nameLab_->setFrame({x, 40, textWidth, 20});
    opinionLb_->setFrame({x, 68, textWidth, 20});
    signLb_->setFrame({x, 100, 70, 20});
    // The x offset of 70 matches the caption's width, so the picture starts right beside it; an
    // undecided step gets an empty frame instead.
    signImgView_->setFrame(signImgView_->isHidden() ? ui::Rect(x + 70, 98, 0, 0)
                                                    : ui::Rect(x + 70, 98, 50, 25));
    rightImgView_->setFrame({w - 30, 43, 0, 0});
  }
  band_->setFrame({0, std::max(0.0, h - kBandHeight), w, kBandHeight});
}
