/*
 * Runs the form that records a problem found in a room, or edits a stored one when isEdit is set.
 * viewDidLoad makes sure there is a model, setupUI creates the controls, and handleViews fills
 * them and adapts them to the mode. The chooser screens hand their picks back through closures
 * into aPosition_, aPosProduction_, aProblem_, aBuilder_ and aResponsibleorg_; these reach
 * aProblemlogModel when a save calls fillChoices. Heights that can change are held in members, and
 * layoutForm stacks the rows from them. A successful save informs the detail screens, posts
 * notifications and pops the form.
 */
#include "inspection/house/PLHouseNewProblemViewController.h"

#include <algorithm>
#include <map>

#include "foundation/media/PLColor.h"
#include "foundation/net/PLCurrentTimeInterval.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "inspection/house/PLBuilderSelectionsViewController.h"
#include "inspection/house/PLDeliveryNotReceiveViewController.h"
#include "inspection/house/PLHouseDetailViewController.h"
#include "inspection/house/PLProblemDescribeViewController.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "storage/db/house/PLBuildingControl.h"
#include "storage/merge/PLHouseHandle.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/text/PLCommonPhraseEditorViewController.h"
#include "ui/widgets/PLGuideMaskView.h"
#include "ui/widgets/PLTipsLabelPopView.h"

namespace {

// The scene names do double duty: the name of a destination scene is also the identifier given to
// performSegueWithIdentifier, so a changed name has to match in both storyboards' registrations.
constexpr const char* kNewProblemScene = "PLHouseNewProblemViewController";
constexpr const char* kDescribeScene = "PLProblemDescribeViewController";
constexpr const char* kBuilderScene = "PLBuilderSelectionsViewController";
constexpr const char* kPhraseScene = "PLCommonPhraseEditorViewController";
constexpr const char* kRoomStatusNotification =
    "com.relRoomStatusChangeNotificationKey.notification.pelor";
constexpr const char* kVisitTimeNotification = "com.UpdateDeliveryVisitTime.notification.pelor";
// Compared exactly with the name of a chosen problem, but searched for inside a stored title,
// where it is one part of a longer text.
constexpr const char* kOtherProblem = "其他";
constexpr const char* kRemarkTitle = "补充说明";
constexpr const char* kOptionalRemarkTitle = "补充说明(选填)";
constexpr double kProblemRowHeight = 56;
constexpr double kProblemBarHeight = 56;

// The form is its own scene in "NewProblem" and is reached from "Main" by the room detail's
// segue; its own segues work from either.
ui::RegisterScene<PLHouseNewProblemViewController> PLHouseNewProblemScene("NewProblem",
                                                                          kNewProblemScene);
ui::RegisterScene<PLHouseNewProblemViewController> PLHouseNewProblemMainScene("Main",
                                                                              kNewProblemScene);
ui::RegisterScene<PLProblemDescribeViewController> PLHouseProblemDescribeScene("NewProblem",
                                                                               kDescribeScene);
ui::RegisterScene<PLProblemDescribeViewController> PLHouseProblemDescribeMainScene("Main",
                                                                                   kDescribeScene);
ui::RegisterScene<PLBuilderSelectionsViewController> PLHouseBuilderSelectionsScene("NewProblem",
                                                                                   kBuilderScene);
ui::RegisterScene<PLBuilderSelectionsViewController> PLHouseBuilderSelectionsMainScene(
    "Main", kBuilderScene);
ui::RegisterScene<PLCommonPhraseEditorViewController> PLHouseCommonPhraseScene("NewProblem",
                                                                               kPhraseScene);
ui::RegisterScene<PLCommonPhraseEditorViewController> PLHouseCommonPhraseMainScene("Main",
                                                                                   kPhraseScene);
ui::RegisterSegue PLHouseNewProblemToDescribe("NewProblem", kNewProblemScene, kDescribeScene,
                                              kDescribeScene);
ui::RegisterSegue PLHouseNewProblemToDescribeMain("Main", kNewProblemScene, kDescribeScene,
                                                  kDescribeScene);
ui::RegisterSegue PLHouseNewProblemToBuilders("NewProblem", kNewProblemScene, kBuilderScene,
                                              kBuilderScene);
ui::RegisterSegue PLHouseNewProblemToBuildersMain("Main", kNewProblemScene, kBuilderScene,
                                                  kBuilderScene);
ui::RegisterSegue PLHouseNewProblemToPhrases("NewProblem", kNewProblemScene, kPhraseScene,
                                             kPhraseScene);
ui::RegisterSegue PLHouseNewProblemToPhrasesMain("Main", kNewProblemScene, kPhraseScene,
                                                 kPhraseScene);

// The tag of the tapped row travels to the segue as a number.
struct NewProblemTag : os::Object {
  explicit NewProblemTag(long v) : value(v) {}
  long value;
};

bool newProblemBlank(const std::optional<std::string>& text) {
  return PLString::isNilOrEmpty(text);
}

// A missing text contains nothing, so callers can pass an unset title directly.
bool newProblemContains(const std::optional<std::string>& text, const char* part) {
  return text && text->find(part) != std::string::npos;
}

std::shared_ptr<ui::Label> newProblemLabel(const ui::Rect& frame, double size, const char* hex) {
  auto label = std::make_shared<ui::Label>(frame);
  label->setFont(PLRegularFont(size));
  label->setTextColor(PLColorFromHex(hex));
  return label;
}

// A choice row: caption on the left, value on the right, the whole row one button.
std::shared_ptr<ui::Button> newProblemRow(const std::string& caption,
                                          std::shared_ptr<ui::Label>& value, double width) {
  auto row = std::make_shared<ui::Button>(ui::ButtonType::Custom,
                                          ui::Rect(0, 0, width, kProblemRowHeight));
  row->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  auto title = newProblemLabel(ui::Rect(15, 0, 90, kProblemRowHeight), 15, "#333333");
  title->setText(caption);
  // The title, the value and the arrow all give up touches, so that a tap on any of them reaches
  // the button underneath.
  title->setUserInteractionEnabled(false);
  row->addSubview(title);
  // Hands the value label back through the reference, so the caller can change the text later. On
  // a width of 375 it spans 105 to 340 and the arrow 348 to 360.
  value = newProblemLabel(ui::Rect(105, 0, width - 140, kProblemRowHeight), 15, "#666666");
  value->setTextAlignment(ui::TextAlignment::Right);
  value->setNumberOfLines(2);
  value->setUserInteractionEnabled(false);
  row->addSubview(value);
  auto arrow = std::make_shared<ui::ImageView>(ui::Rect(width - 27, 21, 12, 14));
  arrow->setImage(ui::Image::named("mission_right_arrow"));
  arrow->setUserInteractionEnabled(false);
  row->addSubview(arrow);
  return row;
}

std::shared_ptr<ui::Button> newProblemButton(const std::string& title, const char* hex) {
  auto button = std::make_shared<ui::Button>();
  button->setTitle(title, ui::StateNormal);
  button->setTitleColor(PLColorFromHex(hex), ui::StateNormal);
  button->titleLabel().setFont(PLRegularFont(16));
  return button;
}

}  // namespace

