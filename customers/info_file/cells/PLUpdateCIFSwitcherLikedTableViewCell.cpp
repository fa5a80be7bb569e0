#include "customers/info_file/cells/PLUpdateCIFSwitcherLikedTableViewCell.h"

#include "customers/info_file/cells/PLCIFCellStyle.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kSwitcherRowHeight = 56;
constexpr double kSwitcherOptionWidth = 42;
constexpr double kSwitcherMark = 20;
constexpr double kSwitcherGap = 8;

std::shared_ptr<ui::Label> switcherOptionLabel() {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFont(PLFontNameType::regular, 14));
  label->setTextColor(ui::Color::black());
  return label;
}

}  // namespace

PLUpdateCIFSwitcherLikedTableViewCell::PLUpdateCIFSwitcherLikedTableViewCell(
    ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  leftTitleLabel_ = PLCIFCellStyle::titleLabel();
  leftTitleLabel_->setTextAlignment(ui::TextAlignment::Left);
  switcherLeftLabel_ = switcherOptionLabel();
  switcherRightLabel_ = switcherOptionLabel();
  // Element 0 stands for the left option (value 1), element 1 for the right one (value 0).
  for (size_t i = 0; i < 2; ++i) {
    const long tag = i == 0 ? 1 : 0;
    auto sign = ui::Button::make(ui::ButtonType::Custom);
    sign->setTag(tag);
    sign->setImage(ui::Image::named("house_notselect"), ui::StateNormal);
    sign->setImage(ui::Image::named("house_select"), ui::StateSelected);
    signButtons_[i] = sign;
    auto cover = ui::Button::make(ui::ButtonType::Custom);
    cover->setTag(tag);
    cover->addTarget(
        this,
        [this](ui::Control& sender) { changeValueWithSender(static_cast<ui::Button&>(sender)); },
        ui::TouchUpInside);
    clikeCoverButtons_[i] = cover;
  }
  setupUI();
  updateSignButtons();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

PLUpdateCIFSwitcherLikedTableViewCell::~PLUpdateCIFSwitcherLikedTableViewCell() = default;

void PLUpdateCIFSwitcherLikedTableViewCell::setSwitcherValue(long value) {
  switcherValue_ = value;
  updateSignButtons();
}

void PLUpdateCIFSwitcherLikedTableViewCell::setupUI() {
  ui::View& content = contentView();
  auto& leftSign = signButtons_[0];
  auto& rightSign = signButtons_[1];
  auto separator = PLCIFCellStyle::hairline();
  auto bottomLine = PLCIFCellStyle::hairline();
  // In this order, so the covers lie above the marks and texts.
  for (const std::shared_ptr<ui::View>& v :
       {std::shared_ptr<ui::View>(switcherRightLabel_), std::shared_ptr<ui::View>(rightSign),
        separator, std::shared_ptr<ui::View>(switcherLeftLabel_),
        std::shared_ptr<ui::View>(leftSign), std::shared_ptr<ui::View>(leftTitleLabel_),
        std::shared_ptr<ui::View>(clikeCoverButtons_[0]),
        std::shared_ptr<ui::View>(clikeCoverButtons_[1]), bottomLine})
    content.addSubview(v);

  switcherRightLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-PLCommonMargin);
    make.width().equalTo(kSwitcherOptionWidth);
    make.top().bottom().equalTo(content);
  });
  rightSign->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(switcherRightLabel_->leftAnchor()).offset(-kSwitcherGap);
    make.centerY().equalTo(content);
    make.size().equalTo(ui::Size{kSwitcherMark, kSwitcherMark});
  });
  separator->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(rightSign->leftAnchor()).offset(-kSwitcherGap);
    make.centerY().equalTo(content);
    make.size().equalTo(ui::Size{0.5, 24});
  });
  switcherLeftLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(separator->leftAnchor()).offset(-kSwitcherGap);
    make.centerY().equalTo(content);
    make.width().equalTo(kSwitcherOptionWidth);
  });
  leftSign->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(switcherLeftLabel_->leftAnchor()).offset(-kSwitcherGap);
    make.centerY().equalTo(content);
    make.size().equalTo(ui::Size{kSwitcherMark, kSwitcherMark});
  });
  leftTitleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(PLCommonMargin);
    make.centerY().equalTo(content);
    make.right().greaterThanOrEqualTo(leftSign->leftAnchor()).offset(-kSwitcherGap);
  });
  clikeCoverButtons_[0]->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(leftSign->leftAnchor());
    make.right().equalTo(separator->leftAnchor());
    make.centerY().equalTo(content);
    make.height().equalTo(kSwitcherRowHeight);
  });
  clikeCoverButtons_[1]->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(separator->rightAnchor());
    make.right().equalTo(switcherRightLabel_->rightAnchor());
    make.centerY().equalTo(content);
    make.height().equalTo(kSwitcherRowHeight);
  });
  bottomLine->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(content).inset(PLCommonMargin);
    make.bottom().equalTo(content);
    make.height().equalTo(0.5);
  });
}

double PLUpdateCIFSwitcherLikedTableViewCell::heightForWidth(double) {
  return kSwitcherRowHeight;
}

void PLUpdateCIFSwitcherLikedTableViewCell::changeValueWithSender(ui::Button& sender) {
  setSwitcherValue(sender.tag());
  // An option without text hands its empty text: the owner always sets both.
  if (block_)
    block_(switcherValue_ != 0 ? switcherLeftLabel_->text() : switcherRightLabel_->text());
}

void PLUpdateCIFSwitcherLikedTableViewCell::updateSignButtons() {
  signButtons_[0]->setSelected(switcherValue_ == 1);
  signButtons_[1]->setSelected(switcherValue_ == 0);
}
