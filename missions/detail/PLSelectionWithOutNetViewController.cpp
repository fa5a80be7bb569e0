/*
 * Runs an on-device search over one in-memory list, filled either straight from the caller or by a
 * server request. Both routes end in showRows, which hands the list view the complete dataArray_
 * or a filtered copy; the row objects are shared, so a tick outlives a change of filter. The list
 * and the search field report back through delegates the screen owns, whose callbacks hold the
 * screen weakly. A serial number raised by each set-up ties an answer to its request, so a late
 * one changes nothing. type_ steers the rest: row keys, search text, request and way of closing.
 */
#include "missions/detail/PLSelectionWithOutNetViewController.h"

#include <algorithm>
#include <iterator>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "missions/list/service/PLHaveDoneListRequestModel.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLSelectionWithOutNetViewController>
    PLSelectionWithOutNetViewControllerRegistration("PLSelectionWithOutNetViewController");

using List = PLMuiltpleSelectCompanyTableView;

// Indexed by the list kind itself, so the order has to follow SelectType: 0 is the responsible
// party, 4 the copy-to contact, 5 the maintenance leader.
constexpr const char* kPlaceholders[] = {
    "请输入责任方名称", "请输入项目名称", "请输入分期名称",
    "请输入楼栋名称",   "请输入抄送人",   "请输入维保负责人",
};

const char* placeholderOf(std::int64_t kind) {
  // A kind outside the table, such as -1 or 6, gets an empty hint instead of reading past the
  // array.
  if (kind < 0 || static_cast<size_t>(kind) >= std::size(kPlaceholders)) return "";
  return kPlaceholders[kind];
}

bool isContactKind(std::int64_t kind) {
  return kind == List::CopyTo || kind == List::MaintenanceLeader;
}

bool contains(const std::optional<std::string>& text, const std::string& part) {
  return text && text->find(part) != std::string::npos;
}

}  // namespace

PLSelectionWithOutNetViewController::PLSelectionWithOutNetViewController() = default;
PLSelectionWithOutNetViewController::~PLSelectionWithOutNetViewController() = default;

// ---- state ----

std::shared_ptr<PLMuiltpleSelectCompanyTableView> PLSelectionWithOutNetViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (tableView_) return tableView_;
  tableView_ = PLMuiltpleSelectCompanyTableView::make();
  // The list view holds its delegate weakly, so listDelegate_ keeps it alive. The screen owns that
  // delegate in turn; a strong capture in the callback would form a ring that never frees the
  // screen.
  listDelegate_ = std::make_shared<PLMuiltpleSelectionDelegate>();
  std::weak_ptr<PLSelectionWithOutNetViewController> weak =
      self<PLSelectionWithOutNetViewController>();
  listDelegate_->plMuiltpleSelectionConfirmResult = [weak](const Records& rows) {
    if (auto screen = weak.lock()) screen->plMuiltpleSelectionConfirmResult(rows);
  };
  tableView_->setPlDelegate(listDelegate_);
  return tableView_;
}

std::shared_ptr<PLNavSearchFiledView> PLSelectionWithOutNetViewController::navSearchView() {
  OS_ASSERT_MAIN_THREAD();
  if (navSearchView_) return navSearchView_;
  navSearchView_ = std::make_shared<PLNavSearchFiledView>();
  searchDelegate_ = std::make_shared<PLNavSearchFiledDelegate>();
  std::weak_ptr<PLSelectionWithOutNetViewController> weak =
      self<PLSelectionWithOutNetViewController>();
  searchDelegate_->searchStringChanged = [weak](const std::string& text) {
    if (auto screen = weak.lock()) screen->searchStringChanged(text);
  };
  searchDelegate_->searchButtonDidClickedWithInfo = [weak](const std::string& text) {
    if (auto screen = weak.lock()) screen->searchButtonDidClickedWithInfo(text);
  };
  searchDelegate_->popClicked = [weak] {
    if (auto screen = weak.lock()) screen->popClicked();
  };
  navSearchView_->setPlDelegate(searchDelegate_);
  return navSearchView_;
}

