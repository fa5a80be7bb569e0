/*
 * Lays out a report card in two stages: build creates the views once with their fixed frames, and
 * layoutSubviews places whatever depends on text widths. updateData later writes the figures into
 * labels it finds by tag. Taps run the other way, from two transparent buttons through citySelect
 * or moreInformation to report, which passes a tag to the weakly held delegate.
 */
#include "manager_home/PLHomeAdminDataReportTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layer.h"
#include "ui/style/PLConstants.h"
#include "workbench/home/PLHomeDataReportCell.h"

namespace {

// The top is measured in the cell, the pill's place inside the card. The pill ends at 15 + 30 =
// 45, within the 55-point band.
constexpr double kCardTop = 55;
constexpr double kCardHeight = 128;
constexpr double kBandHeight = 55;
constexpr double kPillLeft = 11;
constexpr double kPillTop = 15;
constexpr double kPillHeight = 30;
constexpr double kMoreWidth = 100;

std::shared_ptr<ui::Label> nameLabel(const char* text) {
  auto label = std::make_shared<ui::Label>();
  label->setText(text);
  label->setFont(PLFont(PLFontNameType::regular, 12));
  label->setTextColor(PLColorFromHex("#999999"));
  return label;
}

// The tag is how updateData finds the label again, so it has to be unique inside the card. "0"
// stays until a first model arrives.
std::shared_ptr<ui::Label> valueLabel(long tag) {
  auto label = std::make_shared<ui::Label>();
  label->setTag(tag);
  label->setFont(PLFont(PLFontNameType::dinCondensedC, 20));
  label->setText("0");
  return label;
}

}  // namespace

PLHomeAdminDataReportTableViewCell::PLHomeAdminDataReportTableViewCell()
    : PLHomeAdminDataReportTableViewCell(ui::TableViewCellStyle::Default, kReuseIdentifier) {}

PLHomeAdminDataReportTableViewCell::PLHomeAdminDataReportTableViewCell(
    ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  // Runs in the constructor because the accessors and layoutSubviews dereference the views without
  // a check.
  build();
}

PLHomeAdminDataReportTableViewCell::~PLHomeAdminDataReportTableViewCell() = default;

void PLHomeAdminDataReportTableViewCell::build() {
  OS_ASSERT_MAIN_THREAD();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  ui::View& content = contentView();
  const double cardWidth = PLScreenWidth() - 30;

  titleNameLab_ = std::make_shared<ui::Label>(ui::Rect(15, 20, 200, 25));
  titleNameLab_->setText("数据报表");
  titleNameLab_->setFont(PLFont(PLFontNameType::semibold, 18));
  content.addSubview(titleNameLab_);

  backgroundShadowView_ = std::make_shared<ui::View>(ui::Rect(15, kCardTop, cardWidth, kCardHeight));
  backgroundShadowView_->setBackgroundColor(ui::Color::whiteColor());
  ui::Layer& shadow = backgroundShadowView_->layer();
  shadow.setShadowColor(ui::Color::black());
  shadow.setShadowOpacity(0.08);
  // The path is shifted 5 down and is 7.5 taller than the card, so it spans 5 to 140.5 and reaches
  // 12.5 points below the card's lower edge.
  shadow.setShadowPath(ui::BezierPath::rect({0, 5, cardWidth, kCardHeight + 7.5}));
  content.addSubview(backgroundShadowView_);
  ui::View& card = *backgroundShadowView_;

  auto band = std::make_shared<ui::View>(ui::Rect(0, kBandHeight, cardWidth, 0.5));
  band->setBackgroundColor(PLLightGrayBackgroundColor());
  card.addSubview(band);

  cityBackgroundView_ =
      std::make_shared<ui::View>(ui::Rect(kPillLeft, kPillTop, 72, kPillHeight));
  cityBackgroundView_->setBackgroundColor(ui::Color::whiteColor());
  // Half of the pill's height of 30, which makes its ends round.
  cityBackgroundView_->layer().setCornerRadius(15);
  cityBackgroundView_->layer().setBorderColor(PLColorFromHex("#F0F0F0"));
  cityBackgroundView_->layer().setBorderWidth(2);
  card.addSubview(cityBackgroundView_);
  cityIconImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("pl_home_location_icon"));
  cityIconImageView_->setFrame({14, 7, 12.2, 15.5});
  cityBackgroundView_->addSubview(cityIconImageView_);
  cityNameLab_ = std::make_shared<ui::Label>();
  cityNameLab_->setFont(PLFont(PLFontNameType::regular, 14));
  cityNameLab_->setText("集团");
  cityBackgroundView_->addSubview(cityNameLab_);
  // The buttons are the cell's own children: their actions cannot outlive it.
  cityButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  cityButton_->addTarget(
      this, [this](ui::Control&) { citySelect(); }, ui::TouchUpInside);
  // Added after the icon and the name so that it lies over them and takes the taps; its frame is
  // set in layoutSubviews.
  cityBackgroundView_->addSubview(cityButton_);

  moreArrow_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_next"));
  card.addSubview(moreArrow_);
  moreLab_ = std::make_shared<ui::Label>();
  moreLab_->setText("更多数据");
  moreLab_->setFont(PLFont(PLFontNameType::regular, 12));
  moreLab_->setTextColor(PLColorFromHex("#999999"));
  card.addSubview(moreLab_);
  // Covers the band's right 100 points rather than just the small text: on a card 345 wide it
  // starts at 245.
  moreButton_ = std::make_shared<ui::Button>(
      ui::ButtonType::Custom, ui::Rect(cardWidth - kMoreWidth, 0, kMoreWidth, kBandHeight));
  moreButton_->addTarget(
      this, [this](ui::Control&) { moreInformation(); }, ui::TouchUpInside);
  card.addSubview(moreButton_);

  verticalLine_ = std::make_shared<ui::View>();
  verticalLine_->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  card.addSubview(verticalLine_);

  twoYearsNameLab_ = nameLabel("两年在保户数");
  twoYearsValueLab_ = valueLabel(kTwoYearsValueTag);
  fiveYearsNameLab_ = nameLabel("五年在保户数");
  fiveYearsValueLab_ = valueLabel(kFiveYearsValueTag);
  for (const auto& label : {twoYearsNameLab_, twoYearsValueLab_, fiveYearsNameLab_, fiveYearsValueLab_})
    card.addSubview(label);
}

