/*
 * Turns one period's record and a row number into a finished card. The constructor builds the
 * parts every row shares: card, marker, title, unit and count. refreshingData then sizes the card,
 * removes the old share widgets, adds those of the row and places the headline last. No field
 * holds the widgets: the card's subviews are the one list of them, which progressViews reads back
 * by type. The file-local helpers turn a value's text into a ring number and a percentage string.
 */
#include "workbench/home/PLHomeTimeYearMonthWeakTableViewCell.h"

#include <optional>
#include <string>

#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/BezierPath.h"
#include "ui/style/PLConstants.h"

namespace {

using Text = std::optional<std::string>;

constexpr double kInset = 15;
// Clear of the headline, whose lowest part, the count label, ends at 12 + 30 = 42.
constexpr double kWidgetTop = 56;
// Three of these stacked from 56 end at 392, so row 2 takes its height from here and not from the
// cell.
constexpr double kSatisfactionWidgetHeight = 112;

ui::Color rgb(int r, int g, int b) {
  return ui::Color::rgba255(r, g, b);
}

// One half of a widget: its ring value (percent) and its percentage text, and a title when given.
void showHalf(PLHomeProgressInformationView& view, bool left, double ring,
              const std::string& percent, const char* title = nullptr) {
  // Without a title the label is left as it is; row 3 relies on this and sets its two titles after
  // addShares.
  if (title) (left ? view.leftTitleNameLab() : view.rightTitleNameLab()).setText(title);
  (left ? view.leftProgressLab() : view.rightProgressLab()).setText(percent);
  if (left)
    view.setLeftProgress(ring);
  else
    view.setRightProgress(ring);
}

// Rows 0, 1 and 3: the ring takes the whole-number value, the text is shown as it comes.
void showShare(PLHomeProgressInformationView& view, bool left, const Text& value) {
  const std::string text = PLStringOrDefault(value, "0");
  // A value of "85.6" puts the ring at 85 and shows "85.6%"; a missing one gives an empty ring and
  // "0%".
  showHalf(view, left, os::textIntValue(text), os::format("%@%%", text.c_str()));
}

// Row 2: the ring takes the whole-number value, the text the shortest form of the number.
void showSatisfaction(PLHomeProgressInformationView& view, bool left, const char* title,
                      const Text& value) {
  const std::string text = value.value_or("");
  // %g drops trailing zeros, so "95.50" puts the ring at 95 and shows "95.5%".
  showHalf(view, left, os::textIntValue(text), os::format("%g%%", os::textDoubleValue(text)),
           title);
}

// The site-opening rate keeps its fraction on the ring and one decimal in the text (whole 0 and
// 100 stay short).
void showWorksArea(PLHomeProgressInformationView& view, const Text& value) {
  const double number = os::textDoubleValue(value.value_or(""));
  // A value of 87 reads "87.0%" while 100 reads "100%". The rate goes to the left half, with its
  // own title.
  showHalf(view, true, number,
           number == 0 || number == 100 ? os::format("%g%%", number) : os::format("%.1f%%", number),
           "工地开放");
}

}  // namespace

// Looks for either code anywhere in the permission text, so a text that lists several codes
// matches too. With no user the text is empty, neither code is found, and the shares are shown.
bool PLHomeTimeYearMonthWeakTableViewCell::showsActivationHeadlineOnly() {
  auto user = PLSingleton::shareInstance().user();
  const std::string permission = user ? user->permission() : "";
  return permission.find("AP03") != std::string::npos ||
         permission.find("AP04") != std::string::npos;
}

