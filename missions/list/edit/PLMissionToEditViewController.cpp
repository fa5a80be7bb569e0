/*
 * Drives the editing of one mission record. setModle stores the record, loads the view and fills
 * the form; the choosers then write their answers into that same record and its labels, and
 * submitMissionInfo turns record and inputs into one update request. A new problem or company also
 * starts a lookup that can fill in companies. Answers arrive later through closures that hold the
 * screen weakly, so those that come after it is gone change no record. After a successful update
 * the screen pops, or first checks whether the changed problem affects the income.
 */
#include "missions/list/edit/PLMissionToEditViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "missions/list/edit/PLMissionFormChoosers.h"
#include "missions/list/records/PLMissionEditRequest.h"
#include "missions/list/service/PLMissionListHandle.h"
#include "order_centre/PLOrderIncomeVaryAppleforViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {

ui::RegisterScene<PLMissionToEditViewController> PLMissionToEditViewControllerScene(
    "MissionDetail", "MissionToEditViewController");

using Kind = PLMissionEditRequest::Kind;
// Compared with the record's orderType, so it is data rather than a caption and must not be
// translated.
constexpr const char* kRepair = "维修";
constexpr const char* kChoose = "请选择";

// Without a user the text is empty, so the role tests built on it fail.
std::string roles() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->permission() : std::string();
}

// Searches the permission text for either code at any position, so "AP01,AP07" passes. The result
// seeds the problem choice, sets the problem chooser's edit flag and relaxes the submit rule for
// repair orders.
bool builderSide() {
  const std::string r = roles();
  return r.find("AP02") != std::string::npos || r.find("AP07") != std::string::npos;
}

std::string companyCode() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->companyCode().value_or("") : std::string();
}

// Both halves must hold: a code such as "01020417" contains the digits and passes with 投诉 or 咨询,
// but not with 维修. An empty company code never passes.
bool defaultEngineerCompany(const PLMissionDetailInfoModel& record) {
  return companyCode().find("010204") != std::string::npos &&
         (record.orderType == "投诉" || record.orderType == "咨询");
}

// Shared failure end of the requests here. It uses no screen state, so it still works once the
// screen is gone.
void toastFailure(const std::optional<std::string>& message) {
  PLLoading::dismissLoadingHUD();
  PLToast::shareInstance().showMessage(message.value_or(""));
}

// Wraps a stored id and name as a chooser row, so a selection from the record is read the same way
// as a freshly picked one.
std::shared_ptr<PLMissionProblemDescribleRoomModel> choice(
    const std::optional<std::string>& value, const std::optional<std::string>& title) {
  auto row = PLMissionProblemDescribleRoomModel::model();
  row->value = value;
  row->title = title;
  return row;
}

// The phones pass when each line holds digits only; an emptied input (shown as "无") and no
// phone at all pass as no phone.
bool phonesValid(const std::string& phones) {
  // The "none" text is not made of digits, so it has to be accepted before the loop.
  if (phones.empty() || phones == PLLocalizedText("pl_common_None")) return true;
  // The line break is the one separator allowed: "138\n139" passes, "138 139" and "138-139" fail.
  // Comparing against '0' and '9' also rejects the bytes of full-width digits.
  for (char c : phones)
    if (c != '\n' && (c < '0' || c > '9')) return false;
  return true;
}

// The separator goes before each part except the first: {"7", "9"} gives "7,9" and an empty list
// gives "". An empty part keeps its place, so {"7", ""} gives "7,".
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
  return out;
}

}  // namespace

// The form's and the problem chooser's delegate, forwarding to the screen.
class PLMissionToEditViewController::Delegates : public PLMissionEidtViewToPushDelegate,
                                                 public PLMissionProblemDescribeResultDelegate {
 public:
  explicit Delegates(std::weak_ptr<PLMissionToEditViewController> screen)
      : screen_(std::move(screen)) {
    // Capturing this is sound because the closures are members of this very object and end with
    // it; the object must therefore not be copied.
    pleaseToChooseLabelsClicked = [this](long tag) {
      if (auto s = screen_.lock()) s->pleaseToChooseLabelsClicked(tag);
    };
    // The title is one of the conditions for submitting a repair order, so the button is worked
    // out again when its editing ends.
    titleEndedEditing = [this] {
      if (auto s = screen_.lock()) s->setSubmitState();
    };
  }
  void problemHasCompletedSelectionResultsDictionary(
      const PLMissionProblemDescribeResult& result) override {
    if (auto s = screen_.lock()) s->problemHasCompletedSelectionResultsDictionary(result);
  }

 private:
  // The screen owns this object through delegates_; a strong pointer back would keep both alive
  // for good.
  std::weak_ptr<PLMissionToEditViewController> screen_;
};