// ---- state ----

PLHouseNewProblemViewController::PLHouseNewProblemViewController() = default;
PLHouseNewProblemViewController::~PLHouseNewProblemViewController() = default;

// Any tag other than the problem's and the builder's gives the repair row. The rows must have been
// created before this is called, or the result is null.
std::shared_ptr<ui::View> PLHouseNewProblemViewController::choiceRow(long tag) const {
  if (tag == kProblemRowTag) return problemRow_;
  return tag == kBuilderRowTag ? builderRow_ : repairRow_;
}

// The name has to match as a whole: "卧室" counts, "主卧室" does not. A position without a name, or no
// position, counts as neither.
bool PLHouseNewProblemViewController::isMainMinorPosition() const {
  const std::string name = aPosition_ && aPosition_->name ? *aPosition_->name : "";
  return name == "卫生间" || name == "卧室";
}

// accepted_time is in milliseconds and the integer division drops the fraction, so 1700000000999
// becomes 1700000000 seconds. Both moments are then compared as formatted days, which makes this a
// test for the same calendar day and not for the last 24 hours.
bool PLHouseNewProblemViewController::isToday() const {
  if (!aProblemlogModel) return false;
  const double seconds = static_cast<double>(aProblemlogModel->accepted_time / 1000);
  return PLString::formatSeconds(seconds, "yyyy-MM-dd") ==
         PLString::formatSeconds(PLCurrentTimeInterval(), "yyyy-MM-dd");
}

// ---- building the view ----

void PLHouseNewProblemViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // Must come first: handleViews and updatePositionProp use the model without testing it.
  if (!aProblemlogModel) aProblemlogModel = PLProblemlogModel::model();
  // The order matters: handleViews fills and hides controls that setupUI has to have created.
  setupUI();
  handleViews();
  setupGuideView();
  initBarButtonWithTitle(isEdit ? "编辑问题" : "新建问题");
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

