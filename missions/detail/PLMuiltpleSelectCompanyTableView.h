#pragma once
// The list of a local-list chooser: one check-mark row per organisation or contact, the reset and
// confirm buttons of multiple choice, an empty-state picture with a text per list kind, and an
// optional footer row. It shows the rows it is given, writes only their ticks, and reports the
// choice to its delegate: confirm in multiple choice (the ticked rows shown, in order), a tap in
// single choice (the tapped row). A row without a usable key cannot be chosen.
//
// Rows are measured once per list given; cells are made for the rows on screen only. Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/list/records/PLNameSfidListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/widgets/PLShadowButton.h"

// The list view's one report; unset, the choice goes nowhere.
class PLMuiltpleSelectionDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLNameSfidListModel>>;
  virtual ~PLMuiltpleSelectionDelegate() = default;
  std::function<void(const Rows& rows)> plMuiltpleSelectionConfirmResult;
};

class PLMuiltpleSelectCompanyTableView : public ui::View,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate {
 public:
  using Rows = PLMuiltpleSelectionDelegate::Rows;
  using Row = std::shared_ptr<PLNameSfidListModel>;

  // The list kinds.
  enum SelectType : std::int64_t {
    ResponsibleParty = 0,
    Project = 1,
    Stage = 2,
    Building = 3,
    CopyTo = 4,
    MaintenanceLeader = 5,
  };
  static constexpr long kResetTag = 0;
  static constexpr long kConfirmTag = 1;
  static constexpr double kButtonHeight = 56;
  static constexpr double kFooterHeight = 56;
  static constexpr const char* kProblemRowText = "问题数据,不能选择";

  // The view is its table's data source, so it is made through this.
  static std::shared_ptr<PLMuiltpleSelectCompanyTableView> make(const ui::Rect& frame = {});
  explicit PLMuiltpleSelectCompanyTableView(const ui::Rect& frame);
  ~PLMuiltpleSelectCompanyTableView() override;

  // The row's text for the kind: a name field, or for contacts "name (e-mail)" with the
  // localised "pl_common_None" for a missing part. nullopt when the name field is missing.
  static std::optional<std::string> rowText(std::int64_t kind, const PLNameSfidListModel& row);
  // The row's key for the kind: orgId, productId, stageId, buildingId, or the e-mail of a contact.
  static const std::optional<std::string>& rowKey(std::int64_t kind,
                                                  const PLNameSfidListModel& row);
  // Nil, null, "", "(null)" and "0" are no key.
  static bool hasKey(std::int64_t kind, const PLNameSfidListModel& row);

  ui::TableView& tableView() const { return *tableView_; }
  PLShadowButton& resetButton() const { return *resetButton_; }
  PLShadowButton& confirmButton() const { return *confirmButton_; }
  PLNoContentInfromationView& noView() const { return *noView_; }

  void setPlDelegate(std::weak_ptr<PLMuiltpleSelectionDelegate> d) { plDelegate_ = std::move(d); }
  std::int64_t selectType() const { return selectType_; }
  void setSelectType(std::int64_t kind) { selectType_ = kind; }
  bool isMuiltpleSelectAble() const { return isMuiltpleSelectAble_; }
  // NO also hides both buttons and stretches the list to the bottom.
  void setIsMuiltpleSelectAble(bool multiple);
  const Rows& rightArray() const { return rightArray_; }
  // Keeps the rows, reloads the list and shows or hides the empty state.
  void setRightArray(Rows rows);
  const std::shared_ptr<ui::View>& selfFooterView() const { return selfFooterView_; }
  // A full-width row, 56 high, between the list and the buttons.
  void setSelfFooterView(std::shared_ptr<ui::View> view);
  // 0.2 s later, when there is a row, the first row goes to the top without animation.
  void scrollTop();
  // Reset (tag 0) or confirm (tag 1).
  void btnClicked(const ui::Control& sender);

  void layoutSubviews() override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  // The label's text: the row text, "(问题数据)--" before it for a row without a key.
  std::string labelText(const PLNameSfidListModel& row) const;
  void updateEmptyState();
  void report(const Rows& rows);

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLShadowButton> resetButton_;
  std::shared_ptr<PLShadowButton> confirmButton_;
  std::shared_ptr<PLNoContentInfromationView> noView_;
  std::weak_ptr<PLMuiltpleSelectionDelegate> plDelegate_;
  std::int64_t selectType_ = 0;
  bool isMuiltpleSelectAble_ = false;
  Rows rightArray_;
  std::shared_ptr<ui::View> selfFooterView_;
  // The height of each row of rightArray_, measured when first asked.
  std::vector<std::optional<double>> heights_;
};