// The form and the button are made here, not in viewDidLoad, because scrollView() and
// submitButton() dereference them and may be called before the view loads.
PLMissionToEditViewController::PLMissionToEditViewController() {
  scrollView_ = std::make_shared<PLMissionToEditScrollView>();
  submitButton_ = std::make_shared<PLShadowButton>();
  submitButton_->setTitle("提交");
  submitButton_->setTitleColor(PLColorFromHex(PLWhiteHex));
  submitButton_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
}

PLMissionToEditViewController::~PLMissionToEditViewController() = default;

// Needs a shared_ptr that already owns the screen, so it cannot be called from the constructor.
// That is why the delegates are made in viewDidLoad.
std::weak_ptr<PLMissionToEditViewController> PLMissionToEditViewController::weakSelf() {
  return std::static_pointer_cast<PLMissionToEditViewController>(shared_from_this());
}

const std::shared_ptr<PLMissionEditHandle>& PLMissionToEditViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLMissionEditHandle>();
  return handle_;
}

void PLMissionToEditViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  const ui::Rect bounds = view()->bounds();
  // The lowest 70 points are left to the button: in a view 600 high the form ends at 530 and the
  // button runs from 540 to 585.
  scrollView_->setFrame({0, 0, bounds.width(), bounds.height() - 70});
  scrollView_->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  view()->addSubview(scrollView_);
  submitButton_->setFrame({15, bounds.height() - 60, bounds.width() - 30, 45});
  submitButton_->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleTopMargin);
  auto weak = weakSelf();
  submitButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->submitMissionInfo();
      },
      ui::TouchUpInside);
  view()->addSubview(submitButton_);

  initBarButtonWithTitle(PLLocalizedText("pl_mission_detail_edit_navigationTitle"));
  // The form keeps just a weak pointer to its delegate, so this member is what keeps the delegate
  // alive.
  if (!delegates_) delegates_ = std::make_shared<Delegates>(weak);
  scrollView_->setPldelegte(delegates_);
  // Armed before the first lookup, so that builderAnswer can keep companies already stored in the
  // record.
  firstTime_ = true;
  // setModle loads the view before it fills the form, so this runs in the middle of setModle. The
  // delay moves the lookups behind that call; if no record is set by then, nothing is fetched.
  os::MainQueue::after(0.01, [weak] {
    auto self = weak.lock();
    if (!self || !self->modle_) return;
    self->handelBuilderEngineerAndIsResponsibility(true);
    if (defaultEngineerCompany(*self->modle_))
      self->fetchDefaultEngineer();
    else
      self->fetchEngineerList();
    self->setSubmitState();
  });
}

void PLMissionToEditViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, true);
}

void PLMissionToEditViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  // Closes an input that is still being edited before the screen goes.
  view()->endEditing(true);
}

void PLMissionToEditViewController::setModle(std::shared_ptr<PLMissionDetailInfoModel> modle) {
  OS_ASSERT_MAIN_THREAD();
  // A null record is replaced by an empty one, so modle_ is never null after this call.
  modle_ = modle ? std::move(modle) : PLMissionDetailInfoModel::model();
  // Must be read now: the choosers overwrite problemId in this same record, and the check after
  // submitting needs the value it came with.
  oldProblemId_ = modle_->problemId;
  // Loading first gives the form its frame and delegate before setModel fills it.
  view();  // loads the view
  scrollView_->setModel(modle_);
  if (builderSide()) {
    const auto& m = *modle_;
    // Starts the chooser's last selection from the stored ids and names, with empty row lists, as
    // if they had been picked before.
    problemDescribeDic_.entries = {
        {"positionModel", choice(m.positionId, m.positionName)},
        {"posproductionModel", choice(m.posProductionId, m.posProductionName)},
        {"problemModel", choice(m.problemId, m.problemName)},
        {"positionArray", PLMissionProblemDescribeResult::Rows{}},
        {"posproductionArray", PLMissionProblemDescribeResult::Rows{}},
        {"problemArray", PLMissionProblemDescribeResult::Rows{}}};
  }
  setSubmitState();
}

