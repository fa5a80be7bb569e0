#include "inspection/rx/PLAddCheckProblemViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "inspection/rx/PLRXCompleteLists.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "storage/db/rx/PLHistoryManager.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kRecordTable = "rx_cka_batch_check_record";
constexpr const char* kOrderTable = "rx_cka_batch_check_order";
constexpr const char* kChoose = "请选择";
constexpr double kLineHeight = 56;
constexpr double kBandHeight = 30;
constexpr double kBottomBarHeight = 56;
constexpr double kPassHeight = 80;

std::string text(const std::optional<std::string>& value) {
  return value.value_or("");
}

std::uint64_t now() {
  return static_cast<std::uint64_t>(
      os::integerValue(os::Value(PLString::currentDateTransformToTimeSp())));
}

std::shared_ptr<PLChooiceLineView> lineView(const std::string& title, long tag) {
  auto line = std::make_shared<PLChooiceLineView>();
  line->leftLable().setText(title);
  line->setTag(tag);
  return line;
}

}  // namespace

PLAddCheckProblemViewController::PLAddCheckProblemViewController() = default;
PLAddCheckProblemViewController::~PLAddCheckProblemViewController() = default;

std::string PLAddCheckProblemViewController::code() const {
  return standardModel_ ? text(standardModel_->check_status) : std::string();
}

// ---- building the view ----

void PLAddCheckProblemViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  buildingControl_ = PLSingleton::shareInstance().RXBatchControl();
  if (!standardModel_) standardModel_ = PLRXCkaBatchPresetRoomStandardRelation::model();
  mode_ = code();
  const std::string result = mode_;
  const std::string title =
      checkOrderModel_ ? "编辑问题" : (result == "2" ? "查验合格" : "新增问题");
  setTitle(title);
  initBarButtonWithTitle(title);
  setupUI();
  loadData();
}

