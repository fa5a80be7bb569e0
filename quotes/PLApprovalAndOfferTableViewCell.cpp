/*
 * Builds the fixed view tree of a quote approval row once, in the constructor, and fills it from a
 * record each time setModel runs. The constraints form one chain from the title down to the grey
 * band at the bottom, so the content gets its height from its texts. The badge is the only part
 * whose size, colours and layers depend on the record's state. Because the table reuses cells,
 * setModel has to undo what the previous record left on the badge before it styles the new state.
 */
#include "quotes/PLApprovalAndOfferTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "ui/style/PLConstants.h"

namespace {

// Adds the icon to the content view at once, since the constraints set later by the caller relate
// it to views in that same tree.
std::shared_ptr<ui::ImageView> approvalRowIcon(ui::View& content, const char* name) {
  auto icon = std::make_shared<ui::ImageView>(ui::Image::named(name));
  content.addSubview(icon);
  return icon;
}

std::shared_ptr<ui::Label> approvalRowLabel(ui::View& content, const ui::Font& font,
                                            const char* hex) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(font);
  label->setTextColor(PLColorFromHex(hex));
  content.addSubview(label);
  return label;
}

}  // namespace

// Creates the badge before the title, because the title's right edge is tied to the badge's left
// edge. The views stay for the life of the cell; setModel changes only their contents and the
// badge's look.
PLApprovalAndOfferTableViewCell::PLApprovalAndOfferTableViewCell(ui::TableViewCellStyle style,
                                                                 const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  content.setBackgroundColor(ui::Color::whiteColor());

  statusBtn_ = ui::Button::make(ui::ButtonType::Custom);
  // The row takes the tap; the badge only shows the state.
  statusBtn_->setUserInteractionEnabled(false);
  // Clips the badge's sublayers to its corner radius; without it the pending state's gradient
  // would show square corners.
  statusBtn_->layer().setMasksToBounds(true);
  content.addSubview(statusBtn_);
  statusBtn_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(10);
    make.right().equalTo(content).offset(-15);
    // This is the size for a decided state. setModel updates this same constraint when the badge
    // needs to be larger.
    make.size().equalTo(ui::Size{50, 25});
  });

  titleLab_ = approvalRowLabel(content, PLFontNamed("Helvetica-Bold", 14), "#333333");
  // Zero lifts the line limit, so a long title wraps beside the badge and pushes the rows below it
  // down.
  titleLab_->setNumberOfLines(0);
  titleLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(15);
    make.left().equalTo(content).offset(15);
    make.right().equalTo(statusBtn_->leftAnchor()).offset(-5);
  });

  const ui::Font small = PLFontNamed("PingFangSC-Regular", 12);
  auto house = approvalRowIcon(content, "mission_houseProject");
  nameLab_ = approvalRowLabel(content, small, "#666666");
  auto people = approvalRowIcon(content, "mission_customer");
  peopleLb_ = approvalRowLabel(content, small, "#666666");
  // Tracks the view the next row hangs from: the title for the room row, then nameLab_ for the
  // people row, and after the loop peopleLb_, which the amount row uses.
  const ui::View* above = titleLab_.get();
  for (const auto& row : {std::pair{house, nameLab_}, std::pair{people, peopleLb_}}) {
    const auto& icon = row.first;
    const auto& label = row.second;
    label->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(above->bottomAnchor()).offset(10);
      // The icon covers 15 to 29 from the left edge (15 plus its width of 14), so starting at 35
      // leaves a gap of 6.
      make.left().equalTo(content).offset(35);
      make.right().equalTo(content).offset(-15);
    });
    icon->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(content).offset(15);
      // The icon follows the label's centre, so the label alone sets the row's height and
      // position.
      make.centerY().equalTo(*label);
      make.size().equalTo(ui::Size{14, 14});
    });
    above = label.get();
  }

  auto yuan = approvalRowLabel(content, PLFontNamed("PingFangSC-Regular", 14), "#666666");
  yuan->setText("￥");
  moneyLb_ = approvalRowLabel(content, PLFontNamed("PingFangSC-Regular", 14), "#666666");
  // Replaces the grey given by the helper; only the currency sign before the amount stays grey.
  moneyLb_->setTextColor(ui::Color::redColor());
  yuan->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(above->bottomAnchor()).offset(10);
    make.left().equalTo(content).offset(15);
  });
  moneyLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(yuan->rightAnchor());
    // The amount, the clock and the time all centre on the currency sign, which is the one view of
    // this line tied to the row above.
    make.centerY().equalTo(*yuan);
  });
  auto clock = approvalRowIcon(content, "mission_time");
  timeLb_ = approvalRowLabel(content, small, "#666666");
  clock->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.centerY().equalTo(*yuan);
    make.size().equalTo(ui::Size{14, 14});
  });
  timeLb_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(clock->leftAnchor()).offset(-5);
    make.centerY().equalTo(*yuan);
  });

  // The band between two cards.
  auto band = std::make_shared<ui::View>();
  band->setBackgroundColor(ui::Color::groupTableViewBackgroundColor());
  content.addSubview(band);
  band->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(yuan->bottomAnchor()).offset(15);
    // Tying the band to the bottom closes the vertical chain. The table's automatic row height
    // depends on this, and without it the content would have no height of its own.
    make.left().right().bottom().equalTo(content);
    make.height().equalTo(10);
  });
}