// ---- submit state ----

void PLMissionToEditViewController::setSubmitState() {
  OS_ASSERT_MAIN_THREAD();
  if (!modle_) return;
  auto& form = *scrollView_;
  const std::string choose = PLLocalizedText("pl_common_toChooseAItem");
  // The colour follows the text alone: a label showing the placeholder is light grey, another one
  // darker. Call this after changing a label's text.
  for (ui::Label* label :
       {&form.problemDescribleLabel(), &form.builderLabel(), &form.repairCompanyLabel(),
        &form.pelorEngineerLabel(), &form.builderEngineerLabel(), &form.workerContentLabel(),
        &form.taskProcessingTime()})
    label->setTextColor(PLColorFromHex(label->text() == choose ? PLGrayC8Hex : PLGray666Hex));

  const auto& m = *modle_;
  const bool engineer = !PLString::isIDEmpty(m.engineerNameId);
  bool enabled = engineer;
  // Other order types need just a property engineer. A repair order passes at once on the builder
  // side; for other users it needs position, part, problem, title and engineer, so one without a
  // title stays disabled.
  if (m.orderType == kRepair) {
    enabled =
        builderSide() ||
        (!PLString::isIDEmpty(m.positionId) && !PLString::isIDEmpty(m.posProductionId) &&
         !PLString::isIDEmpty(m.problemId) && !PLString::isNilOrEmpty(m.orderTitle) && engineer);
  }
  submitButton_->setEnabled(enabled);
}

// ---- builder lookup ----

bool PLMissionToEditViewController::hasRooms() const {
  // Chooses between the room-level and the project-level requests. The value "2" counts even with
  // an empty roomList, so callers must still check the list before taking its front.
  return modle_->isProprietor == "2" || (modle_->roomList && !modle_->roomList->empty());
}

void PLMissionToEditViewController::handelBuilderEngineerAndIsResponsibility(bool responsibility) {
  OS_ASSERT_MAIN_THREAD();
  const auto& m = *modle_;
  const bool rooms = hasRooms();
  // A newer lookup makes every earlier answer stale, including when it sends nothing.
  const std::uint64_t lookup = ++builderLookup_;
  // Each way has its own required id: the part with rooms, the builder without. If it is missing
  // no request is sent, and the first lookup counts as used, so a later answer may overwrite the
  // companies.
  if (PLString::isIDEmpty(rooms ? m.posProductionId : m.builderId)) {
    firstTime_ = false;
    return;
  }
  auto body = PLMissionEditRequestModel::model();
  std::int64_t kind = Kind::EngineerByRoom;
  if (rooms) {
    if (m.roomList && !m.roomList->empty()) body->roomId = m.roomList->front().roomId;
    body->posProductionId = m.posProductionId;
    // In this request builderId carries the record's repair company, not its builder.
    if (!PLString::isIDEmpty(m.repairBusinessId)) body->builderId = m.repairBusinessId;
  } else {
    // The project-level lookup, as the creation screen sends it.
    kind = Kind::EngineerByStage;
    // submitMissionInfo sends "0" for no builder, so that value is not passed on as a real id.
    if (m.builderId != "0") body->builderId = m.builderId;
    body->projectId = m.projectId;
    body->stageId = m.stageId;
  }
  PLLoading::showLoadingHUD("", 1);
  auto weak = weakSelf();
  handle()->fetchDataListType(
      static_cast<std::uint64_t>(kind), body,
      [weak, lookup, responsibility](const os::Value& result) {
        auto self = weak.lock();
        if (!self) return;
        // Two quick choices may start lookups 4 and 5; the answer to 4 then finds 5 in the counter
        // and leaves the record alone.
        if (lookup == self->builderLookup_) {
          self->builderAnswer(result, responsibility);
          self->setSubmitState();
        }
        PLLoading::dismissLoadingHUD();
      },
      [](const std::optional<std::string>& message) { toastFailure(message); });
}

