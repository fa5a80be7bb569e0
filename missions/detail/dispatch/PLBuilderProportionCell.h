#pragma once
// One row of the builders' shares editor, from the interface file of its name: the builder's
// name and a stepper of minus sign, share field ("30%") and plus sign. Every change of the share
// (a sign, typing) is limited to `maxNumber` and written at once into the record's `orgRatio`.
// The owner refreshes `maxNumber` through `clickBlock` before each edit. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "missions/detail/records/PLMissionCompanysDBModel.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "ui/text/PLTintText.h"

class PLBuilderProportionCell : public ui::TableViewCell, public ui::TextFieldDelegate {
 public:
  static constexpr long kPlusTag = 1;
  static constexpr long kMinusTag = 2;

  PLBuilderProportionCell();
  ~PLBuilderProportionCell() override;

  // The highest share this row may take.
  std::int64_t maxNumber = 0;
  // YES when editing of the share begins, NO for a tap on a sign.
  std::function<void(bool editing)> clickBlock;

  const std::shared_ptr<PLMissionCompanysDBModel>& model() const { return model_; }
  // Shows the record's name and its share, limited to `maxNumber`.
  void setModel(std::shared_ptr<PLMissionCompanysDBModel> model);
  // The field and the record take "n%" with n no higher than `maxNumber`.
  void changeRatio(std::int64_t n);
  // A sign's tap: tag 1 adds one, any other tag takes one away (not below 0).
  void upAndDownNumber(long tag);
  void cursorLocation(PLTintTextField& field, std::size_t index);

  ui::Label& orgName() const { return *orgName_; }
  PLTintTextField& ratioTF() const { return *ratioTF_; }
  const std::shared_ptr<PLTintTextField>& ratioField() const { return ratioTF_; }
  ui::Label& minusSign() const { return *minusSign_; }
  ui::Label& plusSign() const { return *plusSign_; }

  void awakeFromNib() override;

  void textFieldDidBeginEditing(ui::TextField& textField) override;
  void textFieldDidEndEditing(ui::TextField& textField) override;
  bool shouldChangeCharactersInRange(ui::TextField& textField, os::Range range,
                                     const std::string& replacement) override;
  bool textFieldShouldReturn(ui::TextField& textField) override;

 private:
  void textChanged();
  void cursorBeforePercent();

  std::shared_ptr<PLMissionCompanysDBModel> model_;
  std::shared_ptr<ui::Label> orgName_;
  std::shared_ptr<PLTintTextField> ratioTF_;
  std::shared_ptr<ui::Label> minusSign_;
  std::shared_ptr<ui::Label> plusSign_;
  os::ObserverBag observers_;
};

// A share's text read as a whole number: its digits only ("3a0%" is 30). Very long digit runs
// stop growing at a value far above any share.
std::int64_t PLProportionDigits(const std::string& text);
// The whole number at the start of a share's text ("30%" is 30, "%30" is 0).
std::int64_t PLProportionLeadingNumber(const std::string& text);
