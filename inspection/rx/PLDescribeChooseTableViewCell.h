#pragma once
// A suggestion of the description choice: the text, and either the mark "智能推荐" (a phrase of
// the batch) or a delete button (a text of the device's history). Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"

class PLDescribeChooseTableViewCellDelegate {
 public:
  virtual ~PLDescribeChooseTableViewCellDelegate() = default;
  // The delete button of a history row, with the row's text.
  virtual void btnClick(ui::Button& sender, const std::string& titleString) = 0;
};

class PLDescribeChooseTableViewCell final : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLDescribeChooseTableViewCell";

  PLDescribeChooseTableViewCell();

  void setDelegate(std::weak_ptr<PLDescribeChooseTableViewCellDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  ui::Label& titleLab() const { return *titleLab_; }
  ui::Label& detailLab() const { return *detailLab_; }
  ui::Button& deleteBtn() const { return *deleteBtn_; }

 private:
  std::weak_ptr<PLDescribeChooseTableViewCellDelegate> delegate_;
  std::shared_ptr<ui::Label> titleLab_;
  std::shared_ptr<ui::Label> detailLab_;
  std::shared_ptr<ui::Button> deleteBtn_;
};
