#pragma once
// A filter row with a name and a start and an end date, from the interface file of its name
// (reuse identifier: the class name). Tapping a date opens the date pop-up at the bottom of the
// screen, limited by the other side's date so the start never passes the end; a confirmed date
// goes into the label and to timeBlock (side 0 start, 1 end). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/TableViewCell.h"

class PLTimeIntervalConfirmCell : public ui::TableViewCell {
 public:
  static constexpr const char* kStartPlaceholder = "请选择开始日期";
  static constexpr const char* kEndPlaceholder = "请选择结束日期";

  PLTimeIntervalConfirmCell();
  ~PLTimeIntervalConfirmCell() override;

  ui::Label& nameLabel() const { return *nameLabel_; }
  ui::Label& leftLabel() const { return *leftLabel_; }
  ui::Label& rightLabel() const { return *rightLabel_; }
  void setTimeBlock(std::function<void(const std::string& date, int64_t side)> block) {
    timeBlock_ = std::move(block);
  }
  // The presenter of the pop-up opened last (nullptr before the first).
  ui::PopupPresenter* presenter() const { return presenter_.get(); }

  // Opens the pop-up for the side of the sender's tag (0 start, any other the end).
  void timeSelectorShow(ui::Control& sender);

 private:
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Label> leftLabel_;
  std::shared_ptr<ui::Label> rightLabel_;
  std::shared_ptr<ui::Control> leftControl_;
  std::shared_ptr<ui::Control> rightControl_;
  std::function<void(const std::string&, int64_t)> timeBlock_;
  std::shared_ptr<ui::PopupPresenter> presenter_;
};
