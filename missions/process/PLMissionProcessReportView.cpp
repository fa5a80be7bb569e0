/*
 * Builds the form on which a user reports the progress of a mission, and fills the request body
 * that is sent for it. The constructor makes the sections; setProcessRequestModel then supplies
 * the body, connects the handlers and picks the first report type. Each change of type goes
 * through hiddenByhReporType, which stores and restores the per-type input, shows the sections of
 * that type and ends in dealButtonSaveEnabled. Layout stacks the visible sections from stored
 * heights, so a change of height only has to be stored and followed by setNeedsLayout. Saving
 * completes the body from the fields and then calls the save block.
 */
#include "missions/process/PLMissionProcessReportView.h"

#include <algorithm>
#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/net/PLCurrentTimeInterval.h"
#include "missions/list/PLMissionUserRoles.h"
#include "missions/list/edit/PLMissionFormRows.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLoadingArea.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/style/PLExtensions.h"
#include "ui/widgets/PLLabelFactory.h"

namespace {

// A report type: its label (the body's progressStatus), its key in the per-type dictionaries and
// the after group's title.
struct Type {
  const char* label;
  const char* key;
  const char* afterTitle;
};

const Type kTypes[] = {
    {PLMissionProcessReportView::kDoing, PLMissionProcessReportView::kKeyDoing, "维修中图片(选填)"},
    {PLMissionProcessReportView::kPreparing, PLMissionProcessReportView::kKeyPreparing,
     "维修中图片(选填)"},
    {PLMissionProcessReportView::kRepairFinished, PLMissionProcessReportView::kKeyRepairFinished,
     "维修完成图片"},
    {PLMissionProcessReportView::kFinished, PLMissionProcessReportView::kKeyFinished,
     "维修后图片(选填)"},
    {PLMissionProcessReportView::kSpecialClosed, PLMissionProcessReportView::kKeySpecialColsed,
     "图片凭证(选填)"},
};

constexpr const char* kRepair = "维修";

// The result points into the static table and stays valid; an unknown label, the empty one
// included, gives nullptr, which callers must test.
const Type* typeOfLabel(const std::string& label) {
  for (const auto& type : kTypes)
    if (label == type.label) return &type;
  return nullptr;
}
constexpr double kGap = 10;
constexpr double kRowHeight = 50;
constexpr double kButtonHeight = 50;
constexpr double kSignedHeight = 153.5;
constexpr double kUnsignedHeight = 66;
constexpr double kRemarkHeight = 80;
constexpr double kCloseStateHeight = 120;
constexpr size_t kTextLimit = 300;

using PLMissionUserRoles::builderSide;
using PLMissionUserRoles::companyHas;
using PLMissionUserRoles::userHas;

// An id the server sends for "none" as "0".
bool isSet(const std::optional<std::string>& id) {
  // Absent, empty and "0" all count as not set, so callers need a single test.
  return id && !id->empty() && *id != "0";
}

bool hasText(const std::optional<std::string>& text) {
  return text && !text->empty();
}

// A member of a server dictionary as text; numbers give their decimal text.
std::string textOf(const os::Value& dictionary, const char* key) {
  if (!dictionary.is_object() || !dictionary.contains(key)) return "";
  const os::Value& value = dictionary[key];
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return value.dump();
  // A null, a boolean or a nested value gives the same "" as a missing key, so a caller that skips
  // empty texts skips these as well.
  return "";
}

std::shared_ptr<ui::View> whiteSection() {
  auto view = std::make_shared<ui::View>();
  view->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  // Layout gives a hidden section height 0 and changes the signature section between two heights;
  // clipping keeps the subviews from being drawn outside the frame.
  view->setClipsToBounds(true);
  return view;
}

std::shared_ptr<ui::Label> label(double size, const char* color) {
  return PLLabelFactory::createLabelByTextAlignment(ui::TextAlignment::Natural, PLRegularFont(size),
                                                    PLColorFromHex(color), "");
}

double itemWidthFor(int64_t columns) {
  const double width = ui::Screen::main().bounds().width();
  // 30 is the two side margins of 15 and 10 the space between columns. On a width of 375, four
  // columns give (375 - 30 - 30) / 4 = 78.75, floored to 78; rounding up could make a row wider
  // than the screen and break the column count.
  return std::floor((width - 30 - 10 * static_cast<double>(columns - 1)) /
                    static_cast<double>(columns));
}

}  // namespace

