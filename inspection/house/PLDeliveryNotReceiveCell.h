#pragma once
// One reason of the reasons screen: its label, the choice mark on the right and a separator.
// From the interface file of its name; reuse identifier the class name. Main thread only.
#include <memory>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"

class PLDeliveryNotReceiveCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLDeliveryNotReceiveCell";
  PLDeliveryNotReceiveCell();

  static std::shared_ptr<PLDeliveryNotReceiveCell> dequeueOrLoad(ui::TableView& tableView);

  ui::Label& label() const { return *label_; }
  ui::ImageView& imgView() const { return *imgView_; }
  ui::View& line() const { return *line_; }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> label_;
  std::shared_ptr<ui::ImageView> imgView_;
  std::shared_ptr<ui::View> line_;
};