// The marker and title get fixed frames here. The card, unit and count get none, because theirs
// depend on the cell's size and the unit's text; refreshingData sets them on every fill.
PLHomeTimeYearMonthWeakTableViewCell::PLHomeTimeYearMonthWeakTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kReuseIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(ui::Color::none());
  bgView_ = std::make_shared<ui::View>();
  bgView_->setBackgroundColor(rgb(255, 255, 255));
  bgView_->layer().setCornerRadius(4);
  bgView_->layer().setShadowColor(rgb(0, 0, 0));
  bgView_->layer().setShadowOpacity(0.08);
  contentView().addSubview(bgView_);

  tipLayer_ = std::make_shared<ui::Layer>();
  tipLayer_->setFrame({10, 22, 10, 10});
  tipLayer_->setBorderColor(rgb(255, 255, 255));
  tipLayer_->setBorderWidth(2);
  // Half of the 10-point side, which makes the marker a circle.
  tipLayer_->setCornerRadius(5);
  tipLayer_->setShadowRadius(1);
  tipLayer_->setShadowOpacity(0.3);
  bgView_->layer().addSublayer(tipLayer_);

  titleNameLab_ = std::make_shared<ui::Label>(ui::Rect(28, 17, 150, 20));
  titleNameLab_->setFont(PLFontNamed("PingFangSC-Regular", 14));
  titleNameLab_->setTextColor(rgb(51, 51, 51));
  bgView_->addSubview(titleNameLab_);

  uniteLab_ = std::make_shared<ui::Label>();
  uniteLab_->setFont(PLFontNamed("PingFangSC-Regular", 12));
  uniteLab_->setTextColor(rgb(153, 153, 153));
  bgView_->addSubview(uniteLab_);

  totalCountNumberLab_ = std::make_shared<ui::Label>();
  totalCountNumberLab_->setFont(PLFontNamed("BebasNeue-Regular", 22));
  totalCountNumberLab_->setTextColor(rgb(51, 51, 51));
  totalCountNumberLab_->setTextAlignment(ui::TextAlignment::Right);
  bgView_->addSubview(totalCountNumberLab_);
}

PLHomeTimeYearMonthWeakTableViewCell::~PLHomeTimeYearMonthWeakTableViewCell() = default;

// Picks the widgets out by type, so the labels on the card are passed over. The result is a
// separate list, which lets refreshingData remove widgets while it walks it. Its pointers own
// nothing: don't keep them past the next fill.
std::vector<PLHomeProgressInformationView*> PLHomeTimeYearMonthWeakTableViewCell::progressViews()
    const {
  std::vector<PLHomeProgressInformationView*> views;
  for (const auto& v : bgView_->subviews())
    if (auto* progress = dynamic_cast<PLHomeProgressInformationView*>(v.get()))
      views.push_back(progress);
  return views;
}

// `y` counts from the card's top. The width comes from the screen and not from the card, so the
// two agree when the cell spans the full screen width.
std::shared_ptr<PLHomeProgressInformationView>
PLHomeTimeYearMonthWeakTableViewCell::addProgressView(double y, double height) {
  auto view = std::make_shared<PLHomeProgressInformationView>(
      ui::Rect(0, y, PLScreenWidth() - 2 * kInset, height));
  bgView_->addSubview(view);
  return view;
}

// Returns the new widget so that the caller can go on with it, as row 3 does for its titles.
std::shared_ptr<PLHomeProgressInformationView> PLHomeTimeYearMonthWeakTableViewCell::addShares(
    double height, const std::optional<std::string>& left, const std::optional<std::string>& right,
    const std::vector<ui::Color>& ring) {
  auto view = addProgressView(kWidgetTop, height);
  view->setLeftProgressColors(ring);
  view->setRightProgressColors(ring);
  showShare(*view, true, left);
  showShare(*view, false, right);
  return view;
}