PLMissionProcessReportView::PLMissionProcessReportView() {
  setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  // Every type gets an empty entry for its note, remark and after photos, so the first switch to a
  // type restores blank fields.
  for (const auto& type : kTypes) {
    markTextDataDic_[type.key] = "";
    outTimeMarkDataDic_[type.key] = "";
    afterImageDataDic_[type.key] = {};
  }
  // Only these two types have an approver; showApprover looks names up with find and treats the
  // other types as having none.
  appovalDataDic_[kKeyRepairFinished] = "";
  appovalDataDic_[kKeySpecialColsed] = "";

  scrollView_ = std::make_shared<ui::ScrollView>();
  addSubview(scrollView_);

  reportType_ = std::make_shared<PLMissionButtonsCollectionView>();
  scrollView_->addSubview(reportType_);

  markTextView_ = std::make_shared<PLTextView>();
  markTextView_->setTag(kNoteTag);
  scrollView_->addSubview(markTextView_);

  // The loop runs over the addresses of the members, so that each new group is stored in its
  // member and not only in a loop variable.
  for (auto* group :
       {&beforeImageView_, &repairingImageView_, &sideStationImageView_, &afterImageView_}) {
    *group = PLhandleImageView::initWithFrame(ui::Rect());
    scrollView_->addSubview(*group);
  }

  estimateCategoryView_ = whiteSection();
  auto estimateTitle = std::make_shared<ui::Label>();
  estimateTitle->setText("评估品类");
  estimateTitle->setFont(PLSemiboldFont(15));
  estimateTitle->setTextColor(PLColorFromHex(PLBlackHex));
  estimateTitle->setFrame({15, 0, 100, kRowHeight});
  estimateCategoryView_->addSubview(estimateTitle);
  estimateCategoryContentLabel_ = label(14, PLGray666Hex);
  estimateCategoryContentLabel_->setTextAlignment(ui::TextAlignment::Right);
  estimateCategoryContentLabel_->setNumberOfLines(0);
  estimateCategoryView_->addSubview(estimateCategoryContentLabel_);
  estimateCategoryNext_ = std::make_shared<ui::ImageView>();
  estimateCategoryNext_->setImage(ui::Image::named("common_arrow_right"));
  estimateCategoryView_->addSubview(estimateCategoryNext_);
  scrollView_->addSubview(estimateCategoryView_);

  abnormalClosureView_ = whiteSection();
  abnormalClosureCollection_ = std::make_shared<PLMissionButtonsCollectionView>();
  abnormalClosureView_->addSubview(abnormalClosureCollection_);
  closeViewBadState_ = std::make_shared<ui::View>();
  closeImageView_ = std::make_shared<ui::ImageView>();
  closeViewBadState_->addSubview(closeImageView_);
  closeErrorLabel_ = label(14, PLGray999Hex);
  closeErrorLabel_->setTextAlignment(ui::TextAlignment::Center);
  closeViewBadState_->addSubview(closeErrorLabel_);
  abnormalClosureView_->addSubview(closeViewBadState_);
  scrollView_->addSubview(abnormalClosureView_);

  appovalView_ = whiteSection();
  appovalTitle_ = std::make_shared<ui::Label>();
  appovalTitle_->setFont(PLSemiboldFont(15));
  appovalTitle_->setTextColor(PLColorFromHex(PLBlackHex));
  appovalView_->addSubview(appovalTitle_);
  appovalMan_ = label(14, PLGrayC8Hex);
  appovalMan_->setTextAlignment(ui::TextAlignment::Right);
  appovalView_->addSubview(appovalMan_);
  scrollView_->addSubview(appovalView_);

  signatureView_ = whiteSection();
  // The order of the titles sets the tags: 0 means that the customer signs, 1 that the customer
  // does not. changeSignStyle, signButtonSelected and the layout depend on these values.
  for (const char* title : {"客户签字", "客户不签字"}) {
    auto button = ui::Button::make(ui::ButtonType::Custom);
    button->setTag(static_cast<long>(signButtons_.size()));
    button->setTitle(title);
    button->setTitleColor(PLColorFromHex(PLGray666Hex));
    button->setTitleColor(PLColorFromHex(PLMainGreenHex), ui::StateSelected);
    button->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
    signatureView_->addSubview(button);
    signButtons_.push_back(button);
  }
  toSignButton_ = ui::Button::make(ui::ButtonType::Custom);
  toSignButton_->setTitle("去签字");
  toSignButton_->setTitleColor(PLColorFromHex(PLMainGreenHex));
  toSignButton_->setHidden(true);
  signatureView_->addSubview(toSignButton_);
  signImageView_ = std::make_shared<ui::ImageView>();
  signImageView_->setHidden(true);
  signatureView_->addSubview(signImageView_);
  scrollView_->addSubview(signatureView_);

  judgeSectionView_ = whiteSection();
  judgeView_ = PLMissionProcessReportJudgeTableView::make();
  judgeSectionView_->addSubview(judgeView_);
  scrollView_->addSubview(judgeSectionView_);

  outTimeMarkLine_ = std::make_shared<ui::View>();
  scrollView_->addSubview(outTimeMarkLine_);
  outTimeMark_ = std::make_shared<PLTextView>();
  outTimeMark_->setTag(kRemarkTag);
  scrollView_->addSubview(outTimeMark_);

  btnSureSave_ = ui::Button::make(ui::ButtonType::Custom);
  // A white bar: the pictures are marks beside the green title, grey while it cannot be pressed.
  PLButtonBar::pl_markedBarStyle(*btnSureSave_);
  btnSureSave_->setEnabled(false);
  addSubview(btnSureSave_);

  // Until the host sets the body up, nothing but the type grid and the note is shown.
  for (ui::View* section : std::initializer_list<ui::View*>{
           beforeImageView_.get(), repairingImageView_.get(), sideStationImageView_.get(),
           estimateCategoryView_.get(), abnormalClosureView_.get(), appovalView_.get(),
           signatureView_.get(), judgeSectionView_.get(), outTimeMark_.get(),
           outTimeMarkLine_.get()})
    section->setHidden(true);
}

PLMissionProcessReportView::~PLMissionProcessReportView() = default;

const std::string& PLMissionProcessReportView::currentKey() const {
  // The method returns a reference, so the default key has to be a static object; a temporary
  // string would be gone before the caller read it.
  static const std::string doing = kKeyDoing;
  return rightTypeKey_.empty() ? doing : rightTypeKey_;
}

const PLMissionProcessReportView::Category& PLMissionProcessReportView::pgModel() {
  // Made on first use, because callers dereference the result without testing it.
  if (!pgModel_) pgModel_ = PLMissionEstimateCategoryModel::model();
  return pgModel_;
}

const PLMissionProcessReportView::Category& PLMissionProcessReportView::jcModel() {
  if (!jcModel_) jcModel_ = PLMissionEstimateCategoryModel::model();
  return jcModel_;
}

// ---- building the view ----

