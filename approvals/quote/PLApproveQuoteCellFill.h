#pragma once
// What the settlement-quote grid puts into its cells, one function per cell kind. Money fields
// are fen and show as yuan with two places, halves away from zero, computed exactly (never
// through a binary float); quantities are read as double-precision numbers, and a text that is
// not a number as a whole (blanks around it included) reads 0. Absent or "(null)" texts show
// "无". Main thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "approvals/quote/PLApproveQuoteContentCell.h"
#include "approvals/quote/PLApproveQuoteHeaderCell.h"
#include "approvals/quote/PLApproveRepairProjectCell.h"
#include "foundation/text/PLDecimal.h"
#include "quotes/PLHomeQuoteApproveDetailsModel.h"

namespace PLApproveQuoteCellFill {

// The titles of the value block's six columns, in order.
const std::array<const char*, 6>& columnTitles();

// Fen as yuan, "%.2f"-shaped: 123456 gives "1234.56"; absent gives "0.00".
std::string yuanText(const std::optional<PLDecimal>& fen);
// A quantity with its unit: "2.00米", "2.00无" without a unit, "0.00米" for "2 ".
std::string quantityText(const std::optional<std::string>& quantity,
                         const std::optional<std::string>& unit);

// The left column's row for a line: name, quoted quantity and the standard mark.
void fillRepairProjectCell(PLApproveRepairProjectCell& cell,
                           const PLHomeQuoteApproveDetailsModel& line);
// The header's title of `column` (nothing for a column past the sixth).
void fillHeaderCell(PLApproveQuoteHeaderCell& cell, int64_t column);
// A line's value in `column`. In approval mode (`isApprove` not set) the values a tap lets the
// approver change are green and underlined; in view mode they stay green, never underlined.
void fillContentCell(PLApproveQuoteContentCell& cell, const PLHomeQuoteApproveDetailsModel& line,
                     int64_t column, bool isApprove);

}  // namespace PLApproveQuoteCellFill
