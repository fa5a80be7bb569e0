#pragma once
// The preview's family block: nine rows of the household, a grey gap, then the decision maker
// and the incomes. Its table is 681 high, one point short of its rows and gap, so the block is
// 691. Built in code only. Main thread only.
#include <string>
#include <vector>

#include "customers/portrait/PLUserPortraitPreviewTableBlock.h"

class PLUserPortraitPreviewFamilyView : public PLUserPortraitPreviewTableBlock {
 public:
  explicit PLUserPortraitPreviewFamilyView(const ui::Rect& frame = ui::Rect());

  const std::vector<std::vector<std::string>>& rowNames() const { return rowNames_; }
  const std::vector<std::vector<std::string>>& viewModel() const { return viewModel_; }
  void setViewModel(std::vector<std::vector<std::string>> values) {
    viewModel_ = std::move(values);
  }

 protected:
  const Titles& titles() const override { return rowNames_; }
  bool hasValues() const override { return !viewModel_.empty(); }
  std::string valueAt(const ui::IndexPath& path) const override;
  double headerHeight(int64_t section) const override;
  std::shared_ptr<ui::View> headerView(int64_t section) const override;

 private:
  Titles rowNames_;
  std::vector<std::vector<std::string>> viewModel_;
};