void PLMissionProcessReportView::setProcessRequestModel(
    std::shared_ptr<PLMissionProcessRequestModel> body) {
  OS_ASSERT_MAIN_THREAD();
  // A null body is replaced by a fresh one, so the rest of the setup can read and write it freely.
  processRequestModel_ = body ? std::move(body) : PLMissionProcessRequestModel::model();
  auto weak = weakSelf<PLMissionProcessReportView>();

  if (processRequestModel_->couldUpdateCustomerInfo.value_or("") == "1") {
    btnSureSave_->setTitle("保存&下一步");
    btnSureSave_->setImage(ui::Image::named("mission_report_updateCustomerInfo_gn"));
    btnSureSave_->setImage(ui::Image::named("mission_report_updateCustomerInfo_gn"),
                           ui::StateHighlighted);
    btnSureSave_->setImage(ui::Image::named("mission_report_updateCustomerInfo_gy"),
                           ui::StateDisabled);
  } else {
    btnSureSave_->setTitle("保存");
    btnSureSave_->setImage(ui::Image::named("mission_submit_gn"));
    btnSureSave_->setImage(ui::Image::named("mission_submit_gn"), ui::StateHighlighted);
    btnSureSave_->setImage(ui::Image::named("mission_submit_gy"), ui::StateDisabled);
  }

  scrollView_->setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  btnSureSave_->setEnabled(false);
  // Back to the height without a signature area; the changeSignStyle call at the end of this
  // method may enlarge it again.
  signatureHeight_ = kUnsignedHeight;
  outTimeMarkHeight_ = kRemarkHeight;

  // The handlers are connected once, however many bodies are set later. They capture the form
  // weakly, since the controls that hold them belong to the form and a strong capture would keep
  // it alive.
  if (!wired_) {
    wired_ = true;
    inputDelegate_ = PLMissionFormRows::inputDelegate(weak);
    inputDelegate_->plTextViewRemarksLenthChanged = [weak](bool) {
      if (auto self = weak.lock()) self->plTextViewRemarksLenthChanged();
    };
    btnSureSave_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->missionProcessReportSureSave();
        },
        ui::TouchUpInside);
    for (auto& button : signButtons_)
      button->addAction(
          [weak](ui::Control& sender) {
            if (auto self = weak.lock()) self->changeSignStyle(static_cast<ui::Button&>(sender));
          },
          ui::TouchUpInside);
    toSignButton_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->ToSign();
        },
        ui::TouchUpInside);
    estimateCategoryView_->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
          if (auto self = weak.lock()) self->timeToGetAnEstimateCategory();
        }));
    closeViewBadState_->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
          if (auto self = weak.lock()) self->closeReasonsBadStateTodo();
        }));
    abnormalClosureCollection_->setIsSimple(true);
    // Only the tapped text is used. chooseCloseReason turns it into the key that the body needs.
    abnormalClosureCollection_->setChangeBlock(
        [weak](const std::vector<std::string>&, const std::string& item) {
          if (auto self = weak.lock()) self->chooseCloseReason(item);
        });
    // The approver row's tap recogniser.
    appovalView_->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
          if (auto self = weak.lock()) self->tapClick();
        }));
    // Photo groups report their new heights; the form places its sections again.
    for (auto* group :
         {&beforeImageView_, &repairingImageView_, &sideStationImageView_, &afterImageView_})
      (*group)->setHeigtBlcok([weak](double) {
        if (auto self = weak.lock()) self->setNeedsLayout();
      });
  }

  // Needs processRequestModel_ to be in place, since choosing the first type writes progressStatus
  // into it. It also restores the remark stored for that type, which the overdue test below reads.
  buildReportTypes();

  markTextView_->configLeftTitle("进展说明", std::nullopt, std::nullopt, "请填写进展说明...",
                                 kTextLimit, 0);
  markTextView_->setPlTXDelegate(inputDelegate_);

  // The overdue test; a mission without a handling deadline never needs the remark, which then
  // stays hidden with its separator.
  if (!hasText(outTimeMark_->remarks())) {
    const std::string deadline = processRequestModel_->handleTimeStamp.value_or("");
    // The clock value is scaled by 1000 to match the deadline, which is compared as milliseconds.
    // A deadline equal to the present moment is not yet overdue.
    const auto nowMs = static_cast<std::int64_t>(PLCurrentTimeInterval() * 1000);
    const bool overdue = !deadline.empty() && os::textIntegerValue(deadline) < nowMs;
    if (overdue) shouldOutTimeMarkNecessary_ = true;
    outTimeMark_->setHidden(!overdue);
    outTimeMarkLine_->setHidden(!overdue);
  }

  outTimeMark_->configLeftTitle("超时备注", std::nullopt, std::nullopt, "请输入超时备注...",
                                kTextLimit, 0);
  outTimeMark_->setPlTXDelegate(inputDelegate_);

  // Builders, and missions that already carry a signature address, start with the signing choice
  // selected. This comes after the type is chosen and runs the save rule once more with
  // isCstSigned at "1".
  if (builderSide() || hasText(processRequestModel_->signatureUrlRp))
    changeSignStyle(*signButtons_[0]);
  setNeedsLayout();
}

void PLMissionProcessReportView::configReportTypes(const std::vector<std::string>& hidden) {
  reportType_->setShouldNotShowItems(hidden);
  std::vector<std::string> labels;
  for (const auto& type : kTypes) labels.emplace_back(type.label);
  const int64_t columns = 4;
  auto weak = weakSelf<PLMissionProcessReportView>();
  // The grid reports its height through the block. The form stores it for the next layout pass,
  // because the number of lines depends on how many types are hidden.
  reportType_->setMarginsRL(15, 32, itemWidthFor(columns), 10, columns, 200, labels, {},
                            [weak](double height) {
                              if (auto self = weak.lock()) {
                                self->reportTypeHeight_ = height;
                                self->setNeedsLayout();
                              }
                            });
}

// Marks the type in the grid only. The sections follow from hiddenByhReporType and the host learns
// of it from tellHost, so a change made by code calls all that apply.
void PLMissionProcessReportView::selectType(const std::string& label) {
  reportType_->setCurrentArray({label});
  reportType_->reloadSelf();
}

