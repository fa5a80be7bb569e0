#pragma once
// One title and value row of the quote approval detail; the value wraps and the row grows with
// it. Reuse identifier: the class name. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLOfferDetailTableViewCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLOfferDetailTableViewCell";

  explicit PLOfferDetailTableViewCell(
      ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
      const std::string& reuseIdentifier = kIdentifier);

  ui::Label& titleLab() const { return *titleLab_; }
  ui::Label& detailLab() const { return *detailLab_; }

 private:
  std::shared_ptr<ui::Label> titleLab_;
  std::shared_ptr<ui::Label> detailLab_;
};
