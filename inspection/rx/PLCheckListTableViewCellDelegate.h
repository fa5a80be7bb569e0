#pragma once
// Told of a tap on a result button of a check-list card; the button's tag names the result
// (0 合格, 1 不合格, 2 不适用) and the button lies inside the card, which gives the row.
namespace ui {
class Button;
}  // namespace ui

class PLCheckListTableViewCellDelegate {
 public:
  virtual ~PLCheckListTableViewCellDelegate() = default;
  virtual void btnClick(ui::Button* sender) = 0;
};
