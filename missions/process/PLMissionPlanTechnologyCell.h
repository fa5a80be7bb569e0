#pragma once
// A row of the plan editor: a process name and its hours field. The field takes at most five
// characters of a number with one place after the point; when editing ends the text becomes the
// shortest form of the number ("2.0" reads "2", zero reads "") and goes to endEditing. From the
// interface file of its name (reuse identifier: the class name). Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "ui/text/PLTintText.h"

class PLMissionPlanTechnologyCell : public ui::TableViewCell {
 public:
  static constexpr const char* kIdentifier = "PLMissionPlanTechnologyCell";
  static constexpr size_t kMaxLength = 5;

  PLMissionPlanTechnologyCell();
  ~PLMissionPlanTechnologyCell() override;

  ui::Label& nameLabel() const { return *nameLabel_; }
  PLTintTextField& timeTextField() const { return *timeTextField_; }
  void setEndEditing(std::function<void(const std::string& hours)> block) {
    endEditing_ = std::move(block);
  }

  // The field's rules, for one proposed edit.
  bool timeShouldChange(os::Range range, const std::string& replacement);
  // The committed form of an hours text: the shortest decimal of its single-precision value, ""
  // for zero or an unreadable text.
  static std::string committedHours(const std::string& text);

 private:
  class FieldDelegate;
  void didEndEditing();

  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<PLTintTextField> timeTextField_;
  std::shared_ptr<FieldDelegate> fieldDelegate_;
  std::function<void(const std::string&)> endEditing_;
};