void PLAddCheckProblemViewController::setupUI() {
  const std::string result = mode_;
  const bool coded = !result.empty();
  const double width = ui::Screen::main().bounds().width();
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex(std::string(PLWhiteHex)));
  std::weak_ptr<PLAddCheckProblemViewController> weak = weakSelf<PLAddCheckProblemViewController>();

  bandView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, kBandHeight));
  bandView_->setBackgroundColor(PLColorFromHex(std::string("#FF873D")));
  auto band = std::make_shared<ui::Label>(ui::Rect(20, 0, width - 40, kBandHeight));
  band->setText("仅支持新增检查标准外的问题");
  band->setFont(PLFontNamed("PingFangSC-Regular", 13));
  band->setTextColor(PLColorFromHex(std::string(PLWhiteHex)));
  bandView_->addSubview(band);
  // With a code the scroll view covers the band.
  bandView_->setHidden(coded);
  content->addSubview(bandView_);

  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  content->addSubview(scrollView_);

  spaceView_ = std::make_shared<ui::View>();
  spaceView_->setBackgroundColor(PLColorFromHex(std::string(PLWhiteHex)));
  auto spaceTitle = std::make_shared<ui::Label>(ui::Rect(20, 20, width - 40, 20));
  spaceTitle->setText("空间名称");
  spaceTitle->setFont(PLFontNamed("PingFangSC-Regular", 14));
  spaceTitle->setTextColor(PLColorFromHex(std::string(PLGray666Hex)));
  spaceView_->addSubview(spaceTitle);
  spaceNameLabel_ = std::make_shared<ui::Label>();
  spaceNameLabel_->setText(roomModel_ ? text(roomModel_->name) : std::string());
  spaceNameLabel_->setFont(PLFontNamed("PingFangSC-Regular", 17));
  spaceNameLabel_->setTextColor(PLColorFromHex(std::string(PLGray999Hex)));
  spaceNameLabel_->setNumberOfLines(0);
  spaceView_->addSubview(spaceNameLabel_);
  auto spaceLine = std::make_shared<ui::View>();
  spaceLine->setBackgroundColor(PLColorFromHex(std::string("#F0F0F0")));
  spaceLine->setTag(1);
  spaceView_->addSubview(spaceLine);
  scrollView_->addSubview(spaceView_);

  contentView_ = lineView("检查内容", 1);
  contentView_->rightLable().setNumberOfLines(2);
  contentView_->rightLable().setText(coded ? contentText() : std::string(kChoose));
  standardView_ = lineView("检查标准", 0);
  standardView_->rightLable().setNumberOfLines(0);
  standardView_->rightLable().setText(os::format("%@", text(standardModel_->standard_name)));
  gradeView_ = lineView("问题风险程度", 2);
  gradeView_->rightLable().setNumberOfLines(2);
  gradeView_->rightLable().setText(coded ? os::format("%@", text(standardModel_->problem_category))
                                         : std::string(kChoose));
  for (const auto& line : {contentView_, standardView_, gradeView_}) {
    line->nextImgView().setHidden(coded);
    scrollView_->addSubview(line);
  }
  for (const auto& line : {contentView_, gradeView_}) {
    line->setUserInteractionEnabled(!coded);
    const long tag = line->tag();
    line->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak, tag](ui::GestureRecognizer&) {
          if (auto screen = weak.lock()) screen->tapView(tag);
        }));
  }

  passView_ = std::make_shared<ui::View>();
  passView_->setBackgroundColor(PLColorFromHex(std::string(PLWhiteHex)));
  passView_->setClipsToBounds(true);
  auto passTitle = std::make_shared<ui::Label>(ui::Rect(20, 17, width - 40, 20));
  passTitle->setText("检查是否通过");
  passTitle->setFont(PLFontNamed("PingFangSC-Regular", 14));
  passTitle->setTextColor(PLColorFromHex(std::string(PLGray666Hex)));
  passView_->addSubview(passTitle);
  std::vector<std::string> options;
  if (result == "2") options = {"检查合格，通过"};
  if (result == "3") options = {"检查不合格，不通过"};
  for (std::size_t i = 0; i < options.size(); ++i) {
    const double buttonWidth = os::utf16Length(options[i]) <= 8 ? 122 : 150;
    auto button = std::make_shared<ui::Button>(
        ui::ButtonType::Custom, ui::Rect(20, 50 + 30 * static_cast<double>(i), buttonWidth, 20));
    button->setTitle(options[i]);
    button->setTitleColor(PLColorFromHex(std::string("#444444")));
    button->setTitleColor(PLColorFromHex(std::string("#444444")), ui::StateDisabled);
    button->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 14));
    button->setImage(ui::Image::named("house_select"));
    button->setTitleEdgeInsets(ui::EdgeInsets{0, 4, 0, 0});
    button->setTag(static_cast<long>(i) + 1);
    std::weak_ptr<ui::Button> weakButton = button;
    button->addAction(
        [weak, weakButton](ui::Control&) {
          auto screen = weak.lock();
          auto tapped = weakButton.lock();
          if (screen && tapped) screen->btnClick(tapped);
        },
        ui::TouchUpInside);
    // The only option of a standard is its result: chosen and fixed.
    button->setEnabled(false);
    button->setUserInteractionEnabled(false);
    selectedButton_ = button;
    optionButtons_.push_back(button);
    passView_->addSubview(button);
  }
  scrollView_->addSubview(passView_);

  textDelegate_ = std::make_shared<PLTextViewDelegate>();
  textDelegate_->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto screen = weak.lock()) screen->plTextViewHeightChanged(height, tag);
  };
  describeTextView_ = std::make_shared<PLTextView>(ui::Rect(0, 0, width, describeHeight_));
  describeTextView_->setTag(1);
  describeTextView_->configLeftTitle(std::string("问题描述"), std::nullopt, std::string(),
                                     std::string("请输入"), 200, 0);
  describeTextView_->setEditAble(false);
  describeTextView_->setPlTXDelegate(textDelegate_);
  describeTextView_->setRemarks(checkOrderModel_ ? text(checkOrderModel_->problem_description)
                                                 : std::string());
  describeTextView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto screen = weak.lock()) screen->describeView();
      }));
  scrollView_->addSubview(describeTextView_);

  probelmImageView_ = PLhandleImageView::initWithFrame(ui::Rect(0, 0, width, photosHeight_));
  probelmImageView_->setImgCount(kMaximumPhotos);
  probelmImageView_->setNeedCutImg(true);
  probelmImageView_->setHouseInformationStr(
      roomModel_ ? os::format("%@%@", text(roomModel_->name), text(roomModel_->contract_house_id))
                 : std::string());
  const auto building = PLSingleton::shareInstance().currentRXInfoModel();
  const bool optional = building && building->isNeedImg == 0 && result == "2";
  if (checkOrderModel_ && buildingControl_)
    activePaths_ = buildingControl_->queryImagePathsWithProblemUnid(text(checkOrderModel_->unid));
  probelmImageView_->canfigSelfViewController(
      self<PLAddCheckProblemViewController>(), true, true,
      std::string(optional ? "添加图片最多8张(选填)" : "添加图片最多8张"), 15, true, activePaths_,
      [weak](double height) {
        auto screen = weak.lock();
        if (!screen) return;
        screen->photosHeight_ = height;
        screen->layoutForm();
      });
  scrollView_->addSubview(probelmImageView_);

  titleTextView_ = std::make_shared<PLTextView>(ui::Rect(0, 0, width, height_));
  titleTextView_->setTag(2);
  titleTextView_->configLeftTitle(std::string("整改建议（选填）"), std::nullopt, std::string(),
                                  std::string("可填写问题说明或整改说明、建议"), 500, 0);
  titleTextView_->setEditAble(true);
  titleTextView_->setPlTXDelegate(textDelegate_);
  titleTextView_->setRemarks(checkOrderModel_ ? text(checkOrderModel_->remark) : std::string());
  scrollView_->addSubview(titleTextView_);

  bottomBar_ = std::make_shared<ui::View>();
  bottomBar_->setBackgroundColor(PLColorFromHex(std::string(PLWhiteHex)));
  bottomBar_->layer().setShadowColor(ui::Color::black());
  bottomBar_->layer().setShadowOpacity(0.04);
  bottomBar_->layer().setShadowRadius(2);
  bottomBar_->layer().setShadowOffset(ui::Size{1, -2});
  checkButton_ = std::make_shared<ui::Button>();
  checkButton_->setTitle(std::string("提交"));
  checkButton_->setTitleColor(PLColorFromHex(std::string(PLWhiteHex)));
  checkButton_->setTitleColor(PLColorFromHex(std::string("#bbbbbb")), ui::StateDisabled);
  checkButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
  checkButton_->setBackgroundColor(PLColorFromHex(std::string(PLMainGreenHex)));
  checkButton_->layer().setCornerRadius(4);
  checkButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->checkStart();
      },
      ui::TouchUpInside);
  bottomBar_->addSubview(checkButton_);
  content->addSubview(bottomBar_);
}