void PLHouseNewProblemViewController::setupUI() {
  view()->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  auto content = plView();
  const double width = PLScreenWidth();
  // The controller owns the controls and the controls hold these closures. A strong reference in
  // them would close a circle and keep the form alive after it is popped.
  std::weak_ptr<PLHouseNewProblemViewController> weak = weakSelf<PLHouseNewProblemViewController>();

  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  content->addSubview(scrollView_);

  problemRow_ = newProblemRow("问题描述", problemLabel_, width);
  builderRow_ = newProblemRow("责任方", builderLabel_, width);
  repairRow_ = newProblemRow("维修方", repairmanLabel_, width);
  // Going through choiceRow keeps the pairing of tag and row in one place; it works here because
  // all three rows were assigned just above.
  for (long tag : {kProblemRowTag, kBuilderRowTag, kRepairRowTag}) {
    auto row = std::static_pointer_cast<ui::Button>(choiceRow(tag));
    row->setTag(tag);
    row->addAction(
        [weak, tag](ui::Control&) {
          if (auto self = weak.lock()) self->actionClicked(tag);
        },
        ui::TouchUpInside);
    scrollView_->addSubview(row);
  }
  // Neither party is set at this point for a fresh form, so both rows start with the prompt to
  // choose. In edit mode handleViews replaces these texts.
  updateBuilder();
  updateResponsibleorg();

  // The attribute row starts at "主" and keeps that until a stored title or the picker says
  // otherwise.
  auto propRow = newProblemRow("部位属性", positionPropLabel_, width);
  positionPropLabel_->setText("主");
  propIndicatorView_ = std::make_shared<ui::View>(ui::Rect(width - 40, 18, 8, 8));
  propIndicatorView_->setBackgroundColor(PLColorFromHex("#FF5A5A"));
  propIndicatorView_->layer().setCornerRadius(4);
  propIndicatorView_->setUserInteractionEnabled(false);
  propRow->addSubview(propIndicatorView_);
  // The row is collapsed by giving it height 0. Its labels keep their own fixed frames, so without
  // clipping they would still be drawn over the next row. The fast-repair view below is clipped
  // for the same reason.
  propRow->setClipsToBounds(true);
  propRow->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->positionPropPressed();
      },
      ui::TouchUpInside);
  positionPropView_ = propRow;
  scrollView_->addSubview(positionPropView_);

  handleImageView_ = PLhandleImageView::initWithFrame(ui::Rect(0, 0, width, handleViewHeight_));
  scrollView_->addSubview(handleImageView_);

  remarksView_ = std::make_shared<PLTextView>(ui::Rect(0, 0, width, remarkHeight_));
  scrollView_->addSubview(remarksView_);

  fastRepairView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, fastRepairHeight_));
  fastRepairView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  fastRepairView_->setClipsToBounds(true);
  auto fastTitle = newProblemLabel(ui::Rect(15, 0, 200, kProblemRowHeight), 15, "#333333");
  fastTitle->setText("现场快修");
  fastRepairView_->addSubview(fastTitle);
  fastRepairSwitch_ =
      std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(width - 66, 13, 51, 31));
  fastRepairSwitch_->setImage(ui::Image::named("house_switch_off"), ui::StateNormal);
  fastRepairSwitch_->setImage(ui::Image::named("house_switch_on"), ui::StateSelected);
  fastRepairSwitch_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->fastRepairSwitchClick();
      },
      ui::TouchUpInside);
  fastRepairView_->addSubview(fastRepairSwitch_);
  scrollView_->addSubview(fastRepairView_);

  bottomView_ = std::make_shared<ui::View>();
  bottomView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  bigSubmitBtn_ = newProblemButton("提交", "#C8C8C8");
  bigSubmitBtn_->setFrame(ui::Rect(15, 6, width - 30, 44));
  bigSubmitBtn_->setImage(ui::Image::named("house_submit_gray"), ui::StateNormal);
  // Nothing can be saved before a problem and both parties are chosen.
  bigSubmitBtn_->setUserInteractionEnabled(false);
  bigSubmitBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->subNewProblem();
      },
      ui::TouchUpInside);
  // The two edit buttons share the space of the large one, and handleViews hides whichever set
  // does not fit the mode. On a width of 375 each is 165 wide: 15 to 180 and 195 to 360, against
  // 15 to 360 for the large button.
  invalidBtn_ = newProblemButton("作废", "#666666");
  invalidBtn_->setFrame(ui::Rect(15, 6, (width - 45) / 2, 44));
  invalidBtn_->layer().setBorderWidth(1);
  invalidBtn_->layer().setBorderColor(PLColorFromHex("#C8C8C8"));
  invalidBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->invalidProblemClick();
      },
      ui::TouchUpInside);
  smallSubmitBtn_ = newProblemButton("保存", "#FFFFFF");
  smallSubmitBtn_->setFrame(ui::Rect(30 + (width - 45) / 2, 6, (width - 45) / 2, 44));
  smallSubmitBtn_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  smallSubmitBtn_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->updateProblemClick();
      },
      ui::TouchUpInside);
  for (const auto& button : {bigSubmitBtn_, invalidBtn_, smallSubmitBtn_})
    bottomView_->addSubview(button);
  content->addSubview(bottomView_);
  bottomView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*content);
    make.height().equalTo(kProblemBarHeight);
  });
  // The scroll view ends where the bar begins, so the last row can be scrolled clear of the
  // buttons.
  scrollView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.bottom().equalTo(bottomView_->topAnchor());
  });
}

// Stacks the rows from top to bottom by plain frames, so whoever changes one of the height members
// has to call this again. With the attribute row shown, the rows start at 10, 67, 124 and 181 and
// the pictures at 247. With it collapsed, the repair row takes the wider gap of 10 and the
// pictures move up to 190.
void PLHouseNewProblemViewController::layoutForm() {
  const double width = PLScreenWidth();
  double y = 10;
  auto place = [&](ui::View& v, double h, double gap) {
    v.setFrame(ui::Rect(0, y, width, h));
    y += h + gap;
  };
  place(*problemRow_, kProblemRowHeight, 1);
  place(*builderRow_, kProblemRowHeight, 1);
  place(*repairRow_, kProblemRowHeight, positionPropHeight_ > 0 ? 1 : 10);
  place(*positionPropView_, positionPropHeight_, positionPropHeight_ > 0 ? 10 : 0);
  place(*handleImageView_, handleViewHeight_, 10);
  place(*remarksView_, remarkHeight_, 10);
  place(*fastRepairView_, fastRepairHeight_, 10);
  scrollView_->setContentSize(ui::Size{width, y});
}

