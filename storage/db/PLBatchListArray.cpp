/*
 * Matches, merges, groups and orders batch rows held through shared pointers. Functions that carry
 * flags or names change the rows in place, so every holder of a row sees the result; those that
 * filter, group or look up return the same row objects, not copies. Several paired public forms
 * hand over to one template, and grouping and the one-per-batch reduction order rows by
 * compareBuildingNames. Null entries are skipped throughout, and matching is by nested scans, so
 * its cost grows with the product of the list sizes.
 */
#include "storage/db/PLBatchListArray.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "foundation/text/IcuText.h"

namespace {

// ---- flags ----

// Runs that an earlier launch left marked as running are over.
void repairLeftoverRun(PLDBBaseModel& old) {
  if (old.upFlag() == 0x200 || old.upFlag() == 0x204) old.setUpFlag(4);
  if (old.upFlag() == 0x202) old.setUpFlag(2);
}

template <typename Row>
void carryFlags(const std::vector<std::shared_ptr<Row>>& receiver,
                const std::vector<std::shared_ptr<Row>>& stored) {
  for (const auto& row : receiver) {
    if (!row) continue;
    // 1 is the start value, replacing whatever flag the row brought; each match overwrites it.
    // Stored rows of one pair with flags 4 and then 0x202 take the receiver row from 1 to 4 to 2.
    row->setUpFlag(1);
    for (const auto& old : stored) {
      if (!old || old->batchId != row->batchId || old->building != row->building) continue;
      repairLeftoverRun(*old);
      row->setUpFlag(old->upFlag());
    }
  }
}

// ---- grouping ----

template <typename Row, typename Name>
std::vector<std::vector<std::shared_ptr<Row>>> groupByBatch(
    const std::vector<std::shared_ptr<Row>>& receiver,
    const std::vector<std::shared_ptr<Row>>& rows, Name name) {
  std::vector<std::vector<std::shared_ptr<Row>>> groups;
  // Only the receiver's emptiness matters here; its rows are not read.
  if (receiver.empty()) return groups;
  std::vector<std::shared_ptr<Row>> remaining;
  for (const auto& row : rows) {
    if (row) remaining.push_back(row);
  }
  while (!remaining.empty()) {
    // Copied before the erase below removes the front row it comes from. Each pass takes out at
    // least that row, so the loop ends: batch ids 7, 3, 7 give one group of both 7 rows, then one
    // of the 3 row.
    const std::int64_t batchId = remaining.front()->batchId;
    std::vector<std::shared_ptr<Row>> group;
    std::erase_if(remaining, [&](const std::shared_ptr<Row>& row) {
      if (row->batchId != batchId) return false;
      group.push_back(row);
      return true;
    });
    // A missing name counts as empty text and so sorts first; rows with identical names keep their
    // list order.
    std::stable_sort(group.begin(), group.end(), [&](const auto& a, const auto& b) {
      return PLArray::compareBuildingNames((*a).*name ? *((*a).*name) : "",
                                           (*b).*name ? *((*b).*name) : "") < 0;
    });
    groups.push_back(std::move(group));
  }
  return groups;
}

// Full-width ASCII forms and the ideographic space as their half-width letters, then case folded.
icu::UnicodeString comparable(const std::string& text) {
  icu::UnicodeString out = icu_text::toIcu(text);
  for (int32_t i = 0; i < out.length(); ++i) {
    const char16_t c = out.charAt(i);
    // The two ranges run in parallel, so a shift is enough: the full-width digit 3, 0xFF13,
    // becomes 0x33.
    if (c >= 0xFF01 && c <= 0xFF5E) out.setCharAt(i, static_cast<char16_t>(c - 0xFF01 + 0x21));
    if (c == 0x3000) out.setCharAt(i, u' ');
  }
  out.foldCase();
  return out;
}

// Full-width digits have become ASCII by now; digits of other scripts are compared as plain
// characters.
bool isDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// ---- keys ----

template <typename Row>
std::optional<std::string> keyOf(const std::shared_ptr<Row>& row) {
  if (!row || !row->batchBuildingId || row->batchBuildingId->empty()) return std::nullopt;
  return row->batchBuildingId;
}

template <typename Row>
std::shared_ptr<Row> firstWithKey(const std::vector<std::shared_ptr<Row>>& rows,
                                  const std::optional<std::string>& key) {
  // Without this test two missing keys would compare equal, and rows without an id would match
  // each other.
  if (!key) return nullptr;
  for (const auto& row : rows) {
    if (keyOf(row) == key) return row;
  }
  return nullptr;
}

template <typename Row>
std::vector<std::shared_ptr<Row>> intersection(const std::vector<std::shared_ptr<Row>>& receiver,
                                               const std::vector<std::shared_ptr<Row>>& rows) {
  std::vector<std::shared_ptr<Row>> out;
  if (receiver.empty() || rows.empty()) return out;
  for (const auto& row : rows) {
    // Duplicates in the argument repeat the receiver's row: receiver A, B with argument B, B gives
    // B twice.
    if (auto match = firstWithKey(receiver, keyOf(row))) out.push_back(match);
  }
  return out;
}

template <typename Row>
std::vector<std::shared_ptr<Row>> complement(const std::vector<std::shared_ptr<Row>>& receiver,
                                             const std::vector<std::shared_ptr<Row>>& rows) {
  std::vector<std::shared_ptr<Row>> out;
  for (const auto& row : receiver) {
    // A row without an id finds no match and is therefore kept.
    if (row && !firstWithKey(rows, keyOf(row))) out.push_back(row);
  }
  return out;
}

}  // namespace