void PLAddCheckProblemViewController::viewDidLayoutSubviews() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLayoutSubviews();
  layoutForm();
}

void PLAddCheckProblemViewController::layoutForm() {
  if (!scrollView_ || !bottomBar_) return;  // the grid reports its height while being built
  // The rows shown follow the mode the form was opened in.
  const std::string result = mode_;
  const bool coded = !result.empty();
  const auto bounds = plView()->bounds();
  const double width = bounds.width();
  const double top = coded ? 0 : kBandHeight;
  bottomBar_->setFrame(ui::Rect(0, bounds.height() - kBottomBarHeight, width, kBottomBarHeight));
  checkButton_->setFrame(ui::Rect(20, 10, std::max(0.0, width - 40), 46));
  scrollView_->setFrame(
      ui::Rect(0, top, width, std::max(0.0, bounds.height() - kBottomBarHeight - top)));

  const ui::Font nameFont = PLFontNamed("PingFangSC-Regular", 17);
  const double nameHeight = PLString::calculateHeightWithText(spaceNameLabel_->text(), nameFont,
                                                              std::max(0.0, width - 40));
  spaceNameLabel_->setFrame(ui::Rect(20, 50, width - 40, nameHeight));
  const double spaceHeight = 50 + nameHeight + 15;
  spaceView_->setFrame(ui::Rect(0, 0, width, spaceHeight));
  if (auto* line = spaceView_->viewWithTag(1))
    line->setFrame(ui::Rect(15, spaceHeight - 0.5, std::max(0.0, width - 30), 0.5));
  double y = spaceHeight;

  contentView_->setFrame(ui::Rect(0, y, width, kLineHeight));
  y += kLineHeight;
  const std::string standard = text(standardModel_->standard_name);
  const bool standardShown = (result == "2" || result == "3") && !standard.empty();
  double standardHeight = 0;
  if (standardShown)
    standardHeight = std::max(kLineHeight, PLString::calculateHeightWithText(
                                               standard, PLFontNamed("PingFangSC-Regular", 14),
                                               std::max(0.0, width - 120)));
  standardView_->setHidden(!standardShown);
  standardView_->setFrame(ui::Rect(0, y, width, standardHeight));
  y += standardHeight;
  gradeView_->setFrame(ui::Rect(0, y, width, kLineHeight));
  y += kLineHeight;
  const double passHeight = coded ? kPassHeight : 0;
  passView_->setFrame(ui::Rect(0, y, width, passHeight));
  y += passHeight;
  const bool passed = result == "2";
  describeTextView_->setHidden(passed);
  const double describe = passed ? 0 : describeHeight_;
  describeTextView_->setFrame(ui::Rect(0, y, width, describe));
  y += describe;
  probelmImageView_->setFrame(ui::Rect(0, y, width, photosHeight_));
  y += photosHeight_;
  titleTextView_->setHidden(passed);
  const double advice = passed ? 0 : height_;
  titleTextView_->setFrame(ui::Rect(0, y, width, advice));
  y += advice;
  scrollView_->setContentSize(ui::Size{width, y});
}

