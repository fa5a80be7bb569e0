/*
 * Fills and lays out the card of one problem. setModel turns the record into label texts, the
 * coloured review state and the corner tag, and then asks for a new layout. Measuring and placing
 * share one routine, place: heightForWidth runs it without touching a frame and layoutSubviews
 * runs it to apply the frames, so the row height and the drawn layout follow the same arithmetic.
 * Both read the labels' current texts, so the model has to be set before the height is asked for.
 */
#include "inspection/acceptance/problems/PLProblemTableViewCell.h"

#include <algorithm>
#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kGap = 8;
// The card starts 15 from the edge, so 30 leaves another 15 between the card's edge and the text.
constexpr double kSide = 30;
// Counted in characters of the attributed text, not in UTF-8 bytes, where the same prefix takes
// 15.
constexpr std::size_t kStatusPrefix = 5;  // "复核状态：" in UTF-16 units

std::shared_ptr<ui::Label> smallLabel() {
  auto l = std::make_shared<ui::Label>();
  l->setFont(PLFontNamed("PingFangSC-Regular", 12));
  l->setTextColor(PLColorFromHex(std::string("#666666")));
  return l;
}

// Every value other than 1 and 2, an unset 0 included, reads as "备忘确认".
std::string stageText(std::int64_t step) {
  if (step == 1) return "初验";
  if (step == 2) return "复验";
  return "备忘确认";
}

// Rounded up so that a fractional text height does not cut the last line: 16.3 becomes 17. The
// height of 1e6 stands for no limit.
double heightOf(const ui::Label& label, double width) {
  return std::ceil(label.sizeThatFits(ui::Size{width, 1e6}).height);
}

}  // namespace

PLProblemTableViewCell::PLProblemTableViewCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  setBackgroundColor(ui::Color::clear());
  contentView().setBackgroundColor(ui::Color::clear());

  // Shadow and card get the same frame in place. They are added before the labels so that the
  // texts are drawn in front of them.
  shadow_ = std::make_shared<ui::View>();
  shadow_->setBackgroundColor(ui::Color::whiteColor());
  shadow_->layer().setCornerRadius(5);
  shadow_->layer().setShadowColor(ui::Color::gray());
  shadow_->layer().setShadowOpacity(0.05);
  shadow_->layer().setShadowRadius(1);
  shadow_->layer().setShadowOffset(ui::Size{1, 1});
  contentView().addSubview(shadow_);
  card_ = std::make_shared<ui::View>();
  card_->setBackgroundColor(ui::Color::whiteColor());
  card_->layer().setCornerRadius(5);
  contentView().addSubview(card_);

  titleLab_ = std::make_shared<ui::Label>();
  titleLab_->setFont(PLFontNamed("Helvetica-Bold", 16));
  titleLab_->setTextColor(PLColorFromHex(std::string("#333333")));
  titleLab_->setNumberOfLines(2);
  titleLab_->setLineBreakMode(ui::LineBreakMode::CharWrap);
  builderLab_ = smallLabel();
  builderLab_->setNumberOfLines(0);
  projectLab_ = smallLabel();
  gradeLab_ = smallLabel();
  nameLab_ = smallLabel();
  timeLab_ = smallLabel();
  statusLab_ = smallLabel();
  creatTimeLab_ = smallLabel();
  for (const auto& l : {titleLab_, builderLab_, projectLab_, gradeLab_, nameLab_, timeLab_,
                        statusLab_, creatTimeLab_})
    contentView().addSubview(l);
  tagImageView_ = std::make_shared<ui::ImageView>();
  contentView().addSubview(tagImageView_);
}