void PLMissionToEditViewController::builderAnswer(const os::Value& result, bool responsibility) {
  if (!result.is_object()) return;
  auto& m = *modle_;
  // The first answer must not replace stored companies: a record with a repair company but no
  // builder keeps both fields as they are. Later answers may overwrite them.
  const bool keep = firstTime_ && (!PLString::isNilOrEmpty(m.builderId) ||
                                   !PLString::isNilOrEmpty(m.repairBusinessId));
  // Cleared before the return, so the stored companies are protected from one answer at most.
  firstTime_ = false;
  if (keep) return;
  auto it = result.find("builder");
  // Just the first row counts; a missing, empty or malformed list leaves record and labels
  // untouched.
  if (it == result.end() || !it->is_array() || it->empty() || !(*it)[0].is_object()) return;
  const os::Value& first = (*it)[0];
  // A key absent from the row makes the field unset instead of keeping its former value.
  const auto id = first.contains("ID") ? os::stringValue(first.at("ID")) : std::nullopt;
  const auto name = first.contains("name") ? os::stringValue(first.at("name")) : std::nullopt;
  // With responsibility, builder and repair company both take this row. Without it the builder
  // stays, so choosing a repair company does not change who is responsible.
  if (responsibility) {
    m.builderId = id;
    m.builderName = name;
    scrollView_->builderLabel().setText(name.value_or(""));
  }
  m.repairBusinessId = id;
  m.repairBusinessName = name;
  scrollView_->repairCompanyLabel().setText(name.value_or(""));
}

// ---- property engineers ----

void PLMissionToEditViewController::fetchEngineerList() {
  // Fills the list offered by the property engineer row; the record's own engineer is not touched.
  const auto& m = *modle_;
  auto body = PLMissionEditRequestModel::model();
  body->projectId = m.projectId;
  body->stageId = m.stageId;
  if (hasRooms()) body->buildingId = m.buildingId;
  body->taskStatus = "RZ20";
  body->taskType = "RL13";
  auto weak = weakSelf();
  handle()->fetchDataListType(
      Kind::FlowAndEngineers, body,
      [weak](const os::Value& result) {
        auto self = weak.lock();
        if (!self || !result.is_object()) return;
        auto it = result.find("engineers");
        // Returns before the clear, so an empty answer keeps the rows fetched earlier.
        if (it == result.end() || !it->is_array() || it->empty()) return;
        self->pelorEngineerArray_.clear();
        for (const auto& row : *it)
          if (row.is_object())
            self->pelorEngineerArray_.push_back(PLMissionPropertyInfoModel::fromDictionary(row));
      },
      [](const std::optional<std::string>& message) { toastFailure(message); });
}

void PLMissionToEditViewController::fetchDefaultEngineer() {
  // Unlike fetchEngineerList, this also assigns the first engineer to the record. The request
  // depends on the part, so posProductionId must be up to date before the call.
  const auto& m = *modle_;
  auto body = PLMissionEditRequestModel::model();
  body->companyId = companyCode();
  body->projectId = m.projectId;
  body->repairId = m.posProductionId;
  body->type = "1";
  auto weak = weakSelf();
  handle()->fetchDataListType(
      Kind::DefaultAssignee, body,
      [weak](const os::Value& result) {
        auto self = weak.lock();
        if (!self || !result.is_array() || result.empty()) return;
        self->pelorEngineerArray_.clear();
        for (const auto& row : result) {
          auto engineer = PLMissionPropertyInfoModel::model();
          if (row.is_object()) {
            if (auto id = row.find("engineerId"); id != row.end())
              engineer->pelorEngineerId = os::stringValue(*id);
            // info is JSON text inside the JSON answer, such as {"name":"A"}, and needs a parse of
            // its own. Text that does not parse is no object, so the name stays unset.
            if (auto info = row.find("info"); info != row.end() && info->is_string()) {
              const auto parsed = os::Value::parse(info->get<std::string>(), nullptr, false);
              if (parsed.is_object() && parsed.contains("name"))
                engineer->pelorEngineerName = os::stringValue(parsed.at("name"));
            }
          }
          // Added even for a row that is no object: the answer is known not to be empty, so
          // front() below has an element.
          self->pelorEngineerArray_.push_back(engineer);
        }
        const auto& first = *self->pelorEngineerArray_.front();
        self->modle_->engineerNameId = first.pelorEngineerId;
        self->modle_->engineerName = first.pelorEngineerName;
        self->scrollView_->pelorEngineerLabel().setText(
            PLString::isNilOrEmpty(first.pelorEngineerName) ? kChoose : *first.pelorEngineerName);
      },
      [](const std::optional<std::string>& message) { toastFailure(message); });
}

