/*
 * Fills a letter's two contact lists through the freshRows overloads, which build each row anew.
 */
#include "missions/process/PLMissionPNewLetterRequestModel.h"

std::optional<PLMissionPNewLetterRequestModel::Rows> PLMissionPNewLetterRequestModel::freshRows(
    const os::Value& dictionaries) {
  // An empty array gives a list with no rows; null or text gives nullopt, which unsets the list.
  if (!dictionaries.is_array()) return std::nullopt;
  return PLNameSfidListModel::fromArray(dictionaries);
}

PLMissionPNewLetterRequestModel::Rows PLMissionPNewLetterRequestModel::freshRows(const Rows& rows) {
  Rows out;
  out.reserve(rows.size());
  // The round trip through a dictionary makes the copy, so only what toDictionary writes is
  // carried over. Null rows are dropped: three pointers with one null give two rows.
  for (const auto& row : rows)
    if (row) out.push_back(PLNameSfidListModel::fromDictionary(row->toDictionary()));
  return out;
}

void PLMissionPNewLetterRequestModel::setContacterCcList(const os::Value& dictionaries) {
  contacterCcList = freshRows(dictionaries);
}

void PLMissionPNewLetterRequestModel::setContacterCcList(const Rows& rows) {
  contacterCcList = freshRows(rows);
}

void PLMissionPNewLetterRequestModel::setContacterApproverList(const os::Value& dictionaries) {
  contacterApproverList = freshRows(dictionaries);
}

void PLMissionPNewLetterRequestModel::setContacterApproverList(const Rows& rows) {
  contacterApproverList = freshRows(rows);
}
