#include "missions/list/PLMissionAddNewOneViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "missions/detail/records/PLMissionCompanysDBModel.h"
#include "missions/list/PLMissionUserRoles.h"
#include "missions/list/contacts/PLMissionAddContacterViewController.h"
#include "missions/list/contacts/PLMissionChooseContacterController.h"
#include "missions/list/edit/PLMissionFormChoosers.h"
#include "missions/list/records/PLMissionEditRequest.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterScene<PLMissionAddNewOneViewController> PLMissionAddNewOneViewControllerScene(
    "MissonNewOne", "PLMissionAddNewOneViewController");
ui::RegisterSegue chooseContacter("MissonNewOne", "PLMissionAddNewOneViewController",
                                  PLMissionAddNewOneViewController::kChooseContacterSegue,
                                  "PLMissionChooseContacterController");

using Form = PLMissionAddNewOneScrollView;
constexpr double kButtonsHeight = 70;
constexpr const char* kProblemImagesPath = "new/customerService/info";

std::shared_ptr<PLUserModel> user() {
  return PLSingleton::shareInstance().user();
}

using PLMissionUserRoles::builderSide;
using PLMissionUserRoles::userHas;

std::string orNone(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, PLLocalizedText("pl_common_None"));
}

bool commercial(const std::optional<std::string>& productType) {
  return productType == "商业" || productType == "商铺" || productType == "写字楼";
}

// The project and stage ids of a property choice, as decimal texts.
void takeProjectAndStage(PLMissionEditRequestModel& body,
                         const PLMissionChoosePropertyResult& result) {
  auto project = result.model("projectModel");
  auto stage = result.model("stageModel");
  body.projectId = std::to_string(project ? project->projectId : 0);
  body.stageId = std::to_string(stage ? stage->stageId : 0);
}

// "project-stage" of a public-area choice.
std::string projectText(const PLMissionChoosePropertyResult& result) {
  auto project = result.model("projectModel");
  auto stage = result.model("stageModel");
  return os::format("%@-%@", orNone(project ? project->projectName : std::nullopt),
                    orNone(stage ? stage->stageName : std::nullopt));
}

// "project-stage-building-unit单元-floor层-room" of a room choice.
std::string roomText(const PLMissionChoosePropertyResult& result) {
  auto project = result.model("projectModel");
  auto stage = result.model("stageModel");
  auto building = result.model("buildingModel");
  auto unit = result.model("unitModel");
  auto floor = result.model("floorModel");
  auto room = result.model("roomModel");
  return os::format("%@-%@-%@-%@单元-%@-%@", orNone(project ? project->projectName : std::nullopt),
                    orNone(stage ? stage->stageName : std::nullopt),
                    orNone(building ? building->buildingName : std::nullopt),
                    orNone(unit ? unit->unitName : std::nullopt),
                    os::format("%@层", floor ? floor->actualFloor.value_or("") : std::string()),
                    room ? room->text.value_or("") : std::string());
}

// The same text of the room a mission's detail hands over.
std::string detailRoomText(const PLRoomDetailMapModel& room) {
  const auto unit = PLString::isNilOrEmpty(room.unitName) ? room.unit : room.unitName;
  return os::format("%@-%@-%@-%@单元-%@-%@", room.projectName.value_or(""),
                    room.stageName.value_or(""), room.buildingName.value_or(""), unit.value_or(""),
                    os::format("%@层", room.actualFloor.value_or("")), room.houseNum.value_or(""));
}

}  // namespace

// The form's reports, forwarded to the screen.
class PLMissionAddNewOneViewController::FormDelegate
    : public PLMissionAddNewOneLabelsClickDelegate {
 public:
  explicit FormDelegate(std::weak_ptr<PLMissionAddNewOneViewController> screen) {
    pleaseToChooseLabelsClicked = [screen](long index) {
      if (auto s = screen.lock()) s->pleaseToChooseLabelsClicked(index);
    };
    haveSelectRepairTypeAndCheckTypeWithString = [screen](const std::string& text) {
      if (auto s = screen.lock()) s->haveSelectRepairTypeAndCheckTypeWithString(text);
    };
    haveEndEditSubjectTitle = [screen] {
      if (auto s = screen.lock()) s->haveEndEditSubjectTitle();
    };
  }
};

PLMissionAddNewOneViewController::PLMissionAddNewOneViewController() {
  scrollView_ = std::make_shared<Form>();
  contacterNextIcon_ = std::make_shared<ui::ImageView>(ui::Image::named("online_greyarrow"));
  propertyIcon_ = std::make_shared<ui::ImageView>(ui::Image::named("online_greyarrow"));
  auto button = [](const std::string& title, long tag) {
    auto b = std::make_shared<PLShadowButton>();
    b->setTitle(title);
    b->setTag(tag);
    return b;
  };
  saveAndAddBtn_ = button("保存并新增", kSaveAndAdd);
  saveBtn_ = button("保存", kSave);
}

