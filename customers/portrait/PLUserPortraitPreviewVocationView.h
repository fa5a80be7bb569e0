#pragma once
// The preview's vocation block: the nine rows of the customer's work. Its table starts 384 high
// and takes its rows' height (504) at every layout, so the block ends 514 high. Built in code
// only. Main thread only.
#include <string>
#include <vector>

#include "customers/portrait/PLUserPortraitPreviewTableBlock.h"

class PLUserPortraitPreviewVocationView : public PLUserPortraitPreviewTableBlock {
 public:
  explicit PLUserPortraitPreviewVocationView(const ui::Rect& frame = ui::Rect());

  const std::vector<std::string>& rowNames() const { return rowNames_.front(); }
  const std::vector<std::string>& viewModels() const { return viewModels_; }
  void setViewModels(std::vector<std::string> values) { viewModels_ = std::move(values); }
  // Kept for its readers; nothing sets or shows it.
  const std::string& cardNameString() const { return cardNameString_; }
  void setCardNameString(std::string name) { cardNameString_ = std::move(name); }

  void layoutSubviews() override;

 protected:
  const Titles& titles() const override { return rowNames_; }
  bool hasValues() const override { return !viewModels_.empty(); }
  std::string valueAt(const ui::IndexPath& path) const override;

 private:
  Titles rowNames_;
  std::vector<std::string> viewModels_;
  std::string cardNameString_;
};
