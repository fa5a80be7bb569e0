#pragma once
// The preview's basic-information block: the address, nation, education and lit-tags rows, and
// under "证件信息" the identity document's row, titled by the document type once values are set.
// 546 points high. Built in code only. Main thread only.
#include <string>
#include <vector>

#include "customers/portrait/PLUserPortraitPreviewTableBlock.h"

class PLUserPortraitPreviewBasicInformationView : public PLUserPortraitPreviewTableBlock {
 public:
  explicit PLUserPortraitPreviewBasicInformationView(const ui::Rect& frame = ui::Rect());

  const std::vector<std::vector<std::string>>& rowTitleNames() const { return rowTitleNames_; }
  // Two lists: the eight values of section 0 (lit tags joined with ","), the document number.
  const std::vector<std::vector<std::string>>& viewModels() const { return viewModels_; }
  void setViewModels(std::vector<std::vector<std::string>> values) {
    viewModels_ = std::move(values);
  }
  const std::string& cardTypeString() const { return cardTypeString_; }
  void setCardTypeString(std::string type) { cardTypeString_ = std::move(type); }

 protected:
  const Titles& titles() const override { return rowTitleNames_; }
  bool hasValues() const override { return !viewModels_.empty(); }
  std::string valueAt(const ui::IndexPath& path) const override;
  double headerHeight(int64_t section) const override;
  std::shared_ptr<ui::View> headerView(int64_t section) const override;
  std::shared_ptr<ui::TableViewCell> cellAt(ui::TableView& table,
                                            const ui::IndexPath& path) override;

 private:
  std::vector<std::vector<std::string>> rowTitleNames_;
  std::vector<std::vector<std::string>> viewModels_;
  std::string cardTypeString_;
};
