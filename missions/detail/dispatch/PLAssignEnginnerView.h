#pragma once
// The form with which a builder company's manager assigns one of its site workers to a mission:
// the worker row (opens the host's chooser), the agreed price and an optional message. The form
// sends nothing; its host reads the body with assignmentBody() when the user saves.
//
// The host creates it, calls setBasicUI() once, and sets the blocks it wants: a tap on the worker
// row, and the form's new height when the message row grows. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "missions/detail/dispatch/PLBuilderEngineerModel.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "ui/text/PLTextView.h"

class PLAssignEnginnerView : public ui::View {
 public:
  static constexpr double kRowHeight = 56;
  static constexpr double kMessageGap = 10;
  static constexpr double kMessageHeight = 100;
  static constexpr size_t kMessageLimit = 200;
  static constexpr size_t kPriceLimit = 10;
  static constexpr const char* kNoPriceText = "请填写派工价格";

  PLAssignEnginnerView();
  ~PLAssignEnginnerView() override;

  // Builds the three rows; the worker row reports its taps to the block set below.
  void setBasicUI();
  void setEngineerTapped(std::function<void()> block) { engineerTapped_ = std::move(block); }
  // The form's total height after the message row changed its own.
  void setHeightChanged(std::function<void(double height)> block) {
    heightChanged_ = std::move(block);
  }
  double contentHeight() const;

  ui::View& engineerView() const { return *engineerView_; }
  ui::Label& engineerLabel() const { return *engineerLabel_; }
  const std::string& builderWorkId() const { return builderWorkId_; }
  PLTextView& contactMark() const { return *contactMark_; }
  ui::TextField& prideTF() const { return *prideTF_; }

  // The chosen worker: its id, and its name in the worker row (the choose-placeholder without
  // one).
  void setChosenWorker(const std::optional<std::string>& id,
                       const std::optional<std::string>& name);
  // The assignment of the chosen worker to the order, with the price as typed and the message;
  // nullptr while the price is empty (the host then shows kNoPriceText).
  std::shared_ptr<PLBuilderEngineerModel> assignmentBody(
      const std::optional<std::string>& orderId) const;

  // The price rule: whether replacing `range` of `current` by `replacement` may happen. When the
  // field should read something else instead (a lone point becomes "0."), `instead` gets it and
  // the change itself is refused.
  static bool priceShouldChange(const std::string& current, os::Range range,
                                const std::string& replacement,
                                std::optional<std::string>& instead);

  // The message row's report.
  void plTextViewHeightChanged(double height, long tag);

  void layoutSubviews() override;

 private:
  class PriceDelegate;

  std::shared_ptr<ui::View> engineerView_;
  std::shared_ptr<ui::Label> engineerTitle_;
  std::shared_ptr<ui::View> arrow_;
  std::shared_ptr<ui::Label> priceTitle_;
  std::shared_ptr<ui::Label> unitLabel_;
  std::shared_ptr<ui::Label> engineerLabel_;
  std::shared_ptr<ui::View> priceView_;
  std::shared_ptr<ui::TextField> prideTF_;
  std::shared_ptr<PLTextView> contactMark_;
  std::shared_ptr<PriceDelegate> priceDelegate_;
  std::shared_ptr<PLTextViewDelegate> messageDelegate_;
  std::function<void()> engineerTapped_;
  std::function<void(double)> heightChanged_;
  std::string builderWorkId_;
  double messageHeight_ = kMessageHeight;
  bool built_ = false;
};
