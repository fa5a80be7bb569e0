/*
 * Draws one tree row from a node. setNode() derives the indent from the node's level, has
 * moveNode() place the views within `rect`, then sets icon, text and colour. Cells are reused, so
 * each property that depends on the node is set again for every node.
 */
#include "ui/widgets/PLNodeCell.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"

PLNodeCell::PLNodeCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  leftImage_ = std::make_shared<ui::ImageView>();
  nodeLabel_ = std::make_shared<ui::Label>();
  nodeLabel_->setFont(ui::Font::systemFont(15));
  line_ = std::make_shared<ui::View>();
  line_->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  contentView().addSubview(leftImage_);
  contentView().addSubview(nodeLabel_);
  contentView().addSubview(line_);
}

void PLNodeCell::setNode(std::shared_ptr<PLNodeModel> node) {
  OS_ASSERT_MAIN_THREAD();
  node_ = std::move(node);
  if (!node_) return;
  // An unplaced node has level 0 and is drawn as level 1; otherwise the unsigned subtraction below
  // would wrap to a huge indent. Level 3 gives an indent of 48.
  uint64_t level = node_->level > 0 ? node_->level : 1;
  moveNode(static_cast<double>(level - 1) * kIndent);
  // Leaves share the open icon, as they have nothing to unfold.
  leftImage_->setImage(
      ui::Image::named(node_->isExpand() || node_->isLeaf() ? "iconopen" : "iconclose"));
  nodeLabel_->setText(node_->name);
  std::string colour = "#333333";
  if (node_->level == 3) {
    // Third-level rows are check records: the colour tells their result.
    if (node_->check_status == "1") {
      colour = "#999999";
    } else if (node_->check_status == "2") {
      colour = "00BA91";
    } else if (node_->check_status == "3") {
      colour = "FF5757";
    }
  }
  nodeLabel_->setTextColor(PLColorFromHex(colour));
  // Set in both directions, so a cell reused from a third-level row gets its icon back.
  leftImage_->setHidden(node_->level == 3);
}

// For a rect 320 wide and 45 high with an indent of 24, the icon sits at x 34, y 10.5, and the
// label starts at x 63 and is 257 wide, ending at the right edge.
void PLNodeCell::moveNode(double indent) {
  OS_ASSERT_MAIN_THREAD();
  double w = rect.width();
  double h = rect.height();
  leftImage_->setFrame(ui::Rect(indent + 10, (h - 24) / 2, 24, 24));
  nodeLabel_->setFrame(ui::Rect(indent + 39, 0, w - indent - 39, h));
  line_->setFrame(ui::Rect(indent, h - 1, w, 1));
}