std::string PLAddCheckProblemViewController::contentText() const {
  const std::string equipment = text(standardModel_->equipment_code);
  return os::format("%@/%@%@", text(standardModel_->major_name), text(standardModel_->item_name),
                    equipment.empty() ? std::string() : os::format("(%@)", equipment));
}

void PLAddCheckProblemViewController::loadData() {
  std::weak_ptr<PLAddCheckProblemViewController> weak = weakSelf<PLAddCheckProblemViewController>();
  PLRXCompleteLists::fill(buildingControl_, [weak] {
    auto screen = weak.lock();
    if (screen && screen->classifyView_) screen->classifyView_->reloadRightTable();
  });
  if (!checkOrderModel_ && text(standardModel_->standard_name).empty()) fillRecentChoice();
}

void PLAddCheckProblemViewController::fillRecentChoice() {
  const auto recent =
      PLHistoryManager::readHistoryListForKey(PLChooiceContentViewController::historyKey());
  if (!recent || recent->empty()) return;
  const std::string& entry = recent->front();
  const auto slash = entry.find('/');
  if (slash == std::string::npos) return;
  const std::string rest = entry.substr(slash + 1);
  getMajorName(entry.substr(0, slash), rest.substr(0, rest.find('/')));
}

// ---- reactions ----

void PLAddCheckProblemViewController::getMajorName(const std::string& majorName,
                                                   const std::string& itemName) {
  OS_ASSERT_MAIN_THREAD();
  contentView_->rightLable().setText(os::format("%@/%@", majorName, itemName));
  standardModel_->major_name = majorName;
  standardModel_->item_name = itemName;
}

void PLAddCheckProblemViewController::chooiceDescribe(const std::string& description) {
  OS_ASSERT_MAIN_THREAD();
  describeTextView_->setRemarks(description);
}

void PLAddCheckProblemViewController::plTextViewHeightChanged(double height, long tag) {
  OS_ASSERT_MAIN_THREAD();
  if (tag == 1)
    describeHeight_ = height;
  else
    height_ = height;
  layoutForm();
}

void PLAddCheckProblemViewController::tapView(long tag) {
  OS_ASSERT_MAIN_THREAD();
  view()->endEditing(true);
  if (tag == 1) {
    btnClickWithSender();
    return;
  }
  if (tag != 2) return;
  auto sheet = ui::AlertController::make(std::string("选择问题程度"), std::string(),
                                         ui::AlertControllerStyle::ActionSheet);
  std::weak_ptr<PLAddCheckProblemViewController> weak = weakSelf<PLAddCheckProblemViewController>();
  for (const char* level : {"A", "B", "C"}) {
    sheet->addAction(ui::AlertAction::make(
        level, ui::AlertActionStyle::Default, [weak, level](ui::AlertAction&) {
          auto screen = weak.lock();
          if (!screen) return;
          screen->standardModel_->problem_category = std::string(level);
          screen->gradeView_->rightLable().setText(level);
        }));
  }
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  present(sheet, true);
}