// ---- rows ----

void PLMissionToEditViewController::pleaseToChooseLabelsClicked(long tag) {
  OS_ASSERT_MAIN_THREAD();
  if (!modle_) return;
  const auto& m = *modle_;
  auto weak = weakSelf();
  if (tag == PLMissionToEditScrollView::kProblem) {
    auto chooser = std::make_shared<PLMissionProblemDescribeController>();
    chooser->isEditMission = builderSide();
    chooser->setNavTitle(
        PLLocalizedText("pl_mission_detail_edit_toChangeProbelmViewControllerTitle"));
    chooser->pldelegte = delegates_;
    // The order type is tested before the product type, so a 投诉 order for a 商铺 gets 3, not 6. An
    // order matching no test keeps 2.
    std::uint64_t type = 2;
    if (m.orderType == "投诉" || m.orderType == "咨询")
      type = 3;
    else if (m.orderType == "服务请求")
      type = 4;
    else if (m.productType == "商业" || m.productType == "商铺" || m.productType == "写字楼")
      type = 6;
    chooser->problemDescribeType = type;
    chooser->lastSelectDic = problemDescribeDic_;
    // Without rooms the chooser's roomId carries the stage id, or the project id if there is no
    // stage: no stage and project "88" gives "88".
    if (hasRooms())
      chooser->roomId =
          m.roomList && !m.roomList->empty() ? m.roomList->front().roomId : std::nullopt;
    else
      chooser->roomId = PLString::isNilOrEmpty(m.stageId) ? m.projectId : m.stageId;
    chooser->projectId = m.projectId;
    navigationController()->pushViewController(chooser, true);
  } else if (tag == PLMissionToEditScrollView::kPropertyEngineer) {
    auto chooser = std::make_shared<PLMissionEnginnerSelectionViewController>();
    chooser->type = 1;
    chooser->engineerId = m.engineerNameId;
    chooser->noDateText = PLLocalizedText("pl_noDataView_mission_noPelorEnginnerList");
    chooser->resultBack = [weak](const PLMissionEnginnerSelectionViewController::Row& row) {
      auto self = weak.lock();
      if (!self || !row) return;
      self->modle_->engineerNameId = row->pelorEngineerId;
      self->modle_->engineerName = row->pelorEngineerName;
      self->scrollView_->pelorEngineerLabel().setText(row->pelorEngineerName.value_or(""));
      self->setSubmitState();
    };
    // Hands over the rows held at the moment of the tap, which may be none while the fetch is
    // still running.
    chooser->setSendDataArray(pelorEngineerArray_);
    navigationController()->pushViewController(chooser, true);
  } else if (tag == PLMissionToEditScrollView::kBuilderCompany ||
             tag == PLMissionToEditScrollView::kRepairCompany) {
    // One chooser serves both companies; the captured tag tells companyChosen which of them the
    // answer is for.
    PLMissionFormChoosers::openCompanyChooser(
        navigationController(),
        tag == PLMissionToEditScrollView::kBuilderCompany ? m.builderId : m.repairBusinessId,
        std::nullopt, [weak, tag](const PLSelectionWithNetViewController::Records& chosen) {
          if (auto self = weak.lock()) self->companyChosen(tag, chosen);
        });
  } else if (tag >= PLMissionToEditScrollView::kReplyDeadline &&
             tag <= PLMissionToEditScrollView::kHandlingTime) {
    // The three time rows share this picker. The range test relies on their tags, 4 to 6, staying
    // next to each other in Row.
    PLMissionFormChoosers::showTimePicker([weak, tag](const std::string& text, std::int64_t stamp) {
      if (auto self = weak.lock()) self->timeChosen(tag, text, stamp);
    });
  }
}

