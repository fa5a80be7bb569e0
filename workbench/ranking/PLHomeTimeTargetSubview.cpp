/*
 * Builds four rows from a small table of fixed texts and places them by arithmetic on the row
 * number. The constructors make the labels and hairlines without positions, so an empty frame will
 * do at first; each layout pass then sets every frame from the current width. Value labels start
 * without text and wait for the owner.
 */
#include "workbench/ranking/PLHomeTimeTargetSubview.h"

#include "foundation/media/PLColor.h"
#include "ui/style/PLConstants.h"

namespace {

struct RowText {
  const char* name;
  const char* unit;
};
constexpr RowText kRows[] = {
    {"房屋保修", "件"},
    {"保修封闭率", "%"},
    {"客户投诉", "件"},
    {"投诉封闭率", "%"},
};
// Rows start at y 18, 74, 130 and 186, and their hairlines lie at 55.5, 111.5, 167.5 and 223.5, so
// the card needs a height of 224 to hold them all.
constexpr double kFirstRowY = 18;
constexpr double kRowPitch = 56;
constexpr double kFirstLineY = 55.5;
constexpr double kNameX = 13.8;
constexpr double kUnitFromRight = 25.3;
constexpr double kUnitWidth = 11.5;
constexpr double kUnitHeight = 16;
constexpr double kValueGap = 4;
constexpr double kTextWidth = 100;
constexpr double kTextHeight = 20;

std::shared_ptr<ui::Label> makeLabel(const ui::Font& font, const char* hex,
                                     ui::TextAlignment alignment) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(font);
  label->setTextColor(PLColorFromHex(hex));
  label->setTextAlignment(alignment);
  return label;
}

}  // namespace

PLHomeTimeTargetSubview::PLHomeTimeTargetSubview() : PLHomeTimeTargetSubview(ui::Rect()) {}

PLHomeTimeTargetSubview::PLHomeTimeTargetSubview(const ui::Rect& frame) : ui::View(frame) {
  setBackgroundColor(PLColorFromHex(PLWhiteHex));
  layer().setShadowColor(ui::Color::black());
  layer().setShadowOffset({0, 2});
  layer().setShadowOpacity(0.08);
  layer().setShadowRadius(4);

  // The order must match kRows: each entry points at the member that shares its label with the
  // row, so text written through houseRepairLb() shows in row 0.
  std::shared_ptr<ui::Label>* values[] = {&houseRepairLb_, &repairCloseLb_, &customerComplainLb_,
                                          &complainCloseLb_};
  for (size_t i = 0; i < std::size(kRows); ++i) {
    Row& row = rows_[i];
    row.name =
        makeLabel(PLFontNamed("PingFangSC-Regular", 14), PLBlackHex, ui::TextAlignment::Left);
    row.name->setText(kRows[i].name);
    row.unit =
        makeLabel(PLFontNamed("PingFangSC-Regular", 12), PLGray999Hex, ui::TextAlignment::Center);
    row.unit->setText(kRows[i].unit);
    row.value =
        makeLabel(PLFontNamed("BebasNeue-Regular", 22), PLBlackHex, ui::TextAlignment::Right);
    *values[i] = row.value;
    row.line = std::make_shared<ui::View>();
    row.line->setBackgroundColor(PLColorFromHex("#F0F0F0"));
    addSubview(row.name);
    addSubview(row.unit);
    addSubview(row.value);
    addSubview(row.line);
  }
}

void PLHomeTimeTargetSubview::layoutSubviews() {
  ui::View::layoutSubviews();
  const double width = bounds().width();
  const double unitX = width - kUnitFromRight;
  for (size_t i = 0; i < std::size(rows_); ++i) {
    const double y = kFirstRowY + kRowPitch * static_cast<double>(i);
    Row& row = rows_[i];
    row.name->setFrame({kNameX, y, kTextWidth, kTextHeight});
    // Two points down centres the 16-point unit on the 20-point text line.
    row.unit->setFrame({unitX, y + 2, kUnitWidth, kUnitHeight});
    // Placed leftwards from the unit: at width 375 the unit starts at 349.7 and the value spans
    // 245.7 to 345.7, so its right-aligned digits end 4 points before the unit.
    row.value->setFrame({unitX - kValueGap - kTextWidth, y, kTextWidth, kTextHeight});
    row.line->setFrame({0, kFirstLineY + kRowPitch * static_cast<double>(i), width, 0.5});
  }
}
