/*
 * Lays out two figure columns, each with a title, a value and a ring, and passes percentages and
 * colours on to the rings. The constructor creates all the views, layoutSubviews positions them
 * from the current width, and the setters may be called at any time in between. The owner writes
 * the value texts through the label accessors, as setting a percentage changes only the ring.
 */
#include "inspection/acceptance/board/PLProgressInformationTableViewCell.h"

#include <initializer_list>

#include "platform/os/MainQueue.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

// Used for the rings' initial size and again in layoutSubviews, where it also limits the width
// left for the texts.
constexpr double kRing = 50;

ui::Color ruleColour() {
  return ui::Color::rgba255(240, 240, 240);
}

// Looks the text up by key once, at creation; a later change of language does not reach an
// existing label.
std::shared_ptr<ui::Label> titleLabel(const std::string& key) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("PingFangSC-Regular", 12));
  label->setTextColor(ui::Color::rgba255(153, 153, 153));
  label->setText(PLLocalizedText(key));
  return label;
}

// Text and colour are left for the owner to set.
std::shared_ptr<ui::Label> valueLabel() {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("BebasNeue-Regular", 22));
  return label;
}

}  // namespace

PLProgressInformationTableViewCell::PLProgressInformationTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kReuseIdentifier) {
  leftTitleNameLab_ = titleLabel("pl_group_share");
  rightTitleNameLab_ = titleLabel("pl_close_rate");
  leftProgressLab_ = valueLabel();
  rightProgressLab_ = valueLabel();
  leftChartView_ = std::make_shared<PLHomePieChartView>(ui::Rect(0, 0, kRing, kRing), 0);
  rightChartView_ = std::make_shared<PLHomePieChartView>(ui::Rect(0, 0, kRing, kRing), 0);
  topLine_ = std::make_shared<ui::View>();
  middleLine_ = std::make_shared<ui::View>();
  topLine_->setBackgroundColor(ruleColour());
  middleLine_->setBackgroundColor(ruleColour());
  // The list is typed as base-class pointers so that plain views, labels and rings can share one
  // loop.
  for (const std::shared_ptr<ui::View>& v : std::initializer_list<std::shared_ptr<ui::View>>{
           topLine_, middleLine_, leftTitleNameLab_, leftProgressLab_, leftChartView_,
           rightTitleNameLab_, rightProgressLab_, rightChartView_})
    contentView().addSubview(v);
}

PLProgressInformationTableViewCell::~PLProgressInformationTableViewCell() = default;

std::shared_ptr<PLProgressInformationTableViewCell>
PLProgressInformationTableViewCell::cellWithTableView(ui::TableView& tableView) {
  // Null when the table has no cell to reuse or the cell is of another class; both cases fall
  // through to a new one. A reused cell keeps its former percentages, colours and hidden state, so
  // the owner has to set them all again.
  auto cell = std::dynamic_pointer_cast<PLProgressInformationTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier));
  if (cell) return cell;
  cell = std::make_shared<PLProgressInformationTableViewCell>();
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  return cell;
}

void PLProgressInformationTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  // With a width of 375 the middle is 187.5. The left ring starts at 112.5 and the right one at
  // 300; the titles start at 17 and 204.5, both 95.5 wide, so they end where their ring begins.
  const double middle = b.width() / 2;
  topLine_->setFrame({0, 0, b.width(), 0.5});
  // Shifted by half its thickness, so the rule is centred on the middle.
  middleLine_->setFrame({middle - 0.25, 0, 0.5, b.height()});
  // Each side: title and value at its left, the ring 25 points in from the side's right edge.
  const double titleTop = 30;
  // Title height and gap add up to a value top of 55; the value ends at 75, while the ring spans
  // 27 to 77.
  const double valueTop = titleTop + 16.5 + 8.5;
  leftTitleNameLab_->setFrame({17, titleTop, middle - 25 - kRing - 17, 16.5});
  leftProgressLab_->setFrame({17, valueTop, middle - 25 - kRing - 17, 20});
  leftChartView_->setFrame({middle - 25 - kRing, 27, kRing, kRing});
  const double right = middle + 17;
  rightTitleNameLab_->setFrame({right, titleTop, b.width() - 25 - kRing - right, 16.5});
  rightProgressLab_->setFrame({right, valueTop, b.width() - 25 - kRing - right, 20});
  rightChartView_->setFrame({b.width() - 25 - kRing, 27, kRing, kRing});
}

// The number is stored and passed on as given, with no clamping here.
void PLProgressInformationTableViewCell::setLeftProgress(double percent) {
  OS_ASSERT_MAIN_THREAD();
  leftProgress_ = percent;
  leftChartView_->setGreenRatio(percent);
}

void PLProgressInformationTableViewCell::setRightProgress(double percent) {
  OS_ASSERT_MAIN_THREAD();
  rightProgress_ = percent;
  rightChartView_->setGreenRatio(percent);
}

void PLProgressInformationTableViewCell::setLeftProgressColors(std::vector<ui::Color> colors) {
  OS_ASSERT_MAIN_THREAD();
  // Returns before anything is stored, so the remembered colours and the ring's gradient stay in
  // step. Of three colours the middle one is kept in the list but not passed to the ring.
  if (colors.size() < 2) return;
  leftProgressColors_ = std::move(colors);
  leftChartView_->setStartStrokeColor(leftProgressColors_.front());
  leftChartView_->setEndStrokeColor(leftProgressColors_.back());
}

void PLProgressInformationTableViewCell::setRightProgressColors(std::vector<ui::Color> colors) {
  OS_ASSERT_MAIN_THREAD();
  if (colors.size() < 2) return;
  rightProgressColors_ = std::move(colors);
  // Read from the member, because the parameter has been moved from by now.
  rightChartView_->setStartStrokeColor(rightProgressColors_.front());
  rightChartView_->setEndStrokeColor(rightProgressColors_.back());
}

void PLProgressInformationTableViewCell::setRightHidden(bool hidden) {
  OS_ASSERT_MAIN_THREAD();
  // The left column does not widen and the middle rule stays visible; only the right column's
  // three views change.
  rightHidden_ = hidden;
  rightTitleNameLab_->setHidden(hidden);
  rightProgressLab_->setHidden(hidden);
  rightChartView_->setHidden(hidden);
}