// Loads what the model refers to and sets the form up for its mode. The position is looked up
// before updatePositionProp, which decides from it whether the attribute row is shown, and
// layoutForm comes last, when the heights are settled.
void PLHouseNewProblemViewController::handleViews() {
  auto& problem = *aProblemlogModel;
  std::vector<std::string> paths;
  // Stored pictures are looked up for an existing problem only; a new one starts with an empty
  // list.
  if (isEdit) {
    if (auto control = PLSingleton::shareInstance().theBuildingControl())
      paths = control->queryImagePathsWithProblemUnid(problem.unid.value_or(""), 10);
  }
  handleImageView_->setHouseInformationStr(houseInformationStr);
  std::weak_ptr<PLHouseNewProblemViewController> weak = weakSelf<PLHouseNewProblemViewController>();
  handleImageView_->canfigSelfViewController(self<PLHouseNewProblemViewController>(), true, true,
                                             std::string("上传问题图片(选填)"), 15, false, paths,
                                             [weak](double height) {
                                               auto self = weak.lock();
                                               if (!self) return;
                                               // The picture area reports its own height as its
                                               // content changes; it is stored before the rows are
                                               // stacked again, since layoutForm reads the member.
                                               self->handleViewHeight_ = height;
                                               self->layoutForm();
                                             });
  // Done in both modes, so a new form whose model already carries a position id starts with that
  // position.
  if (queryInfoControl)
    aPosition_ = queryInfoControl->findPostionWithID(problem.position_id.value_or(""));

  // Held in a member so that the delegate lives as long as the form; its closures refer back
  // weakly.
  textDelegate_ = std::make_shared<PLTextViewDelegate>();
  textDelegate_->plTextViewRightButtonClicked = [weak] {
    if (auto self = weak.lock()) self->plTextViewRightButtonClicked();
  };
  textDelegate_->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto self = weak.lock()) self->plTextViewHeightChanged(height, tag);
  };
  remarksView_->configLeftTitle(std::string(kOptionalRemarkTitle), std::nullopt,
                                std::string("常用语"), std::nullopt, 300, 0);
  remarksView_->setPlTXDelegate(textDelegate_);

  bottomView_->layer().setShadowColor(PLColorFromHex("#000000"));
  bottomView_->layer().setShadowOpacity(0.04);
  bottomView_->layer().setShadowOffset(ui::Size{0, -10});

  if (isEdit) {
    bigSubmitBtn_->setHidden(true);
    if (queryInfoControl) {
      aPosProduction_ = queryInfoControl->findPosProductionWithID(problem.pos_production_id);
      aProblem_ = queryInfoControl->findProblemWithID(problem.problem_id);
      // Cleared before the lookups, so a party that is not found stays empty and does not keep an
      // earlier choice. The labels further down are filled from what these callbacks have stored,
      // so the callbacks have to have run by then.
      aBuilder_ = nullptr;
      aResponsibleorg_ = nullptr;
      queryInfoControl->findBuilderWithID(
          problem.responsibility_party_id,
          [this](const std::shared_ptr<PLBuilderModel>& builder) { aBuilder_ = builder; });
      queryInfoControl->findBuilderWithID(
          problem.maintenance_party_id,
          [this](const std::shared_ptr<PLBuilderModel>& builder) { aResponsibleorg_ = builder; });
    }
    // The stored title is shown as it was saved. It is composed anew only when the user picks
    // another problem or another attribute.
    problemLabel_->setText(problem.order_title.value_or(""));
    // The stored title joins position, part and problem, as in "厨房-墙面-其他", so the name is searched
    // for inside it and not compared with the whole.
    remarksView_->leftLabel().setText(newProblemContains(problem.order_title, kOtherProblem)
                                          ? kRemarkTitle
                                          : kOptionalRemarkTitle);
    builderLabel_->setText(aBuilder_ && aBuilder_->name ? *aBuilder_->name : "");
    repairmanLabel_->setText(aResponsibleorg_ && aResponsibleorg_->name ? *aResponsibleorg_->name
                                                                        : "");
    if (!newProblemBlank(problem.remark)) remarksView_->setRemarks(problem.remark);
    const auto batch = PLSingleton::shareInstance().currentInfoModel();
    // Both conditions are needed to take the fast-repair row away: a batch whose recordType is not
    // 2, and a problem accepted on another day. The row is hidden and its height set to 0 as well,
    // because layoutForm looks at the height alone.
    if (batch && batch->recordType != 2 && !isToday()) {
      fastRepairView_->setHidden(true);
      fastRepairHeight_ = 0;
    }
  } else {
    invalidBtn_->setHidden(true);
    smallSubmitBtn_->setHidden(true);
  }
  updatePositionProp();
  // The red dot marks the attribute row until the picker has been opened once; the flag in the
  // user defaults keeps it away on later visits.
  propIndicatorView_->setHidden(os::UserDefaults::standard().boolForKey(kPropIndicatorKey));
  layoutForm();
}

// The guide is skipped once "1" is stored under its key. That is written by the guide's callback
// and not when the guide is put up, so showing it does not by itself mark it as seen.
void PLHouseNewProblemViewController::setupGuideView() {
  if (os::UserDefaults::standard().stringForKey(kGuideKey).value_or("") == "1") return;
  // Comes to 88 on the phones of the X series and to 64 on the others; all the guide's rectangles
  // are measured from there.
  const double top = (PLIsIPhoneXSeries() ? 44 : 20) + 44;
  const double w = PLScreenWidth();
  auto guide = PLGuideMaskView::make();
  guide->addImages(
      {"", ""}, {ui::Rect(), ui::Rect()},
      {"根据部位部品填报问题", "自动带出项目问题承建商，查询不到，请联系项目负责人在后台配置完善"},
      {ui::Rect(100, top + 100, 160, 40), ui::Rect(w - 350, top + 260, 300, 60)},
      {ui::Rect(0, top, w, 80), ui::Rect(0, top + 80, w, 160)},
      [](int64_t) { os::UserDefaults::standard().setString(kGuideKey, "1"); });
  guide->showMaskViewInView(nullptr);
}

// ---- reactions ----