PLMissionAddNewOneViewController::~PLMissionAddNewOneViewController() = default;

const std::shared_ptr<PLMissionEditRequestModel>& PLMissionAddNewOneViewController::requestModel() {
  if (!requestModel_) {
    requestModel_ = PLMissionEditRequestModel::model();
    auto u = user();
    requestModel_->companyId = u ? u->companyCode() : std::nullopt;
    requestModel_->permission = u ? u->permission() : std::string();
    requestModel_->requestSourceTypeId = "QL14";
    requestModel_->reportRange = "2";
  }
  return requestModel_;
}

const PLMissionAddNewOneViewController::Contact&
PLMissionAddNewOneViewController::showContactModel() {
  if (!showContactModel_) showContactModel_ = PLMissionEditRequestModel::model();
  return showContactModel_;
}

const std::shared_ptr<PLMissionEditHandle>& PLMissionAddNewOneViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLMissionEditHandle>();
  return handle_;
}

std::string PLMissionAddNewOneViewController::placeholder() const {
  return PLLocalizedText("pl_common_toChooseAItem");
}

std::vector<ui::Label*> PLMissionAddNewOneViewController::valueLabels() const {
  auto& f = *scrollView_;
  return {&f.houseName(),      &f.contactPeople(), &f.problemDetail(),   &f.pelorEngineer(),
          &f.builderCompany(), &f.repairCompany(), &f.builderEngineer(), &f.maintenanceWorker()};
}

// ---- loading ----

void PLMissionAddNewOneViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  initBarButtonWithTitle("新增任务");
  auto weak = weakSelf<PLMissionAddNewOneViewController>();

  const ui::Rect bounds = view()->bounds();
  scrollView_->setFrame({0, 0, bounds.width(), bounds.height() - kButtonsHeight});
  scrollView_->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  view()->addSubview(scrollView_);
  scrollView_->houseFlagLabel().setText("房产");
  for (ui::Label* label : valueLabels()) label->setText(placeholder());
  // The arrows sit under the row's labels, right of the value.
  auto& rows = scrollView_->tapViews();
  rows[Form::kProperty]->insertSubview(propertyIcon_, 0);
  rows[Form::kContact]->insertSubview(contacterNextIcon_, 0);
  for (auto* icon : {propertyIcon_.get(), contacterNextIcon_.get()}) {
    icon->setFrame({bounds.width() - 22, 18, 8, 14});
    icon->setAutoresizingMask(ui::FlexibleLeftMargin);
  }

  const double half = (bounds.width() - 45) / 2;
  saveAndAddBtn_->setFrame({15, bounds.height() - 60, half, 45});
  saveBtn_->setFrame({30 + half, bounds.height() - 60, half, 45});
  for (auto* button : {saveAndAddBtn_.get(), saveBtn_.get()}) {
    button->setAutoresizingMask(ui::FlexibleTopMargin | ui::FlexibleWidth);
    button->addAction(
        [weak](ui::Control& sender) {
          if (auto self = weak.lock()) self->btnClick(static_cast<ui::Button&>(sender));
        },
        ui::TouchUpInside);
  }
  view()->addSubview(saveAndAddBtn_);
  view()->addSubview(saveBtn_);
  // An untouched form lacks every required field: the buttons start grey and deaf.
  checkSubmitButtonState();

  formDelegate_ = std::make_shared<FormDelegate>(weak);
  scrollView_->setPldelegte(formDelegate_);
  observers_.observe(PLMissionAddContacterNotification, [weak](const os::Notification& note) {
    if (auto self = weak.lock()) self->haveAddContacter(note.object);
  });
  requestModel();

  os::MainQueue::after(0.01, [weak] {
    auto self = weak.lock();
    if (!self) return;
    auto& grid = self->scrollView_->probelmImageView();
    grid.setMyDelegate(std::static_pointer_cast<PLhandleImageViewDelegate>(self));
    grid.setInterceptCamera(true);
    std::weak_ptr<PLMissionAddNewOneScrollView> form = self->scrollView_;
    grid.canfigSelfViewController(self, true, true, "上传问题图片(选填)", 15, false,
                                  std::vector<std::string>{}, [form](double height) {
                                    if (auto f = form.lock())
                                      f->setProbelmImageViewHeightConst(height);
                                  });
    self->scrollView_->giveUIDetail();
    if (self->modle) self->prefillFromDetail();
    self->handelTextsColor();
  });
}

void PLMissionAddNewOneViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void PLMissionAddNewOneViewController::prefillFromDetail() {
  auto& body = *requestModel();
  auto& form = *scrollView_;
  const auto& room = *modle;
  if (builderSide()) {
    propertyIcon_->setHidden(true);
    propertyIconConst_ = 15;
  }
  body.requestSourceTypeId = "QL14";
  body.projectId = room.projectId;
  body.stageId = room.stageId;
  const bool publicArea = detailModel && detailModel->isProprietor == "1";
  if (publicArea) {
    form.setSelfEnType(Form::kPublicArea);
    // The area rules start from the area the buttons show.
    areaString_ = Form::kPublicArea;
    body.projectId = detailModel->projectId;
    body.stageId = detailModel->stageId;
    modle->stageName = detailModel->stageName;
    form.houseName().setText(room.stageName.value_or(""));
    showPublicRequester();
  } else {
    areaString_ = Form::kNonPublicArea;
    body.reportRange = "2";
    body.buildingId = room.buildingId;
    form.houseName().setText(detailRoomText(room));
    auto& contact = *showContactModel();
    contact.contactName = room.contactManName;
    contact.contactPhone = room.contactManPhone;
    setContactLabel(contact.contactName, contact.contactPhone);
    body.serviceRequester = contact.contactName;
    body.contactPhone = contact.contactPhone;
    body.roomCstRelationId = contact.roomCstRelationId;
    body.roomId = room.roomId;
    fetchApplicantByRoomId(body.roomId);
  }
  getPelorEngineer();
  const auto& areas = form.selfEnButtons();
  areas[0]->setSelected(!publicArea);
  areas[1]->setSelected(publicArea);
}

void PLMissionAddNewOneViewController::setContactLabel(const std::optional<std::string>& name,
                                                       const std::optional<std::string>& phone) {
  scrollView_->contactPeople().setText(
      PLMissionChooseContacterController::contactText(name, phone));
  scrollView_->contactPeople().setTextColor(PLColorFromHex(PLGray666Hex));
}

// ---- the rows ----

void PLMissionAddNewOneViewController::pleaseToChooseLabelsClicked(long index) {
  OS_ASSERT_MAIN_THREAD();
  auto& body = *requestModel();
  auto* nav = navigationController();
  auto toast = [](const char* text) { PLToast::shareInstance().showMessage(text); };
  const bool noProperty = PLString::isIDEmpty(body.projectId) || PLString::isIDEmpty(body.stageId);
  switch (index) {
    case Form::kProperty: {
      if (builderSide()) return;
      if (PLString::isIDEmpty(body.requestSourceTypeId)) return toast("请选择报修类型~");
      if (body.requestSourceTypeId == "QL14" && PLString::isNilOrEmpty(body.reportRange))
        return toast("请选择自查类型~");
      auto chooser = std::make_shared<PLMissionChoosePropertyController>();
      chooser->reportRange = body.reportRange.value_or("");
      chooser->delegate = std::static_pointer_cast<PLMissionChoosePropertyResultDelegate>(
          self<PLMissionAddNewOneViewController>());
      chooser->lastSelectDic = body.reportRange == "1" ? projectDic_ : propertyDic_;
      if (nav) nav->pushViewController(chooser, true);
      return;
    }
    case Form::kContact:
      if (body.reportRange == "1") return;
      if (noProperty) return toast("请选择房产~");
      performSegueWithIdentifier(kChooseContacterSegue);
      return;
    case Form::kProblem: {
      if (noProperty) return toast("请选择房产~");
      auto chooser = std::make_shared<PLMissionProblemDescribeController>();
      chooser->pldelegte = std::static_pointer_cast<PLMissionProblemDescribeResultDelegate>(
          self<PLMissionAddNewOneViewController>());
      chooser->lastSelectDic = problemDescribeDic_;
      chooser->problemDescribeType = isCommercial_ ? 6 : 2;
      chooser->roomId = body.reportRange == "1" ? body.stageId : body.roomId;
      chooser->projectId = body.projectId;
      if (nav) nav->pushViewController(chooser, true);
      return;
    }
    case Form::kPropertyEngineer: {
      auto chooser = std::make_shared<PLMissionEnginnerSelectionViewController>();
      chooser->type = 1;
      chooser->noDateText = PLLocalizedText("pl_noDataView_mission_noPelorEnginnerList");
      chooser->engineerId = body.followUpPersonId;
      auto weak = weakSelf<PLMissionAddNewOneViewController>();
      chooser->resultBack = [weak](const PLMissionEnginnerSelectionViewController::Row& row) {
        auto self = weak.lock();
        if (!self || !row) return;
        self->requestModel()->followUpPersonId = row->pelorEngineerId;
        self->scrollView_->pelorEngineer().setText(row->pelorEngineerName.value_or(""));
        self->checkSubmitButtonState();
      };
      chooser->setSendDataArray(pelorEngineerArray_);
      if (nav) nav->pushViewController(chooser, true);
      return;
    }
    case Form::kResponsibleParty:
    case Form::kMaintenanceParty:
      if (PLString::isIDEmpty(body.posProductionId)) return toast("请选择问题描述~");
      chooseParty(index);
      return;
    case Form::kReplyDeadline:
    case Form::kHandlingTime:
      showTimePicker(index);
      return;
    default:
      return;
  }
}

