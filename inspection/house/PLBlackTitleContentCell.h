#pragma once
// A row with a black title and a content label beneath it, from the interface file of its name.
// Reuse identifier: the class name. Main thread only.
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

class PLBlackTitleContentCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLBlackTitleContentCell";
  PLBlackTitleContentCell();

  // A cell the table put aside under the class name, else a new one from the interface file.
  static std::shared_ptr<PLBlackTitleContentCell> dequeueOrLoad(ui::TableView& tableView);

  ui::Label& blackTitle() const { return *blackTitle_; }
  ui::Label& contentLabel() const { return *contentLabel_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> blackTitle_;
  std::shared_ptr<ui::Label> contentLabel_;
};