namespace PLArray {

void upItemsFlagFromItems(const InfoRows& receiver, const InfoRows& stored) {
  carryFlags(receiver, stored);
}
void upItemsRXlFlagFromItems(const RXInfoRows& receiver, const RXInfoRows& stored) {
  carryFlags(receiver, stored);
}

void upUIItemsFlagFromItems(const UIInfoRows& receiver, const UIInfoRows& stored) {
  for (const auto& row : receiver) {
    if (!row) continue;
    row->setUpFlag(1);
    for (const auto& old : stored) {
      if (!old || old->ID != row->ID) continue;
      repairLeftoverRun(*old);
      row->setUpFlag(old->upFlag());
    }
  }
}

void upUIItemsInfoFromItems(const UIInfoRows& receiver, const UIInfoRows& rows) {
  for (const auto& row : receiver) {
    if (!row) continue;
    for (const auto& other : rows) {
      if (!other || other->ID != row->ID) continue;
      // The loop does not stop at a match: a later one overwrites an earlier one, and a match
      // without a name clears the row's.
      row->name = other->name;
      row->project_name = other->project_name;
    }
  }
}

UIInfoRows filterWithUIDataArray(const UIInfoRows& receiver, const UIInfoRows& rows) {
  UIInfoRows reduced;
  if (receiver.empty()) return reduced;
  std::vector<bool> taken(rows.size(), false);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (taken[i] || !rows[i]) continue;
    std::shared_ptr<PLUIBaseInfoModel> first = rows[i];
    // The batch is compared with row i throughout, while `first` moves to the smallest name so
    // far. Names "10", "2", "3" in one batch leave the row named "2", in the place of the batch's
    // first row.
    for (std::size_t j = i + 1; rows[i]->batchID && j < rows.size(); ++j) {
      if (taken[j] || !rows[j] || rows[j]->batchID != rows[i]->batchID) continue;
      taken[j] = true;
      // The earlier of two equal names stays, as a stable sort would keep it first.
      if (compareBuildingNames(rows[j]->name.value_or(""), first->name.value_or("")) < 0)
        first = rows[j];
    }
    reduced.push_back(first);
  }
  return reduced;
}

void upItemsInfoFromItems(const InfoRows& receiver, const InfoRows& rows) {
  for (const auto& row : receiver) {
    if (!row) continue;
    auto match = std::find_if(rows.begin(), rows.end(),
                              [&](const auto& other) { return other && other->ID == row->ID; });
    if (match == rows.end()) continue;
    row->buildName = (*match)->buildName;
    row->batchName = (*match)->batchName;
  }
}

