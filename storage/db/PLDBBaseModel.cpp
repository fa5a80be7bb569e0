/*
 * Carries the row-base fields between an object and its dictionary and answers access to them by
 * name. Loading a row and setting a field by name both end in setBaseField, which hands the flag
 * to the virtual setUpFlag, so a row class that overrides it also governs loaded values.
 */
#include "storage/db/PLDBBaseModel.h"

void PLDBBaseModel::setUpFlag(std::int64_t flag) {
  upFlag_ = flag == 0 ? 4 : flag;
}

void PLDBBaseModel::writeFields(os::Value& dictionary) const {
  const RowKeys keys = rowKeys();
  if (!keys.ID.empty()) dictionary[keys.ID] = ID;
  if (!keys.upFlag.empty()) dictionary[keys.upFlag] = upFlag_;
  if (!keys.last_modified_time.empty()) dictionary[keys.last_modified_time] = last_modified_time;
  if (!keys.is_deleted.empty()) dictionary[keys.is_deleted] = is_deleted;
}

// Looks up the key given by rowKeys() but passes on the fixed field name, so renaming a key needs
// no change in setBaseField. A missing key leaves the field as it was.
void PLDBBaseModel::readFields(const os::Value& dictionary) {
  const RowKeys keys = rowKeys();
  auto read = [&](const std::string& key, const char* name) {
    if (key.empty()) return;
    auto it = dictionary.find(key);
    if (it != dictionary.end()) setBaseField(name, *it);
  };
  read(keys.ID, "ID");
  read(keys.upFlag, "upFlag");
  read(keys.last_modified_time, "last_modified_time");
  read(keys.is_deleted, "is_deleted");
}

bool PLDBBaseModel::getField(const std::string& name, os::Value& out) const {
  if (name == "ID") {
    out = ID;
  } else if (name == "upFlag") {
    out = upFlag_;
  } else if (name == "last_modified_time") {
    out = last_modified_time;
  } else if (name == "is_deleted") {
    out = is_deleted;
  } else {
    return PLRootModel::getField(name, out);
  }
  return true;
}

bool PLDBBaseModel::setField(const std::string& name, const os::Value& value) {
  return setBaseField(name, value) || PLRootModel::setField(name, value);
}

bool PLDBBaseModel::setBaseField(const std::string& name, const os::Value& value) {
  if (name == "ID") return pl_mapping::Convert<std::int64_t>::read(ID, value);
  if (name == "last_modified_time")
    return pl_mapping::Convert<std::uint64_t>::read(last_modified_time, value);
  if (name == "is_deleted") return pl_mapping::Convert<std::int64_t>::read(is_deleted, value);
  if (name == "upFlag") {
    // Read into a local first, so the setter applies: a row stored with 0 loads as 4 unless
    // setUpFlag is overridden.
    std::int64_t flag = 0;
    if (!pl_mapping::readInteger(flag, value)) return false;
    setUpFlag(flag);
    return true;
  }
  return false;
}