void PLMissionProcessReportView::tellHost(const std::string& label) {
  auto h = host();
  // The host may be gone and its handlers are optional, so both are tested before the call.
  if (h && h->typeClickeToCloseMisson) h->typeClickeToCloseMisson(label);
}

void PLMissionProcessReportView::buildReportTypes() {
  const bool foreman = userHas("AP10");
  const bool feeForeman = foreman && PLMissionUserRoles::userSupportsFee();
  std::vector<std::string> hidden;
  // The two finishing types exclude each other here: foremen and builders are offered
  // kRepairFinished, other users kFinished.
  if (foreman || builderSide())
    hidden = {kFinished};
  else
    hidden = {kRepairFinished};
  if (feeForeman) {
    // Hiding these four of the five types leaves kSpecialClosed as the only choice.
    hidden = {kDoing, kPreparing, kRepairFinished, kFinished};
    tellHost(kSpecialClosed);
    hiddenByhReporType(kSpecialClosed);
  }
  if (builderSide() && PLMissionUserRoles::userSupportsFee()) hidden = {kFinished, kSpecialClosed};

  auto weak = weakSelf<PLMissionProcessReportView>();
  reportType_->setIsSimple(true);
  // The blocks are set before the grid is configured, so its items have their reactions from the
  // start.
  reportType_->setChangeBlock([weak](const std::vector<std::string>&, const std::string& item) {
    if (auto self = weak.lock()) self->typeTapped(item);
  });
  reportType_->setCannotItemClickBlock([weak](const std::string& item) {
    if (auto self = weak.lock()) self->blockedTypeTapped(item);
  });
  configReportTypes(hidden);

  // A mission that still waits for acceptance (待受理) can only be closed specially, whatever the
  // user's role, so the hidden list from above is replaced.
  if (orderStatus_ == "待受理") {
    hiddenByhReporType(kSpecialClosed);
    tellHost(kSpecialClosed);
    configReportTypes({kDoing, kPreparing, kRepairFinished, kFinished});
    selectType(kSpecialClosed);
  } else {
    const char* first = feeForeman ? kSpecialClosed : kDoing;
    hiddenByhReporType(first);
    selectType(first);
    // For this role the form moves on from the first type to kRepairFinished when the mission is
    // in one of these two states. Passing through the first type is harmless to input, as each
    // switch stores and restores by key.
    if (userHas("AP02") && (orderStatus_ == kDoing || orderStatus_ == "工长待派单")) {
      tellHost(kRepairFinished);
      hiddenByhReporType(kRepairFinished);
      selectType(kRepairFinished);
    }
  }
  // Runs last, so that form and host end on kSpecialClosed even when the branch above has just
  // moved them to kRepairFinished.
  if (feeForeman) {
    tellHost(kSpecialClosed);
    hiddenByhReporType(kSpecialClosed);
  }
}

void PLMissionProcessReportView::setIsTherePlanList(bool hasPlan) {
  OS_ASSERT_MAIN_THREAD();
  isTherePlanList_ = hasPlan;
  // The blocking concerns repair tasks only. For other tasks the flag is stored, and
  // blockedTypeTapped still reads it.
  if (taskType_ != kRepair) return;
  std::vector<std::string> blocked;
  // A plan alone is not enough: builder and maintenance party must both be set, and an id of "0"
  // counts as missing. Without all three kFinished is blocked.
  const bool ready = hasPlan && processRequestModel_ && isSet(processRequestModel_->builderId) &&
                     isSet(processRequestModel_->maintenancePartyId);
  if (!ready) {
    blocked.emplace_back(kFinished);
    if (companyHas("010204") && builderSide()) blocked.emplace_back(kRepairFinished);
  }
  // The list is also passed when it is empty, which lifts a block set by an earlier call.
  reportType_->setCannotChoosedItems(std::move(blocked));
}

// ---- reactions ----

void PLMissionProcessReportView::typeTapped(const std::string& label) {
  OS_ASSERT_MAIN_THREAD();
  // Editing ends before the type changes, because plTextViewResignFirstResponderWithTag files the
  // text under the key that is current at that moment.
  endEditing(true);
  // A tap on the type already shown stops here, so the host is not told again and the fields are
  // not reloaded.
  if (processRequestModel_ && processRequestModel_->progressStatus.value_or("") == label) return;
  tellHost(label);
  hiddenByhReporType(label);
}

void PLMissionProcessReportView::blockedTypeTapped(const std::string& label) {
  OS_ASSERT_MAIN_THREAD();
  // With a plan present, a blocked kFinished means that the builder or the maintenance party is
  // missing, and the host deals with that. Without a plan the user gets a message instead.
  if (label == kFinished && isTherePlanList_) {
    auto h = host();
    if (h && h->popToDealWithNoBuilderIDWhenColseMission)
      h->popToDealWithNoBuilderIDWhenColseMission();
    return;
  }
  if (!isTherePlanList_) PLToast::shareInstance().showMessage(kNoPlanText);
}