void PLHouseNewProblemViewController::actionClicked(long tag) {
  if (!navigationController()) return;
  if (tag == kProblemRowTag) {
    performSegueWithIdentifier(kDescribeScene);
  } else {
    // The segue takes a bare pointer, so this local shared pointer is what keeps the number alive
    // during the call. prepareForSegue reads it back with a dynamic_cast.
    auto number = std::make_shared<NewProblemTag>(tag);
    performSegueWithIdentifier(kBuilderScene, number.get());
  }
}

void PLHouseNewProblemViewController::prepareForSegue(ui::StoryboardSegue& segue,
                                                      os::Object* sender) {
  // Puts the keyboard away before another screen covers the remark box.
  remarksView_->PLResignPLFirstResponder();
  std::weak_ptr<PLHouseNewProblemViewController> weak = weakSelf<PLHouseNewProblemViewController>();
  if (auto chooser =
          std::dynamic_pointer_cast<PLProblemDescribeViewController>(segue.destination())) {
    chooser->queryInfoControl = queryInfoControl;
    // The later assignments win: a form opened with a position asks for type 1, but once a problem
    // is chosen type becomes 2. Editing sets withPostion without touching type.
    if (withPostion) {
      chooser->withPostion = true;
      chooser->type = 1;
    }
    if (aProblem_) chooser->type = 2;
    if (isEdit) chooser->withPostion = true;
    chooser->aPosition = aPosition_;
    chooser->aPosProduction = aPosProduction_;
    chooser->aProblem = aProblem_;
    chooser->resultBlock = [weak](const auto& position, const auto& part, const auto& problem) {
      if (auto self = weak.lock())
        self->dealSelectProblemDescribeInfoWithPositionModel(position, part, problem);
    };
  } else if (auto builders = std::dynamic_pointer_cast<PLBuilderSelectionsViewController>(
                 segue.destination())) {
    auto* tag = dynamic_cast<NewProblemTag*>(sender);
    // The tag of the tapped row is the chooser's type, so the row tags and the chooser's constants
    // have to agree; without a sender it is 0.
    builders->type = tag ? static_cast<std::uint64_t>(tag->value) : 0;
    builders->queryInfoControl = queryInfoControl;
    // Copied out so that the closure does not need the chooser itself, which stores the closure
    // and would then keep itself alive.
    const auto type = builders->type;
    builders->backBlock = [weak, type](const std::shared_ptr<PLBuilderModel>& builder) {
      auto self = weak.lock();
      if (!self) return;
      // The responsible party also repairs unless another repair party is chosen afterwards.
      if (type == PLBuilderSelectionsViewController::kResponsibleParty) {
        self->aBuilder_ = builder;
        self->updateBuilder();
      }
      self->aResponsibleorg_ = builder;
      self->updateResponsibleorg();
      // Editing has no such check: its save button stays enabled from the start.
      if (!self->isEdit) self->judgeSubmitButtonEnable();
    };
  } else if (auto phrases = std::dynamic_pointer_cast<PLCommonPhraseEditorViewController>(
                 segue.destination())) {
    phrases->setBackBlock([weak](const std::string& phrase) {
      if (auto self = weak.lock()) self->remarksView_->setRemarks(phrase);
    });
  }
}

// Changes the caption alone, from optional to plain when the problem is exactly "其他";
// remarkGivenWhereRequired enforces the rule at save time. A missing name gives the optional
// caption.
void PLHouseNewProblemViewController::setRemarkTitleForProblemName(
    const std::optional<std::string>& name) {
  remarksView_->leftLabel().setText(name && *name == kOtherProblem ? kRemarkTitle
                                                                   : kOptionalRemarkTitle);
}

// Takes over the three picks of the problem chooser and brings everything that depends on them up
// to date: the attribute row, the remark caption, the title, the default parties and the submit
// button.
void PLHouseNewProblemViewController::dealSelectProblemDescribeInfoWithPositionModel(
    const std::shared_ptr<PLPositionModel>& position,
    const std::shared_ptr<PLPosProductionModel>& part,
    const std::shared_ptr<PLProblemModel>& problem) {
  OS_ASSERT_MAIN_THREAD();
  aPosition_ = position;
  aPosProduction_ = part;
  aProblem_ = problem;
  // Comes before the title is composed, because the title includes the attribute label this may
  // change.
  updatePositionProp();
  setRemarkTitleForProblemName(aProblem_ ? aProblem_->name : std::nullopt);
  auto name = [](const auto& row) { return row && row->name ? *row->name : std::string(); };
  // The two shapes look like "卧室(主)-墙面-空鼓" and "厨房-墙面-空鼓". A missing choice leaves its place empty
  // but keeps the dash, as in "厨房--空鼓".
  if (isMainMinorPosition()) {
    problemLabel_->setText(os::format("%@(%@)-%@-%@", name(aPosition_), positionPropLabel_->text(),
                                      name(aPosProduction_), name(aProblem_)));
  } else {
    problemLabel_->setText(
        os::format("%@-%@-%@", name(aPosition_), name(aPosProduction_), name(aProblem_)));
  }
  const auto batch = PLSingleton::shareInstance().currentInfoModel();
  // The default party belongs to the part and the batch's building, with 0 standing in when there
  // is no batch. A hit replaces both parties, including ones picked by hand before; no hit leaves
  // them as they are.
  if (queryInfoControl && aPosProduction_) {
    queryInfoControl->findDefaultBuilderWithPosProductionID(
        aPosProduction_->ID, batch ? batch->building : 0,
        [this](const std::shared_ptr<PLBuilderModel>& builder) {
          if (!builder) return;
          aResponsibleorg_ = builder;
          aBuilder_ = builder;
          updateBuilder();
          updateResponsibleorg();
        });
  }
  // Placed after the lookup, since the default builder can supply two of the three things the
  // button waits for.
  if (!isEdit) judgeSubmitButtonEnable();
  layoutForm();
}