// With null only the stored pointer changes, and the labels keep their texts. A missing optional
// text becomes an empty string, and the remark's dash appears only when there is a remark: "裂缝"
// with "东侧" gives "裂缝-东侧", without it just "裂缝".
void PLProblemTableViewCell::setModel(const std::shared_ptr<PLCkaOrderModel>& model) {
  model_ = model;
  if (!model) return;
  const auto& m = *model;
  const std::string remark = m.remark.value_or("");
  titleLab_->setText(os::format("%@%@%@", m.problem_desc.value_or("").c_str(),
                                remark.empty() ? "" : "-", remark.c_str()));
  builderLab_->setText(os::format("具体位置：%@-%@", m.building_name.value_or("").c_str(),
                                  m.address_detail.value_or("").c_str()));
  projectLab_->setText(os::format("查验部位：%@", m.cha_project_name.value_or("").c_str()));
  gradeLab_->setText(os::format("严重等级：%@类问题", m.standard_type.value_or("").c_str()));
  nameLab_->setText(os::format("录入人员：%@", m.engineer_name.value_or("").c_str()));
  timeLab_->setText(os::format("录入阶段：%@", stageText(m.input_step).c_str()));
  creatTimeLab_->setText(PLString::timeWithTimeIntervalString(
      os::format("%ld", static_cast<long>(m.created_time)), "yyyy-MM-dd HH:mm:ss"));

  ui::TextAttributes plain;
  plain.font = statusLab_->font();
  plain.foregroundColor = statusLab_->textColor();
  // The whole text gets the label's own font and colour first; orange then covers only what
  // follows the prefix. An empty state leaves a range of length 0.
  ui::AttributedString status(
      os::format("复核状态：%@", PLCkaOrderModel::problemStatus(m.status).c_str()), plain);
  ui::TextAttributes orange;
  orange.foregroundColor = PLColorFromHex(std::string("#FF873D"));
  status.addAttributes(orange, os::Range{kStatusPrefix, status.length() - kStatusPrefix});
  statusLab_->setAttributedText(status);
  // The hidden label still keeps its row, because the creation time stands on the same line.
  statusLab_->setHidden(m.step == 1);

  // A new record takes precedence over a changed one. Each branch sets the hidden flag, since a
  // reused cell still carries the tag state of its former row.
  if (m.newflag == 1) {
    tagImageView_->setImage(ui::Image::named("newTag"));
    tagImageView_->setHidden(false);
  } else if (m.upFlag() != 0 && m.newflag == 0) {
    tagImageView_->setImage(ui::Image::named("uploadTag"));
    tagImageView_->setHidden(false);
  } else {
    tagImageView_->setHidden(true);
  }
  setNeedsLayout();
}

// With a width and screen of 375, a title of 20, and a location and line of 17, the rows start at
// 25, 53, 78, 103 and 128, and the result is 128 + 17 + 15 = 160. The card then runs from 5 to
// 155, which leaves a gap of 5 above and below it.
double PLProblemTableViewCell::place(double width, bool apply) {
  const double screenCentre = width / 2;
  const double half = ui::Screen::main().bounds().width() / 2;
  const double textWidth = std::max(0.0, width - 2 * kSide);
  double y = 25;
  const double title = heightOf(*titleLab_, textWidth);
  const ui::Rect titleFrame(kSide, y, textWidth, title);
  y += title + kGap;
  const double builder = heightOf(*builderLab_, textWidth);
  const ui::Rect builderFrame(kSide, y, textWidth, builder);
  y += builder + kGap;
  const double line = heightOf(*projectLab_, half);
  const ui::Rect projectFrame(kSide, y, half, line);
  // Centres the degree 100 right of the middle; the stage below shares this left edge. At width
  // 375 a degree 80 wide starts at 287.5 - 40 = 247.5.
  const double gradeLeft =
      screenCentre + 100 - gradeLab_->sizeThatFits(ui::Size{1e6, 1e6}).width / 2;
  const ui::Rect gradeFrame(gradeLeft, y, std::max(0.0, width - kSide - gradeLeft), line);
  y += line + kGap;
  const ui::Rect nameFrame(kSide, y, half, line);
  const ui::Rect timeFrame(gradeLeft, y, std::max(0.0, width - kSide - gradeLeft), line);
  y += line + kGap;
  // The time keeps the title's right edge; a time wider than the room right of the grade's
  // column starts further left rather than end in "…".
  const double creatWidth = creatTimeLab_->sizeThatFits(ui::Size{1e6, 1e6}).width;
  // A time 120 wide under a right edge of 345 starts at 225 rather than 247.5, and the state label
  // then gets the 195 between 30 and 225. The outer max keeps the time from starting left of the
  // text margin.
  const double creatLeft = std::max(kSide, std::min(gradeLeft, titleFrame.maxX() - creatWidth));
  const ui::Rect statusFrame(kSide, y, std::max(0.0, creatLeft - kSide), line);
  const ui::Rect creatFrame(creatLeft, y, std::max(0.0, titleFrame.maxX() - creatLeft), line);
  y += line + 15;
  if (apply) {
    const ui::Rect cardFrame(15, 5, std::max(0.0, width - 30), std::max(0.0, y - 10));
    shadow_->setFrame(cardFrame);
    card_->setFrame(cardFrame);
    titleLab_->setFrame(titleFrame);
    builderLab_->setFrame(builderFrame);
    projectLab_->setFrame(projectFrame);
    gradeLab_->setFrame(gradeFrame);
    nameLab_->setFrame(nameFrame);
    timeLab_->setFrame(timeFrame);
    statusLab_->setFrame(statusFrame);
    creatTimeLab_->setFrame(creatFrame);
    const ui::Size tag = tagImageView_->image() ? tagImageView_->image()->size() : ui::Size{0, 0};
    tagImageView_->setFrame(ui::Rect(15, 5, tag.width, tag.height));
  }
  return y;
}

double PLProblemTableViewCell::heightForWidth(double width) {
  return place(width, false);
}

void PLProblemTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  place(contentView().bounds().width(), true);
}