void PLMissionProcessReportView::hiddenByhReporType(const std::string& typeLabel) {
  OS_ASSERT_MAIN_THREAD();
  if (!processRequestModel_) processRequestModel_ = PLMissionProcessRequestModel::model();
  // The remarks set further down come from the dictionaries, which are filled when a field gives
  // up focus. Ending the edit first keeps text that is still being typed from being overwritten by
  // an older entry.
  endEditing(true);
  // An empty label stands for kDoing. This lets setCloseReasons and setWorksArray refresh the form
  // before a status has been chosen.
  const std::string label = typeLabel.empty() ? std::string(kDoing) : typeLabel;
  processRequestModel_->progressStatus = label;
  const Type* type = typeOfLabel(label);
  const std::string oldKey = currentKey();
  // A label outside the table keeps the former key, so the input stays with the last known type.
  const std::string newKey = type ? type->key : oldKey;

  // The after photos as the user left them, also when none are left: restoring them below must
  // not bring back photos the user deleted.
  afterImageDataDic_[oldKey] = afterImageView_->photosArray();

  // The before photos belong to the type they were taken for; a refresh that keeps the type (close
  // reasons or workers arriving) keeps them.
  if (newKey != oldKey) {
    beforeImageView_->setPaths({});
  }
  for (ui::View* section :
       std::initializer_list<ui::View*>{abnormalClosureView_.get(), appovalView_.get(),
                                        estimateCategoryView_.get(), beforeImageView_.get()})
    section->setHidden(true);

  const bool repairOrder = orderType_ == kRepair;
  const bool repairTask = taskType_ == kRepair;
  // Photos taken during the repair are shown for the two closing types only, and only if there are
  // some; without photos the section takes no space.
  const bool hasDuring = !repairingImageView_->photosArray().empty();
  beforeImageView_->setHidden(!(label == kDoing || label == kRepairFinished));
  repairingImageView_->setHidden(!((label == kFinished || label == kSpecialClosed) && hasDuring));
  // The side station photos depend on the type of the order, whereas the estimate row below
  // depends on the type of the task. The two values are separate and may differ.
  sideStationImageView_->setHidden(
      !(repairOrder && (label == kDoing || label == kRepairFinished || label == kFinished)));
  estimateCategoryView_->setHidden(!(label == kFinished && repairTask));
  abnormalClosureView_->setHidden(label != kSpecialClosed);
  appovalView_->setHidden(!(label == kRepairFinished || label == kSpecialClosed));
  signatureView_->setHidden(
      !(label == kRepairFinished || label == kFinished || label == kSpecialClosed));
  judgeSectionView_->setHidden(
      !((label == kFinished || label == kSpecialClosed) && ratingApplies()));

  // From here on currentKey() names the new type. The old photos had to be stored before this
  // line, and the approver and the texts below must be read after it.
  rightTypeKey_ = newKey;
  if (type) afterImageView_->setLeftLableTitle(type->afterTitle);
  if (label == kRepairFinished) appovalTitle_->setText("维修完成验收人");
  if (label == kSpecialClosed) appovalTitle_->setText("审批人");
  // Must run before dealButtonSaveEnabled, which judges the approver by the text of this label.
  showApprover();
  if (!estimateCategoryView_->isHidden()) showEstimateText();
  // The reasons grid and the state view share one section, and exactly one of them is visible,
  // depending on whether there are reasons.
  closeViewBadState_->setHidden(!closeReasonKeys_.empty());
  abnormalClosureCollection_->setHidden(closeReasonKeys_.empty());

  afterImageView_->setPhotosArray(afterImageDataDic_[rightTypeKey_]);
  markTextView_->setRemarks(markTextDataDic_[rightTypeKey_]);
  outTimeMark_->setRemarks(outTimeMarkDataDic_[rightTypeKey_]);

  setNeedsLayout();
  dealButtonSaveEnabled();
}

void PLMissionProcessReportView::showApprover() {
  const std::string prompt = PLLocalizedText("pl_common_toChooseAItem");
  const auto found = appovalDataDic_.find(currentKey());
  const std::string name = found == appovalDataDic_.end() ? "" : found->second;
  appovalMan_->setText(name.empty() ? prompt : name);
}

void PLMissionProcessReportView::showEstimateText() {
  std::string text;
  // Loading takes precedence over an earlier failure, so a new attempt shows its progress at once.
  if (isGettingEstimateCategory_) {
    text = kEstimateLoadingText;
  } else if (gettingEstimateCategoryFalse_ || estimateCategoryGetNull_ ||
             estimateCategoryGetTrueButPGJCGetNull_) {
    text = kEstimateNoneText;
  } else {
    std::vector<std::string> names;
    if (hasText(pgModel()->pgplName)) names.push_back(*pgModel()->pgplName);
    if (hasText(jcModel()->jcplName)) names.push_back(*jcModel()->jcplName);
    // Names are joined with a comma only between them: "A" and "B" give "A,B", while a single name
    // stands alone.
    for (const auto& name : names) text += (text.empty() ? "" : ",") + name;
    if (text.empty()) text = kEstimateChooseText;
  }
  estimateCategoryContentLabel_->setText(text);
  const bool grey = text == kEstimateChooseText || text == kEstimateLoadingText;
  estimateCategoryContentLabel_->setTextColor(PLColorFromHex(grey ? PLGrayC8Hex : PLGray666Hex));
  // Without the arrow the row shows that there is nothing to choose. missionProcessReportSureSave
  // compares the same label text, so this wording also serves as state.
  estimateCategoryNext_->setHidden(text == kEstimateNoneText);
  // The row grows with its text.
  const double width = std::max(0.0, ui::Screen::main().bounds().width() - 150);
  // The width is the one layoutSubviews gives the label when the form is as wide as the screen:
  // 120 on the left and 30 on the right are kept free.
  const double textHeight = estimateCategoryContentLabel_->sizeThatFits({width, 10000}).height;
  // 30 is the vertical space around the text. A text 17 high stays at the minimum of 50, one 40
  // high makes the row 70.
  estimateHeight_ = std::max(kRowHeight, textHeight + 30);
  setNeedsLayout();
}

bool PLMissionProcessReportView::ratingApplies() const {
  // The workers are part of the condition, so setWorksArray has to store them before it refreshes
  // the sections.
  return companyHas("010405") && !builderSide() && !worksArray_.empty();
}

void PLMissionProcessReportView::setCloseReasonsLoading(bool on) {
  if (on) {
    PLLoadingArea::add(*closeViewBadState_, kCloseReasonsLoadingTag, closeViewBadState_->bounds(),
                       kCloseReasonsLoadingText, 1);
  } else {
    PLLoadingArea::remove(*closeViewBadState_, kCloseReasonsLoadingTag);
  }
}