// Shows or collapses the attribute row for the current position and reads the attribute out of the
// model's title: "卧室(次)-墙面-空鼓" sets "次". A title with neither mark leaves the label unchanged, so
// the start value or the user's pick stands.
void PLHouseNewProblemViewController::updatePositionProp() {
  if (isMainMinorPosition()) {
    positionPropHeight_ = 56;
    const auto& title = aProblemlogModel->order_title;
    if (newProblemContains(title, "(主)")) {
      positionPropLabel_->setText("主");
    } else if (newProblemContains(title, "(次)")) {
      positionPropLabel_->setText("次");
    }
  } else {
    positionPropHeight_ = 0;
  }
  // Guards against a call before setupUI, when the rows that layoutForm dereferences do not exist
  // yet.
  if (scrollView_) layoutForm();
}

void PLHouseNewProblemViewController::positionPropPressed() {
  // The picker is built on the first tap and reused, so its callback must read the choices from
  // self at the time of the pick and not capture them here.
  if (!pickerView_) {
    pickerView_ = PLSelectContentPickView::initWithFrame(
        ui::Rect(0, PLScreenHeight() - 312, PLScreenWidth(), 312));
    pickerView_->setContentAray({"主", "次"});
    pickerView_->setTitleText("部位属性");
    std::weak_ptr<PLHouseNewProblemViewController> weak =
        weakSelf<PLHouseNewProblemViewController>();
    pickerView_->setResultCallBack([weak](const std::string& text) {
      auto self = weak.lock();
      if (!self) return;
      self->positionPropLabel_->setText(text);
      auto name = [](const auto& row) { return row && row->name ? *row->name : std::string(); };
      // Always the form with brackets: the row that opens the picker has a height only for
      // positions that carry the attribute. The model's own title is not touched until the form is
      // saved.
      self->problemLabel_->setText(os::format("%@(%@)-%@-%@", name(self->aPosition_), text,
                                              name(self->aPosProduction_), name(self->aProblem_)));
      self->setRemarkTitleForProblemName(self->aProblem_ ? self->aProblem_->name : std::nullopt);
    });
  }
  const auto& rows = pickerView_->contentAray();
  // Opens the picker on the value now shown: "次" is found at index 1. A text that is not among the
  // rows leaves the picker's selection alone.
  const auto at = std::find(rows.begin(), rows.end(), positionPropLabel_->text());
  if (at != rows.end()) pickerView_->selectedRowWithIndex(at - rows.begin());
  pickerView_->show();
  auto& defaults = os::UserDefaults::standard();
  if (!defaults.boolForKey(kPropIndicatorKey)) {
    defaults.setBool(kPropIndicatorKey, true);
    propIndicatorView_->setHidden(true);
  }
}

// Tells a missing party from a nameless one: no party shows the prompt to choose, a party without
// a name shows an empty text.
void PLHouseNewProblemViewController::updateBuilder() {
  builderLabel_->setText(aBuilder_ ? aBuilder_->name.value_or("")
                                   : PLLocalizedText("pl_common_toChooseAItem"));
}

void PLHouseNewProblemViewController::updateResponsibleorg() {
  repairmanLabel_->setText(aResponsibleorg_ ? aResponsibleorg_->name.value_or("")
                                            : PLLocalizedText("pl_common_toChooseAItem"));
}

// Needs the problem, the responsible party and the repair party together. Touch, picture and title
// colour are switched as one, so the button's look matches what it does.
void PLHouseNewProblemViewController::judgeSubmitButtonEnable() {
  const bool ready = aProblem_ && aBuilder_ && aResponsibleorg_;
  bigSubmitBtn_->setUserInteractionEnabled(ready);
  bigSubmitBtn_->setImage(ui::Image::named(ready ? "house_submitgreen" : "house_submit_gray"),
                          ui::StateNormal);
  bigSubmitBtn_->setTitleColor(PLColorFromHex(ready ? "#00BA91" : "#C8C8C8"), ui::StateNormal);
}

// The button's selected state is itself the value of the switch; the save methods read it from
// there.
void PLHouseNewProblemViewController::fastRepairSwitchClick() {
  fastRepairSwitch_->setSelected(!fastRepairSwitch_->isSelected());
}

void PLHouseNewProblemViewController::plTextViewRightButtonClicked() {
  if (navigationController()) performSegueWithIdentifier(kPhraseScene);
}

// Moves the scroll position by the growth of the remark box, so the text being typed stays in
// place: from 100 to 140 adds 40 to the offset. The difference has to be taken before
// remarkHeight_ is overwritten, and the offset is set after layoutForm has given the content its
// new size.
void PLHouseNewProblemViewController::plTextViewHeightChanged(double height, long) {
  auto offset = scrollView_->contentOffset();
  offset.y += height - remarkHeight_;
  remarkHeight_ = height;
  layoutForm();
  scrollView_->setContentOffset(offset, false);
}

