#include "rectification/PLProblemRepairSiftContentViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Nib.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLOnlineRole.h"
#include "rectification/PLProblemReapirSiftContentCell.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr const char* kSiftCell = "PLProblemReapirSiftContentCell";
constexpr const char* kSiftAll = "全选";
constexpr const char* kSiftNone = "取消全选";

struct SiftKind {
  const char* title;
  const char* listKey;
};
SiftKind siftKind(std::uint64_t type) {
  switch (type) {
    case PLProblemRepairSiftContentViewController::Buildings:
      return {"楼栋选择", "buildingList"};
    case PLProblemRepairSiftContentViewController::Parts:
      return {"部品选择", "posProductionList"};
    default:
      return {"承建商选择", "builderList"};
  }
}
}  // namespace

std::shared_ptr<PLProblemRepairSiftContentViewController>
PLProblemRepairSiftContentViewController::initWithLastSelectArray(Items lastSelectArray,
                                                                  const Items& allArray,
                                                                  ResultBlock resultBlock) {
  auto screen = std::make_shared<PLProblemRepairSiftContentViewController>();
  screen->lastSelectArray = std::move(lastSelectArray);
  screen->resultBlock = std::move(resultBlock);
  screen->dataSource_ = allArray;
  return screen;
}

PLProblemRepairSiftContentViewController::PLProblemRepairSiftContentViewController() = default;
PLProblemRepairSiftContentViewController::~PLProblemRepairSiftContentViewController() = default;

const std::optional<std::string>& PLProblemRepairSiftContentViewController::identity(
    const PLOnilineSiftCommonModel& item) const {
  if (siftType == Buildings) return item.buildingId;
  if (siftType == Parts) return item.productId;
  return item.builderId;
}

const std::optional<std::string>& PLProblemRepairSiftContentViewController::rowText(
    const PLOnilineSiftCommonModel& item) const {
  if (siftType == Buildings) return item.buildingName;
  if (siftType == Parts) return item.name;
  return item.builderName;
}

// ---- building the view ----

void PLProblemRepairSiftContentViewController::viewDidLoad() {
  PLRootBackViewController::viewDidLoad();
  configUI();
  if (!dataSource_.empty())
    operateSelectArray();
  else
    fetchDataRequest();
}

void PLProblemRepairSiftContentViewController::configUI() {
  auto& root = *view();
  root.setBackgroundColor(PLColorFromHex(PLWhiteHex));
  auto weak = weakSelf<PLProblemRepairSiftContentViewController>();

  projectView_ = std::make_shared<ui::View>();
  projectView_->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  projectView_->setClipsToBounds(true);
  projectView_->setHidden(isSubVC);
  root.addSubview(projectView_);
  projectLabel_ = std::make_shared<ui::Label>();
  projectLabel_->setFont(PLRegularFont(14));
  projectLabel_->setTextColor(PLColorFromHex("#666666"));
  projectLabel_->setText(PLStringOrDefault(project_name, "无"));
  projectView_->addSubview(projectLabel_);

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  tableView_->setTableFooterView(std::make_shared<ui::View>(ui::Rect()));
  tableView_->registerNib(ui::Nib::nibWithName(kSiftCell), kSiftCell);
  tableView_->setDataSource(self<PLProblemRepairSiftContentViewController>());
  tableView_->setDelegate(self<PLProblemRepairSiftContentViewController>());
  root.addSubview(tableView_);

  resetButton_ =
      PLShadowButton::filterButton(ui::Rect(), "重置", "house_reset",
                                   PLColorFromHex(PLMainGreenHex), PLColorFromHex(PLWhiteHex));
  resetButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->resetClick();
      },
      ui::TouchUpInside);
  root.addSubview(resetButton_);
  confirmButton_ = PLShadowButton::filterButton(
      ui::Rect(), PLLocalizedText("pl_home_house_information_sift_sure"), "online_confirmwhite",
      PLColorFromHex(PLWhiteHex), PLColorFromHex(PLMainGreenHex));
  confirmButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->confirmClick();
      },
      ui::TouchUpInside);
  root.addSubview(confirmButton_);

  initBarButtonWithTitle(siftKind(siftType).title);
  projectView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(root);
    make.top().equalTo(root.safeAreaLayoutGuide());
  });
  projectViewHeight_ =
      projectView_->heightAnchor().equalToConstant(siftType == Buildings ? kProjectHeight : 0);
  projectViewHeight_->setActive(true);
  projectLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*projectView_).offset(PLCommonMargin);
    make.right().equalTo(*projectView_).offset(-PLCommonMargin);
    make.centerY().equalTo(*projectView_);
  });
  resetButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(root);
    make.bottom().equalTo(root.safeAreaLayoutGuide());
    make.height().equalTo(kButtonHeight);
    make.width().equalTo(root).multipliedBy(0.4);
  });
  confirmButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(resetButton_->rightAnchor());
    make.bottom().equalTo(root.safeAreaLayoutGuide());
    make.height().equalTo(kButtonHeight);
    make.width().equalTo(root).multipliedBy(0.6);
  });
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(root);
    make.top().equalTo(isSubVC ? root.topAnchor() : projectView_->bottomAnchor());
    make.bottom().equalTo(resetButton_->topAnchor());
  });

  rightButton_ = ui::Button::make(ui::ButtonType::Custom);
  rightButton_->setTitle(kSiftAll, ui::StateNormal);
  rightButton_->setTitleColor(PLColorFromHex(PLMainGreenHex), ui::StateNormal);
  rightButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
  rightButton_->setFrame(ui::Rect(0, 0, 70, 50));
  rightButton_->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Right);
  rightButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->rightButtonClick();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(rightButton_));
}

