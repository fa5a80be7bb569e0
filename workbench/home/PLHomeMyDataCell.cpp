/*
 * Lays seven figures out as blocks on a card, driven by one table, and fills them from one of two
 * models. The constructor creates the labels, constraints and buttons; awakeFromNib then adjusts
 * what already exists, namely fonts, shadow and the two rate margins. Both model setters write the
 * same seven labels, so the latest call decides what is shown, while each model stays stored under
 * its own getter. Button taps reach the weakly held delegate as tags.
 */
#include "workbench/home/PLHomeMyDataCell.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterNib<PLHomeMyDataCell> PLHomeMyDataCellNib(PLHomeMyDataCell::kNibName);

// Each figure's block: its place on the card (column of a three-column grid, row), its caption
// and the tag of the button over it (0: no button).
struct Figure {
  int column;
  int row;
  const char* caption;
  long tag;
};
// Order matters: entry i belongs to values[i] in the constructor, so the two lists must change
// together.
constexpr Figure kFigures[] = {
    {0, 0, "服务客户", 11},      {1, 0, "服务项目", 12},   {2, 0, "平均处理时长", 0},
    {0, 1, "客户满意度", 14},    {1, 1, "本周关闭率", 15}, {0, 2, "本月完成/接单", 16},
    {1, 2, "累计完成/接单", 17},
};
constexpr double kRateLeading = 15;
constexpr double kNarrowRateLeading = 7;
// Rows start below the title strip: row 0 at 50, row 1 at 120 and row 2 at 190, ending at 260.
// With the card's 5-point insets above and below, the cell needs a height of 270 to hold them.
constexpr double kTitleHeight = 50;
constexpr double kRowHeight = 70;

// Joins two counts as "done/all", with "0" standing in for an absent one: "3" and no total gives
// "3/0".
std::string pair(const std::optional<std::string>& done, const std::optional<std::string>& all) {
  return os::format("%@/%@", PLStringOrDefault(done, "0").c_str(),
                    PLStringOrDefault(all, "0").c_str());
}

}  // namespace

PLHomeMyDataCell::PLHomeMyDataCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kNibName) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  shadowView_ = std::make_shared<ui::View>();
  shadowView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  shadowView_->layer().setCornerRadius(8);
  content.addSubview(shadowView_);
  // The card joins the content view before this call because the constraint ties the two together,
  // which needs them in one hierarchy.
  shadowView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(content).insets({5, 15, 5, 15});
  });

  dataTitleLab_ = std::make_shared<ui::Label>();
  dataTitleLab_->setFont(PLSemiboldFont(16));
  dataTitleLab_->setTextColor(PLColorFromHex("#333333"));
  shadowView_->addSubview(dataTitleLab_);
  dataTitleLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*shadowView_).offset(15);
    make.left().equalTo(*shadowView_).offset(15);
  });

  std::shared_ptr<ui::Label>* values[] = {
      &serviceCustomerLabel_, &serviceProjectLabel_, &averageTimeLabel_,  &satisfiedRateLabel_,
      &weekCloseLabel_,       &monthCompleteLabel_,  &totalCompleteLabel_};
  for (size_t i = 0; i < std::size(kFigures); ++i) {
    const Figure& f = kFigures[i];
    auto block = std::make_shared<ui::View>();
    shadowView_->addSubview(block);
    block->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(*shadowView_).offset(kTitleHeight + kRowHeight * f.row);
      make.height().equalTo(kRowHeight);
    });
    // Columns 1 and 2 start at one third and two thirds of the card's right edge. Column 0 is
    // pinned to the left edge instead, as a multiplier of 0 would drop the relation to the card.
    ui::LayoutConstraint::activate({
        f.column == 0 ? block->leftAnchor().equalTo(shadowView_->leftAnchor())
                      : block->leftAnchor().equalTo(shadowView_->rightAnchor(), f.column / 3.0, 0),
        block->widthAnchor().equalTo(shadowView_->widthAnchor(), 1 / 3.0, 0),
    });

    auto value = std::make_shared<ui::Label>();
    value->setText("0");
    value->setTextColor(PLColorFromHex("#333333"));
    block->addSubview(value);
    auto leading = value->leftAnchor().equalTo(block->leftAnchor(), kRateLeading);
    ui::LayoutConstraint::activate({leading, value->topAnchor().equalTo(block->topAnchor(), 8),
                                    value->rightAnchor().equalTo(block->rightAnchor())});
    // These compare the addresses of the members, not the labels, since the member is assigned
    // only afterwards. The two kept constraints are the ones awakeFromNib may tighten.
    if (values[i] == &satisfiedRateLabel_) satisfiedLeading_ = leading;
    if (values[i] == &weekCloseLabel_) closeRateLeading_ = leading;
    *values[i] = value;

    auto caption = std::make_shared<ui::Label>();
    caption->setText(f.caption);
    caption->setFont(PLRegularFont(12));
    caption->setTextColor(PLSecondaryTextColor());
    block->addSubview(caption);
    // The caption takes its left edge from the value, so changing the value's leading constant
    // moves both.
    caption->makeConstraints([&](ui::ConstraintMaker& make) {
      make.left().equalTo(*value);
      make.top().equalTo(value->bottomAnchor()).offset(4);
    });

    // The average handling time has tag 0 and ends here without a button, so it reports no taps.
    if (f.tag == 0) continue;
    auto button = ui::Button::make();
    button->setTag(f.tag);
    button->addTarget(
        this, [this](ui::Control& sender) { buttonClick(sender); }, ui::TouchUpInside);
    // Added after the labels so that it lies on top and the whole block takes the tap.
    block->addSubview(button);
    button->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*block); });
  }
}

