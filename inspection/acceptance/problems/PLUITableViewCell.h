#pragma once
// One entry of the check-acceptance option list: a single multi-line label that sizes the row.
// Reuse identifier "PLUITableViewCell". Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLUITableViewCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLUITableViewCell";

  PLUITableViewCell();

  ui::Label& titleLab() const { return *titleLab_; }

 private:
  std::shared_ptr<ui::Label> titleLab_;
};