// ---- reactions ----

void PLProblemRepairSiftContentViewController::setAllTitle(bool allChosen) {
  rightButton_->setTitle(allChosen ? kSiftNone : kSiftAll, ui::StateNormal);
}

void PLProblemRepairSiftContentViewController::operateSelectArray() {
  for (const auto& item : dataSource_) {
    if (!item) continue;
    item->isSelect = false;
    const auto& id = identity(*item);
    if (!id) continue;
    for (const auto& last : lastSelectArray)
      if (last && identity(*last) == id) item->isSelect = true;
  }
  if (lastSelectArray.size() == dataSource_.size()) setAllTitle(true);
  tableView_->reloadData();
}

void PLProblemRepairSiftContentViewController::judgeAllSelectState() {
  bool all = true;
  for (const auto& item : dataSource_)
    if (item && !item->isSelect) all = false;
  setAllTitle(all && !dataSource_.empty());
}

void PLProblemRepairSiftContentViewController::rightButtonClick() {
  OS_ASSERT_MAIN_THREAD();
  const bool chooseAll = rightButton_->titleForState(ui::StateNormal) == kSiftAll;
  for (const auto& item : dataSource_)
    if (item) item->isSelect = chooseAll;
  setAllTitle(chooseAll);
  tableView_->reloadData();
}

void PLProblemRepairSiftContentViewController::resetClick() {
  OS_ASSERT_MAIN_THREAD();
  for (const auto& item : dataSource_)
    if (item) item->isSelect = false;
  setAllTitle(false);
  tableView_->reloadData();
}

void PLProblemRepairSiftContentViewController::confirmClick() {
  OS_ASSERT_MAIN_THREAD();
  Items chosen;
  for (const auto& item : dataSource_)
    if (item && item->isSelect) chosen.push_back(item);
  if (resultBlock) resultBlock(chosen, Items(dataSource_));
  if (isSubVC) {
    if (submitBlock) {
      auto submit = submitBlock;  // the embedding screen drops this screen in it
      submit();
    }
    return;
  }
  prepareToLeave();
  if (auto* nav = navigationController()) nav->popViewController(true);
}

// ---- the list ----

int64_t PLProblemRepairSiftContentViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataSource_.size());
}

std::shared_ptr<ui::TableViewCell> PLProblemRepairSiftContentViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLProblemReapirSiftContentCell>(
      tableView.dequeueReusableCellWithIdentifier(kSiftCell, indexPath));
  const auto index = static_cast<size_t>(indexPath.row);
  const auto item = index < dataSource_.size() ? dataSource_[index] : nullptr;
  cell->contentLb().setText(item ? PLStringOrDefault(rowText(*item), "无") : "无");
  const bool chosen = item && item->isSelect;
  cell->selectButton().setSelected(chosen);
  if (chosen) cell->selectButton().showAnimation();
  return cell;
}

std::optional<double> PLProblemRepairSiftContentViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  return kRowHeight;
}

void PLProblemRepairSiftContentViewController::didSelectRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto index = static_cast<size_t>(indexPath.row);
  if (index >= dataSource_.size() || !dataSource_[index]) return;
  dataSource_[index]->isSelect = !dataSource_[index]->isSelect;
  tableView.reloadRowsAtIndexPaths({indexPath}, ui::TableViewRowAnimation::None);
  judgeAllSelectState();
}

// ---- requests ----

void PLProblemRepairSiftContentViewController::fetchDataRequest() {
  auto body = PLOnlineCommonRequestModel::model();
  body->batchId = batchId;
  if (siftType == Buildings)
    body->jurisdiction = PLOnlineRole::has("AP01") ? "1" : "0";
  else if (siftType == Parts)
    body->permission = PLOnlineRole::requestCode();
  rightButton_->setHidden(true);
  PLLoading::showLoadingHUD(std::string(), 1);
  if (!handle_) handle_ = std::make_shared<PLOnlineHandle>();
  auto weak = weakSelf<PLProblemRepairSiftContentViewController>();
  handle_->fetchProblemOnlineQuerySiftDataListByBatchIdWithModel(
      body, static_cast<std::int64_t>(siftType),
      [weak](const os::Value& result) {
        if (auto self = weak.lock()) self->showOptions(result);
      },
      [weak](const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (!self || self->hasPopViewController()) return;
        self->rightButton_->setHidden(false);
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLProblemRepairSiftContentViewController::showOptions(const os::Value& result) {
  rightButton_->setHidden(false);
  if (hasPopViewController()) return;
  PLLoading::dismissLoadingHUD();
  const char* key = siftKind(siftType).listKey;
  if (result.is_object() && result.contains(key))
    dataSource_ = PLOnilineSiftCommonModel::fromArray(result[key]);
  if (dataSource_.empty()) {
    setHiddenNoContentView(false);
    noContentView()->noContentImgView()->setImage(ui::Image::named("no_messageMark"));
    noContentView()->noContentRemark()->setText("暂无数据");
  }
  auto weak = weakSelf<PLProblemRepairSiftContentViewController>();
  os::MainQueue::async([weak] {
    if (auto self = weak.lock()) self->tableView_->reloadData();
  });
}
