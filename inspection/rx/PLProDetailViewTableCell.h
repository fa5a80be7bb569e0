#pragma once
// The title-and-value row of the problem detail screens: the title at the left, a short hint at
// the right and between them the value, right-aligned over as many lines as it needs, which set
// the row's height. Reuse identifier "PLProDetailViewTableCell". Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLProDetailViewTableCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLProDetailViewTableCell";

  PLProDetailViewTableCell();

  ui::Label& titleLab() const { return *titleLab_; }
  ui::Label& detailLab() const { return *detailLab_; }
  ui::Label& detailInfoLab() const { return *detailInfoLab_; }

  double heightForWidth(double width) override;
  void layoutSubviews() override;

 private:
  struct Frames {
    ui::Rect title, detail, info;
  };
  Frames framesForWidth(double width) const;

  std::shared_ptr<ui::Label> titleLab_;
  std::shared_ptr<ui::Label> detailLab_;
  std::shared_ptr<ui::Label> detailInfoLab_;
};
