#pragma once
// A panel for choosing several builder companies from a list the host hands in: a search field,
// check-mark rows, reset and confirm. No request of its own; the host fills, places, shows and
// hides it. The choice lives on the items (isSelect), so a search never loses it and the host
// may hand the same items in again. Confirm takes touches only after a reset or while something
// is chosen, so that an empty choice is confirmed only on purpose. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "foundation/session/PLUserModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/text/PLSearchTextField.h"
#include "ui/widgets/PLShadowButton.h"

class PLCompanySelectionDelegate {
 public:
  virtual ~PLCompanySelectionDelegate() = default;
  // The chosen items of the whole list, in list order, hidden ones included.
  virtual void plCompanySelectionConfirmButtonClickedWithResult(
      const std::vector<std::shared_ptr<PLCompanyModel>>& /*result*/) {}
};

class PLCompanySelectionView : public ui::View,
                               public ui::TableViewDataSource,
                               public ui::TableViewDelegate {
 public:
  using Companies = std::vector<std::shared_ptr<PLCompanyModel>>;
  static constexpr long kResetTag = 50;
  static constexpr long kConfirmTag = 51;
  static constexpr double kRowHeight = 48;
  static constexpr double kButtonHeight = 56;

  // The panel is its table's data source and the search field's delegate, so it is made here.
  static std::shared_ptr<PLCompanySelectionView> initWithFrame(const ui::Rect& frame);
  explicit PLCompanySelectionView(const ui::Rect& frame);
  ~PLCompanySelectionView() override;

  void setPlDelegate(std::weak_ptr<PLCompanySelectionDelegate> d) { plDelegate_ = std::move(d); }
  const Companies& dataArray() const { return dataArray_; }
  // Shows every item; the confirm state stays until the next row tap or reset.
  void setDataArray(Companies companies);
  const Companies& rightArray() const { return rightArray_; }
  bool haveResetData() const { return haveResetData_; }

  // Shows the items whose name contains the text; an empty text shows all.
  void searchButtonDidClickedWithInfo(const std::string& text);
  void btnClicked(ui::Button& sender);
  void judgeCertainButtonState();

  PLSearchTextField& searchBar() const { return *searchBar_; }
  ui::TableView& tableView() const { return *tableView_; }
  PLShadowButton& cancleButton() const { return *cancleButton_; }
  PLShadowButton& confirmButton() const { return *confirmButton_; }
  PLNoContentInfromationView& noView() const { return *noView_; }

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void initUI();

  std::weak_ptr<PLCompanySelectionDelegate> plDelegate_;
  Companies dataArray_;
  Companies rightArray_;
  bool haveResetData_ = false;
  std::shared_ptr<PLTextFiledDelegate> searchDelegate_;
  std::shared_ptr<PLSearchTextField> searchBar_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLShadowButton> cancleButton_;
  std::shared_ptr<PLShadowButton> confirmButton_;
  std::shared_ptr<PLNoContentInfromationView> noView_;
};
