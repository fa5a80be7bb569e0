#pragma once
// Base of every local-database row record: one object per table row, converted to and from the
// row's dictionary by the record mapper. It carries the row id, the upload flag, the change time
// and the deletion mark, under keys that a row class may change or leave out (rowKeys()).
//
// Upload flags of batch-database rows: 2 changed on the device and waiting for upload, 4 in step
// with the server, 16 deleted on the device, 1 new from the server. Setting the flag to 0 stores
// 4, so clearing the last set bit never leaves 0 (row classes may store 0 unchanged).
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLDBBaseModel : public PLRootModel {
 public:
  // The dictionary keys of the row-base fields. An empty key leaves the field out of the mapping.
  struct RowKeys {
    std::string ID = "id";
    std::string upFlag = "upflag";
    std::string last_modified_time = "last_modified_time";
    std::string is_deleted = "is_deleted";
  };

  std::int64_t ID = 0;                   // 0 for a row that was never stored
  std::uint64_t last_modified_time = 0;  // milliseconds since 1970
  std::int64_t is_deleted = 0;           // 1 when marked deleted

  static std::shared_ptr<PLDBBaseModel> model() { return std::make_shared<PLDBBaseModel>(); }

  std::int64_t upFlag() const { return upFlag_; }
  // Stores 4 for 0 and every other value unchanged.
  virtual void setUpFlag(std::int64_t flag);

  // Hooks that only set the flag in memory.
  void deleteObj() { setUpFlag(16); }
  void saveObj() { setUpFlag(4); }
  void downloadObj() { setUpFlag(1); }
  void uploadObj() { setUpFlag(0); }

  virtual RowKeys rowKeys() const { return {}; }
  // The keys of row classes that declare only `ID` as "id": the flag travels as "upFlag".
  static RowKeys onlyIDRenamed() { return {.upFlag = "upFlag"}; }
  // Rows keyed by a text primary key, saved with INSERT OR REPLACE.
  virtual bool savedByReplace() const { return false; }

 protected:
  // For row classes that store every flag value unchanged.
  void storeUpFlag(std::int64_t flag) { upFlag_ = flag; }

  void writeFields(os::Value& dictionary) const override;
  void readFields(const os::Value& dictionary) override;
  bool getField(const std::string& name, os::Value& out) const override;
  bool setField(const std::string& name, const os::Value& value) override;

 private:
  bool setBaseField(const std::string& name, const os::Value& value);

  std::int64_t upFlag_ = 0;
};
