#pragma once
// The order filter of a room's and an owner's orders: a white panel with a grid of statuses
// (three per row, the first meaning no status restriction) and a switch for only the orders the
// user follows up, over a dimmed area down to the bottom of the window. It works on its own copy
// of the last choice and reports through sureBlock: the choice on confirm, none on a tap on the
// dimmed area. It puts itself on screen when made and never removes itself; the owner does.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Switch.h"
#include "platform/ui/View.h"

class PLPropertyFileFilterView : public ui::View {
 public:
  // {"status": nine "1"/"0" flags, "isme": "1"/"0"}; "isme" may be absent.
  using Choice = os::Value;
  using SureBlock = std::function<void(const std::optional<Choice>& choice)>;

  static constexpr int64_t kResetTag = 100;
  static constexpr int64_t kConfirmTag = 101;
  static constexpr int64_t kFirstStatusTag = 10;

  // initWithPoint:andFilterArray:andLastSelect:andSureButtonAction: attaches the filter to the
  // key window's first subview, its top at the point's y.
  static std::shared_ptr<PLPropertyFileFilterView> make(ui::Point point,
                                                        std::vector<std::string> filterArray,
                                                        const Choice& lastSelect,
                                                        SureBlock sureBlock);
  PLPropertyFileFilterView(ui::Point point, std::vector<std::string> filterArray,
                           const Choice& lastSelect, SureBlock sureBlock);

  const std::vector<std::string>& statusSelctArray() const { return statusSelctArray_; }
  const std::optional<std::string>& isme() const { return isme_; }
  const std::vector<std::shared_ptr<ui::Button>>& btnArray() const { return btnArray_; }
  const std::shared_ptr<ui::View>& filterView() const { return filterView_; }
  const std::shared_ptr<ui::View>& shadowView() const { return shadowView_; }
  const std::shared_ptr<ui::Switch>& meSwitch() const { return meSwitch_; }

  // Status buttons (tags 10 to 18), reset (100) and confirm (101).
  void btnClick(ui::Button& button);
  void meSwitchClick(ui::Switch& sender);
  void tapGesture();

 private:
  void attach();
  void addFilterUI();
  void createButtonWithIndex(size_t index, const std::string& contentString);
  void judgeButtonSelectStatusWithIndex(size_t index);
  void redrawAll();

  ui::Point toPoint_;
  SureBlock sureBlock_;
  std::vector<std::string> filterArray_;
  std::vector<std::string> statusSelctArray_;
  std::optional<std::string> isme_;
  std::vector<std::shared_ptr<ui::Button>> btnArray_;
  std::shared_ptr<ui::View> filterView_;
  std::shared_ptr<ui::View> shadowView_;
  std::shared_ptr<ui::Switch> meSwitch_;
};