void PLMissionToEditViewController::companyChosen(
    long tag, const PLSelectionWithNetViewController::Records& chosen) {
  OS_ASSERT_MAIN_THREAD();
  // A choice always holds a row; an empty one has nothing to show and changes nothing.
  if (!modle_ || chosen.empty() || !chosen.front()) return;
  auto& m = *modle_;
  const auto& first = *chosen.front();
  const std::string name = first.builderName.value_or("");
  if (tag == PLMissionToEditScrollView::kBuilderCompany) {
    // Several builders are stored as one text: rows "12" and "15" give "12,15", for the repair
    // company too, while the labels show the first name.
    std::vector<std::string> ids;
    for (const auto& row : chosen)
      if (row) ids.push_back(row->builderId.value_or(""));
    m.builderId = joined(ids, ",");
    m.repairBusinessId = m.builderId;
    scrollView_->builderLabel().setText(name);
  } else {
    m.repairBusinessId = first.builderId;
  }
  scrollView_->repairCompanyLabel().setText(name);
  m.workerId.reset();
  m.workerName.reset();
  // Runs after the new ids are stored, because the lookup reads them from the record. The flag is
  // false for a repair company, so the builder is kept.
  handelBuilderEngineerAndIsResponsibility(tag == PLMissionToEditScrollView::kBuilderCompany);
  setSubmitState();
}

void PLMissionToEditViewController::timeChosen(long tag, const std::string& text,
                                               std::int64_t stamp) {
  OS_ASSERT_MAIN_THREAD();
  if (!modle_) return;
  auto& m = *modle_;
  ui::Label* label = &scrollView_->taskProcessingTime();
  if (tag == PLMissionToEditScrollView::kReplyDeadline) {
    label = &scrollView_->builderEngineerLabel();
    m.replyDeadline = stamp;
  } else if (tag == PLMissionToEditScrollView::kConvenientTime) {
    label = &scrollView_->workerContentLabel();
    m.convenientManageTime = stamp;
  } else {
    // This time is kept as text, unlike the other two; submitMissionInfo turns it back into a
    // number.
    m.orderHandleTime = std::to_string(stamp);
  }
  label->setText(text);
  // Set directly because the times have no part in the submit rule, so setSubmitState need not
  // run.
  label->setTextColor(PLColorFromHex(PLGray666Hex));
}

void PLMissionToEditViewController::problemHasCompletedSelectionResultsDictionary(
    const PLMissionProblemDescribeResult& result) {
  OS_ASSERT_MAIN_THREAD();
  if (!modle_) return;
  auto& m = *modle_;
  // Dropped before the lookup below, which reads them: a room-level request then carries the new
  // part without the old repair company, and builderAnswer finds no stored company to keep.
  m.repairBusinessName.reset();
  m.repairBusinessId.reset();
  m.builderName.reset();
  m.builderId.reset();
  m.builderEngineerName.reset();
  m.builderEngineerId.reset();
  scrollView_->builderLabel().setText(kChoose);
  scrollView_->repairCompanyLabel().setText(kChoose);
  problemDescribeDic_ = result;

  auto position = result.model("positionModel");
  auto part = result.model("posproductionModel");
  auto problem = result.model("problemModel");
  auto title = [](const auto& row) { return row ? row->title.value_or("") : std::string(); };
  // Position A, part B and problem C give "A-B-C"; without a problem title the text ends at "A-B".
  std::string describe = title(position) + "-" + title(part);
  if (!PLString::isNilOrEmpty(problem ? problem->title : std::nullopt))
    describe += "-" + title(problem);
  m.orderDescrible = describe;
  m.problemId = problem ? problem->value : std::nullopt;
  m.positionId = position ? position->value : std::nullopt;
  m.posProductionId = part ? part->value : std::nullopt;

  // Runs once the new part id is in the record, since the fetch sends it. The old engineer is
  // cleared first, so it does not remain if the fetch fails.
  if (defaultEngineerCompany(m)) {
    pelorEngineerArray_.clear();
    m.engineerNameId.reset();
    m.engineerName.reset();
    scrollView_->pelorEngineerLabel().setText(kChoose);
    fetchDefaultEngineer();
  }
  handelBuilderEngineerAndIsResponsibility(true);
  scrollView_->problemDescribleLabel().setText(describe);
  scrollView_->titleTextView().setRemarks(describe);
}