void PLMissionProcessReportView::setCloseReasons(const os::Value& reasons,
                                                 const std::string& errorMessage) {
  OS_ASSERT_MAIN_THREAD();
  // Three outcomes follow: a filled array shows the reasons, no array or an empty one without a
  // message shows loading, and one with a message shows the failure. The last two leave the stored
  // keys alone, so reasons received earlier remain visible.
  const bool any = reasons.is_array() && !reasons.empty();
  if (any) {
    setCloseReasonsLoading(false);
    closeReasonKeys_.clear();
    closeReasonValues_.clear();
    for (const auto& reason : reasons) {
      const std::string key = textOf(reason, "dicKey");
      const std::string value = textOf(reason, "dicValue");
      // An entry lacking its key or text is dropped whole, which keeps both lists the same length
      // with matching indexes.
      if (key.empty() || value.empty()) continue;
      closeReasonKeys_.push_back(key);
      closeReasonValues_.push_back(value);
    }
    std::vector<std::string> chosen;
    const std::string current =
        processRequestModel_ ? processRequestModel_->closeReason.value_or("") : "";
    // The body stores the key while the grid works with texts, so the stored reason is translated
    // to mark it again after a reload.
    for (size_t i = 0; i < closeReasonKeys_.size(); ++i)
      if (closeReasonKeys_[i] == current) chosen.push_back(closeReasonValues_[i]);
    abnormalClosureCollection_->setCurrentArray(chosen);
    const int64_t columns = 3;
    auto weak = weakSelf<PLMissionProcessReportView>();
    abnormalClosureCollection_->setMarginsRL(15, 32, itemWidthFor(columns), 10, columns, 10000,
                                             closeReasonValues_, chosen, [weak](double height) {
                                               if (auto self = weak.lock()) {
                                                 self->closeReasonsHeight_ = height;
                                                 self->setNeedsLayout();
                                               }
                                             });
  } else if (errorMessage.empty()) {
    closeImageView_->setImage(nullptr);
    closeErrorLabel_->setText("");
    setCloseReasonsLoading(true);
  } else {
    setCloseReasonsLoading(false);
    closeImageView_->setImage(ui::Image::named("no_requestFailure"));
    closeErrorLabel_->setText(kCloseReasonsFailedText);
  }
  // Applies the current type again, which swaps grid and state view and runs the save rule. The
  // key does not change, so the before photos stay.
  hiddenByhReporType(processRequestModel_ ? processRequestModel_->progressStatus.value_or("")
                                          : std::string());
}

void PLMissionProcessReportView::chooseCloseReason(const std::string& value) {
  OS_ASSERT_MAIN_THREAD();
  endEditing(true);
  // The index of the text gives the key: with texts "A", "B" and keys "3", "5", a tap on "B"
  // stores "5". Equal texts resolve to the first one, and an unknown text leaves the body
  // unchanged.
  const auto it = std::find(closeReasonValues_.begin(), closeReasonValues_.end(), value);
  if (it != closeReasonValues_.end() && processRequestModel_) {
    const std::string& key = closeReasonKeys_[static_cast<size_t>(it - closeReasonValues_.begin())];
    if (processRequestModel_->closeReason.value_or("") != key)
      processRequestModel_->closeReason = key;
  }
  dealButtonSaveEnabled();
}

void PLMissionProcessReportView::closeReasonsBadStateTodo() {
  OS_ASSERT_MAIN_THREAD();
  // While the reasons load the label is empty, so a tap then does not start a second request.
  if (closeErrorLabel_->text() != kCloseReasonsFailedText) return;
  auto h = host();
  if (h && h->toGetCloseRasonsAgain) h->toGetCloseRasonsAgain();
}

void PLMissionProcessReportView::setWorksArray(Workers workers) {
  OS_ASSERT_MAIN_THREAD();
  worksArray_ = std::move(workers);
  // Editable before the rows are made, so that every row takes touches.
  judgeView_->setCouldClick(true);
  judgeView_->setDataArray(worksArray_);
  hiddenByhReporType(processRequestModel_ ? processRequestModel_->progressStatus.value_or("")
                                          : std::string());
  // The delegate is copied as it is now; one assigned later takes effect for this block with the
  // next call of setWorksArray.
  auto weak = pldelegte_;
  judgeView_->setNoMould([weak] {
    auto h = weak.lock();
    if (h && h->toGetMouldAndWorkersAgain) h->toGetMouldAndWorkersAgain();
  });
}

bool PLMissionProcessReportView::signButtonSelected(long tag) const {
  // The tag serves as an index and must be 0 or 1.
  return signButtons_[static_cast<size_t>(tag)]->isSelected();
}

void PLMissionProcessReportView::changeSignStyle(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  endEditing(true);
  // Both buttons are cleared before the sender is marked, so exactly one is selected afterwards,
  // also when the selected one is pressed again.
  for (auto& button : signButtons_) {
    button->setSelected(false);
    button->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  }
  sender.setSelected(true);
  sender.setBackgroundColor(PLColorFromHex(PLWhiteHex));
  const bool signs = sender.tag() == 0;
  toSignButton_->setHidden(!signs);
  // The picture appears only when signing is chosen and an image exists. Switching to not signing
  // hides it but keeps signImage_ for a switch back.
  signImageView_->setHidden(!signs || !signImage_);
  signatureHeight_ = signs ? kSignedHeight : kUnsignedHeight;
  // Recorded at once, because signatureDone reads it when the save rule runs below.
  if (processRequestModel_) processRequestModel_->isCstSigned = signs ? "1" : "0";
  setNeedsLayout();
  dealButtonSaveEnabled();
}

void PLMissionProcessReportView::setSignImage(ui::ImagePtr image) {
  OS_ASSERT_MAIN_THREAD();
  signImage_ = std::move(image);
  signImageView_->setImage(signImage_);
  // An image that arrives also selects signing. signImage_ is stored before this call, which reads
  // it to show the picture and to judge the save button.
  changeSignStyle(*signButtons_[0]);
}

