/*
 * Fills the cells of the quote grid from one quote line. Each fill function locks the cell's
 * outlets, skips those that are gone, and writes text made by yuanText, quantityText or the title
 * table. The only state is that constant table, so a result depends on the arguments alone.
 */
#include "approvals/quote/PLApproveQuoteCellFill.h"

#include <charconv>
#include <string_view>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/Format.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace PLApproveQuoteCellFill {

namespace {

constexpr const char* kNoValueText = "无";

// The whole text as a double-precision number; 0 when it is not one.
double wholeNumber(const std::optional<std::string>& text) {
  // The decimal parse has to pass first, because from_chars by itself also accepts words such as
  // "inf" and "nan".
  if (!text || !PLDecimal::parse(*text)) return 0;
  std::string_view digits = *text;
  // from_chars takes no leading plus sign, so without this step "+2.5" would read as 0 instead of
  // 2.5.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A read that stops early counts as no number, and so does one too large for a double, which
  // comes back as an error code.
  return error == std::errc() && end == digits.data() + digits.size() ? value : 0;
}

bool isStandardLine(const PLHomeQuoteApproveDetailsModel& line) {
  // An absent flag counts as non-standard, as does any text other than exactly "1".
  return line.isStandard && *line.isStandard == "1";
}

void show(ui::Label& label, const std::string& text, bool green, bool underlined) {
  // Set on every call, since a reused cell's label may still be green from the value it showed
  // before.
  label.setTextColor(green ? PLColorFromHex(PLMainGreenHex) : ui::Color::black());
  if (underlined)
    label.setAttributedText(PLString::stringAddUnderLine(text));
  else
    label.setText(text);
}

}  // namespace

const std::array<const char*, 6>& columnTitles() {
  static const std::array<const char*, 6> titles{"不含税单价(元)",   "含税单价(元)",
                                                 "含税金额(元)",     "审核工程量",
                                                 "审核含税单价(元)", "审核含税金额(元)"};
  return titles;
}

std::string yuanText(const std::optional<PLDecimal>& fen) {
  // Absent fen and a division without a result both fall through to the default decimal below. For
  // example, 5 fen divides to 0.05.
  const auto yuan = fen ? PLDecimal::divide(*fen, PLDecimal(100), 2) : std::nullopt;
  return yuan.value_or(PLDecimal()).toString(2);
}

std::string quantityText(const std::optional<std::string>& quantity,
                         const std::optional<std::string>& unit) {
  return os::format("%.2f%@", wholeNumber(quantity),
                    PLStringOrDefault(PLString::Nullable(unit), kNoValueText));
}

void fillRepairProjectCell(PLApproveRepairProjectCell& cell,
                           const PLHomeQuoteApproveDetailsModel& line) {
  if (auto name = cell.nameLabel())
    name->setText(PLStringOrDefault(PLString::Nullable(line.itemName), kNoValueText));
  if (auto num = cell.numLabel()) num->setText(quantityText(line.num, line.unit));
  if (auto img = cell.imgView())
    img->setImage(ui::Image::named(isStandardLine(line) ? "flag_gn_16_16" : "house_closedot"));
}

void fillHeaderCell(PLApproveQuoteHeaderCell& cell, int64_t column) {
  auto label = cell.label();
  if (!label) return;
  const auto& titles = columnTitles();
  // A column below 0 or above 5 writes an empty text, so a reused cell doesn't keep its former
  // title.
  label->setText(column >= 0 && static_cast<size_t>(column) < titles.size()
                     ? titles[static_cast<size_t>(column)]
                     : "");
}

void fillContentCell(PLApproveQuoteContentCell& cell, const PLHomeQuoteApproveDetailsModel& line,
                     int64_t column, bool isApprove) {
  auto label = cell.label();
  if (!label) return;
  // The flag runs opposite to its name: false means the approver can still change values.
  const bool approving = !isApprove;
  switch (column) {
    case 0:
      show(*label, yuanText(line.priceExcludeTax), false, false);
      break;
    case 1:
      show(*label, yuanText(line.priceIncludeTax), false, false);
      break;
    case 2:
      show(*label, yuanText(line.amount), false, false);
      break;
    case 3:
      show(*label, quantityText(line.approveNum, line.unit), true, approving);
      break;
    case 4: {
      // Only non-standard lines have a changeable price. With isStandard "0" it is green, and
      // underlined too while approving; with "1" it is plain black in both modes.
      const bool editable = !isStandardLine(line);
      show(*label, yuanText(line.approvePriceIncludeTax), editable, editable && approving);
      break;
    }
    case 5:
      show(*label, yuanText(line.approveAmount), false, false);
      break;
    default:
      label->setText("");
      break;
  }
}

}  // namespace PLApproveQuoteCellFill
