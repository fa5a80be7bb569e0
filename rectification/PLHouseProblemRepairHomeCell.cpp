/*
 * Builds a problem row in code: title, detail text, name and time, and a grey strip, stacked from
 * the top, with small marks at the title's height. The constructor ties each block to the one
 * above, so a title that wraps pushes the rest down. The marks and the strip start hidden, and
 * hiding them does not move their neighbours. Two width constraints, titleRightSize_ and
 * detailRightSize_, set how far title and detail stay from the right edge.
 */
#include "rectification/PLHouseProblemRepairHomeCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {

// Constructed during static initialization. The same name is the reuse identifier in the
// constructor and the key in dequeueOrLoad, so the strings must change together.
ui::RegisterNib<PLHouseProblemRepairHomeCell> PLHouseProblemRepairHomeCellNib(
    "PLHouseProblemRepairHomeCell");

// Widths kept free on the right while the constraint's constant is 0. A constant of 20 on the
// title makes 85, and -50 makes 15.
constexpr double kTitleReserve = 65;
constexpr double kDetailReserve = 15;

std::shared_ptr<ui::Label> label(double size, const char* hex) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(PLRegularFont(size));
  l->setTextColor(PLColorFromHex(hex));
  return l;
}

// A small rounded mark with a centred text.
std::shared_ptr<ui::View> mark(const std::shared_ptr<ui::Label>& text, const char* hex) {
  auto v = std::make_shared<ui::View>();
  v->layer().setCornerRadius(2);
  v->layer().setBorderWidth(0.5);
  v->layer().setBorderColor(PLColorFromHex(hex));
  text->setTextAlignment(ui::TextAlignment::Center);
  v->addSubview(text);
  // The text fills the mark, so the caller only has to size and place the returned view.
  text->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(v); });
  return v;
}

// The room a margin constraint reserves on the right: a spacer pinned to the right edge whose
// width is a fixed base's width plus the constraint's constant, so that the constant can be
// negative. Returns the spacer; `size` is its width constraint.
std::shared_ptr<ui::View> reserve(ui::View& content, double base, ui::ConstraintPtr& size) {
  auto fixed = std::make_shared<ui::View>();
  // Hidden views still take part in layout, so this view and the spacer measure without being
  // drawn.
  fixed->setHidden(true);
  content.addSubview(fixed);
  fixed->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().right().equalTo(content);
    make.size().equalTo(ui::Size{base, 1});
  });
  auto spacer = std::make_shared<ui::View>();
  spacer->setHidden(true);
  content.addSubview(spacer);
  spacer->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().right().equalTo(content);
    make.height().equalTo(1);
  });
  // Built outside the maker to keep a handle whose constant can change later. The constant must
  // not go below minus the base, since a width cannot be negative.
  size = spacer->widthAnchor().equalTo(fixed->widthAnchor(), 1, 0);
  size->setActive(true);
  return spacer;
}

}  // namespace

