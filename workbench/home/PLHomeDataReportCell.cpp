#include "workbench/home/PLHomeDataReportCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterNib<PLHomeDataReportCell> PLHomeDataReportCellNib(PLHomeDataReportCell::kNibName);

constexpr double kFigureLeading = 15;
constexpr double kNarrowFigureLeading = 5;
constexpr double kFiguresTop = 60;

}  // namespace

std::string PLHomeReportFigureText(const std::optional<double>& figure) {
  return figure ? os::format("%@", *figure) : std::string();
}

PLHomeDataReportCell::PLHomeDataReportCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kNibName) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  shadowView_ = std::make_shared<ui::View>();
  shadowView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  shadowView_->layer().setCornerRadius(4);
  content.addSubview(shadowView_);
  shadowView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(content).insets({5, 15, 5, 15});
  });
  ui::View& card = *shadowView_;

  auto title = std::make_shared<ui::Label>();
  title->setText("数据报表");
  title->setFont(PLSemiboldFont(16));
  title->setTextColor(PLColorFromHex("#333333"));
  card.addSubview(title);
  title->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(card).offset(15);
    make.left().equalTo(card).offset(15);
  });

  areaView_ = std::make_shared<ui::View>();
  card.addSubview(areaView_);
  areaView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(*title);
    make.left().equalTo(title->rightAnchor()).offset(10);
    make.width().equalTo(90);
    make.height().equalTo(24);
  });
  cityNameLab_ = std::make_shared<ui::Label>();
  cityNameLab_->setFont(PLRegularFont(12));
  cityNameLab_->setTextColor(PLColorFromHex("#333333"));
  cityNameLab_->setTextAlignment(ui::TextAlignment::Center);
  areaView_->addSubview(cityNameLab_);
  cityNameLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(*areaView_).insets({0, 8, 0, 8});
  });

  moreButton_ = ui::Button::make();
  moreButton_->setTag(kMoreTag);
  moreButton_->setTitle("更多数据");
  moreButton_->setTitleColor(PLThemeGreenColor());
  moreButton_->titleLabel().setFont(PLRegularFont(12));
  moreButton_->addTarget(
      this, [this](ui::Control& sender) { chechDataReportMoreInformation(sender); },
      ui::TouchUpInside);
  card.addSubview(moreButton_);
  moreButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(*title);
    make.right().equalTo(card).offset(-15);
    make.width().equalTo(60);
    make.height().equalTo(30);
  });

  // Two dividers split the card into three columns; each figure sits at a leading space from the
  // card's edge or from the divider before it.
  auto leftLine = std::make_shared<ui::View>();
  auto rightLine = std::make_shared<ui::View>();
  for (auto* line : {&leftLine, &rightLine}) {
    (*line)->setBackgroundColor(PLLightGrayBackgroundColor());
    card.addSubview(*line);
    ui::LayoutConstraint::activate({(*line)->topAnchor().equalTo(card.topAnchor(), kFiguresTop),
                                    (*line)->widthAnchor().equalToConstant(1),
                                    (*line)->heightAnchor().equalToConstant(40)});
  }
  leftLineLeading_ = leftLine->leftAnchor().equalTo(card.leftAnchor(), 100);
  rightLineTrailing_ = rightLine->rightAnchor().equalTo(card.rightAnchor(), -100);
  ui::LayoutConstraint::activate({leftLineLeading_, rightLineTrailing_});

  struct Column {
    std::shared_ptr<ui::Label>* value;
    ui::ConstraintPtr* leading;
    ui::LayoutAnchor after;
    const char* caption;
  };
  const Column columns[] = {
      {&projectValueLb_, &areaLabelLeading_, card.leftAnchor(), "在管理项目"},
      {&twoValueLb_, &twoYearLabelLeading_, leftLine->rightAnchor(), "两年保修期项目"},
      {&fiveValueLb_, &fiveYearLabelLeading_, rightLine->rightAnchor(), "五年保修期项目"},
  };
  for (const auto& column : columns) {
    auto value = std::make_shared<ui::Label>();
    value->setTextColor(PLColorFromHex("#333333"));
    card.addSubview(value);
    *column.leading = value->leftAnchor().equalTo(column.after, kFigureLeading);
    ui::LayoutConstraint::activate(
        {*column.leading, value->topAnchor().equalTo(card.topAnchor(), kFiguresTop - 4)});
    auto caption = std::make_shared<ui::Label>();
    caption->setText(column.caption);
    caption->setFont(PLRegularFont(12));
    caption->setTextColor(PLSecondaryTextColor());
    card.addSubview(caption);
    caption->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(*value);
      make.top().equalTo(value->bottomAnchor()).offset(4);
    });
    *column.value = value;
  }
}

PLHomeDataReportCell::~PLHomeDataReportCell() = default;

void PLHomeDataReportCell::awakeFromNib() {
  OS_ASSERT_MAIN_THREAD();
  ui::TableViewCell::awakeFromNib();
  const double screenWidth = PLScreenWidth();
  if (screenWidth < 375)
    for (auto* leading : {&areaLabelLeading_, &twoYearLabelLeading_, &fiveYearLabelLeading_})
      (*leading)->setConstant(kNarrowFigureLeading);
  for (auto* value : {&projectValueLb_, &twoValueLb_, &fiveValueLb_})
    (*value)->setFont(PLFontNamed("BebasNeue-Regular", 24));

  areaView_->setTag(kAreaTag);
  areaView_->layer().setCornerRadius(12);  // half of its height
  areaView_->layer().setBorderWidth(2);
  areaView_->layer().setBorderColor(PLColorFromHex("f0f0f0"));
  areaView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer& recognizer) {
        if (recognizer.view()) viewTapEvent(*recognizer.view());
      }));

  // Equal columns: each divider a third of the card's inner width from its edge.
  const double column = (screenWidth - 30 - 2) / 3;
  leftLineLeading_->setConstant(column);
  rightLineTrailing_->setConstant(-column);

  ui::Layer& card = shadowView_->layer();
  card.setShadowColor(PLColorFromHex("#000000"));
  card.setShadowOffset({0, 2});
  card.setShadowOpacity(0.08);
  card.setShadowRadius(4);
}

void PLHomeDataReportCell::setDataReportModel(std::shared_ptr<PLHomeDataReportModel> model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  dataReportModel_ = std::move(model);
  projectValueLb_->setText(PLHomeReportFigureText(dataReportModel_->reManagementProject));
  twoValueLb_->setText(PLHomeReportFigureText(dataReportModel_->twoYearsWarranty));
  fiveValueLb_->setText(PLHomeReportFigureText(dataReportModel_->fiveYearsWarranty));
}

void PLHomeDataReportCell::viewTapEvent(const ui::View& tapped) {
  OS_ASSERT_MAIN_THREAD();
  report(tapped.tag());
}

void PLHomeDataReportCell::chechDataReportMoreInformation(const ui::Control& sender) {
  OS_ASSERT_MAIN_THREAD();
  report(sender.tag());
}

void PLHomeDataReportCell::report(long tag) {
  auto delegate = delegate_.lock();
  if (delegate && delegate->homeDataReportViewClickWithTag)
    delegate->homeDataReportViewClickWithTag(tag);
}
