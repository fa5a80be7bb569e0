#include "workbench/home/PLEngineerFormReportTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"
#include "workbench/home/PLHomeDataReportCell.h"

namespace {

ui::RegisterNib<PLEngineerFormReportTableViewCell> PLEngineerFormReportTableViewCellNib(
    PLEngineerFormReportTableViewCell::kNibName);

std::shared_ptr<ui::Label> makeLabel(ui::View& parent, const ui::Font& font, ui::Color colour,
                                     const char* text = "") {
  auto label = std::make_shared<ui::Label>();
  label->setFont(font);
  label->setTextColor(colour);
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setText(text);
  parent.addSubview(label);
  return label;
}

}  // namespace

PLEngineerFormReportTableViewCell::PLEngineerFormReportTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kReuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  bgView_ = std::make_shared<ui::View>();
  bgView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  content.addSubview(bgView_);
  bgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content).offset(10);
    make.left().right().equalTo(content).inset(10);
    make.height().equalTo(96);
  });
  ui::View& card = *bgView_;

  const ui::Color dark = PLColorFromHex("#333333");
  cellTitleName_ = makeLabel(card, PLSemiboldFont(16), dark, "数据报表");
  cellTitleName_->setTextAlignment(ui::TextAlignment::Left);
  cellTitleName_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(card).offset(12);
    make.left().equalTo(card).offset(15);
  });

  moreButton_ = ui::Button::make();
  moreButton_->setTitle("更多数据");
  moreButton_->setTitleColor(PLThemeGreenColor());
  moreButton_->titleLabel().setFont(PLRegularFont(12));
  moreButton_->addTarget(
      this, [this](ui::Control& sender) { getMoreInformation(sender); }, ui::TouchUpInside);
  card.addSubview(moreButton_);
  moreButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(*cellTitleName_);
    make.right().equalTo(card).offset(-10);
    make.width().equalTo(60);
    make.height().equalTo(30);
  });

  struct Column {
    std::shared_ptr<ui::Label>* value;
    std::shared_ptr<ui::Label>* caption;
    const char* text;
  };
  const Column columns[] = {{&projectValueLab_, &cellLeftName_, "在管理项目"},
                            {&towYearLab_, &cellCenterName_, "两年保修期项目"},
                            {&fiveYearLab_, &cellRightName_, "五年保修期项目"}};
  for (int i = 0; i < 3; ++i) {
    auto value = makeLabel(card, PLRegularFont(24), dark);
    auto caption = makeLabel(card, PLRegularFont(12), PLSecondaryTextColor(), columns[i].text);
    ui::LayoutConstraint::activate({
        i == 0 ? value->leftAnchor().equalTo(card.leftAnchor())
               : value->leftAnchor().equalTo(card.rightAnchor(), i / 3.0, 0),
        value->widthAnchor().equalTo(card.widthAnchor(), 1 / 3.0, 0),
        value->topAnchor().equalTo(card.topAnchor(), 40),
    });
    caption->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().right().equalTo(*value);
      make.top().equalTo(value->bottomAnchor()).offset(2);
    });
    *columns[i].value = value;
    *columns[i].caption = caption;
  }
}

PLEngineerFormReportTableViewCell::~PLEngineerFormReportTableViewCell() = default;

void PLEngineerFormReportTableViewCell::awakeFromNib() {
  OS_ASSERT_MAIN_THREAD();
  ui::TableViewCell::awakeFromNib();
  for (auto* figure : {&projectValueLab_, &towYearLab_, &fiveYearLab_})
    (*figure)->setFont(PLFontNamed("BebasNeue-Regular", 24));
}

void PLEngineerFormReportTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  ui::Layer& card = bgView_->layer();
  card.setCornerRadius(4);
  card.setShadowColor(ui::Color(0, 0, 0, 0.08));
  card.setShadowOpacity(1);
  card.setShadowRadius(3);
  card.setShadowPath(ui::BezierPath::rect({0, 3, PLScreenWidth() - 20, 96}));
}

void PLEngineerFormReportTableViewCell::setReportModel(
    std::shared_ptr<PLHomeDataReportModel> model) {
  OS_ASSERT_MAIN_THREAD();
  reportModel_ = std::move(model);
  const PLHomeDataReportModel empty;
  const PLHomeDataReportModel& m = reportModel_ ? *reportModel_ : empty;
  projectValueLab_->setText(PLHomeReportFigureText(m.reManagementProject));
  towYearLab_->setText(PLHomeReportFigureText(m.twoYearsWarranty));
  fiveYearLab_->setText(PLHomeReportFigureText(m.fiveYearsWarranty));
}

void PLEngineerFormReportTableViewCell::getMoreInformation(const ui::Control&) {
  OS_ASSERT_MAIN_THREAD();
  if (didSelectMoreInformation_) didSelectMoreInformation_();
}
