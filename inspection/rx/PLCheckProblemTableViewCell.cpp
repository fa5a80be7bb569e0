/*
 * Fills and lays out one problem card from a check order. setModel() writes the label texts and
 * the right inset of the title; framesForWidth() then measures those labels and stacks them from
 * the top down. heightForWidth() and layoutSubviews() both take their numbers from
 * framesForWidth(), so row height and placed labels agree as long as both get the same width. The
 * model therefore has to be set before a height is asked for.
 */
#include "inspection/rx/PLCheckProblemTableViewCell.h"

#include <algorithm>
#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kCardProblemLeft = 30;
constexpr double kCardProblemGap = 8;
constexpr double kCardProblemStatusHeight = 22;

std::shared_ptr<ui::Label> cardProblemLabel() {
  auto l = std::make_shared<ui::Label>();
  l->setFont(PLFontNamed("PingFangSC-Regular", 12));
  l->setTextColor(PLColorFromHex(std::string(PLGray666Hex)));
  return l;
}

// Rounded up so that a fractional text height does not cut the last line. The 1e6 leaves the
// height open, so the label's own line limit decides; a negative width counts as 0.
double cardProblemHeight(const ui::Label& label, double width) {
  return std::ceil(label.sizeThatFits(ui::Size{std::max(0.0, width), 1e6}).height);
}

}  // namespace

PLCheckProblemTableViewCell::Status PLCheckProblemTableViewCell::statusOf(
    const std::optional<std::string>& order_status) {
  static const char* const kTexts[] = {"待整改",   "已通过",         "整改中",    "待销项",
                                       "拒绝整改", "验收通过有遗留", "确认不整改"};
  const std::string code = order_status.value_or("");
  for (int k = 1; k <= 7; ++k) {
    // Codes are compared as text, so "07" or an absent code matches nothing and ends at the
    // fallback below the loop. Code "6" takes kTexts[5], "验收通过有遗留", in orange on red.
    if (code != std::to_string(k)) continue;
    if (k == 2) return {kTexts[1], PLMainGreenHex, PLMainGreenHex};
    return {kTexts[k - 1], "#FF873D", "#FF5757"};
  }
  return {"已通过", PLMainGreenHex, PLMainGreenHex};
}

std::string PLCheckProblemTableViewCell::itemText(const PLRXCkaBatchCheckOrder& problem) {
  const std::string code = problem.equipment_code.value_or("");
  return problem.item_name.value_or("") + (code.empty() ? "" : os::format("(%@)", code.c_str()));
}

PLCheckProblemTableViewCell::PLCheckProblemTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(ui::Color::clear());
  contentView().setBackgroundColor(ui::Color::clear());
  card_ = std::make_shared<ui::View>();
  card_->setBackgroundColor(ui::Color::whiteColor());
  card_->layer().setCornerRadius(5);
  // The card goes in before the labels, which are its siblings and not its children: they are
  // drawn over it, and their frames count from the content view. Left 30 is thus 15 inside the
  // card.
  contentView().addSubview(card_);
  title_ = std::make_shared<ui::Label>();
  title_->setFont(PLFontNamed("Helvetica-Bold", 16));
  title_->setTextColor(PLColorFromHex(std::string("#333333")));
  title_->setNumberOfLines(2);
  status_ = std::make_shared<ui::Label>();
  status_->setFont(PLFontNamed("PingFangSC-Regular", 12));
  status_->setTextAlignment(ui::TextAlignment::Center);
  status_->layer().setCornerRadius(2);
  status_->setClipsToBounds(true);
  place_ = cardProblemLabel();
  place_->setNumberOfLines(0);
  major_ = cardProblemLabel();
  item_ = cardProblemLabel();
  risk_ = cardProblemLabel();
  risk_->setTextAlignment(ui::TextAlignment::Center);
  engineer_ = cardProblemLabel();
  time_ = cardProblemLabel();
  time_->setTextAlignment(ui::TextAlignment::Center);
  for (const auto& l : {title_, status_, place_, major_, item_, risk_, engineer_, time_})
    contentView().addSubview(l);
}