void PLMissionProcessReportView::ToSign() {
  OS_ASSERT_MAIN_THREAD();
  endEditing(true);
  auto h = host();
  if (h && h->toDoSigningName) h->toDoSigningName();
}

void PLMissionProcessReportView::tapClick() {
  OS_ASSERT_MAIN_THREAD();
  endEditing(true);
  auto h = host();
  if (h && h->toSelectApprovalMan) h->toSelectApprovalMan();
}

void PLMissionProcessReportView::timeToGetAnEstimateCategory() {
  OS_ASSERT_MAIN_THREAD();
  endEditing(true);
  auto h = host();
  if (h && h->pushToChooseEstimateCategory) h->pushToChooseEstimateCategory();
}

void PLMissionProcessReportView::hiddenCheckMan() {
  OS_ASSERT_MAIN_THREAD();
  // Holds until the next hiddenByhReporType, which decides on this row again from the type.
  appovalView_->setHidden(true);
  setNeedsLayout();
}

void PLMissionProcessReportView::addLoadingAnimationView() {
  PLLoadingArea::add(*this, kLoadingTag, bounds(),
                     PLLocalizedText("pl_common_showLoadingHUD_getingData"), 1);
}

void PLMissionProcessReportView::removeLoadingAnimationView() {
  PLLoadingArea::remove(*this, kLoadingTag);
}

// ---- the save rule ----

bool PLMissionProcessReportView::noteWritten() const {
  return hasText(markTextView_->remarks());
}

bool PLMissionProcessReportView::signatureDone() const {
  const bool signs = processRequestModel_ && processRequestModel_->isCstSigned.value_or("") == "1";
  // Until a choice is made isCstSigned is not "1", and the signature counts as done. Once signing
  // is chosen, an image is required.
  return !signs || signImage_ != nullptr;
}

bool PLMissionProcessReportView::remarkDone() const {
  return !shouldOutTimeMarkNecessary_ || hasText(outTimeMark_->remarks());
}

void PLMissionProcessReportView::dealButtonSaveEnabled() {
  OS_ASSERT_MAIN_THREAD();
  if (!processRequestModel_) return;
  const std::string status = processRequestModel_->progressStatus.value_or("");
  const std::string prompt = PLLocalizedText("pl_common_toChooseAItem");
  // The label holds either a name or the prompt, and its text decides whether an approver has been
  // chosen. A different wording in showApprover would therefore change the save rule.
  const std::string approver = appovalMan_->text();
  appovalMan_->setTextColor(PLColorFromHex(approver == prompt ? PLGrayC8Hex : PLGray666Hex));

  bool enabled = false;
  if (status == kFinished) {
    // Saving waits while the categories are being fetched, because until then it is not known
    // whether one has to be chosen.
    enabled = noteWritten() && signatureDone() && remarkDone() && !isGettingEstimateCategory_;
    const bool estimateKnown = !gettingEstimateCategoryFalse_ && !estimateCategoryGetNull_ &&
                               !estimateCategoryGetTrueButPGJCGetNull_;
    // One code, from either model, is enough for a repair task. When the categories failed to load
    // or came back empty the demand is dropped, since there is nothing to choose from.
    if (enabled && taskType_ == kRepair && estimateKnown)
      enabled = hasText(pgModel()->pgplCode) || hasText(jcModel()->jcplCode);
  } else if (status == kSpecialClosed) {
    enabled = noteWritten() && signatureDone() && remarkDone() &&
              hasText(processRequestModel_->closeReason) && !approver.empty() && approver != prompt;
  } else {
    enabled = noteWritten() && remarkDone();
    // kRepairFinished asks for the signature from builders only; the remaining types need just the
    // note and, when overdue, the remark.
    if (status == kRepairFinished && builderSide()) enabled = enabled && signatureDone();
  }
  btnSureSave_->setEnabled(enabled);
}

// ---- saving ----

void PLMissionProcessReportView::missionProcessReportSureSave() {
  OS_ASSERT_MAIN_THREAD();
  endEditing(true);
  if (!processRequestModel_) return;
  auto& body = *processRequestModel_;
  const std::string status = body.progressStatus.value_or("");
  const bool closing = status == kFinished || status == kSpecialClosed;

  // Ratings are demanded for the two closing types only, and a user holding both AP02 and AP07 is
  // exempt. The check stands before the body is filled, so a missing score leaves the body as it
  // was.
  if (companyHas("010405") && !(userHas("AP02") && userHas("AP07")) && closing) {
    for (const auto& worker : judgeView_->dataArray()) {
      if (!worker || !worker->starArray) continue;
      for (const auto& rating : *worker->starArray) {
        const std::string score = rating ? rating->scoreValue.value_or("") : "";
        // "0" is what a bar reports when all its stars are taken back, so it counts as missing,
        // just like an absent score.
        if (score.empty() || score == "0") {
          PLToast::shareInstance().showMessage(kRatingMissingText);
          return;
        }
      }
    }
  }

  body.progressDescrible = markTextView_->remarks().value_or("");
  body.timeOutRemark = outTimeMark_->remarks().value_or("");

  const bool notSigning = signButtonSelected(1);
  if (status == kDoing || status == kPreparing) {
    // For types still in progress the value is "2", also when the signing button set "1" earlier.
    // Only a builder reporting kDoing replaces it, with "0" for not signing or "1" once there is
    // an image.
    body.isCstSigned = "2";
    if (builderSide() && status == kDoing) {
      if (notSigning)
        body.isCstSigned = "0";
      else if (signImage_)
        body.isCstSigned = "1";
    }
  } else {
    body.isCstSigned = notSigning ? "0" : (signImage_ ? "1" : "0");
  }

  // When there were no categories to choose from, the category and vendor fields of the body are
  // left untouched.
  if (status == kFinished && estimateCategoryContentLabel_->text() != kEstimateNoneText) {
    const auto& pg = pgModel();
    const auto& jc = jcModel();
    body.pgplCode = pg->pgplCode;
    body.pgplName = pg->pgplName;
    body.jcplCode = jc->jcplCode;
    body.jcplName = jc->jcplName;
    // Both models carry a vendor but the body takes one. The first model wins if its code is set;
    // a code of "0" or none falls back to the second.
    const auto& vendor = isSet(pg->pgplCode) ? pg : jc;
    body.xyvendorCode = vendor->xyvendorCode;
    body.xyvendorName = vendor->xyvendorName;
  }

  // Called last, when the body is complete, so the block can send it as it stands.
  if (didSureSaveItem_) didSureSaveItem_();
}