// Reads the text sizes afresh on each pass, so a new city name gets its proper pill width only
// when layout runs again.
void PLHomeAdminDataReportTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect card = backgroundShadowView_->bounds();

  // The pill is as wide as the name plus its insets, with no upper bound.
  const ui::Size name = cityNameLab_->sizeThatFits({1e6, kPillHeight - 10});
  // The 30 on the left clears the icon, which ends at 26.2, and 13 remain after the name: a name
  // 28 wide gives a pill of 71.
  cityBackgroundView_->setFrame({kPillLeft, kPillTop, name.width + 30 + 13, kPillHeight});
  cityNameLab_->setFrame({30, 5, name.width, kPillHeight - 10});
  cityButton_->setFrame(cityBackgroundView_->bounds());

  // Without an image a size of 8 by 14 stands in, because the link's text is placed from the
  // arrow's frame.
  const ui::Size arrow = moreArrow_->image() ? moreArrow_->image()->size() : ui::Size{8, 14};
  moreArrow_->setFrame({card.width() - 14 - arrow.width, 24.9, arrow.width, arrow.height});
  const ui::Size more = moreLab_->sizeThatFits({1e6, 1e6});
  // Placed from right to left, so the arrow's frame must be set first; the text ends 5 points
  // before it and shares its vertical middle.
  moreLab_->setFrame({moreArrow_->frame().minX() - 5 - more.width,
                      moreArrow_->frame().midY() - more.height / 2, more.width, more.height});

  const double lineTop = kBandHeight;
  verticalLine_->setFrame({card.width() / 2 - 0.25, lineTop, 0.5, card.height() - lineTop});
  const double namesTop = lineTop + 0.5 + 15;
  struct Column {
    ui::Label& name;
    ui::Label& value;
    double left;
    double right;
  };
  // On a card 345 wide the line covers 172.25 to 172.75, so the columns run from 17 to 169.25 and
  // from 189.75 to 342, each 152.25 wide.
  const Column columns[] = {
      {*twoYearsNameLab_, *twoYearsValueLab_, 17, verticalLine_->frame().minX() - 3},
      {*fiveYearsNameLab_, *fiveYearsValueLab_, verticalLine_->frame().maxX() + 17,
       card.width() - 3},
  };
  for (const Column& column : columns) {
    const ui::Size n = column.name.sizeThatFits({1e6, 1e6});
    column.name.setFrame({column.left, namesTop, n.width, n.height});
    // Only the height comes from the text. The width is the column's, so a longer figure has room
    // without another layout pass.
    const double valueHeight = column.value.sizeThatFits({1e6, 1e6}).height;
    column.value.setFrame({column.left, column.name.frame().maxY() + 7.5,
                           std::max(0.0, column.right - column.left), valueHeight});
  }
}

// ---- reactions ----

void PLHomeAdminDataReportTableViewCell::updateData(
    const std::shared_ptr<PLHomeDataReportModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  struct Figure {
    long tag;
    const std::optional<double>& value;
  };
  // Each tag is paired with its figure, and a tag that leads to no label is skipped.
  for (const Figure& figure : {Figure{kTwoYearsValueTag, model->twoYearsWarranty},
                               Figure{kFiveYearsValueTag, model->fiveYearsWarranty}})
    if (auto* label = dynamic_cast<ui::Label*>(backgroundShadowView_->viewWithTag(figure.tag)))
      label->setText(PLHomeReportFigureText(figure.value));
}

void PLHomeAdminDataReportTableViewCell::citySelect() {
  OS_ASSERT_MAIN_THREAD();
  report(kCityTag);
}

void PLHomeAdminDataReportTableViewCell::moreInformation() {
  OS_ASSERT_MAIN_THREAD();
  report(kMoreTag);
}

// The lock keeps the delegate alive during the call; with none set, or one already gone, the tap
// has no effect.
void PLHomeAdminDataReportTableViewCell::report(int64_t tag) {
  if (auto delegate = delegate_.lock()) delegate->dataReportCellDidClick(tag);
}