void PLAddCheckProblemViewController::btnClickWithSender() {
  OS_ASSERT_MAIN_THREAD();
  classifyView_ = std::make_shared<PLChooiceContentViewController>();
  classifyView_->setDelegate(weakSelf<PLAddCheckProblemViewController>());
  classifyView_->setMajorName(standardModel_->major_name);
  classifyView_->setItemName(standardModel_->item_name);
  if (auto* nav = navigationController()) nav->pushViewController(classifyView_, true);
}

void PLAddCheckProblemViewController::describeView() {
  OS_ASSERT_MAIN_THREAD();
  auto chooser = std::make_shared<PLDescribeChooseViewController>();
  chooser->setDelegate(weakSelf<PLAddCheckProblemViewController>());
  if (auto* nav = navigationController()) nav->pushViewController(chooser, true);
}

void PLAddCheckProblemViewController::btnClick(const std::shared_ptr<ui::Button>& sender) {
  OS_ASSERT_MAIN_THREAD();
  checkButton_->setEnabled(true);
  if (selectedButton_) selectedButton_->setEnabled(true);
  sender->setEnabled(false);
  selectedButton_ = sender;
}

void PLAddCheckProblemViewController::touchesBegan(const ui::Touches& touches,
                                                   const ui::Event& event) {
  view()->endEditing(true);
  PLRootBackViewController::touchesBegan(touches, event);
}

bool PLAddCheckProblemViewController::photosRequired() const {
  const std::string result = code();
  if (result.empty() || result == "3") return true;
  const auto building = PLSingleton::shareInstance().currentRXInfoModel();
  return result == "2" && building && building->isNeedImg == 1;
}

std::optional<std::string> PLAddCheckProblemViewController::firstProblem() const {
  const std::string result = code();
  if (result.empty()) {
    if (text(standardModel_->major_name).empty() || text(standardModel_->item_name).empty())
      return std::string("请选择检查内容");
    if (text(standardModel_->problem_category).empty()) return std::string("请选择问题风险等级");
  }
  if ((result.empty() || result == "3") && PLString::isNilOrEmpty(describeTextView_->remarks()))
    return std::string("请填写问题描述");
  if (probelmImageView_->photosArray().empty() && photosRequired())
    return std::string("请上传图片");
  return std::nullopt;
}

void PLAddCheckProblemViewController::checkStart() {
  OS_ASSERT_MAIN_THREAD();
  view()->endEditing(true);
  if (auto problem = firstProblem()) {
    PLToast::shareInstance().showMessage(*problem);
    return;
  }
  if (save()) {
    afterSave();
    return;
  }
  PLToast::shareInstance().showMessage("保存失败");
}