std::shared_ptr<PLMissionListHandle> PLSelectionWithOutNetViewController::handle() {
  OS_ASSERT_MAIN_THREAD();
  // One handle serves the screen throughout, because listArrived reads the lists from the same
  // object that requestList asked to fetch them.
  if (!handle_) handle_ = std::make_shared<PLMissionListHandle>();
  return handle_;
}

// ---- set-up ----

void PLSelectionWithOutNetViewController::setBasicInfo(Records basicInfo, const Records& markInfo,
                                                       bool isSupportMuiltple, std::int64_t type,
                                                       LastBlockBack lastBlockBack) {
  // Contact rows are reduced to their e-mails, and a null row or one without an e-mail is dropped.
  // For any other kind the keys stay empty, so marks given as rows tick nothing.
  std::vector<std::string> keys;
  if (isContactKind(type))
    for (const auto& mark : markInfo)
      if (mark && mark->email) keys.push_back(*mark->email);
  setBasicInfo(std::move(basicInfo), keys, isSupportMuiltple, type, std::move(lastBlockBack));
}

void PLSelectionWithOutNetViewController::setBasicInfo(Records basicInfo,
                                                       const std::vector<std::string>& markInfo,
                                                       bool isSupportMuiltple, std::int64_t type,
                                                       LastBlockBack lastBlockBack) {
  OS_ASSERT_MAIN_THREAD();
  ++setUpSerial_;  // a server list still on its way is not wanted any more
  // The rows are the caller's own objects and may still carry ticks from earlier use, so they are
  // cleared before tickMarks sets the new ones; the other order would wipe the marks.
  for (const auto& row : basicInfo)
    if (row) row->isSelect = false;
  resultBlock_ = std::move(lastBlockBack);
  dataArray_ = std::move(basicInfo);
  markInfo_ = markInfo;
  isSupportMuiltple_ = isSupportMuiltple;
  type_ = type;
  // Stages and buildings are ticked only from a server list.
  if (type != List::Stage && type != List::Building) tickMarks(markInfo);

  tableView()->setIsMuiltpleSelectAble(isSupportMuiltple);
  initUI();
  // The kind goes in before the rows: the list view takes each row's text and key from it, and a
  // row measured under the old kind would keep the wrong height.
  tableView()->setSelectType(type);
  navSearchView()->setPlaceHolder(
      type == List::Stage || type == List::Building ? "" : placeholderOf(type));
  showRows(dataArray_);
}

void PLSelectionWithOutNetViewController::setMarkInfo(std::vector<std::string> markInfo,
                                                      bool isSupportMuiltple, std::int64_t type,
                                                      LastBlockBack lastBlockBack) {
  OS_ASSERT_MAIN_THREAD();
  markInfo_ = std::move(markInfo);
  isSupportMuiltple_ = isSupportMuiltple;
  type_ = type;
  tableView()->setIsMuiltpleSelectAble(isSupportMuiltple);
  resultBlock_ = std::move(lastBlockBack);
  initUI();
  tableView()->setSelectType(type);
  navSearchView()->setPlaceHolder(placeholderOf(type));
  requestList();
}

void PLSelectionWithOutNetViewController::tickMarks(const std::vector<std::string>& keys) {
  for (const auto& row : dataArray_) {
    if (!row) continue;
    // Marks are compared with the key of the current kind, so "P7" ticks a project by productId
    // but a stage by stageId. Ticks are only added here; a row whose key is not among the marks
    // keeps the state it came with.
    const auto& key = List::rowKey(type_, *row);
    if (key && std::find(keys.begin(), keys.end(), *key) != keys.end()) row->isSelect = true;
  }
}

void PLSelectionWithOutNetViewController::setSelfFooterView(std::shared_ptr<ui::View> view) {
  OS_ASSERT_MAIN_THREAD();
  selfFooterView_ = view;
  tableView()->setSelfFooterView(std::move(view));
}

