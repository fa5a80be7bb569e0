#pragma once
// One system of a check-acceptance batch in the batch detail: its name, its check stage and the
// two sides' signatures, and "新增问题" for the inspection engineers assigned to its step while
// problems may be recorded. Reuse identifier "PLBatchTableViewCell". Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"

class PLBatchTableViewCellDelegate {
 public:
  virtual ~PLBatchTableViewCellDelegate() = default;
  virtual void addBtnClick(std::int64_t row) = 0;
};

class PLBatchTableViewCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLBatchTableViewCell";

  PLBatchTableViewCell();

  // Set before `setModel`.
  std::optional<std::string> status;  // the batch's status code
  std::int64_t signEstate = 0;        // property side signed
  std::int64_t signProperty = 0;      // developer side signed
  bool isThisEngineer = false;
  std::int64_t addBtnNum = 0;
  std::weak_ptr<PLBatchTableViewCellDelegate> delegate;

  void setModel(std::shared_ptr<PLCkaBatchSysModel> model);
  const std::shared_ptr<PLCkaBatchSysModel>& model() const { return model_; }

  ui::Label& titleLab() const { return *titleLab_; }
  ui::Label& detailLab() const { return *detailLab_; }
  ui::Label& infoLab() const { return *infoLab_; }
  ui::Button& rightBtn() const { return *rightBtn_; }

  void setFrame(const ui::Rect& frame) override;
  void layoutSubviews() override;

 private:
  std::shared_ptr<PLCkaBatchSysModel> model_;
  std::shared_ptr<ui::Label> titleLab_;
  std::shared_ptr<ui::Label> detailLab_;
  std::shared_ptr<ui::Label> infoLab_;
  std::shared_ptr<ui::Button> rightBtn_;
};
