#include "approvals/PLHomeApproveListCell.h"

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/media/PLView.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterNib<PLHomeApproveListCell> PLHomeApproveListCellNib(PLHomeApproveListCell::kNibName);

constexpr const char* kApproveGapIdentifier = "seperateCell";

std::shared_ptr<ui::Label> approveCardLabel(const ui::Font& font, const char* colour) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(font);
  label->setTextColor(PLColorFromHex(colour));
  return label;
}
}  // namespace

PLHomeApproveListCell::PLHomeApproveListCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kNibName) {
  // The list acts through the button alone.
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  ui::View& content = contentView();
  content.setBackgroundColor(PLColorFromHex(PLGrayF5Hex));

  auto card = std::make_shared<ui::View>();
  card->setBackgroundColor(ui::Color::whiteColor());
  card->layer().setCornerRadius(8);
  content.addSubview(card);
  card->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().bottom().equalTo(content);
    make.left().equalTo(content).offset(PLCommonMargin);
    make.right().equalTo(content).offset(-PLCommonMargin);
  });

  approveButton_ = ui::Button::make(ui::ButtonType::Custom);
  approveButton_->setTitle("审批", ui::StateNormal);
  approveButton_->setTitleColor(ui::Color::whiteColor(), ui::StateNormal);
  approveButton_->titleLabel().setFont(PLRegularFont(14));
  approveButton_->layer().setCornerRadius(14);
  approveButton_->addAction([this](ui::Control& sender) { approveButtonClick(sender); },
                            ui::TouchUpInside);
  card->addSubview(approveButton_);
  approveButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(*card).offset(-PLCommonMargin);
    make.centerY().equalTo(*card);
    make.size().equalTo(ui::Size{64, 28});
  });

  // The decision stamp of decided rows, and the in-approval mark in the same place.
  markImageView_ = std::make_shared<ui::ImageView>();
  markOnImageView_ = std::make_shared<ui::ImageView>();
  markOnImageView_->setHidden(true);
  for (const auto& mark : {markImageView_, markOnImageView_}) {
    card->addSubview(mark);
    mark->makeConstraints([&](ui::ConstraintMaker& make) {
      make.right().equalTo(*card).offset(-10);
      make.centerY().equalTo(*card);
      make.size().equalTo(ui::Size{60, 60});
    });
  }

  titleLabel_ = approveCardLabel(PLSemiboldFont(16), PLBlackHex);
  problemSubjectLabel_ = approveCardLabel(PLRegularFont(14), "#333333");
  customerNameLabel_ = approveCardLabel(PLRegularFont(13), PLGray666Hex);
  timeLabel_ = approveCardLabel(PLRegularFont(13), PLGray999Hex);
  double top = 12;
  for (const auto& [label, height] :
       {std::pair{titleLabel_, 22.0}, std::pair{problemSubjectLabel_, 20.0},
        std::pair{customerNameLabel_, 18.0}, std::pair{timeLabel_, 18.0}}) {
    card->addSubview(label);
    const double y = top;
    const double h = height;
    label->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(*card).offset(y);
      make.left().equalTo(*card).offset(PLCommonMargin);
      make.right().equalTo(*card).offset(-(PLCommonMargin + 64 + 10));
      make.height().equalTo(h);
    });
    top += height + 4;
  }
}

PLHomeApproveListCell::~PLHomeApproveListCell() = default;

std::shared_ptr<PLHomeApproveListCell> PLHomeApproveListCell::dequeueCard(ui::TableView& table,
                                                                          bool& fresh) {
  auto card = std::dynamic_pointer_cast<PLHomeApproveListCell>(
      table.dequeueReusableCellWithIdentifier(kNibName));
  fresh = !card;
  if (!card) card = ui::Nib::loadFirst<PLHomeApproveListCell>(kNibName);
  return card;
}

std::shared_ptr<ui::TableViewCell> PLHomeApproveListCell::dequeueGap(ui::TableView& table) {
  if (auto gap = table.dequeueReusableCellWithIdentifier(kApproveGapIdentifier)) return gap;
  auto gap =
      std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kApproveGapIdentifier);
  gap->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  gap->contentView().setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  gap->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  return gap;
}

void PLHomeApproveListCell::fillTransfer(const PLHomeApproveCommonModel& record) {
  titleLabel_->setText("整改问题转交");
  problemSubjectLabel_->setText(PLStringOrDefault(record.orderTitle, "无"));
  customerNameLabel_->setText(PLStringOrDefault(record.applicantName, "无"));
  timeLabel_->setText(PLStringOrDefault(record.applicantTimeStr, "无"));
}

void PLHomeApproveListCell::fillQuote(const PLHomeApproveCommonModel& record) {
  titleLabel_->setText("结算报价审批");
  problemSubjectLabel_->setText(PLStringOrDefault(record.taskTitle, "无"));
  customerNameLabel_->setText(PLStringOrDefault(record.quoterName, "无"));
  timeLabel_->setText(PLStringOrDefault(record.quoteTime, "无"));
}

void PLHomeApproveListCell::awakeFromNib() {
  OS_ASSERT_MAIN_THREAD();
  ui::TableViewCell::awakeFromNib();
  PLButton::setButtonShadowStyleWithShadowColor(*approveButton_, PLColorFromHex("00DCAE"),
                                                ui::Size{0, 7.5}, 0.18);
  PLButton::createChangeColorWithStartColor(*approveButton_, PLColorFromHex(PLTurquoiseHex),
                                            PLColorFromHex(PLMainGreenHex), true);
}

void PLHomeApproveListCell::layoutSubviews() {
  OS_ASSERT_MAIN_THREAD();
  ui::TableViewCell::layoutSubviews();
  // The gradient was made while the button was still unsized; it takes the button's laid-out
  // size, or the pill would stay blank.
  contentView().layoutIfNeeded();
  PLView::fitGradientLayers(*approveButton_);
}

void PLHomeApproveListCell::approveButtonClick(ui::Control&) {
  OS_ASSERT_MAIN_THREAD();
  if (approveBlock_) approveBlock_();
}