void PLSelectionWithOutNetViewController::scrollTop() {
  OS_ASSERT_MAIN_THREAD();
  navSearchView()->setRemarks(std::string());
  tableView()->scrollTop();
}

// ---- building the view ----

void PLSelectionWithOutNetViewController::setNavigationBarHidden(bool hidden) {
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden() != hidden)
    nav->setNavigationBarHidden(hidden, false);
}

void PLSelectionWithOutNetViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(PLColorFromHex(PLWhiteHex));
}

void PLSelectionWithOutNetViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // The search field takes the top 80 points, where the bar would be; viewWillDisappear shows the
  // bar again for whichever screen follows in the same navigation controller.
  setNavigationBarHidden(true);
}

void PLSelectionWithOutNetViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  setNavigationBarHidden(false);
}

void PLSelectionWithOutNetViewController::initUI() {
  // A set-up run again on a shown screen keeps the layout it has.
  if (built_) return;
  built_ = true;
  auto content = plView();
  auto search = navSearchView();
  auto list = tableView();
  content->addSubview(list);
  content->addSubview(search);  // in front of the list
  search->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(kSearchHeight);
  });
  list->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(search->bottomAnchor());
    make.left().right().bottom().equalTo(*content);
  });
}

void PLSelectionWithOutNetViewController::showRows(const Records& rows) {
  // Rows hidden by a search keep their ticks, yet confirming reports just the ticked rows on view:
  // with A and B ticked and only B matching, the result is B.
  tableView()->setRightArray(rows);
}

// ---- reactions ----

std::optional<std::string> PLSelectionWithOutNetViewController::searchText(
    const PLNameSfidListModel& row) const {
  // For contacts the phone is searchable too, though the list does not show it. Name "Li", no
  // e-mail and phone "138" give "Li (none)(138)", with the localised word for none, so typing 138
  // finds the row.
  if (!isContactKind(type_)) return List::rowText(type_, row);
  const std::string none = PLLocalizedText("pl_common_None");
  return os::format("%@ (%@)(%@)", PLStringOrDefault(row.name, none),
                    PLStringOrDefault(row.email, none), PLStringOrDefault(row.mobile, ""));
}

PLSelectionWithOutNetViewController::Records PLSelectionWithOutNetViewController::filtered(
    const std::string& text) const {
  // Empty text returns the list as it stands, null entries included; a real search skips those.
  if (text.empty()) return dataArray_;
  Records out;
  for (const auto& row : dataArray_)
    if (row && contains(searchText(*row), text)) out.push_back(row);
  return out;
}

void PLSelectionWithOutNetViewController::searchStringChanged(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  // Contacts are few and found by name, e-mail or phone as the user types; the server lists
  // wait for the search button.
  if (text.empty() || isContactKind(type_)) showRows(filtered(text));
}

void PLSelectionWithOutNetViewController::searchButtonDidClickedWithInfo(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  // An empty field shows the whole list, as clearing the text does.
  showRows(filtered(text));
  navSearchView()->PLResignPLFirstResponder();
}

void PLSelectionWithOutNetViewController::popClicked() {
  OS_ASSERT_MAIN_THREAD();
  popWhereFrom();
}

void PLSelectionWithOutNetViewController::plMuiltpleSelectionConfirmResult(const Records& rows) {
  OS_ASSERT_MAIN_THREAD();
  // The choice is handed over once, however often the list reports during the closing.
  if (hasPopViewController()) return;
  // The result block may release the last outside reference to the screen; keep holds it until
  // popWhereFrom has finished.
  auto keep = shared_from_this();
  if (resultBlock_) {
    // A copy is run because the block may start another set-up, which would replace resultBlock_
    // in the middle of its own call.
    auto block = resultBlock_;
    block(rows);
  }
  popWhereFrom();
}

void PLSelectionWithOutNetViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  if (isContactKind(type_)) {
    PLRootBackViewController::popWhereFrom();
    return;
  }
  auto keep = shared_from_this();
  prepareToLeave();
  // A list presented in its own navigation controller leaves with that controller; without one the
  // screen dismisses itself.
  if (auto* nav = navigationController())
    nav->dismiss(true);
  else
    dismiss(true);
}

// ---- requests ----

void PLSelectionWithOutNetViewController::requestList() {
  // Taken before the kind is checked, so even a request that fetches nothing outdates an earlier
  // one: request 1, still running when this one gets 2, is ignored on arrival.
  const std::uint64_t serial = ++setUpSerial_;
  std::weak_ptr<PLSelectionWithOutNetViewController> weak =
      self<PLSelectionWithOutNetViewController>();
  auto body = std::make_shared<PLHaveDoneListRequestModel>();
  const auto user = PLSingleton::shareInstance().user();
  const std::optional<std::string> account = user ? user->accountId : std::nullopt;
  const std::string side = isToDo_ ? "0" : "1";

  if (type_ < List::ResponsibleParty || type_ > List::Building) {
    showRows({});  // only the four server lists are fetched
    return;
  }
  if (type_ == List::ResponsibleParty) {
    body->appAccount = account;
    body->type = side;
    // The weak pointer is locked inside the main-queue block, not before the hop; a strong pointer
    // taken on another thread could end up destroying the screen there.
    handle()->fetchDataListType(
        PLMissionListHandle::ResponsibleParties, body,
        [weak, serial] {
          // The list service may finish this list off the main queue.
          os::MainQueue::async([weak, serial] {
            if (auto screen = weak.lock()) screen->listArrived(serial);
          });
        },
        [weak, serial](const std::optional<std::string>&) {
          os::MainQueue::async([weak, serial] {
            auto screen = weak.lock();
            if (!screen) return;
            screen->listFailed(serial,
                               PLLocalizedText("pl_mission_detail_sendorderTypeResponsibleParty") +
                                   "服务器数据异常!");
          });
        });
    return;
  }

  std::int64_t optionType = PLMissionListHandle::Projects;
  if (type_ == List::Project) {
    body->appAccount = account;
    body->type = side;
  } else if (type_ == List::Stage) {
    optionType = PLMissionListHandle::Stages;
    body->projectId = projectId_;
  } else {
    optionType = PLMissionListHandle::Buildings;
    body->stageId = stageId_;
  }
  // There is no hop here: listArrived and listFailed assert the main thread, so this relies on
  // getProjectsInfos calling back on it.
  handle()->getProjectsInfos(
      optionType, body, isToDo_,
      [weak, serial] {
        if (auto screen = weak.lock()) screen->listArrived(serial);
      },
      [weak, serial](const std::optional<std::string>& text) {
        if (auto screen = weak.lock()) screen->listFailed(serial, text.value_or(""));
      });
}

void PLSelectionWithOutNetViewController::listArrived(std::uint64_t serial) {
  OS_ASSERT_MAIN_THREAD();
  if (serial != setUpSerial_) return;
  // The side is picked by isToDo_ at arrival, so the flag has to stay unchanged while a request is
  // running.
  const auto& side = isToDo_ ? handle()->todoResult() : handle()->haveDoneResult();
  // type_ is still the kind that was requested, since each set-up that changes it also raises the
  // serial; the default case is therefore the buildings.
  switch (type_) {
    case List::ResponsibleParty:
      dataArray_ = side->buildersArray;
      break;
    case List::Project:
      dataArray_ = side->projectsArray;
      break;
    case List::Stage:
      dataArray_ = side->stagesArray;
      break;
    default:
      dataArray_ = side->buildingsArray;
      break;
  }
  tickMarks(markInfo_);
  showRows(dataArray_);
}

void PLSelectionWithOutNetViewController::listFailed(std::uint64_t serial,
                                                     const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  if (serial != setUpSerial_) return;
  PLToast::shareInstance().showMessage(text);
  showRows({});
}
