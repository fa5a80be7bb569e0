#include "missions/list/PLMissionAddNewOneViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "missions/list/contacts/PLMissionAddContacterViewController.h"
#include "missions/list/contacts/PLMissionChooseContacterController.h"
#include "missions/list/edit/PLMissionFormChoosers.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterScene<PLMissionAddNewOneViewController> scene("MissonNewOne",
                                                          "PLMissionAddNewOneViewController");
ui::RegisterSegue chooseContacter("MissonNewOne", "PLMissionAddNewOneViewController",
                                  PLMissionAddNewOneViewController::kChooseContacterSegue,
                                  "PLMissionChooseContacterController");

using Form = PLMissionAddNewOneScrollView;
constexpr double kButtonsHeight = 70;

std::shared_ptr<PLUserModel> user() {
  return PLSingleton::shareInstance().user();
}

bool hasRole(const char* role) {
  auto u = user();
  return u && u->permission().find(role) != std::string::npos;
}

bool builderSide() {
  return hasRole("AP02") || hasRole("AP07");
}

std::string orNone(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, PLLocalizedText("pl_common_None"));
}

bool commercial(const std::optional<std::string>& productType) {
  return productType == "商业" || productType == "商铺" || productType == "写字楼";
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
  auto u = user();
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
    body.reportRange = "1";
    body.projectId = detailModel->projectId;
    body.stageId = detailModel->stageId;
    body.serviceRequester = u ? u->name : std::nullopt;
    body.contactPhone = u ? u->phone : std::nullopt;
    modle->stageName = detailModel->stageName;
    form.houseName().setText(room.stageName.value_or(""));
    form.houseFlagLabel().setText(PLLocalizedText("pl_mission_detail_LabelTitle_projectName"));
    setContactLabel(body.serviceRequester, body.contactPhone);
  } else {
    body.reportRange = "2";
    body.buildingId = room.buildingId;
    const auto unit = PLString::isNilOrEmpty(room.unitName) ? room.unit : room.unitName;
    form.houseName().setText(
        os::format("%@-%@-%@-%@单元-%@-%@", room.projectName.value_or(""),
                   room.stageName.value_or(""), room.buildingName.value_or(""), unit.value_or(""),
                   os::format("%@层", room.actualFloor.value_or("")), room.houseNum.value_or("")));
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
  auto project = result.model("projectModel");
  auto stage = result.model("stageModel");
  body.projectId = std::to_string(project ? project->projectId : 0);
  body.stageId = std::to_string(stage ? stage->stageId : 0);
  isCommercial_ = false;
  if (result.reportRange == "2") {
    auto building = result.model("buildingModel");
    auto unit = result.model("unitModel");
    auto floor = result.model("floorModel");
    auto room = result.model("roomModel");
    form.houseName().setText(
        os::format("%@-%@-%@-%@单元-%@-%@", orNone(project ? project->projectName : std::nullopt),
                   orNone(stage ? stage->stageName : std::nullopt),
                   orNone(building ? building->buildingName : std::nullopt),
                   orNone(unit ? unit->unitName : std::nullopt),
                   os::format("%@层", floor ? floor->actualFloor.value_or("") : std::string()),
                   room ? room->text.value_or("") : std::string()));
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
    form.houseName().setText(os::format("%@-%@",
                                        orNone(project ? project->projectName : std::nullopt),
                                        orNone(stage ? stage->stageName : std::nullopt)));
    projectDic_ = result;
    body.buildingId.reset();
  }
  for (ui::Label* label : {&form.problemDetail(), &form.builderCompany(), &form.repairCompany(),
                           &form.pelorEngineer(), &form.builderEngineer()})
    label->setText(placeholder());
  // The deadline's label shows the placeholder again, so no hidden time goes out.
  body.replyDeadline.reset();
  form.probelmImageView().setInterceptCamera(true);
  body.positionId.reset();
  body.posProductionId.reset();
  body.problemId.reset();
  body.responsibilityPartyId.reset();
  body.maintenancePartyId.reset();
  body.followUpPersonId.reset();
  problemDescribeDic_ = {};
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
  if (body.reportRange == "2" && !hasRole("AP07"))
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

// ---- steps that come with the lookups, the area rules and the submission ----

void PLMissionAddNewOneViewController::haveSelectRepairTypeAndCheckTypeWithString(
    const std::string&) {}
void PLMissionAddNewOneViewController::cleanLastSelect() {}
void PLMissionAddNewOneViewController::btnClick(ui::Button&) {}
void PLMissionAddNewOneViewController::fetchApplicantByRoomId(const std::optional<std::string>&) {}
void PLMissionAddNewOneViewController::getPelorEngineer() {}
void PLMissionAddNewOneViewController::getBuilderEngineersByRoomIdAndBuilderId(
    const std::optional<std::string>&, bool) {}
void PLMissionAddNewOneViewController::getBuilderEngineersByProjectIDAndIsResponsibility(bool) {}