void upRXItemsInfoFromItems(const RXInfoRows& receiver, const RXInfoRows& rows) {
  for (const auto& row : receiver) {
    if (!row) continue;
    for (const auto& other : rows) {
      if (!other || other->batchId != row->batchId || other->building != row->building) continue;
      row->buildingName = other->buildingName;
      row->batchName = other->batchName;
    }
  }
}

std::vector<InfoRows> filterWithDataArray(const InfoRows& receiver, const InfoRows& rows) {
  return groupByBatch(receiver, rows, &PLBaseInfoModel::buildName);
}

std::vector<RXInfoRows> filterWithRXDataArray(const RXInfoRows& receiver, const RXInfoRows& rows) {
  return groupByBatch(receiver, rows, &PLRXBaseInfoModel::buildingName);
}

std::shared_ptr<PLBaseInfoModel> filterByBatchBuildingID(const InfoRows& rows,
                                                         const std::string& batchBuildingId) {
  for (const auto& row : rows) {
    // Plain text equality, so an empty argument can match a row whose id is present but empty;
    // keyOf treats such a row as having none.
    if (row && row->batchBuildingId == batchBuildingId) return row;
  }
  return nullptr;
}

std::shared_ptr<PLRXBaseInfoModel> filterByBatchBuildingId(const RXInfoRows& rows,
                                                           const std::string& batchBuildingId) {
  for (const auto& row : rows) {
    if (row && row->batchBuildingId == batchBuildingId) return row;
  }
  return nullptr;
}

InfoRows intersectionWithOtherItems(const InfoRows& receiver, const InfoRows& rows) {
  return intersection(receiver, rows);
}
RXInfoRows intersectionWithOtherItems(const RXInfoRows& receiver, const RXInfoRows& rows) {
  return intersection(receiver, rows);
}
InfoRows complementaryWithOtherItems(const InfoRows& receiver, const InfoRows& rows) {
  return complement(receiver, rows);
}
RXInfoRows complementaryWithOtherItems(const RXInfoRows& receiver, const RXInfoRows& rows) {
  return complement(receiver, rows);
}

int compareBuildingNames(const std::string& a, const std::string& b) {
  const icu::UnicodeString x = comparable(a);
  const icu::UnicodeString y = comparable(b);
  int32_t i = 0;
  int32_t j = 0;
  while (i < x.length() && j < y.length()) {
    if (isDigit(x.charAt(i)) && isDigit(y.charAt(j))) {
      // Digit runs by value: leading zeros skipped, then the longer run is larger, then digits.
      int32_t endX = i, endY = j;
      while (endX < x.length() && isDigit(x.charAt(endX))) ++endX;
      while (endY < y.length() && isDigit(y.charAt(endY))) ++endY;
      while (i < endX - 1 && x.charAt(i) == u'0') ++i;
      while (j < endY - 1 && y.charAt(j) == u'0') ++j;
      // Without leading zeros the longer run is the larger number, so "9" comes before "10" with
      // no conversion to an integer that a long run could overflow.
      if (endX - i != endY - j) return (endX - i) < (endY - j) ? -1 : 1;
      for (; i < endX; ++i, ++j) {
        if (x.charAt(i) != y.charAt(j)) return x.charAt(i) < y.charAt(j) ? -1 : 1;
      }
      // Equal runs leave both indexes just past their digits, whatever zeros were skipped: after
      // "07" and "7" the comparison goes on with what follows.
      continue;
    }
    if (x.charAt(i) != y.charAt(j)) return x.charAt(i) < y.charAt(j) ? -1 : 1;
    ++i;
    ++j;
  }
  // At least one text is used up; one with characters left is larger, so "A" precedes "A1".
  if (x.length() - i != y.length() - j) return (x.length() - i) < (y.length() - j) ? -1 : 1;
  // Equal under the rules: the texts themselves decide.
  const icu::UnicodeString rawX = icu_text::toIcu(a);
  const icu::UnicodeString rawY = icu_text::toIcu(b);
  // "A01" and "A1" reach this point as equals, and the raw text puts "A01" first; 0 is left for
  // texts that are the same.
  return rawX.compare(rawY) < 0 ? -1 : (rawX.compare(rawY) > 0 ? 1 : 0);
}

}  // namespace PLArray
