#pragma once
// The account chooser: a card over a dimmed screen titled "请选择登录账号", one row per account
// (login name and phone number) and "取消". A chosen row's index, or -1 for cancel, goes to the
// caller's block; a tap on the shade closes the card without a call. Up to five rows show at once;
// with more the list scrolls. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/session/PLUserModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLMultipleAccountSelectionView : public ui::View,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate {
 public:
  using ButtonBlock = std::function<void(std::int64_t index)>;

  // A new card for the accounts, in the reply's order.
  static std::shared_ptr<PLMultipleAccountSelectionView> multipleAccountSelectionViewWithAccounts(
      std::vector<std::shared_ptr<PLUserModel>> accounts);
  PLMultipleAccountSelectionView();

  // Keeps the block, puts the shade and then the card on the key window and lets the card
  // swell to 1.05 and back (0.1 s each way).
  void show(ButtonBlock block);
  // Takes the card and the shade off the window.
  void dismiss();

  const std::vector<std::shared_ptr<PLUserModel>>& accountsArray() const { return accountsArray_; }
  ui::TableView& tableView() const { return *tableView_; }
  // The full-screen shade behind the card, made on first use.
  std::shared_ptr<ui::View> shadeView();

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void initAccounts(std::vector<std::shared_ptr<PLUserModel>> accounts);
  void cancelClick();

  std::vector<std::shared_ptr<PLUserModel>> accountsArray_;
  ButtonBlock buttonBlock_;
  std::shared_ptr<ui::View> backgroundView_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> shadeView_;
};