void PLMissionAddNewOneViewController::prepareForSegue(ui::StoryboardSegue& segue,
                                                       os::Object* sender) {
  PLRootBackViewController::prepareForSegue(segue, sender);
  auto chooser = std::dynamic_pointer_cast<PLMissionChooseContacterController>(segue.destination());
  if (!chooser) return;
  chooser->contactList = contactList_;
  // Only a contact taken from the list is one of its rows; a typed one marks none.
  if (contactFromList_) chooser->lastContactId = showContactModel()->ID;
  auto weak = weakSelf<PLMissionAddNewOneViewController>();
  chooser->resultBlock = [weak](const Contact& row) {
    if (auto self = weak.lock()) self->contactChosen(row);
  };
}

void PLMissionAddNewOneViewController::chooseParty(long index) {
  const auto& body = *requestModel();
  auto weak = weakSelf<PLMissionAddNewOneViewController>();
  PLMissionFormChoosers::openCompanyChooser(
      navigationController(),
      index == Form::kResponsibleParty ? body.responsibilityPartyId : body.maintenancePartyId,
      index, [weak, index](const PLSelectionWithNetViewController::Records& chosen) {
        if (auto self = weak.lock()) self->partyChosen(index, chosen);
      });
}

void PLMissionAddNewOneViewController::partyChosen(
    long index, const PLSelectionWithNetViewController::Records& chosen) {
  OS_ASSERT_MAIN_THREAD();
  // A choice always holds a row; an empty one changes nothing.
  if (chosen.empty() || !chosen.front()) return;
  const auto& first = *chosen.front();
  auto& body = *requestModel();
  const std::string name = first.builderName.value_or("");
  if (index == Form::kResponsibleParty) {
    scrollView_->builderCompany().setText(name);
    body.responsibilityPartyId = first.builderId;
  }
  scrollView_->repairCompany().setText(name);
  body.maintenancePartyId = first.builderId;
  const bool responsibility = index == Form::kResponsibleParty;
  if (body.reportRange == "1")
    getBuilderEngineersByProjectIDAndIsResponsibility(responsibility);
  else
    getBuilderEngineersByRoomIdAndBuilderId(body.maintenancePartyId, responsibility);
  checkSubmitButtonState();
}

void PLMissionAddNewOneViewController::showTimePicker(long index) {
  auto weak = weakSelf<PLMissionAddNewOneViewController>();
  PLMissionFormChoosers::showTimePicker([weak, index](const std::string& text, std::int64_t stamp) {
    auto self = weak.lock();
    if (!self) return;
    ui::Label& label = index == Form::kReplyDeadline ? self->scrollView_->builderEngineer()
                                                     : self->scrollView_->maintenanceWorker();
    label.setText(text);
    label.setTextColor(PLColorFromHex(PLGray666Hex));
    auto& body = *self->requestModel();
    (index == Form::kReplyDeadline ? body.replyDeadline : body.orderHandleTime) = stamp;
  });
}

// ---- the choosers' results ----

void PLMissionAddNewOneViewController::propertyHasCompletedSelectionResultsDictionary(
    const PLMissionChoosePropertyResult& result) {
  OS_ASSERT_MAIN_THREAD();
  auto& body = *requestModel();
  auto& form = *scrollView_;
  takeProjectAndStage(body, result);
  isCommercial_ = false;
  if (result.reportRange == "2") {
    auto building = result.model("buildingModel");
    auto room = result.model("roomModel");
    form.houseName().setText(roomText(result));
    const std::optional<std::string> roomId = room ? room->value : std::nullopt;
    if (roomId != body.roomId) {
      // Another room: the contact of the old one must not go out with it.
      contactList_.clear();
      showContactModel_.reset();
      contactFromList_ = false;
      form.contactPeople().setText(placeholder());
      body.serviceRequester.reset();
      body.contactPhone.reset();
      body.roomCstRelationId.reset();
    }
    body.roomId = roomId;
    body.buildingId = std::to_string(building ? building->buildingId : 0);
    fetchApplicantByRoomId(body.roomId);
    propertyDic_ = result;
    isCommercial_ = room && commercial(room->productType);
  } else {
    form.houseName().setText(projectText(result));
    projectDic_ = result;
    body.buildingId.reset();
  }
  clearProblem();
  form.pelorEngineer().setText(placeholder());
  body.followUpPersonId.reset();
  checkSubmitButtonState();
  getPelorEngineer();
}

void PLMissionAddNewOneViewController::problemHasCompletedSelectionResultsDictionary(
    const PLMissionProblemDescribeResult& result) {
  OS_ASSERT_MAIN_THREAD();
  auto& body = *requestModel();
  auto& form = *scrollView_;
  auto position = result.model("positionModel");
  auto part = result.model("posproductionModel");
  auto problem = result.model("problemModel");
  auto title = [](const PLMissionProblemDescribeResult::Row& row) {
    return orNone(row ? row->title : std::nullopt);
  };
  const std::string text = os::format("%@-%@-%@", title(position), title(part), title(problem));
  form.problemDetail().setText(text);
  problemDescribeDic_ = result;
  body.positionId = position ? position->value : std::nullopt;
  body.posProductionId = part ? part->value : std::nullopt;
  body.problemId = problem ? problem->value : std::nullopt;
  form.subjectView().setRemarks(text);
  body.orderTitle = text;
  checkSubmitButtonState();
  form.probelmImageView().setHouseInformationStr(text + "\n" + form.houseName().text());
  form.probelmImageView().setInterceptCamera(false);
  if (body.reportRange == "2" && !userHas("AP07"))
    getBuilderEngineersByRoomIdAndBuilderId(std::nullopt, true);
}

