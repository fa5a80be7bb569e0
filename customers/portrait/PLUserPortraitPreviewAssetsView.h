#pragma once
// The preview's assets block: five rows of the customer's homes, parking places, shops and cars.
// 290 points high. Built in code only. Main thread only.
#include <string>
#include <vector>

#include "customers/portrait/PLUserPortraitPreviewTableBlock.h"

class PLUserPortraitPreviewAssetsView : public PLUserPortraitPreviewTableBlock {
 public:
  explicit PLUserPortraitPreviewAssetsView(const ui::Rect& frame = ui::Rect());

  const std::vector<std::string>& rowNames() const { return rowNames_.front(); }
  const std::vector<std::string>& viewModel() const { return viewModel_; }
  void setViewModel(std::vector<std::string> values) { viewModel_ = std::move(values); }

 protected:
  const Titles& titles() const override { return rowNames_; }
  bool hasValues() const override { return !viewModel_.empty(); }
  std::string valueAt(const ui::IndexPath& path) const override;

 private:
  Titles rowNames_;
  std::vector<std::string> viewModel_;
};