// Shows a record, with empty text for missing fields. The record is kept as a shared pointer and
// its values are read only here, so a later change to it shows only after another call.
void PLApprovalAndOfferTableViewCell::setModel(
    std::shared_ptr<PLOrderOfferApproveRecordModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  if (!model_) return;
  const auto& m = *model_;
  titleLab_->setText(os::format("%@-%@-%@", m.positionName.value_or("").c_str(),
                                m.posProductionName.value_or("").c_str(),
                                m.problemName.value_or("").c_str()));
  nameLab_->setText(m.roomName.value_or(""));
  peopleLb_->setText(os::format("%@(%@)", m.createdByName.value_or("").c_str(),
                                m.createdByMobile.value_or("").c_str()));
  // A missing price shows as "0.00", in the same two-decimal form as a present one.
  moneyLb_->setText(m.price ? m.price->toString(2) : std::string("0.00"));
  timeLb_->setText(m.createdTime.value_or(""));

  const std::string state = m.approveStatus.value_or("");
  if (state != "2" && state != "0" && state != "1") return;
  // Takes off the gradient of an earlier pending record; otherwise a reused cell would stack a
  // second one or show it behind a decided state.
  if (gradient_) gradient_->removeFromSuperlayer();
  gradient_.reset();
  // Only the pending state sets an image, so it is cleared here for the two decided states.
  statusBtn_->setImage(nullptr, ui::StateNormal);
  // Changes the size constraint made in the constructor rather than adding a second one that would
  // conflict with it.
  auto size = [&](double w, double h) {
    statusBtn_->updateConstraints([&](ui::ConstraintMaker& make) {
      make.size().equalTo(ui::Size{w, h});
    });
  };
  if (state == "2") {
    size(100, 30);
    statusBtn_->setTitle("去审批", ui::StateNormal);
    statusBtn_->setTitleColor(ui::Color::whiteColor(), ui::StateNormal);
    statusBtn_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 13));
    statusBtn_->setImage(ui::Image::named("online_toRecheck_white"), ui::StateNormal);
    statusBtn_->setBackgroundColor(ui::Color::clear());
    // Half of the height of 30, which makes the badge's ends fully round.
    statusBtn_->layer().setCornerRadius(15);
    gradient_ = ui::GradientLayer::make();
    gradient_->colors = {PLColorFromHex(PLTurquoiseHex), PLColorFromHex(PLMainGreenHex)};
    // Both points lie at half height, so the colours run from left to right.
    gradient_->startPoint = ui::Point{0, 0.5};
    gradient_->endPoint = ui::Point{1, 0.5};
    // A layer doesn't follow the button's constraints, so this frame must repeat the 100 by 30
    // passed to size above. Change both together.
    gradient_->setFrame(ui::Rect(0, 0, 100, 30));
    // Index 0 puts the gradient beneath the button's title and image.
    statusBtn_->layer().insertSublayer(gradient_, 0);
    return;
  }
  size(50, 25);
  // Undoes the rounding of 15 that a pending record may have left on this cell.
  statusBtn_->layer().setCornerRadius(0);
  statusBtn_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 12));
  if (state == "0") {
    statusBtn_->setTitle("同意", ui::StateNormal);
    statusBtn_->setTitleColor(PLColorFromHex(PLMainGreenHex), ui::StateNormal);
    statusBtn_->setBackgroundColor(ui::Color::rgba255(0, 186, 145, 0.1));
  } else {
    statusBtn_->setTitle("不同意", ui::StateNormal);
    statusBtn_->setTitleColor(ui::Color::redColor(), ui::StateNormal);
    statusBtn_->setBackgroundColor(ui::Color::rgba255(255, 87, 87, 0.1));
  }
}