// ---- submit ----

void PLMissionToEditViewController::submitMissionInfo() {
  OS_ASSERT_MAIN_THREAD();
  if (!modle_) return;
  // Ends editing first, so that the inputs finish their closing steps before phones, note and
  // title are read.
  view()->endEditing(true);
  const auto& m = *modle_;
  auto body = PLMissionEditRequestModel::model();
  body->orderId = m.orderId;
  body->positionId = m.positionId;
  body->problemId = m.problemId;
  body->posProductionId = m.posProductionId;
  body->descriptionStr = scrollView_->markTextView().textView().text();

  const std::string phones = scrollView_->phoneTrueData();
  // Checked before the loading display and the request, so a bad number leaves the user on the
  // form with the input intact.
  if (!phonesValid(phones)) {
    PLToast::shareInstance().showMessage("电话号码不合法!");
    return;
  }
  const bool noPhone = phones == PLLocalizedText("pl_common_None");
  body->phoneNum = noPhone ? "" : joined(PLString::getPhoneArrayWithString(phones), ",");
  body->peloEngineerId = m.engineerNameId;
  body->builderEngineerId = m.builderEngineerId;
  body->maintenancePartyId = m.repairBusinessId;
  body->replyDeadline = m.replyDeadline;
  body->convenientManageTime = m.convenientManageTime;
  body->builderId = PLString::isNilOrEmpty(m.builderId) ? "0" : *m.builderId;
  // The test guards std::stoll, which throws on text without a leading number and would read
  // "2024-05-01" as 2024. Other text leaves the field unset.
  if (!PLString::isNilOrEmpty(m.orderHandleTime) && PLString::isPureInt(*m.orderHandleTime))
    body->orderHandleTime = std::stoll(*m.orderHandleTime);
  const std::string title = scrollView_->titleTextView().textView().text();
  // An emptied title is replaced by the text of the problem row.
  body->orderTitle = title.empty() ? scrollView_->problemDescribleLabel().text() : title;

  PLLoading::showLoadingHUD(PLLocalizedText("pl_common_showLoadingHUD_submitingInfo"), 0);
  auto weak = weakSelf();
  handle()->fetchDataListType(
      Kind::UpdateOrder, body,
      [weak](const os::Value&) {
        // Comes before the screen check, so the loading display goes away even if the screen has
        // gone.
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        os::NotificationCenter::defaultCenter().post(PLMissionSomethingChangedNotification);
        const auto& record = *self->modle_;
        // Both conditions are needed: a problem changed from "5" to "8" on such an order is
        // checked for income, while an unchanged one just closes the screen.
        if (record.isGrabSheet == "1" && record.problemId != self->oldProblemId_)
          self->handelGrabSheetMission();
        else
          self->popStyle();
        PLToast::shareInstance().showMessage(
            PLLocalizedText("pl_mission_detail_toast_submitSuccess"));
      },
      [](const std::optional<std::string>& message) { toastFailure(message); });
}

void PLMissionToEditViewController::handelGrabSheetMission() {
  auto body = PLMissionEditRequestModel::model();
  body->orderId = modle_->orderId;
  PLLoading::showLoadingHUD(
      PLLocalizedText("pl_mission_detail_toast_isGrabOrderFeeChangedAfterChangeingProblem"), 0);
  auto weak = weakSelf();
  handle()->fetchDataListType(
      Kind::CheckProblemProceeds, body,
      [weak](const os::Value& result) {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        // The answer may be a boolean or a number: true or 1 closes the screen; false, 0 or
        // another kind of value leads on to the income change.
        const bool same = result.is_boolean() ? result.get<bool>()
                                              : (result.is_number() && result.get<double>() != 0);
        if (same)
          self->popStyle();
        else
          self->pushStyle();
      },
      [](const std::optional<std::string>& message) { toastFailure(message); });
}