// Both save methods ask this before they touch the model. It shows its own message, so the caller
// just returns on false.
bool PLHouseNewProblemViewController::remarkGivenWhereRequired() {
  const bool other = aProblem_ && aProblem_->name && *aProblem_->name == kOtherProblem;
  if (other && newProblemBlank(remarksView_->remarks())) {
    PLToast::shareInstance().showMessage("其他问题时，请填写补充说明");
    return false;
  }
  return true;
}

// Copies the ids of the current choices into the model, with 0 for anything not chosen. The
// position id is kept as text, so a position with ID 12 is stored as "12" and none as "0".
void PLHouseNewProblemViewController::fillChoices(PLProblemlogModel& problem) const {
  problem.position_id = os::format("%ld", static_cast<long>(aPosition_ ? aPosition_->ID : 0));
  problem.pos_production_id = aPosProduction_ ? aPosProduction_->ID : 0;
  problem.problem_id = aProblem_ ? aProblem_->ID : 0;
  problem.responsibility_party_id = aBuilder_ ? aBuilder_->ID : 0;
  problem.maintenance_party_id = aResponsibleorg_ ? aResponsibleorg_->ID : 0;
}

// Completes the model with the user, the time and the form's contents, then inserts it with its
// pictures. The form closes after a successful insert; on failure it stays open with the entries
// in place for another try.
void PLHouseNewProblemViewController::subNewProblem() {
  OS_ASSERT_MAIN_THREAD();
  if (!remarkGivenWhereRequired()) return;
  auto& problem = *aProblemlogModel;
  const auto user = PLSingleton::shareInstance().user();
  problem.company_id = user ? user->companyCode() : std::nullopt;
  problem.engineer_id = user ? os::integerValue(os::Value(user->accountId.value_or("0"))) : 0;
  // Stored in milliseconds, so 1700000000.5 seconds becomes 1700000000500; isToday divides by 1000
  // to get back.
  problem.accepted_time = static_cast<std::uint64_t>(PLCurrentTimeInterval() * 1000);
  problem.remark = remarksView_->remarks();
  problem.order_remark = remarksView_->remarks();
  problem.order_title = problemLabel_->text();
  problem.is_onsite_finished = fastRepairSwitch_->isSelected() ? 1 : 0;
  fillChoices(problem);
  auto control = PLSingleton::shareInstance().theBuildingControl();
  // Without the database or the room there is nothing to write to, and the form stays open.
  if (!control || !relRoom) return;
  const PLBuildingControl::Images photos = handleImageView_->photosArray();
  if (!control->insertProblemlog(problem, photos, *relRoom)) {
    PLToast::shareInstance().showMessage("保存失败");
    return;
  }
  // The detail screens are told first and the notifications follow, all before the pop, so the
  // screens underneath hear of the new problem before they come back into view.
  afterSave();
  os::NotificationCenter::defaultCenter().post(kRoomStatusNotification);
  os::NotificationCenter::defaultCenter().post(kVisitTimeNotification);
  PLToast::shareInstance().showMessage("问题提交成功");
  if (auto* nav = navigationController()) nav->popViewController(true);
}

// Writes the edited form over the existing problem. Unlike a new submission it leaves the accepted
// time and the engineer alone, so the problem keeps the day that isToday tests.
void PLHouseNewProblemViewController::updateProblemClick() {
  OS_ASSERT_MAIN_THREAD();
  if (!remarkGivenWhereRequired()) return;
  auto& problem = *aProblemlogModel;
  // The lists show this object: a save that fails leaves it as it was.
  const PLProblemlogModel before = problem;
  problem.remark = remarksView_->remarks();
  // A hidden fast-repair row keeps what the problem holds.
  if (!fastRepairView_->isHidden())
    problem.is_onsite_finished = fastRepairSwitch_->isSelected() ? 1 : 0;
  fillChoices(problem);
  problem.order_title = problemLabel_->text();
  auto control = PLSingleton::shareInstance().theBuildingControl();
  if (!control || !relRoom) return;
  // The stored photos still shown stay as they are (also those still loading); only the images
  // after them are new.
  const auto kept = handleImageView_->paths();
  const auto& shown = handleImageView_->photosArray();
  // The images that belong to stored paths come first, so the new ones start at index kept.size().
  // With 3 paths and 5 images, the last 2 are added. With 3 paths and only 2 images loaded, min
  // stops at the end of the list and nothing is added; without it the range would start beyond the
  // end.
  const PLBuildingControl::Images added(
      shown.begin() + static_cast<std::ptrdiff_t>(std::min(kept.size(), shown.size())),
      shown.end());
  // On success the shared model already holds the new values; on failure the copy is put back
  // before the message appears, and the form stays open.
  if (!control->updateProblemlog(problem, added, *relRoom, kept)) {
    problem = before;
    PLToast::shareInstance().showMessage("保存失败");
    return;
  }
  afterSave();
  os::NotificationCenter::defaultCenter().post(kRoomStatusNotification);
  PLToast::shareInstance().showMessage("问题编辑成功");
  if (auto* nav = navigationController()) nav->popViewController(true);
}

// Walks the whole stack because the detail screen need not be directly below the form. Without a
// navigation controller there is nobody to tell.
void PLHouseNewProblemViewController::afterSave() {
  auto* nav = navigationController();
  if (!nav) return;
  for (const auto& controller : nav->viewControllers()) {
    if (auto detail = std::dynamic_pointer_cast<PLHouseDetailViewController>(controller))
      detail->haveChangeProblemStatus();
  }
}

void PLHouseNewProblemViewController::invalidProblemClick() {
  enterInvalidProblemController();
}