// ---- the text fields ----

void PLMissionProcessReportView::plTextViewHeightChanged(double height, long tag) {
  OS_ASSERT_MAIN_THREAD();
  // A reference and not a copy, so that a change made through it reaches the member that
  // layoutSubviews reads.
  double& constraint = tag == kNoteTag ? markHeight_ : outTimeMarkHeight_;
  PLMissionFormRows::grow(*scrollView_, constraint, height);
  setNeedsLayout();
}

void PLMissionProcessReportView::plTextViewResignFirstResponderWithTag(long tag) {
  OS_ASSERT_MAIN_THREAD();
  auto& texts = tag == kNoteTag ? markTextDataDic_ : outTimeMarkDataDic_;
  const auto& field = tag == kNoteTag ? markTextView_ : outTimeMark_;
  // Filed under the current type. This is what lets the note of one type come back after a visit
  // to another.
  texts[currentKey()] = field->remarks().value_or("");
}

void PLMissionProcessReportView::plTextViewRemarksLenthChanged() {
  OS_ASSERT_MAIN_THREAD();
  dealButtonSaveEnabled();
}

// ---- layout ----

void PLMissionProcessReportView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double width = bounds().width();
  const double height = bounds().height();
  // The save bar takes the lowest 50; the limit at 0 covers a pass made before the form has a
  // size.
  scrollView_->setFrame({0, 0, width, std::max(0.0, height - kButtonHeight)});
  btnSureSave_->setFrame({0, height - kButtonHeight, width, kButtonHeight});

  const bool closeReasonsShown = !closeReasonKeys_.empty();
  // The order of this list is the order on the screen. Heights come from stored values or from the
  // sections themselves, and 0 replaces them while a section is hidden.
  const std::pair<ui::View*, double> sections[] = {
      {reportType_.get(), reportTypeHeight_},
      {markTextView_.get(), markHeight_},
      {beforeImageView_.get(), beforeImageView_->oldHeight()},
      {repairingImageView_.get(), repairingImageView_->oldHeight()},
      {sideStationImageView_.get(), sideStationImageView_->oldHeight()},
      {afterImageView_.get(), afterImageView_->oldHeight()},
      {estimateCategoryView_.get(), estimateHeight_},
      {abnormalClosureView_.get(), closeReasonsShown ? closeReasonsHeight_ : kCloseStateHeight},
      {appovalView_.get(), kRowHeight},
      {signatureView_.get(), signatureHeight_},
      {judgeSectionView_.get(), judgeView_->getHeight()},
      {outTimeMarkLine_.get(), kGap},
      {outTimeMark_.get(), outTimeMarkHeight_},
  };
  double y = 0;
  for (const auto& [section, sectionHeight] : sections) {
    const double h = section->isHidden() ? 0 : sectionHeight;
    section->setFrame({0, y, width, h});
    // Sections of height 0 add no gap. With a type grid of 100 and a note of 120, the note starts
    // at 110 and the next visible section at 240. The separator does not move y, so the remark
    // starts at the same y.
    if (h > 0 && section != outTimeMarkLine_.get()) y += h + kGap;
  }
  scrollView_->setContentSize({width, y});

  estimateCategoryContentLabel_->setFrame({120, 0, std::max(0.0, width - 150), estimateHeight_});
  estimateCategoryNext_->setFrame({width - 25, (estimateHeight_ - 12) / 2, 7, 12});
  abnormalClosureCollection_->setFrame({0, 0, width, closeReasonsHeight_});
  closeViewBadState_->setFrame({0, 0, width, kCloseStateHeight});
  closeImageView_->setFrame({(width - 60) / 2, 15, 60, 60});
  closeErrorLabel_->setFrame({15, 80, std::max(0.0, width - 30), 30});
  // The loading view was made with the bounds of its moment, perhaps before the first layout, so
  // it is sized again here if it is present.
  if (auto* loading = closeViewBadState_->viewWithTag(kCloseReasonsLoadingTag))
    loading->setFrame(closeViewBadState_->bounds());
  if (auto* loading = viewWithTag(kLoadingTag)) loading->setFrame(bounds());
  appovalTitle_->setFrame({15, 0, 150, kRowHeight});
  appovalMan_->setFrame({165, 0, std::max(0.0, width - 180), kRowHeight});
  // 45 is three spaces of 15. On a width of 375 each button is 165 wide, at 15 and at 195, and the
  // second ends 15 before the edge.
  const double buttonWidth = (width - 45) / 2;
  for (auto& button : signButtons_)
    button->setFrame(
        {15 + static_cast<double>(button->tag()) * (buttonWidth + 15), 15, buttonWidth, 36});
  // The buttons end at 15 + 36 = 51, and with 15 below them the signing area starts at 66. The
  // picture reaches 146, which fits the signed height of 153.5.
  toSignButton_->setFrame({15, kUnsignedHeight, 80, 36});
  signImageView_->setFrame({110, kUnsignedHeight, std::max(0.0, width - 125), 80});
  judgeView_->setFrame({0, 0, width, judgeView_->getHeight()});
}
