#pragma once
// The contact chooser of the new-mission screen: the chosen room's contacts, masked, with a check
// mark on the one given as the last choice. A tapped row goes to the result block and the chooser
// pops; the bar's add button opens the add-contact screen. Made from the storyboard
// "MissonNewOne" with the identifier "PLMissionChooseContacterController"; the opener sets the
// list, the last id and the block before it loads. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/list/records/PLMissionEditRequestModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLMissionChooseContacterController : public PLRootBackViewController,
                                           public ui::TableViewDataSource,
                                           public ui::TableViewDelegate {
 public:
  using Row = std::shared_ptr<PLMissionEditRequestModel>;

  static constexpr const char* kAddContacterSegue = "PLAddContacter";

  // How a contact reads wherever it is shown: masked name and masked phone, two blanks apart,
  // "无" (the localized "pl_common_None") for a missing one.
  static std::string contactText(const std::optional<std::string>& name,
                                 const std::optional<std::string>& phone);

  std::vector<Row> contactList;
  std::optional<std::string> lastContactId;
  std::function<void(const Row& chosen)> resultBlock;

  void viewDidLoad() override;
  // The bar's add button: the add-contact screen, for a contact.
  void addContacterTap();

  ui::TableView& tableView() const { return *tableView_; }
  ui::Button& addButton() const { return *addButton_; }

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Button> addButton_;
};