void PLHomeTimeYearMonthWeakTableViewCell::refreshingData(
    const std::shared_ptr<PLHomeOperationalIndicatorModel>& model, int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  // Lives until the call ends, so `m` can refer to it when the model is null, and the rows need no
  // null checks of their own.
  const PLHomeOperationalIndicatorModel none;
  const PLHomeOperationalIndicatorModel& m = model ? *model : none;

  // 1. The card and its shadow.
  const ui::Rect cell = contentView().bounds();
  // A cell smaller than the two insets gives a size of zero instead of a negative one. A 375-point
  // cell gives a 345-point card.
  const double cardWidth = std::max(0.0, cell.width() - 2 * kInset);
  const double cardHeight = std::max(0.0, cell.height() - 2 * kInset);
  bgView_->setFrame({kInset, kInset, cardWidth, cardHeight});
  // In the card's own coordinates: from 3 points below its top to 8 below its bottom edge (3 + 5),
  // so the shadow falls downwards. The path doesn't follow the frame, hence the new one on each
  // fill.
  bgView_->layer().setShadowPath(ui::BezierPath::rect({0, 3, cardWidth, cardHeight + 5}));

  // 2. A reused cell drops the widgets of its former row.
  for (auto* view : progressViews()) view->removeFromSuperview();

  // 3. The row.
  ui::Color marker;
  // A row outside 0 to 3 leaves these empty and adds no widget. Row 2 leaves unit and count empty,
  // as it has no headline total.
  std::string title, unit, count;
  const double widgetHeight = cardHeight - 55;
  switch (row) {
    case 0: {
      marker = rgb(0, 186, 145);
      title = "房屋报修";
      unit = "件";
      count = m.housingGuarantee.value_or("");
      addShares(widgetHeight, m.repairGroupRate, m.warrantyCompletionRate, {});
      break;
    }
    case 1: {
      marker = rgb(30, 121, 235);
      title = "客户投诉";
      unit = "件";
      count = m.customerComplaint.value_or("");
      addShares(widgetHeight, m.complaintGroupRate, m.complaintCompletionRate,
                {rgb(98, 209, 255), rgb(30, 121, 235)});
      break;
    }
    case 2: {
      marker = rgb(77, 93, 244);
      title = "即时满意度";
      const std::vector<ui::Color> ring = {rgb(149, 119, 255), rgb(77, 93, 244)};
      std::shared_ptr<PLHomeProgressInformationView> views[3];
      // The tops come out at 56, 168 and 280. Five values fill the six halves, so the last right
      // half is hidden below.
      for (int i = 0; i < 3; ++i) {
        views[i] =
            addProgressView(kWidgetTop + kSatisfactionWidgetHeight * i, kSatisfactionWidgetHeight);
        views[i]->setLeftProgressColors(ring);
        views[i]->setRightProgressColors(ring);
      }
      showSatisfaction(*views[0], true, "认购", m.subscribeRate);
      showSatisfaction(*views[0], false, "签约", m.signRate);
      showWorksArea(*views[1], m.worksAreaRate);
      showSatisfaction(*views[1], false, "正式交付", m.deliveryRate);
      showSatisfaction(*views[2], true, "维修", m.repairRate);
      views[2]->setRightHidden(true);
      break;
    }
    case 3: {
      marker = rgb(0, 186, 145);
      title = "客户激活";
      unit = "件";
      count = PLStringOrDefault(m.activateCount, "0");
      // Title and count are already set, so leaving here drops the shares alone.
      if (showsActivationHeadlineOnly()) break;
      auto view = addShares(widgetHeight, m.activateGroup, m.activateArea, {});
      view->leftTitleNameLab().setText("集团占比");
      view->rightTitleNameLab().setText("区域占比");
      break;
    }
    default:
      break;
  }

  tipLayer_->setBackgroundColor(marker);
  tipLayer_->setShadowColor(marker);
  titleNameLab_->setText(title);
  uniteLab_->setText(unit);
  totalCountNumberLab_->setText(count);
  // The headline count ends where its unit begins, at the card's right margin.
  uniteLab_->sizeToFit();
  // Measured after the unit's text is set. With a 345-point card and a 12-point unit, the unit
  // runs from 318 to 330 and the right-aligned count ends at 316, 2 points before it.
  const ui::Size unitSize = uniteLab_->frame().size;
  uniteLab_->setFrame({cardWidth - 15 - unitSize.width, 20, unitSize.width, 17});
  totalCountNumberLab_->setFrame({cardWidth / 2, 12, cardWidth / 2 - 15 - unitSize.width - 2, 30});
}
