#pragma once
// Whose information file is open: a list of the room's owners dropped down 44 points below the
// top of the key window's safe area, a check mark on the current one, over a dimmed area that
// covers the rest. A row tap chooses that owner; a tap on the dimmed area keeps the current one;
// both report the owner and its index to the block and close the list. The caller sets the
// owners, the current owner, its index and the block before each show(), keeps the instance and
// knows whether it is open. Made in code only. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "property_files/PLPropertyFileSearchKeywordOwnerListModel.h"

class PLUpDateCIFSelectCustomerView final : public ui::View,
                                            public ui::TableViewDataSource,
                                            public ui::TableViewDelegate {
 public:
  using Owner = PLPropertyFileSearchKeywordOwnerListModel;
  using CustomerBlock = std::function<void(const Owner& owner, int64_t index)>;

  static constexpr double kRowHeight = 56;
  static constexpr double kTopOffset = 44;
  static constexpr double kFadeSeconds = 0.2;
  static constexpr double kDimmedAlpha = 0.4;

  // The frame is not used: the chooser is laid out against the key window when shown.
  static std::shared_ptr<PLUpDateCIFSelectCustomerView> initWithFrame(const ui::Rect& frame = {});
  PLUpDateCIFSelectCustomerView();
  ~PLUpDateCIFSelectCustomerView() override;

  const std::string& cellID() const { return cellID_; }
  const CustomerBlock& customerBlock() const { return customerBlock_; }
  void setCustomerBlock(CustomerBlock block) { customerBlock_ = std::move(block); }
  const Owner& selectedCustomer() const { return selectedCustomer_; }
  void setSelectedCustomer(Owner owner) { selectedCustomer_ = std::move(owner); }
  int64_t selectedInt() const { return selectedInt_; }
  void setSelectedInt(int64_t index) { selectedInt_ = index; }
  const std::vector<Owner>& datas() const { return datas_; }
  void setDatas(std::vector<Owner> owners) { datas_ = std::move(owners); }

  // Into the key window, the dimming and the list fading in over 0.2 s; nothing without one.
  void show();
  // Reports the current owner and index, then closes.
  void backViewClick();
  // Fades out over 0.2 s, then leaves the window (unless shown again meanwhile); reports nothing.
  void hide();

  ui::Button& backView() const { return *backView_; }
  ui::TableView& tableView() const { return *tableView_; }

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void setupSubviews();

  std::string cellID_ = "PLMissionRightMarkCell";
  CustomerBlock customerBlock_;
  Owner selectedCustomer_;
  int64_t selectedInt_ = 0;
  std::vector<Owner> datas_;
  std::shared_ptr<ui::Button> backView_;
  std::shared_ptr<ui::TableView> tableView_;
  ui::ConstraintPtr listHeight_;
  // Counts the shows, so that a fade-out ending late leaves a chooser shown again meanwhile.
  uint64_t shows_ = 0;
};
