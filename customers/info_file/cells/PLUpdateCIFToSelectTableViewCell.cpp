/*
 * Shows a title and a value side by side and passes a tap on the value to the owner. Each setter
 * stores its input and then calls one update method, which changes the views and the two kept
 * constraints, the title's width and the value's right edge. heightForWidth repeats the layout's
 * arithmetic from those constraints, so the title and the arrow state must be set before the row
 * is measured.
 */
#include "customers/info_file/cells/PLUpdateCIFToSelectTableViewCell.h"

#include <algorithm>

#include "customers/info_file/cells/PLCIFCellStyle.h"
#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kToSelectValueInset = 16;
constexpr double kToSelectValueMinHeight = 24;
constexpr double kToSelectArrowWidth = 6;
constexpr double kToSelectArrowHeight = 11;
constexpr const char* kToSelectPrompt = "请选择";

}  // namespace

PLUpdateCIFToSelectTableViewCell::PLUpdateCIFToSelectTableViewCell(ui::TableViewCellStyle style,
                                                                   std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  contentLabel_ = std::make_shared<ui::Label>();
  contentButton_ = ui::Button::make(ui::ButtonType::Custom);
  titleLabel_ = PLCIFCellStyle::titleLabel();
  imageViewNext_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_next"));
  setupUI();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

PLUpdateCIFToSelectTableViewCell::~PLUpdateCIFToSelectTableViewCell() = default;

void PLUpdateCIFToSelectTableViewCell::setTitle(const std::string& title) {
  title_ = title;
  updateTitle();
}

void PLUpdateCIFToSelectTableViewCell::setContent(const std::string& content) {
  content_ = content;
  updateContent();
}

void PLUpdateCIFToSelectTableViewCell::setIsArrowHidden(bool hidden) {
  isArrowHidden_ = hidden;
  updateArrow();
}

void PLUpdateCIFToSelectTableViewCell::setupUI() {
  ui::View& content = contentView();
  content.addSubview(titleLabel_);
  titleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(content);
    make.left().equalTo(content).offset(PLCommonMargin);
    // Starts at 0 until updateTitle sets it. heightForWidth takes this constant as the title's
    // width.
    titleWidthConstraint_ = make.width().equalTo(0).constraints().front();
  });

  content.addSubview(imageViewNext_);
  imageViewNext_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(content);
    make.right().equalTo(content).offset(-PLCommonMargin);
    make.size().equalTo(ui::Size{kToSelectArrowWidth, kToSelectArrowHeight});
  });

  contentLabel_->setFont(PLFont(PLFontNameType::regular, 14));
  contentLabel_->setNumberOfLines(0);
  contentLabel_->setTextColor(PLColorFromHex(PLGray666Hex));
  content.addSubview(contentLabel_);
  // The label takes its text's width from the right and wraps once it reaches the title gap.
  contentLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    // Pinned at top and bottom, the value label sets the height of the row: at least 16 + 24 + 16
    // = 56.
    make.top().equalTo(content).offset(kToSelectValueInset);
    make.bottom().equalTo(content).offset(-kToSelectValueInset);
    make.height().greaterThanOrEqualTo(kToSelectValueMinHeight);
    // Kept so that updateArrow can move the edge. isArrowHidden_ starts false, so the first inset
    // leaves room for the arrow.
    contentRightConstraint_ =
        make.right().equalTo(content).offset(-contentRightInset()).constraints().front();
    make.left()
        .greaterThanOrEqualTo(titleLabel_->rightAnchor())
        .offset(PLCIFToSelectTitleToContentMargin);
  });

  // Added after the label and the arrow, so it lies above both and gets their taps. It starts 10
  // past the title, so a tap on the title does nothing.
  content.addSubview(contentButton_);
  contentButton_->addTarget(
      this, [this](ui::Control&) { shouldToSelectNow(); }, ui::TouchUpInside);
  contentButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().bottom().right().equalTo(content);
    make.left().equalTo(titleLabel_->rightAnchor()).offset(PLCIFToSelectTitleToContentMargin);
  });

  auto line = PLCIFCellStyle::hairline();
  content.addSubview(line);
  line->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(content).inset(PLCommonMargin);
    make.bottom().equalTo(content);
    make.height().equalTo(0.5);
  });
}

void PLUpdateCIFToSelectTableViewCell::updateTitle() {
  titleLabel_->setText(title_);
  titleWidthConstraint_->setConstant(titleWidth(title_));
  setNeedsLayout();
}

void PLUpdateCIFToSelectTableViewCell::updateContent() {
  contentLabel_->setText(content_);
  // The prompt is recognised by its text alone. An owner that wants another colour has to set it
  // after setContent.
  contentLabel_->setTextColor(
      PLColorFromHex(content_ == kToSelectPrompt ? PLGrayC8Hex : PLGray666Hex));
  setNeedsLayout();
}

void PLUpdateCIFToSelectTableViewCell::updateArrow() {
  imageViewNext_->setHidden(isArrowHidden_);
  // contentRightInset reads isArrowHidden_, so the flag must be stored before this runs, as
  // setIsArrowHidden does.
  contentRightConstraint_->setConstant(-contentRightInset());
  setNeedsLayout();
}

double PLUpdateCIFToSelectTableViewCell::contentRightInset() const {
  // With the arrow the value ends 5 + 6 = 11 points further in than without it.
  return isArrowHidden_ ? PLCommonMargin
                        : PLCommonMargin + PLCIFToSelectNextToContentMargin + kToSelectArrowWidth;
}

void PLUpdateCIFToSelectTableViewCell::shouldToSelectNow() {
  // The button still receives taps on a display-only row; this test keeps them from the owner.
  if (!isArrowHidden_ && block_) block_();
}

double PLUpdateCIFToSelectTableViewCell::titleWidth(const std::string& text) {
  return PLCIFCellStyle::titleWidth(text);
}

// The room can come out negative in a narrow cell, hence the limit at 0. The subtraction mirrors
// the constraints in setupUI, so a margin changed there must change here too.
double PLUpdateCIFToSelectTableViewCell::heightForWidth(double width) {
  // The value's room: from the title gap to its right edge.
  const double room = std::max(0.0, width - PLCommonMargin - titleWidthConstraint_->constant() -
                                        PLCIFToSelectTitleToContentMargin - contentRightInset());
  // A short value is measured at its own width, a longer one at the width of its room, where it
  // wraps. A value 60 high gives 16 + 60 + 16 = 92, one 17 high gets the minimum of 56.
  const double text = std::min(contentLabel_->intrinsicContentSize().width, room);
  const double value = contentLabel_->intrinsicContentSizeForWidth(text).height;
  return kToSelectValueInset + std::max(value, kToSelectValueMinHeight) + kToSelectValueInset;
}
