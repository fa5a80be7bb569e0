#pragma once
// A discipline or recent choice of the discipline and item choice: one multi-line label, semibold
// on grey while selected, regular on white otherwise. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLLeftTableViewCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLLeftTableViewCell";

  PLLeftTableViewCell();

  ui::Label& lab() const { return *lab_; }
  void setSelected(bool selected, bool animated = false) override;

 private:
  std::shared_ptr<ui::Label> lab_;
};