void PLMissionAddNewOneViewController::contactChosen(const Contact& row) {
  OS_ASSERT_MAIN_THREAD();
  if (!row) return;
  auto& body = *requestModel();
  setContactLabel(row->contactName, row->contactPhone);
  body.serviceRequester = row->contactName;
  body.contactPhone = row->contactPhone;
  body.roomCstRelationId = row->roomCstRelationId;
  // A copy: a contact typed later changes what is shown, not the list's row.
  showContactModel_ = PLMissionEditRequestModel::fromDictionary(row->toDictionary());
  contactFromList_ = true;
  checkSubmitButtonState();
}

void PLMissionAddNewOneViewController::haveAddContacter(const os::Value& contact) {
  OS_ASSERT_MAIN_THREAD();
  if (!contact.is_object()) return;
  auto text = [&](const char* key) -> std::optional<std::string> {
    auto it = contact.find(key);
    return it != contact.end() && it->is_string() ? std::optional(it->get<std::string>())
                                                  : std::nullopt;
  };
  const auto name = text("name");
  const auto phone = text("phone");
  auto& body = *requestModel();
  setContactLabel(name, phone);
  body.serviceRequester = name;
  showContactModel()->contactName = name;
  body.contactPhone = phone;
  showContactModel()->contactPhone = phone;
  contactFromList_ = false;
  checkSubmitButtonState();
}

void PLMissionAddNewOneViewController::haveEndEditSubjectTitle() {
  OS_ASSERT_MAIN_THREAD();
  requestModel()->orderTitle = scrollView_->subjectView().textView().text();
  checkSubmitButtonState();
}

void PLMissionAddNewOneViewController::interceptCameraMethod() {
  OS_ASSERT_MAIN_THREAD();
  PLToast::shareInstance().showMessage("请先选择问题描述");
}

// ---- state ----

void PLMissionAddNewOneViewController::checkSubmitButtonState() {
  OS_ASSERT_MAIN_THREAD();
  const auto& b = *requestModel();
  const bool enabled =
      !PLString::isIDEmpty(b.requestSourceTypeId) && !PLString::isNilOrEmpty(b.reportRange) &&
      !PLString::isIDEmpty(b.stageId) && !PLString::isNilOrEmpty(b.serviceRequester) &&
      !PLString::isIDEmpty(b.posProductionId) && !PLString::isIDEmpty(b.followUpPersonId) &&
      !PLString::isNilOrEmpty(b.orderTitle);
  saveBtn_->setImage(ui::Image::named(enabled ? "house_submit_green" : "house_submit_gray"),
                     ui::StateNormal);
  saveBtn_->setTitleColor(PLColorFromHex(enabled ? PLWhiteHex : PLGrayC8Hex), ui::StateNormal);
  saveBtn_->setBackgroundColor(PLColorFromHex(enabled ? PLMainGreenHex : "#DCDCDC"));
  saveAndAddBtn_->setImage(
      ui::Image::named(enabled ? "mission_subAdd_green" : "mission_subAdd_grey"), ui::StateNormal);
  saveAndAddBtn_->setTitleColor(PLColorFromHex(enabled ? PLMainGreenHex : PLGrayC8Hex),
                                ui::StateNormal);
  for (auto* button : {saveBtn_.get(), saveAndAddBtn_.get()})
    button->setUserInteractionEnabled(enabled);
  handelTextsColor();
}

void PLMissionAddNewOneViewController::handelTextsColor() {
  OS_ASSERT_MAIN_THREAD();
  const std::string none = placeholder();
  for (ui::Label* label : valueLabels())
    label->setTextColor(PLColorFromHex(label->text() == none ? PLGrayC8Hex : PLGray666Hex));
}

// ---- source and area ----