bool PLAddCheckProblemViewController::save() {
  if (!buildingControl_ || !roomModel_) return false;
  const std::string result = code();
  const auto& s = *standardModel_;
  // An edited problem outside the standards has the code "3" but no standard to record.
  const bool standard = (result == "2" || result == "3") && !text(s.standard_name).empty();
  const auto& room = *roomModel_;
  const auto user = PLSingleton::shareInstance().user();
  const std::optional<std::string> company = user ? user->companyCode() : std::nullopt;

  std::shared_ptr<PLRXCkaBatchCheckRecord> record;
  if (standard) {
    buildingControl_->queryCkaCheckRecord(
        text(room.batch_id), text(room.room_id), text(room.name), text(s.major_name),
        text(s.item_name), text(s.standard_name), text(s.equipment_code), [&](const auto& rows) {
          if (!rows.empty()) record = rows.front();
        });
    if (!record) {
      record = PLRXCkaBatchCheckRecord::model();
      record->batch_id = room.batch_id;
      record->unid = PLString::generateUuidStringNeedRemovePartition(true);
      record->room_id = room.room_id;
      record->room_name = room.name;
      record->major_name = s.major_name;
      record->item_name = s.item_name;
      record->standard_name = s.standard_name;
      record->engineer_id = user ? user->accountId : std::nullopt;
      record->engineer_name = user ? user->name : std::nullopt;
      record->company_id = company;
      record->check_way = s.check_way;
      record->problem_category = s.problem_category;
      record->check_scope_require = s.check_scope_require;
      record->equipment_code = s.equipment_code;
      record->created_time = now();
    }
    record->check_status = result;
    record->setUpFlag(2);
  }

  // The stored photos the grid still shows stay as they are; only the images after them are new.
  const auto& grid = *probelmImageView_;
  const std::vector<std::string> kept = grid.paths();
  const auto& shown = grid.photosArray();
  const PLRXBatchControl::Images added(
      shown.begin() + static_cast<std::ptrdiff_t>(std::min(kept.size(), shown.size())),
      shown.end());

  std::shared_ptr<PLRXCkaBatchCheckOrder> order;
  if (result != "2") {
    order = PLRXCkaBatchCheckOrder::model();
    order->batch_id = room.batch_id;
    order->unid = checkOrderModel_ ? checkOrderModel_->unid
                                   : PLString::generateUuidStringNeedRemovePartition(true);
    order->room_id = room.room_id;
    order->room_name = room.name;
    order->major_name = s.major_name;
    order->item_name = s.item_name;
    order->standard_name = s.standard_name;
    order->engineer_id = user ? user->accountId : std::nullopt;
    order->engineer_name = user ? user->name : std::nullopt;
    order->check_way = s.check_way;
    order->problem_category = s.problem_category;
    order->check_scope_require = s.check_scope_require;
    order->problem_description = describeTextView_->remarks();
    order->remark = titleTextView_->remarks();
    order->company_id = company;
    order->order_status = checkOrderModel_ ? checkOrderModel_->order_status : std::string("1");
    order->equipment_code = s.equipment_code;
    order->created_time = checkOrderModel_ ? checkOrderModel_->created_time : now();
    order->setUpFlag(2);
  }

  auto control = buildingControl_;
  return control->saveInTransaction([&] {
    if (result == "2")
      return control->unid(text(record->unid), added, kept) &&
             control->saveObjByUnid(record, kRecordTable);
    if (record && !control->saveObjByUnid(record, kRecordTable)) return false;
    return control->unid(text(order->unid), added, kept) &&
           control->saveObjByUnid(order, kOrderTable);
  });
}

void PLAddCheckProblemViewController::afterSave() {
  const std::string result = code();
  if (result == "2") {
    PLToast::shareInstance().showMessage("保存成功");
    popWhereFrom();
    return;
  }
  // Outside the standards the problem counts as failed from now on.
  if (!selectedButton_) standardModel_->check_status = std::string("3");
  if (checkOrderModel_) {
    checkOrderModel_->problem_description = describeTextView_->remarks();
    checkOrderModel_->remark = titleTextView_->remarks();
    popWhereFrom();
    return;
  }
  auto alert = ui::AlertController::make(std::string("问题提交成功"),
                                         std::string("当前查验问题已提交,是否继续新增问题?"),
                                         ui::AlertControllerStyle::Alert);
  std::weak_ptr<PLAddCheckProblemViewController> weak = weakSelf<PLAddCheckProblemViewController>();
  alert->addAction(
      ui::AlertAction::make("返回", ui::AlertActionStyle::Cancel, [weak](ui::AlertAction&) {
        if (auto screen = weak.lock()) screen->popWhereFrom();
      }));
  alert->addAction(ui::AlertAction::make("继续新增", ui::AlertActionStyle::Destructive,
                                         [weak](ui::AlertAction&) {
                                           if (auto screen = weak.lock()) screen->continueAdding();
                                         }));
  present(alert, true);
}

void PLAddCheckProblemViewController::continueAdding() {
  OS_ASSERT_MAIN_THREAD();
  describeTextView_->setRemarks(std::string());
  titleTextView_->setRemarks(std::string());
  activePaths_.clear();
  probelmImageView_->setPaths({});
  if (text(standardModel_->standard_name).empty()) {
    contentView_->rightLable().setText(kChoose);
    gradeView_->rightLable().setText(kChoose);
    standardModel_->item_name = std::nullopt;
    standardModel_->major_name = std::nullopt;
    standardModel_->problem_category = std::nullopt;
    standardModel_->check_status = std::nullopt;
    fillRecentChoice();
  }
  layoutForm();
}
