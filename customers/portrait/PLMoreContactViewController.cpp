/*
 * Shows a list of contact records in a plain table, one row of fixed height for each record. The
 * nested Table adapter reads the controller's own list by reference and fills reused cells from
 * it. viewDidLoad creates the adapter, connects it to the table view and lays the table over the
 * whole screen.
 */
#include "customers/portrait/PLMoreContactViewController.h"

#include "customers/portrait/PLUserPortraitListContactTableViewCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"

class PLMoreContactViewController::Table final : public ui::TableViewDataSource,
                                                 public ui::TableViewDelegate {
 public:
  // Keeps a reference, not a copy, so the adapter must not be used after the controller's list is
  // gone. A list set later is seen the next time the table asks for rows, but setListDatas itself
  // triggers no reload.
  explicit Table(const std::vector<PLMoreContactListModel>& contacts) : contacts_(contacts) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(contacts_.size());
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& p) override {
    auto cell = std::dynamic_pointer_cast<PLUserPortraitListContactTableViewCell>(
        table.dequeueReusableCellWithIdentifier("cell", p));
    // The row is checked before the conversion to size_t, where a negative value would become a
    // huge index. A row outside the list gets its cell back without new texts.
    if (p.row >= 0 && p.row < static_cast<int64_t>(contacts_.size())) {
      const auto& contact = contacts_[static_cast<size_t>(p.row)];
      // Unlike the portrait's row, an unknown date reads "无" here.
      cell->cellNameLab().setText(contact.contactName);
      cell->cellTimeLab().setText(contact.receDate.empty() ? "无" : contact.receDate);
      cell->cellUserLab().setText(
          PLUserPortraitListContactTableViewCell::receptionistText(contact.receptionist));
    }
    return cell;
  }

 private:
  const std::vector<PLMoreContactListModel>& contacts_;
};

PLMoreContactViewController::PLMoreContactViewController() {
  listTableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
}

PLMoreContactViewController::~PLMoreContactViewController() = default;

void PLMoreContactViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("与佩洛触点");
  // Held in a member so that the adapter outlives this method, whatever the table view itself
  // keeps.
  table_ = std::make_shared<Table>(listDatas_);
  listTableView_->setDelegate(table_);
  listTableView_->setDataSource(table_);
  listTableView_->setRowHeight(60);
  listTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  // The identifier must match the one cellForRowAtIndexPath asks for, and the class must be the
  // one it casts to.
  listTableView_->registerClass<PLUserPortraitListContactTableViewCell>("cell");
  auto root = view();
  root->addSubview(listTableView_);
  listTableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*root); });
}