void PLMissionAddNewOneViewController::haveSelectRepairTypeAndCheckTypeWithString(
    const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  auto& body = *requestModel();
  auto& form = *scrollView_;
  const std::string range = body.reportRange.value_or("");
  const bool wasPublicSource = range == "2" && areaString_ == Form::kPublicArea;
  const bool leavesPublic =
      text == "保养" || text == "回访" || text == "来访" || text == Form::kNonPublicArea;
  // Leaving or entering the public area clears what belonged to the other kind of order.
  if ((text == Form::kPublicArea && range == "2") || (text == "自查" && wasPublicSource) ||
      (leavesPublic && (range == "1" || wasPublicSource)))
    cleanLastSelect();

  form.houseFlagLabel().setText(PLLocalizedText("pl_mission_detail_LabelTitle_houseName"));
  contacterNextIcon_->setHidden(false);
  if (text == "自查") {
    body.requestSourceTypeId = "QL14";
    if (areaString_ == Form::kPublicArea)
      showPublicRequester();
    else if (areaString_ == Form::kNonPublicArea)
      body.reportRange = "2";
  } else if (text == "保养" || text == "回访" || text == "来访") {
    body.requestSourceTypeId = text == "保养" ? "QL15" : text == "回访" ? "QL16" : "QL12";
    body.reportRange = "2";
  } else if (text == Form::kPublicArea) {
    areaString_ = text;
    showPublicRequester();
  } else if (text == Form::kNonPublicArea) {
    areaString_ = text;
    body.reportRange = "2";
  }
  checkSubmitButtonState();
}

void PLMissionAddNewOneViewController::showPublicRequester() {
  auto& body = *requestModel();
  auto u = user();
  body.reportRange = "1";
  body.serviceRequester = u ? u->name : std::nullopt;
  body.contactPhone = u ? u->phone : std::nullopt;
  scrollView_->houseFlagLabel().setText(
      PLLocalizedText("pl_mission_detail_LabelTitle_projectName"));
  setContactLabel(body.serviceRequester, body.contactPhone);
  contacterNextIcon_->setHidden(true);
}

void PLMissionAddNewOneViewController::cleanLastSelect() {
  OS_ASSERT_MAIN_THREAD();
  auto& body = *requestModel();
  auto& form = *scrollView_;
  // The range still in force: the new one is stored by the caller afterwards.
  const std::string range = body.reportRange.value_or("");
  contactList_.clear();
  pelorEngineerArray_.clear();
  builderEngineerArray_.clear();
  workerArray_.clear();
  body.projectId.reset();
  body.stageId.reset();
  body.roomId.reset();

  if (range == "2" && !projectDic_.empty()) {
    form.houseName().setText(projectText(projectDic_));
    takeProjectAndStage(body, projectDic_);
    getPelorEngineer();
  } else if (range == "1" && !propertyDic_.empty()) {
    form.houseName().setText(roomText(propertyDic_));
    takeProjectAndStage(body, propertyDic_);
    auto room = propertyDic_.model("roomModel");
    body.roomId = room ? room->value : std::nullopt;
    getPelorEngineer();
  } else if (modle) {
    body.projectId = modle->projectId;
    body.stageId = modle->stageId;
    if (range == "2" && !PLString::isNilOrEmpty(modle->stageName)) {
      if (detailModel) {
        body.projectId = detailModel->projectId;
        body.stageId = detailModel->stageId;
      }
      form.houseName().setText(
          os::format("%@-%@", modle->projectName.value_or(""), modle->stageName.value_or("")));
      getPelorEngineer();
    } else if (range == "1" && !PLString::isNilOrEmpty(modle->houseNum)) {
      form.houseName().setText(detailRoomText(*modle));
      body.roomId = modle->roomId;
      getPelorEngineer();
    } else {
      form.houseName().setText("请选择");
    }
  } else {
    form.houseName().setText(placeholder());
  }

  if (range == "1" && showContactModel_ &&
      !PLString::isNilOrEmpty(showContactModel_->contactName)) {
    setContactLabel(showContactModel_->contactName, showContactModel_->contactPhone);
    body.serviceRequester = showContactModel_->contactName;
    body.contactPhone = showContactModel_->contactPhone;
    body.roomCstRelationId = showContactModel_->roomCstRelationId;
  } else {
    form.contactPeople().setText(placeholder());
    body.serviceRequester.reset();
    body.contactPhone.reset();
    body.roomCstRelationId.reset();
  }

  clearProblem();
  form.pelorEngineer().setText(placeholder());
  body.followUpPersonId.reset();
}

// ---- saving ----

void PLMissionAddNewOneViewController::btnClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (sender.tag() != kSaveAndAdd && sender.tag() != kSave) return;
  const bool addAnother = sender.tag() == kSaveAndAdd;
  PLLoading::showLoadingHUD(std::string("任务提交中~"), 0);
  if (!scrollView_->probelmImageView().photosArray().empty()) {
    uploadProblemImagesToOSSAndNewOne(addAnother);
  } else {
    // Photos removed after an earlier upload must not go out with this order.
    requestModel()->imgJsonStr.reset();
    fetchAddOrderRequestAndNewOne(addAnother);
  }
}

