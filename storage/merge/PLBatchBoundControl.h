#pragma once
// A control bound to one downloaded batch: setting its batch row (`checkModel`, of the list row
// type Row of the inspection kind) closes the database open before, and setupDB() opens the
// row's batch database at the row's `path` (no database without a path or when the file does
// not open). Shared by the refresh and upload controls of the three kinds.
#include <memory>
#include <optional>
#include <utility>

#include "storage/db/PLRootModelControl.h"

template <typename Row, typename Base = PLRootModelControl>
class PLBatchBoundControl : public Base {
 public:
  const std::shared_ptr<Row>& checkModel() const { return checkModel_; }
  void setCheckModel(std::shared_ptr<Row> model) {
    checkModel_ = std::move(model);
    if (this->dbm()) {
      this->dbm()->close();
      this->setDbm(nullptr);
    }
    if (checkModel_) setupDB();
  }
  void setupDB() { this->openBatchDatabase(checkModel_ ? checkModel_->path() : std::nullopt); }

 private:
  std::shared_ptr<Row> checkModel_;
};