// Changes nothing in the problem itself; it passes the problem and its room on to the screen where
// a reason is chosen.
void PLHouseNewProblemViewController::enterInvalidProblemController() {
  auto* nav = navigationController();
  if (!nav) return;
  auto reasons = std::make_shared<PLDeliveryNotReceiveViewController>();
  reasons->type = 1;
  reasons->relRoomModel = relRoom;
  reasons->problemlogModel = aProblemlogModel;
  nav->pushViewController(reasons, true);
}

// ---- requests ----

PLHouseNewProblemViewController::CostCheckOutcome PLHouseNewProblemViewController::costCheckOutcome(
    const os::Value& answer) {
  // An answer that is not a list, is empty or does not begin with an object returns this outcome
  // unchanged, with no text set. Only the first element is read.
  CostCheckOutcome out;
  if (!answer.is_array() || answer.empty() || !answer[0].is_object()) return out;
  const auto model = PLHouseInvalidModel::fromDictionary(answer[0]);
  if (!model) return out;
  // The flag says whether the problem may still be voided: true asks the user to confirm, false
  // only shows why it is refused. Being static, the table is built on the first call and reused.
  static const std::map<std::string, std::pair<bool, const char*>> kCodes = {
      {"10000", {true, "该整改问题无费用数据，是否确定作废？"}},
      {"100001", {true, "该整改问题已产生待报价的费用单据，是否确定作废？"}},
      {"100003", {true, "该整改问题已产生报价中的费用单据，是否确定作废？"}},
      {"100005", {true, "该整改问题已完成报价，是否确定作废？"}},
      {"100007", {true, "该整改问题已提交报价属于完全佩洛支付，是否确定作废？"}},
      {"100004",
       {false,
        "该整改问题已产生报价申请单，需作废报价申请单的K2才能作废整改问题。请前往现场助手后台操作"
        "。"}},
      {"100006",
       {false, "该整改问题已提交汇总索赔，需撤销汇总申请才能作废。请前往现场助手后台操作。"}},
      {"100008", {false, "该整改问题已提交索赔，需作废索赔单才能作废。请前往现场助手后台操作。"}},
      {"100009", {false, "已产生维修费用的整改问题，不支持作废。"}},
      {"100010", {false, "客户激活类问题不允许作废，请尽快处理！"}},
  };
  out.kind = CostCheckOutcome::Kind::Toast;
  // A refusal outranks the code: even "10000" ends as a toast when success is false. The message
  // of the answer is preferred, with a general sentence in place of a blank one.
  if (!model->success) {
    out.text = newProblemBlank(model->msg) ? std::string("该整改问题不能作废") : *model->msg;
    return out;
  }
  const auto code = kCodes.find(model->code.value_or(""));
  // A code that the table does not know is shown with the message that came with it, and does not
  // lead to a confirmation.
  if (code == kCodes.end()) {
    out.text = model->msg.value_or("");
    return out;
  }
  // So "100001" becomes a question to confirm, while "100009" keeps the toast set above.
  if (code->second.first) out.kind = CostCheckOutcome::Kind::Confirm;
  out.text = code->second.second;
  return out;
}

void PLHouseNewProblemViewController::checkHouseProblemRequest() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD(std::string("问题验证中..."), 0);
  auto body = PLOnlineCommonRequestModel::model();
  body->problemIds = os::format("%ld", static_cast<long>(aProblemlogModel->ID));
  std::weak_ptr<PLHouseNewProblemViewController> weak = weakSelf<PLHouseNewProblemViewController>();
  // Both callbacks hold this handle, which keeps it alive until the answer arrives although the
  // method has long returned.
  auto handle = std::make_shared<PLHouseHandle>();
  handle->fetchHouseProblemOrderDeleteCostCheck(
      body,
      [weak, handle](const os::Value& result) {
        // The loading display is taken down first in the success and in the failure callback
        // alike, so it does not stay over the toast or the question.
        PLLoading::dismissLoadingHUD();
        const auto outcome = costCheckOutcome(result);
        if (outcome.kind == CostCheckOutcome::Kind::Toast) {
          PLToast::shareInstance().showMessage(outcome.text);
          return;
        }
        if (outcome.kind != CostCheckOutcome::Kind::Confirm) return;
        const std::string confirm = PLLocalizedText("pl_task_edite_sure");
        // The box's closure has to close a popup that can only be made from the finished box, so
        // it gets an empty holder that is filled afterwards. The holder is weak because the popup
        // is made around the box: a strong pointer would have the two keep each other alive.
        auto presenter = std::make_shared<std::weak_ptr<ui::PopupPresenter>>();
        auto box = std::make_shared<PLTipsLabelPopView>(
            ui::Rect(0, 0, 288, 140), outcome.text,
            [weak, presenter, confirm](const std::string& title) {
              // Either button closes the popup; only the one whose title equals the confirm text
              // goes on to the reason screen, and only if the form still exists.
              if (auto shown = presenter->lock()) shown->dismiss();
              if (title != confirm) return;
              if (auto self = weak.lock()) self->enterInvalidProblemController();
            });
        auto popup = ui::PopupPresenter::make(box);
        popup->layout = ui::PopupLayout::Center;
        // A tap beside the box does not close it, so the question has to be answered with one of
        // its buttons.
        popup->dismissOnMaskTouched = false;
        *presenter = popup;
        popup->show(nullptr, PLPopupAnimationDuration, false);
      },
      [handle](const std::optional<std::string>&) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage("网络环境差，请稍后重试！");
      });
}