void PLMissionAddNewOneViewController::uploadProblemImagesToOSSAndNewOne(bool addAnother) {
  OS_ASSERT_MAIN_THREAD();
  if (!ossHandle_) ossHandle_ = std::make_shared<PLMissionOSSHandle>();
  auto weak = weakSelf<PLMissionAddNewOneViewController>();
  const std::vector<ui::ImagePtr> photos = scrollView_->probelmImageView().photosArray();
  ossHandle_->uploadMissionImageToOSS(
      photos, kProblemImagesPath, false, [weak, addAnother](bool succeeded) {
        auto self = weak.lock();
        if (!self || !succeeded) {
          PLLoading::dismissLoadingHUD();
          if (self) PLToast::shareInstance().showMessage("图片上传失败");
          return;
        }
        os::Value images = os::Value::array();
        for (const auto& key :
             self->ossHandle_->ossMissionNewUpArray().value_or(std::vector<std::string>{}))
          images.push_back(os::Value{{"imgType", "10"}, {"imgUrl", key}});  // keys in sorted order
        self->requestModel()->imgJsonStr = images.dump();
        self->fetchAddOrderRequestAndNewOne(addAnother);
      });
}

void PLMissionAddNewOneViewController::fetchAddOrderRequestAndNewOne(bool addAnother) {
  OS_ASSERT_MAIN_THREAD();
  auto& body = *requestModel();
  const std::string subject = scrollView_->subjectView().textView().text();
  if (!subject.empty()) body.orderTitle = subject;
  const std::string remarks = scrollView_->markView().textView().text();
  if (!remarks.empty()) body.orderDescription = remarks;
  auto weak = weakSelf<PLMissionAddNewOneViewController>();
  handle()->fetchDataListType(
      PLMissionEditRequest::CreateTask, requestModel_,
      [weak, addAnother](const os::Value&) {
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        PLToast::shareInstance().showMessage("任务创建成功！");
        os::NotificationCenter::defaultCenter().post(PLMissionSomethingChangedNotification);
        if (addAnother) {
          self->dealSubmitAndCreateOne();
        } else if (auto* nav = self->navigationController()) {
          nav->popViewController(true);
        }
      },
      [weak](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        if (auto self = weak.lock()) self->showFailure(message);
      });
}

void PLMissionAddNewOneViewController::dealSubmitAndCreateOne() {
  OS_ASSERT_MAIN_THREAD();
  auto& body = *requestModel();
  auto& form = *scrollView_;
  clearProblem();
  // The handling time's label is back on the placeholder, so its time goes too.
  form.maintenanceWorker().setText(placeholder());
  body.orderHandleTime.reset();
  form.subjectView().setRemarks(std::nullopt);
  form.markView().setRemarks(std::nullopt);
  form.probelmImageView().setPhotosArray({});
  body.orderTitle.reset();
  body.orderDescription.reset();
  body.imgJsonStr.reset();
  checkSubmitButtonState();
}

void PLMissionAddNewOneViewController::clearProblem() {
  auto& body = *requestModel();
  auto& form = *scrollView_;
  for (ui::Label* label : {&form.problemDetail(), &form.builderCompany(), &form.repairCompany(),
                           &form.builderEngineer()})
    label->setText(placeholder());
  // The deadline's label shows the placeholder again, so no hidden time goes out.
  body.replyDeadline.reset();
  form.probelmImageView().setInterceptCamera(true);
  body.positionId.reset();
  body.posProductionId.reset();
  body.problemId.reset();
  body.responsibilityPartyId.reset();
  body.maintenancePartyId.reset();
  problemDescribeDic_ = {};
}

// ---- lookups ----

void PLMissionAddNewOneViewController::lookup(
    std::int64_t kind, std::shared_ptr<PLMissionEditRequestModel> body,
    std::uint64_t PLMissionAddNewOneViewController::*latest, Reply use) {
  // A newer lookup of the same kind supersedes this one: its answer, whatever it is, is dropped.
  const std::uint64_t ticket = ++(this->*latest);
  auto weak = weakSelf<PLMissionAddNewOneViewController>();
  auto current = [weak, latest, ticket]() -> std::shared_ptr<PLMissionAddNewOneViewController> {
    auto self = weak.lock();
    return self && self.get()->*latest == ticket ? self : nullptr;
  };
  handle()->fetchDataListType(
      static_cast<std::uint64_t>(kind), std::move(body),
      [current, use = std::move(use)](const os::Value& result) {
        if (auto self = current()) use(*self, result);
      },
      [current](const std::optional<std::string>& message) {
        if (auto self = current()) self->showFailure(message);
      });
}

void PLMissionAddNewOneViewController::showFailure(const std::optional<std::string>& message) {
  PLToast::shareInstance().showMessage(message.value_or(""));
}

void PLMissionAddNewOneViewController::fetchApplicantByRoomId(
    const std::optional<std::string>& roomId) {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLMissionEditRequestModel::model();
  body->sourceType = "1";
  body->roomId = roomId;
  lookup(PLMissionEditRequest::ApplicantByRoom, body,
         &PLMissionAddNewOneViewController::contactsLookup_,
         [roomId](PLMissionAddNewOneViewController& self, const os::Value& result) {
           self.contactsArrived(roomId, result);
         });
}