void PLMissionToEditViewController::pushIncomeChange() {
  auto income = std::make_shared<PLOrderIncomeVaryAppleforViewController>();
  income->setTaskId(modle_->orderId);
  navigationController()->pushViewController(income, true);
}

void PLMissionToEditViewController::pushStyle() {
  // Only the value "1" brings up the question below; otherwise the income change opens at once.
  if (modle_->earningsApproval != "1") {
    pushIncomeChange();
    return;
  }
  const ui::Rect screen = ui::Screen::main().bounds();
  // Centres a box of 280 by 170: on a screen of 375 by 667 its corner is at 47.5, 248.5.
  auto pop = std::make_shared<PLCancelConfirmLabelsPopView>(
      ui::Rect((screen.width() - 280) / 2, (screen.height() - 170) / 2, 280, 170));
  pop->titleLable().setText(
      PLLocalizedText("pl_mission_detail_edit_popView_title_thereWasAnApprovalOfFeeOfThisTask"));
  pop->titleLable().setFont(PLRegularFont(16));
  pop->contentLable().setText(PLLocalizedText(
      "pl_mission_detail_edit_popView_needToChooseWeatherChangeFeeOfTaskAfterSubmiting"));
  // Serves as button title and as the value compared in the block, so both uses must keep the same
  // text.
  const std::string confirm = PLLocalizedText("pl_home_house_information_sift_sure");
  pop->confirmBtn().setTitle(confirm);
  auto presenter = ui::PopupPresenter::make(pop);
  // Each choice in the block leads on to a next step; closing by a touch outside would skip them
  // all.
  presenter->dismissOnMaskTouched = false;
  auto weak = weakSelf();
  // Weak, because the block is stored in the pop-up that the presenter was made with; a strong
  // pointer could keep both alive.
  std::weak_ptr<ui::PopupPresenter> weakPresenter = presenter;
  pop->setSelectionBlock([weak, weakPresenter, confirm](const std::string& chosen) {
    // Copies: dismissing the pop-up ends this block.
    const bool confirmed = chosen == confirm;
    auto self = weak.lock();
    if (auto p = weakPresenter.lock()) p->dismiss(0.28);
    if (!self) return;
    if (!confirmed) {
      self->popStyle();
      return;
    }
    if (!self->listHandle_) self->listHandle_ = std::make_shared<PLMissionListHandle>();
    // The income change opens only after the withdrawal succeeds; a failure shows its message and
    // stays here.
    self->listHandle_->revocationEarningsChangeByOrderId(
        self->modle_->orderId, "1",
        [weak] {
          auto screen = weak.lock();
          if (!screen) return;
          PLToast::shareInstance().showMessage(
              PLLocalizedText("pl_mission_detail_edit_cancelTheOldApplicationSuccess"));
          screen->pushIncomeChange();
        },
        [](const std::optional<std::string>& message) { toastFailure(message); });
  });
  presenter->show(nullptr, 0.28, true);
}

void PLMissionToEditViewController::popStyle() {
  auto nav = navigationController();
  if (!nav) return;
  const auto& stack = nav->viewControllers();
  // With four screens and this one on top, index 4 - 3 = 1 is the target, which skips the screen
  // just below. The size test also keeps the unsigned subtraction from wrapping around.
  if (isProgeressComing && stack.size() >= 3) {
    nav->popToViewController(stack[stack.size() - 3].get(), true);
    return;
  }
  nav->popViewController(true);
}

void PLMissionToEditViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  // This flag takes precedence here and goes back to the root screen; popStyle, used after
  // submitting, does not look at it.
  if (isRobotSource) {
    if (auto nav = navigationController()) nav->popToRootViewController(true);
    return;
  }
  PLRootBackViewController::popWhereFrom();
}
