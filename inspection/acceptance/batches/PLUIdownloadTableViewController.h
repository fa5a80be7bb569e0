#pragma once
// The report download of one batch system, in two steps that are two instances of this screen,
// told apart by their title: "请选择查验阶段" lists the three check stages (a stage the system has
// not reached is greyed and inert), "请选择文档" the documents of the chosen stage. Tapping a
// document asks for the receiving e-mail address and sends the request; the server then either
// mails the document (its message is shown) or answers with an address, which the system opens
// outside the application. Nothing is stored. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "inspection/acceptance/problems/PLUIBaseModel.h"
#include "ui/base/PLRootTableBackViewController.h"

class PLUIHandle;

class PLUIdownloadTableViewController : public PLRootTableBackViewController {
 public:
  static constexpr const char* kStageTitle = "请选择查验阶段";
  static constexpr const char* kDocumentTitle = "请选择文档";

  PLUIdownloadTableViewController();
  ~PLUIdownloadTableViewController() override;

  // ---- state ----
  std::int64_t sys_id = 0;
  std::int32_t checkStatus = 0;  // first step only
  std::int64_t indexSelect = 0;  // the chosen stage, 0 初验 to 2 备忘销项 (second step only)

  const std::vector<std::shared_ptr<PLUIBaseModel>>& dataArray() const { return dataArray_; }
  std::shared_ptr<PLUIHandle> handle();

  // ---- building the view ----
  void viewDidLoad() override;
  void loadData();

  // ---- reactions ----
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void askAddress(std::int64_t row);
  void send(const std::string& mail, std::int64_t row);

  std::vector<std::shared_ptr<PLUIBaseModel>> dataArray_;
  std::shared_ptr<PLUIHandle> handle_;
};