void PLCheckProblemTableViewCell::setModel(std::shared_ptr<PLRXCkaBatchCheckOrder> model) {
  model_ = std::move(model);
  const PLRXCkaBatchCheckOrder empty;
  // Without a model a default-built order stands in, so a reused card has its texts rewritten and
  // does not keep those of the former row.
  const auto& m = model_ ? *model_ : empty;
  const std::string code = m.order_status.value_or("");
  // Set afresh on every filling: a reused card may have shown a longer status.
  titleRight_ = code == "6" ? 120 : (code == "7" ? 95 : 80);
  title_->setText(m.problem_description.value_or(""));
  const Status status = statusOf(m.order_status);
  status_->setText(status.text);
  status_->setTextColor(PLColorFromHex(status.textHex));
  status_->setBackgroundColor(PLColorFromHex(status.backgroundHex).withAlpha(0.1));
  place_->setText(os::format("具体位置:%@", m.room_name.value_or("").c_str()));
  major_->setText(os::format("专业：%@", m.major_name.value_or("").c_str()));
  item_->setText(os::format("检查项：%@", itemText(m).c_str()));
  risk_->setText(os::format("风险程度：%@", m.problem_category.value_or("").c_str()));
  engineer_->setText(os::format("录入人员：%@", m.engineer_name.value_or("").c_str()));
  const std::string time = PLString::dateStrWith(std::to_string(m.created_time), 1);
  time_->setText(time.empty() ? std::string("无") : time);
  setNeedsLayout();
}

PLCheckProblemTableViewCell::Frames PLCheckProblemTableViewCell::framesForWidth(
    double width) const {
  Frames f;
  const double titleWidth = std::max(0.0, width - kCardProblemLeft - titleRight_);
  // At least the status height, so that an empty or one-line title still leaves the place line
  // below the status.
  const double title = std::max(cardProblemHeight(*title_, titleWidth), kCardProblemStatusHeight);
  f.title = ui::Rect(kCardProblemLeft, 20, titleWidth, title);
  // Leaves 5 between title and status. At width 375 and inset 80 the title ends at 295 and the
  // status runs from 300 to 345; inset 120 widens it from 45 to 85.
  const double statusWidth = titleRight_ - 30 - 5;
  f.status = ui::Rect(width - 30 - statusWidth, 20, statusWidth, kCardProblemStatusHeight);
  const double full = std::max(0.0, width - kCardProblemLeft - 30);
  f.place = ui::Rect(kCardProblemLeft, f.title.maxY() + kCardProblemGap, full,
                     cardProblemHeight(*place_, full));
  f.major = ui::Rect(kCardProblemLeft, f.place.maxY() + kCardProblemGap, full,
                     cardProblemHeight(*major_, full));
  const double half = width / 2;
  const double line = cardProblemHeight(*item_, half);
  f.item = ui::Rect(kCardProblemLeft, f.major.maxY() + kCardProblemGap, half, line);
  // Centred at half + 100 and kept within the card's right edge. At width 375 the centre is 287.5
  // and the smaller limit is 2 * (360 - 287.5) = 145, so the label runs from 215 to 360. Above
  // width 400, half - 30 is the smaller limit.
  const double riskWidth = std::max(0.0, std::min(half - 30, 2 * (width - 15 - (half + 100))));
  f.risk = ui::Rect(half + 100 - riskWidth / 2, f.item.y(), riskWidth, line);
  f.engineer = ui::Rect(kCardProblemLeft, f.item.maxY() + kCardProblemGap, half,
                        cardProblemHeight(*engineer_, half));
  f.time = ui::Rect(f.risk.x(), f.risk.maxY() + kCardProblemGap, riskWidth,
                    cardProblemHeight(*time_, riskWidth));
  return f;
}

double PLCheckProblemTableViewCell::heightForWidth(double width) {
  const Frames f = framesForWidth(width);
  // The two columns can end at different heights, so the lower one counts. Of the 15 below it, 5
  // lie outside the card and 10 inside, matching the card frame in layoutSubviews().
  return std::max(f.time.maxY(), f.engineer.maxY()) + 15;
}

void PLCheckProblemTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect b = contentView().bounds();
  card_->setFrame(ui::Rect(15, 5, std::max(0.0, b.width() - 30), std::max(0.0, b.height() - 10)));
  const Frames f = framesForWidth(b.width());
  title_->setFrame(f.title);
  status_->setFrame(f.status);
  place_->setFrame(f.place);
  major_->setFrame(f.major);
  item_->setFrame(f.item);
  risk_->setFrame(f.risk);
  engineer_->setFrame(f.engineer);
  time_->setFrame(f.time);
}