void PLMissionAddNewOneViewController::contactsArrived(const std::optional<std::string>& roomId,
                                                       const os::Value& result) {
  const os::Value* list = nullptr;
  if (result.is_object()) {
    auto it = result.find("contactlist");
    if (it != result.end() && it->is_array() && !it->empty()) list = &*it;
  }
  if (list) {
    contactList_ = PLMissionEditRequestModel::fromArray(*list);
  }
  if (list && !contactList_.empty()) {
    auto& body = *requestModel();
    // The detail's own contact wins, but only for the detail's own room.
    if (modle && modle->roomId == roomId && !PLString::isNilOrEmpty(modle->contactManName) &&
        !PLString::isNilOrEmpty(modle->contactManPhone)) {
      showContactModel()->contactName = modle->contactManName;
      showContactModel()->contactPhone = modle->contactManPhone;
      contactFromList_ = false;
    } else {
      showContactModel_ =
          PLMissionEditRequestModel::fromDictionary(contactList_.front()->toDictionary());
      contactFromList_ = true;
    }
    const auto& shown = *showContactModel_;
    setContactLabel(shown.contactName, shown.contactPhone);
    body.serviceRequester = shown.contactName;
    body.contactPhone = shown.contactPhone;
    body.roomCstRelationId = shown.roomCstRelationId;
  }
  checkSubmitButtonState();
}

void PLMissionAddNewOneViewController::getPelorEngineer() {
  OS_ASSERT_MAIN_THREAD();
  const auto& state = *requestModel();
  auto body = PLMissionEditRequestModel::model();
  body->projectId = state.projectId;
  body->stageId = state.stageId;
  body->taskStatus = "RZ20";
  body->taskType = "RL13";
  if (state.reportRange != "1") body->buildingId = state.buildingId;
  lookup(PLMissionEditRequest::FlowAndEngineers, body,
         &PLMissionAddNewOneViewController::engineersLookup_,
         [](PLMissionAddNewOneViewController& self, const os::Value& result) {
           if (!result.is_object()) return;
           auto it = result.find("engineers");
           if (it == result.end() || !it->is_array() || it->empty()) {
             // Nothing to offer; what is shown stays as it was.
             self.pelorEngineerArray_.clear();
             return;
           }
           self.pelorEngineerArray_ = PLMissionPropertyInfoModel::fromArray(*it);
           if (self.pelorEngineerArray_.empty()) return;
           const auto& first = *self.pelorEngineerArray_.front();
           self.scrollView_->pelorEngineer().setText(
               PLStringOrDefault(first.pelorEngineerName, self.placeholder()));
           self.requestModel()->followUpPersonId = first.pelorEngineerId;
           self.checkSubmitButtonState();
         });
}

void PLMissionAddNewOneViewController::getBuilderEngineersByRoomIdAndBuilderId(
    const std::optional<std::string>& builderId, bool isResponsibility) {
  OS_ASSERT_MAIN_THREAD();
  const auto& state = *requestModel();
  auto body = PLMissionEditRequestModel::model();
  body->roomId = state.roomId;
  body->builderId = builderId;
  body->posProductionId = state.posProductionId;
  lookup(PLMissionEditRequest::EngineerByRoom, body,
         &PLMissionAddNewOneViewController::buildersLookup_,
         [isResponsibility](PLMissionAddNewOneViewController& self, const os::Value& result) {
           self.builderReplied(result, isResponsibility);
         });
}

void PLMissionAddNewOneViewController::getBuilderEngineersByProjectIDAndIsResponsibility(
    bool isResponsibility) {
  OS_ASSERT_MAIN_THREAD();
  const auto& state = *requestModel();
  auto body = PLMissionEditRequestModel::model();
  body->builderId = state.maintenancePartyId;
  body->projectId = state.projectId;
  body->stageId = state.stageId;
  lookup(PLMissionEditRequest::EngineerByStage, body,
         &PLMissionAddNewOneViewController::buildersLookup_,
         [isResponsibility](PLMissionAddNewOneViewController& self, const os::Value& result) {
           self.builderReplied(result, isResponsibility);
         });
}

void PLMissionAddNewOneViewController::builderReplied(const os::Value& result,
                                                      bool isResponsibility) {
  if (!result.is_object()) return;
  auto& body = *requestModel();
  auto builders = result.find("builder");
  if (builders != result.end()) {
    auto rows = PLMissionCompanysDBModel::fromArray(*builders);
    if (!rows.empty()) {
      const auto& first = *rows.front();
      if (isResponsibility) {
        body.responsibilityPartyId = first.ID;
        scrollView_->builderCompany().setText(first.name.value_or(""));
      }
      body.maintenancePartyId = first.ID;
      scrollView_->repairCompany().setText(first.name.value_or(""));
    }
  }
  auto engineers = result.find("engineer");
  if (engineers != result.end()) {
    builderEngineerArray_.clear();
    workerArray_.clear();
    for (auto& row : PLMissionPropertyInfoModel::fromArray(*engineers)) {
      const bool worker = row->permission && row->permission->find("AP07") != std::string::npos;
      (worker ? workerArray_ : builderEngineerArray_).push_back(std::move(row));
    }
  }
  checkSubmitButtonState();
}