PLHomeMyDataCell::~PLHomeMyDataCell() = default;

// Needs the constraints and labels the constructor stored. A screen 320 points wide gets the
// 7-point margin, while one of exactly 375 keeps 15.
void PLHomeMyDataCell::awakeFromNib() {
  OS_ASSERT_MAIN_THREAD();
  ui::TableViewCell::awakeFromNib();
  dataTitleLab_->setText(PLLocalizedText("pl_home_mydata_title_name"));
  // Narrow phones pull the two rate figures closer to their column.
  if (PLScreenWidth() < 375) {
    closeRateLeading_->setConstant(kNarrowRateLeading);
    satisfiedLeading_->setConstant(kNarrowRateLeading);
  }
  ui::Layer& card = shadowView_->layer();
  card.setShadowColor(PLColorFromHex("#000000"));
  card.setShadowOffset({0, 4});
  card.setShadowOpacity(0.08);
  card.setShadowRadius(8);
  for (auto* value :
       {&serviceCustomerLabel_, &serviceProjectLabel_, &averageTimeLabel_, &satisfiedRateLabel_,
        &weekCloseLabel_, &monthCompleteLabel_, &totalCompleteLabel_})
    (*value)->setFont(PLFontNamed("BebasNeue-Regular", 20));
}

// The pointer is stored first and then read through the member, because the argument is empty
// after the move.
void PLHomeMyDataCell::setInformationModel(std::shared_ptr<PLHomeOrderInfomationModel> model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  informationModel_ = std::move(model);
  const auto& m = *informationModel_;
  serviceCustomerLabel_->setText(PLStringOrDefault(m.accountNum, "0"));
  serviceProjectLabel_->setText(PLStringOrDefault(m.projectNum, "0"));
  averageTimeLabel_->setText(PLStringOrDefault(m.averageProcessTime, "0h"));
  // The rates are numbers in this model, and %g drops trailing zeros: 90.0 shows as "90%" and 95.5
  // as "95.5%".
  satisfiedRateLabel_->setText(os::format("%g%%", m.customerSatisfaction));
  weekCloseLabel_->setText(os::format("%g%%", m.hebdomadShutdownRate));
  monthCompleteLabel_->setText(pair(m.monthCompletion, m.orderOfTheMonth));
  totalCompleteLabel_->setText(pair(m.cumulativeCompletion, m.theCumulativeOrders));
}

// Writes all seven labels, so nothing from an earlier setInformationModel call stays visible.
void PLHomeMyDataCell::setCityModel(std::shared_ptr<PLHomeResultCityModel> model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  cityModel_ = std::move(model);
  const auto& m = *cityModel_;
  serviceCustomerLabel_->setText(PLStringOrDefault(m.accountNum, "0"));
  serviceProjectLabel_->setText(PLStringOrDefault(m.projectNum, "0"));
  averageTimeLabel_->setText(PLStringOrDefault(m.averageProcessTime, "0h"));
  // Here the rates arrive as text and only gain a percent sign: "98" becomes "98%", and an absent
  // rate "0%".
  satisfiedRateLabel_->setText(os::format("%@%%", PLStringOrDefault(m.customer, "0").c_str()));
  weekCloseLabel_->setText(os::format("%@%%", PLStringOrDefault(m.week, "0").c_str()));
  monthCompleteLabel_->setText(pair(m.monthSuccess, m.monthOrders));
  totalCompleteLabel_->setText(pair(m.accumulationSuccess, m.cumulativeRreceipt));
}

// The tag alone tells the delegate which figure was tapped; without a living delegate or a set
// slot the tap does nothing.
void PLHomeMyDataCell::buttonClick(const ui::Control& sender) {
  OS_ASSERT_MAIN_THREAD();
  auto delegate = delegate_.lock();
  if (delegate && delegate->dealClickEventWithTag) delegate->dealClickEventWithTag(sender.tag());
}
