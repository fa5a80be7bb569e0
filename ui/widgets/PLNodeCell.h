#pragma once
// A row of the tree table: the open/closed icon, the name indented by level and a separator.
// The table sets `rect` before the node. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/widgets/PLNodeModel.h"

class PLNodeCell : public ui::TableViewCell {
 public:
  static constexpr double kIndent = 24;

  explicit PLNodeCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::Default,
                      std::string reuseIdentifier = "");

  const std::shared_ptr<PLNodeModel>& node() const { return node_; }
  void setNode(std::shared_ptr<PLNodeModel> node);
  // Places icon, label and separator for an indent.
  void moveNode(double indent);

  ui::ImageView& leftImage() const { return *leftImage_; }
  ui::Label& nodeLabel() const { return *nodeLabel_; }
  ui::View& line() const { return *line_; }
  ui::Rect rect;

 private:
  std::shared_ptr<PLNodeModel> node_;
  std::shared_ptr<ui::ImageView> leftImage_;
  std::shared_ptr<ui::Label> nodeLabel_;
  std::shared_ptr<ui::View> line_;
};
