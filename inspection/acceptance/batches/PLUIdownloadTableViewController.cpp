/*
 * Lets the user pick a check stage, then a document, and requests that document for an e-mail
 * address. The title decides which step an instance plays, in loadData as well as in
 * didSelectRowAtIndexPath, so it must be set before the view loads. A tap on a stage pushes a
 * second instance carrying sys_id and the stage's index. A tap on a document runs askAddress,
 * which checks the address and passes it to send. Row positions are turned into request fields, so
 * the order of the rows matters.
 */
#include "inspection/acceptance/batches/PLUIdownloadTableViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/acceptance/service/PLUIfileModel.h"
#include "platform/os/Format.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "ui/base/PLToast.h"

namespace {

constexpr const char* kCellIdentifier = "Cell";
constexpr const char* kMemoDocument = "备忘文档";

// Encodes a row's state in two model fields. type "1" or "0" decides whether a stage can be opened
// and how dark its title is; code "1" marks a document that cannot be ordered here and is
// otherwise left unset.
std::shared_ptr<PLUIBaseModel> row(const char* title, bool usable, const char* detail = nullptr,
                                   bool ordered = true) {
  auto m = PLUIBaseModel::model();
  m->baseTitle = std::string(title);
  if (detail) m->baseDetail = std::string(detail);
  m->type = std::string(usable ? "1" : "0");
  if (!ordered) m->code = std::string("1");
  return m;
}

}  // namespace

PLUIdownloadTableViewController::PLUIdownloadTableViewController() = default;
PLUIdownloadTableViewController::~PLUIdownloadTableViewController() = default;

std::shared_ptr<PLUIHandle> PLUIdownloadTableViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLUIHandle>();
  return handle_;
}

void PLUIdownloadTableViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootTableBackViewController::viewDidLoad();
  auto table = tableView();
  table->setSeparatorStyle(ui::TableViewCellSeparatorStyle::SingleLine);
  table->registerClass(kCellIdentifier, [] {
    return std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Value1, kCellIdentifier);
  });
  loadData();
  table->reloadData();
}

void PLUIdownloadTableViewController::loadData() {
  // Cleared first, so calling loadData again rebuilds the rows instead of doubling them.
  dataArray_.clear();
  const std::int32_t s = checkStatus;
  if (title() == kStageTitle) {
    // A status of 6 enables the first two stages. 10 passes the lower bounds too but is excluded
    // everywhere, so all three are off; 11 leaves just the first one on.
    dataArray_.push_back(row("初验", s >= 3 && s != 10));
    dataArray_.push_back(row("复验", s >= 6 && s != 10 && s != 11));
    dataArray_.push_back(row("备忘销项", s >= 9 && s != 10 && s != 11));
    return;
  }
  // Index 2 is the third stage row above.
  if (indexSelect == 2) {
    dataArray_.push_back(row(kMemoDocument, true, "下载"));
    return;
  }
  // send derives file_type from the row index plus one, so this row is requested as "1" and the
  // next as "2". Moving them would request the wrong document.
  dataArray_.push_back(row("问题跟踪记录表", true, "下载"));
  dataArray_.push_back(row("工程查验表", true, "下载"));
  // The memo is ordered from its own stage only.
  dataArray_.push_back(row(kMemoDocument, true, "下载", false));
}

int64_t PLUIdownloadTableViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLUIdownloadTableViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(kCellIdentifier, indexPath);
  const auto& m = dataArray_[static_cast<size_t>(indexPath.row)];
  cell->textLabel()->setText(m->baseTitle.value_or(""));
  cell->textLabel()->setTextColor(
      PLColorFromHex(std::string(m->type == "1" ? "#333333" : "#999999")));
  cell->detailTextLabel()->setText(m->baseDetail.value_or(""));
  // Rows whose code was left unset do not equal "1" and get the green of an active link.
  cell->detailTextLabel()->setTextColor(
      PLColorFromHex(std::string(m->code == "1" ? "#999999" : "#00BA91")));
  return cell;
}

std::optional<double> PLUIdownloadTableViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  return 50.0;
}

void PLUIdownloadTableViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                              const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, true);
  const auto i = static_cast<size_t>(indexPath.row);
  // Checked before the row is used as an index, as operator[] does no range check.
  if (i >= dataArray_.size()) return;
  const auto& m = dataArray_[i];
  if (title() == kStageTitle) {
    if (m->type != "1") return;
    auto* nav = navigationController();
    if (!nav) return;
    // The second step gets no checkStatus, since its rows do not depend on it. Title and index are
    // set before the push, so they are there when its viewDidLoad builds the rows.
    auto documents = std::make_shared<PLUIdownloadTableViewController>();
    documents->indexSelect = indexPath.row;
    documents->sys_id = sys_id;
    documents->setTitle(std::string(kDocumentTitle));
    nav->pushViewController(documents, true);
    return;
  }
  if (m->code == "1") return;
  askAddress(indexPath.row);
}

void PLUIdownloadTableViewController::askAddress(std::int64_t row) {
  auto alert = ui::AlertController::make(std::nullopt, std::string("请输入接收邮箱"));
  alert->addTextField([](ui::TextField& field) { field.setPlaceholder("请输入接收邮箱"); });
  // The alert holds its actions and each action its closure, so a strong pointer to the alert in
  // there would be a cycle that never frees it.
  std::weak_ptr<ui::AlertController> weakAlert = alert;
  std::weak_ptr<PLUIdownloadTableViewController> weak = weakSelf<PLUIdownloadTableViewController>();
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  alert->addAction(ui::AlertAction::make(
      "确定", ui::AlertActionStyle::Default, [weak, weakAlert, row](ui::AlertAction&) {
        auto shown = weakAlert.lock();
        auto self = weak.lock();
        // If the alert or the screen is already gone, nothing is sent.
        if (!shown || !self) return;
        // Sent as typed: an address with blanks fails the check.
        const std::string mail = shown->textFields().front()->text();
        if (!PLString::isValidateEmail(mail)) {
          PLToast::shareInstance().showMessage("请输入正确的接收邮箱");
          return;
        }
        self->send(mail, row);
      }));
  present(alert, true);
}

void PLUIdownloadTableViewController::send(const std::string& mail, std::int64_t row) {
  auto body = PLUIfileModel::model();
  const auto current = PLSingleton::shareInstance().currentUIInfoModel();
  // Without a current batch the request still goes out, with an empty batch id.
  body->batch_info_id = current ? current->batchID.value_or("") : "";
  body->sys_id = os::format("%lld", static_cast<long long>(sys_id));
  // Stages count from 0 here and from 1 in the request. The second document of stage 1 gives step
  // "2" and file_type "2"; the only document of stage 2 gives step "3" and file_type "3", where
  // row + 1 would have said "1".
  body->step = os::format("%lld", static_cast<long long>(indexSelect + 1));
  body->mail = mail;
  body->file_type = os::format("%lld", static_cast<long long>(indexSelect == 2 ? 3 : row + 1));
  handle()->fetchUIReportByModel(
      body,
      [](const os::Value& result) {
        if (!result.is_object()) return;
        // An address takes precedence: it is opened and no message is shown. Only without one does
        // the user see the answer's text.
        if (auto address = PLUIHandle::reportAddressOf(result)) {
          ui::Application::shared().openURL(*address);
          return;
        }
        PLToast::shareInstance().showMessage(PLUIHandle::reportNewsOf(result));
      },
      [](const std::optional<std::string>& message) {
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