PLHouseProblemRepairHomeCell::PLHouseProblemRepairHomeCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, "PLHouseProblemRepairHomeCell") {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto& content = contentView();
  // The spacers come first because the right edges of title and detail attach to them.
  auto titleRoom = reserve(content, kTitleReserve, titleRightSize_);
  auto detailRoom = reserve(content, kDetailReserve, detailRightSize_);

  titleLabel_ = label(14, "#333333");
  titleLabel_->setNumberOfLines(0);
  content.addSubview(titleLabel_);
  titleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(15);
    make.left().equalTo(content).offset(PLCommonMargin);
    make.right().equalTo(titleRoom->leftAnchor());
  });

  approveLabel_ = label(11, "#FF9500");
  approveLabel_->setText("审批转交中");
  approveView_ = mark(approveLabel_, "#FF9500");
  approveView_->setHidden(true);
  content.addSubview(approveView_);
  approveView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(15);
    make.right().equalTo(content).offset(-PLCommonMargin);
    make.size().equalTo(ui::Size{66, 20});
  });

  assignLabel_ = label(10, PLMainGreenHex);
  assignLabel_->setText("已指派");
  assignLabel_->setHidden(true);
  content.addSubview(assignLabel_);
  assignLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(15);
    // Follows the title's right edge, so it shifts when titleRightSize_ changes. At constant 0 it
    // starts 60 from the content's right edge and ends 30 from it.
    make.left().equalTo(titleLabel_->rightAnchor()).offset(5);
    make.size().equalTo(ui::Size{30, 20});
  });

  // Hidden as the file leaves it; no list shows it.
  noPassLabel_ = label(11, "#FF3B30");
  noPassView_ = mark(noPassLabel_, "#FF3B30");
  noPassView_->setHidden(true);
  content.addSubview(noPassView_);
  noPassView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(15);
    make.right().equalTo(content).offset(-PLCommonMargin);
    make.size().equalTo(ui::Size{66, 20});
  });

  propertyLabel_ = label(12, PLGray666Hex);
  propertyLabel_->setNumberOfLines(0);
  content.addSubview(propertyLabel_);
  propertyLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(titleLabel_->bottomAnchor()).offset(10);
    make.left().equalTo(content).offset(PLCommonMargin);
    make.right().equalTo(detailRoom->leftAnchor());
  });

  nameLabel_ = label(12, PLGray999Hex);
  content.addSubview(nameLabel_);
  nameLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(propertyLabel_->bottomAnchor()).offset(10);
    make.left().equalTo(content).offset(PLCommonMargin);
    make.height().equalTo(17);
  });
  timeLabel_ = label(12, PLGray999Hex);
  timeLabel_->setTextAlignment(ui::TextAlignment::Right);
  content.addSubview(timeLabel_);
  timeLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(nameLabel_);
    make.right().equalTo(content).offset(-PLCommonMargin);
    make.height().equalTo(17);
  });

  activeView_ = std::make_shared<ui::View>();
  activeView_->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  activeView_->setHidden(true);
  content.addSubview(activeView_);
  activeView_->makeConstraints([&](ui::ConstraintMaker& make) {
    // The strip ends 40 below the name line. No view here is tied to the content's bottom edge, so
    // these constraints give the row no height.
    make.top().equalTo(nameLabel_->bottomAnchor()).offset(10);
    make.left().right().equalTo(content).inset(PLCommonMargin);
    make.height().equalTo(30);
  });
  activeReasonLabel_ = label(12, PLGray666Hex);
  activeView_->addSubview(activeReasonLabel_);
  activeReasonLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*activeView_).offset(10);
    make.centerY().equalTo(*activeView_);
    // Reason and time meet at the middle, so a long reason is cut there and cannot run into the
    // time.
    make.right().equalTo(activeView_->centerXAnchor());
  });
  activeTimeLabel_ = label(12, PLGray999Hex);
  activeTimeLabel_->setTextAlignment(ui::TextAlignment::Right);
  activeView_->addSubview(activeTimeLabel_);
  activeTimeLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(*activeView_).offset(-10);
    make.centerY().equalTo(*activeView_);
    make.left().equalTo(activeView_->centerXAnchor());
  });
}

std::shared_ptr<PLHouseProblemRepairHomeCell> PLHouseProblemRepairHomeCell::dequeueOrLoad(
    ui::TableView& tableView) {
  // The cast gives null when there is no cell to reuse, and a new one is loaded. The constructor's
  // hidden flags and zero constants are set once per cell, when it is built, not on each reuse.
  auto cell = std::dynamic_pointer_cast<PLHouseProblemRepairHomeCell>(
      tableView.dequeueReusableCellWithIdentifier("PLHouseProblemRepairHomeCell"));
  return cell ? cell
              : ui::Nib::loadFirst<PLHouseProblemRepairHomeCell>("PLHouseProblemRepairHomeCell");
}

void PLHouseProblemRepairHomeCell::awakeFromNib() {
  ui::TableViewCell::awakeFromNib();
}

// Forwards only; with the selection style None set by the constructor, a selected row shows no
// highlight.
void PLHouseProblemRepairHomeCell::setSelected(bool selected, bool animated) {
  ui::TableViewCell::setSelected(selected, animated);
}

PLHouseProblemRepairHomeCell::~PLHouseProblemRepairHomeCell() = default;
