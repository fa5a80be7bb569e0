#include "rectification/PLProblemBatchRecheckViewController.h"

#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/Bundle.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLCheckRelistViewController.h"
#include "rectification/PLMakeRecheckListViewController.h"
#include "rectification/PLProblemRepairSendOrderCell.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kBatchRecheckIdentifier = "PLProblemBatchRecheckViewController";
constexpr const char* kBatchRecheckCell = "PLProblemRepairSendOrderCell";
constexpr const char* kBatchRecheckSeparator = "seperateCell";
constexpr const char* kBatchRecheckMakeList = "PLMakeRecheckListViewController";
constexpr const char* kBatchRecheckLists = "PLCheckRelistViewController";
constexpr const char* kBatchRecheckRoomsTitle = "选择房号";
constexpr const char* kBatchRecheckUnitsTitle = "施工单位";
constexpr const char* kBatchRecheckPartsTitle = "选择部品";
constexpr const char* kBatchRecheckAll = "全部";
constexpr const char* kBatchRecheckRestHex = "#666666";
constexpr double kBatchRecheckBottomHeight = 56;
constexpr double kBatchRecheckArrowDuration = 0.2;

ui::RegisterScene<PLProblemBatchRecheckViewController> PLProblemBatchRecheckViewControllerScene(
    "Main", kBatchRecheckIdentifier);
ui::RegisterSegue PLBatchRecheckFromHome("Main", "PLProblemRepairHomeViewController",
                                         "batchRecheckVC", kBatchRecheckIdentifier);
ui::RegisterSegue PLBatchRecheckToMakeList("Main", kBatchRecheckIdentifier, kBatchRecheckMakeList,
                                           kBatchRecheckMakeList);

// By name the screen comes from its storyboard, so that its segues are found.
struct PLBatchRecheckByName {
  PLBatchRecheckByName() {
    os::registerPermanentClass(kBatchRecheckIdentifier, [] {
      return std::static_pointer_cast<os::Object>(
          ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
              kBatchRecheckIdentifier));
    });
  }
} PLBatchRecheckByNameRegistration;

double batchRecheckScreenWidth() {
  return ui::Screen::main().bounds().width();
}

std::string batchRecheckOrNone(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, "无");
}

std::string batchRecheckJoined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
  return out;
}

bool batchRecheckIsWholeNumber(const std::string& text) {
  if (text.empty()) return false;
  size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// The server's list with an "全部" entry at its head.
os::Value batchRecheckWithAllEntry(const char* key, const os::Value& list) {
  os::Value out = os::Value::array();
  os::Value all = os::Value::object();
  all[key] = kBatchRecheckAll;
  out.push_back(all);
  if (list.is_array())
    for (const auto& entry : list) out.push_back(entry);
  return out;
}

std::optional<std::int64_t> batchRecheckBuildingId(const PLChooseRoomPopView::Floor& building) {
  const std::string id = building ? building->buildingId.value_or("") : "";
  if (!batchRecheckIsWholeNumber(id)) return std::nullopt;
  return std::stoll(id);
}

}  // namespace

PLProblemBatchRecheckViewController::PLProblemBatchRecheckViewController() = default;
PLProblemBatchRecheckViewController::~PLProblemBatchRecheckViewController() {
  os::NotificationCenter::defaultCenter().removeObserver(this);
  if (popView_) popView_->remove();
}

const std::shared_ptr<PLOnlineCommonRequestModel>&
PLProblemBatchRecheckViewController::requestModel() {
  if (!requestModel_) {
    requestModel_ = PLOnlineCommonRequestModel::model();
    requestModel_->batchId = batchId;
    requestModel_->isPage = true;
    requestModel_->pageSize = kPageSize;
    requestModel_->pageNo = 1;
  }
  return requestModel_;
}

const std::shared_ptr<PLOnlineHandle>& PLProblemBatchRecheckViewController::handle() {
  if (!handle_) handle_ = std::make_shared<PLOnlineHandle>();
  return handle_;
}

const std::shared_ptr<PLNoContentInfromationView>&
PLProblemBatchRecheckViewController::errorView() {
  if (!errorView_) {
    errorView_ = std::make_shared<PLNoContentInfromationView>(tableView_->frame());
    errorView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
    auto weak = weakSelf<PLProblemBatchRecheckViewController>();
    errorView_->setClicked([weak] {
      if (auto self = weak.lock()) self->fetchDataWithAnimation(true);
    });
    errorView_->setHidden(true);
    view()->addSubview(errorView_);
  }
  return errorView_;
}

PLTipsLabelPopView* PLProblemBatchRecheckViewController::confirmBox() const {
  return popup_ ? confirmBox_.get() : nullptr;
}

// ---- building the view ----

void PLProblemBatchRecheckViewController::viewDidLoad() {
  PLRootBackViewController::viewDidLoad();
  setupUI();
  fetchDataWithAnimation(true);
  auto weak = weakSelf<PLProblemBatchRecheckViewController>();
  partsView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->chooseProductClick();
      }));
  os::NotificationCenter::defaultCenter().addObserver(this, kFinishedListNotification,
                                                      [weak](const os::Notification&) {
                                                        if (auto self = weak.lock())
                                                          self->refreshList();
                                                      });
}

void PLProblemBatchRecheckViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  // The chooser lies on the window, not on this screen: it goes with the screen.
  if (popView_) hideFloorView();
}

std::shared_ptr<ui::View> PLProblemBatchRecheckViewController::makeFilterTab(
    const std::string& title, long tag, std::shared_ptr<ui::Label>& label,
    std::shared_ptr<ui::ImageView>& arrow) {
  auto tab = std::make_shared<ui::View>();
  tab->setTag(tag);
  tab->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed("PingFangSC-Regular", 14));
  label->setTextAlignment(ui::TextAlignment::Center);
  setTabText(*label, title, false);
  tab->addSubview(label);
  arrow = std::make_shared<ui::ImageView>(ui::Image::named("online_greyarrow"));
  tab->addSubview(arrow);
  const double width = batchRecheckScreenWidth() / 3;
  label->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(*tab);
    make.left().equalTo(*tab).offset(8);
    make.right().equalTo(*tab).offset(-22);
  });
  arrow->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(*tab);
    make.right().equalTo(*tab).offset(-8);
    make.size().equalTo(ui::Size{10, 6});
  });
  tab->setFrame(ui::Rect(width * static_cast<double>(tag - kFloorTag), 0, width, kFilterHeight));
  return tab;
}

void PLProblemBatchRecheckViewController::setTabText(ui::Label& label, const std::string& text,
                                                     bool chosen) {
  label.setText(text);
  label.setTextColor(PLColorFromHex(chosen ? PLMainGreenHex : kBatchRecheckRestHex));
}

void PLProblemBatchRecheckViewController::setupUI() {
  view()->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  initBarButtonWithTitle("批量复验");
  auto weak = weakSelf<PLProblemBatchRecheckViewController>();
  auto onTap = [weak](ui::Control& control) {
    auto self = weak.lock();
    if (auto* button = dynamic_cast<ui::Button*>(&control); self && button) self->btnClick(*button);
  };
  rightBtn_ = setRightAllSelectBarButtonItem();
  rightBtn_->setTag(kSelectAllTag);
  rightBtn_->addAction(onTap, ui::TouchUpInside);

  // The three filter tabs: place, construction units, parts.
  auto bar = std::make_shared<ui::View>();
  bar->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  view()->addSubview(bar);
  bar->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(view()->safeAreaLayoutGuide());
    make.height().equalTo(kFilterHeight);
  });
  floorView_ = makeFilterTab(kBatchRecheckRoomsTitle, kFloorTag, floorLabel_, floorArrow_);
  unitView_ = makeFilterTab(kBatchRecheckUnitsTitle, kUnitTag, unitLabel_, unitArrow_);
  partsView_ = makeFilterTab(kBatchRecheckPartsTitle, kUnitTag + 1, partsLabel_, partsArrow_);
  partsView_->setTag(0);
  for (const auto& tab : {floorView_, unitView_, partsView_}) bar->addSubview(tab);
  for (const auto& tab : {floorView_, unitView_}) {
    const long tag = tab->tag();
    tab->addGestureRecognizer(
        std::make_shared<ui::TapGestureRecognizer>([weak, tag](ui::GestureRecognizer&) {
          if (auto self = weak.lock()) self->tapViewClick(tag);
        }));
  }

  bottomView_ = std::make_shared<ui::View>();
  bottomView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  bottomView_->layer().setShadowColor(PLColorFromHex("#000000"));
  bottomView_->layer().setShadowOffset(ui::Size{0, -10});
  bottomView_->layer().setShadowOpacity(0.04);
  view()->addSubview(bottomView_);
  bottomView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(view()->safeAreaLayoutGuide());
    make.height().equalTo(kBatchRecheckBottomHeight);
  });
  auto makeButton = [&](const std::string& title, long tag) {
    auto button = ui::Button::make(ui::ButtonType::Custom);
    button->setTitle(title, ui::StateNormal);
    button->setTitleColor(PLColorFromHex(PLWhiteHex), ui::StateNormal);
    button->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
    button->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
    button->setTag(tag);
    button->addAction(onTap, ui::TouchUpInside);
    bottomView_->addSubview(button);
    return button;
  };
  generateListBtn_ = makeButton("生成复验清单", kGenerateListTag);
  viewListBtn_ = makeButton("查看复验清单", kViewListTag);
  generateListBtn_->setHidden(true);
  viewListBtn_->setHidden(true);
  passBtn_ = makeButton("批量复验", kPassTag);
  passBtn_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*bottomView_); });

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  tableView_->setEstimatedRowHeight(0);
  tableView_->setEstimatedSectionHeaderHeight(0);
  tableView_->setEstimatedSectionFooterHeight(0);
  tableView_->registerNib(ui::Nib::nibWithName(kBatchRecheckCell), kBatchRecheckCell);
  tableView_->setDataSource(self<PLProblemBatchRecheckViewController>());
  tableView_->setDelegate(self<PLProblemBatchRecheckViewController>());
  view()->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(bar->bottomAnchor());
    make.left().right().equalTo(view()->safeAreaLayoutGuide());
    make.bottom().equalTo(bottomView_->topAnchor());
  });

  // The empty view and the construction-unit chooser lie over the list, under the tabs.
  auto content = plView();
  content->remakeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(bar->bottomAnchor());
    make.left().right().bottom().equalTo(view()->safeAreaLayoutGuide());
  });
  content->setHidden(true);
  noDataView_ = std::make_shared<ui::View>();
  content->addSubview(noDataView_);
  noDataView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_content"));
  noDataView_->addSubview(image);
  image->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*noDataView_);
    make.centerY().equalTo(*noDataView_).offset(-50);
    make.size().equalTo(ui::Size{200, 115});
  });
  auto text = std::make_shared<ui::Label>();
  text->setText("呀，暂无复验问题");
  text->setTextAlignment(ui::TextAlignment::Center);
  text->setFont(PLFontNamed("PingFangSC-Regular", 14));
  text->setTextColor(PLColorFromRGBA(153, 153, 153, 1));
  noDataView_->addSubview(text);
  text->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(image->bottomAnchor()).offset(15);
    make.left().right().equalTo(*noDataView_).inset(16);
  });
  noDataView_->setHidden(true);
}

// ---- the list ----

void PLProblemBatchRecheckViewController::updateEmptyState() {
  auto content = plView();
  const bool empty = dataArray_.empty();
  const bool chooserShown = popCompanyView_ && !popCompanyView_->isHidden();
  noDataView_->setHidden(!empty);
  content->setHidden(!empty && !chooserShown);
  if (chooserShown) return;
  // Under a construction-unit filter the empty view lets touches through to the list.
  const bool plain = !requestModel()->floors && !requestModel()->responsibilityPartyIds;
  content->setBackgroundColor(plain ? PLColorFromHex(PLWhiteHex) : ui::Color::clear());
  content->setUserInteractionEnabled(plain);
  if (empty) view()->bringSubviewToFront(content.get());
}

int64_t PLProblemBatchRecheckViewController::numberOfSectionsInTableView(ui::TableView&) {
  return static_cast<int64_t>(dataArray_.size());
}

int64_t PLProblemBatchRecheckViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return 2;
}

std::shared_ptr<ui::TableViewCell> PLProblemBatchRecheckViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  if (indexPath.row == 1) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kBatchRecheckSeparator);
    if (!cell)
      cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default,
                                                 kBatchRecheckSeparator);
    cell->contentView().setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setUserInteractionEnabled(false);
    return cell;
  }
  auto cell = std::static_pointer_cast<PLProblemRepairSendOrderCell>(
      tableView.dequeueReusableCellWithIdentifier(kBatchRecheckCell, indexPath));
  const auto& problem = *dataArray_.at(static_cast<size_t>(indexPath.section));
  cell->checkMarkButton().setSelected(problem.selectState);
  cell->titleLabel().setText(batchRecheckOrNone(problem.problemTitel));
  cell->propertyLabel().setText(batchRecheckOrNone(problem.roomName));
  cell->nameLabel().setText(batchRecheckOrNone(problem.engineerName));
  cell->timeLabel().setText(PLString::timeWithTimeIntervalString(
      std::to_string(problem.reportedTime), "yyyy-MM-dd HH:mm:ss"));
  cell->assignLabel().setHidden(true);
  cell->approveLabel().setHidden(true);
  return cell;
}

std::optional<double> PLProblemBatchRecheckViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.row == 1) return 10;
  const auto& problem = *dataArray_.at(static_cast<size_t>(indexPath.section));
  return PLString::textHeightWithFont(batchRecheckOrNone(problem.problemTitel),
                                      PLFontNamed("PingFangSC-Regular", 14),
                                      batchRecheckScreenWidth() - 67) +
         80.5;
}

// ---- selecting ----

bool PLProblemBatchRecheckViewController::judgetAllSelectState() const {
  if (static_cast<std::int64_t>(dataArray_.size()) != problemSum_) return false;
  for (const auto& problem : dataArray_)
    if (!problem->selectState) return false;
  return true;
}

std::int64_t PLProblemBatchRecheckViewController::selectedCount() const {
  const auto loaded = static_cast<std::int64_t>(dataArray_.size());
  const auto selected = static_cast<std::int64_t>(selectProblemArray_.size());
  return isNeedAllSelect_ ? problemSum_ - loaded + selected : selected;
}

void PLProblemBatchRecheckViewController::updatePassTitle() {
  const std::int64_t count = selectedCount();
  passBtn_->setTitle(
      count > 0 ? os::format("批量复验(%ld)", static_cast<long>(count)) : std::string("批量复验"),
      ui::StateNormal);
}

void PLProblemBatchRecheckViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                                  const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, false);
  if (indexPath.row != 0 || indexPath.section >= static_cast<int64_t>(dataArray_.size())) return;
  const auto problem = dataArray_[static_cast<size_t>(indexPath.section)];
  problem->selectState = !problem->selectState;
  auto* cell = dynamic_cast<PLProblemRepairSendOrderCell*>(
      tableView.cellForRowAtIndexPath(ui::IndexPath::forRow(0, indexPath.section)));
  if (cell) cell->checkMarkButton().setSelected(problem->selectState);
  if (problem->selectState) {
    if (cell) cell->checkMarkButton().showAnimation();
    selectProblemArray_.push_back(problem);
  } else {
    std::erase(selectProblemArray_, problem);
  }
  rightBtn_->setSelected(judgetAllSelectState());
  updatePassTitle();
}

// ---- reactions ----

void PLProblemBatchRecheckViewController::btnClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  switch (sender.tag()) {
    case kSelectAllTag: {
      const bool all = !rightBtn_->isSelected();
      rightBtn_->setSelected(all);
      isNeedAllSelect_ = all;
      selectProblemArray_ = all ? dataArray_ : Rows();
      for (const auto& problem : dataArray_) problem->selectState = all;
      passBtn_->setTitle(all ? os::format("批量复验(%ld)", static_cast<long>(problemSum_))
                             : std::string("批量复验"),
                         ui::StateNormal);
      tableView_->reloadData();
      return;
    }
    case kPassTag: {
      std::vector<std::string> ids;
      for (const auto& problem : selectProblemArray_)
        ids.push_back(std::to_string(problem->problemId));
      if (ids.empty()) return PLToast::shareInstance().showMessage("请选择需要复验的问题~");
      askRecheck(ids);
      return;
    }
    case kGenerateListTag:
      if (selectProblemArray_.empty())
        return PLToast::shareInstance().showMessage("请选择需要生成复验清单的问题~");
      performSegueWithIdentifier(kBatchRecheckMakeList);
      return;
    case kViewListTag:
      performSegueWithIdentifier(kBatchRecheckLists);
      return;
    default:
      return;
  }
}

void PLProblemBatchRecheckViewController::askRecheck(const std::vector<std::string>& ids) {
  const std::string confirm = os::Bundle::main().localizedString("pl_task_edite_sure");
  const std::string joined = batchRecheckJoined(ids, ",");
  auto weak = weakSelf<PLProblemBatchRecheckViewController>();
  confirmBox_ = std::make_shared<PLTipsLabelPopView>(
      ui::Rect(0, 0, 280, 170),
      os::format("您将对%ld条问题批量完成复验，确定执行？", static_cast<long>(selectedCount())),
      [weak, confirm, joined](const std::string& title) {
        auto self = weak.lock();
        if (!self) return;
        if (auto popup = std::move(self->popup_)) popup->dismiss();
        self->confirmBox_.reset();
        if (title == confirm) self->completeRecheckRequestWithProblemIds(joined);
      });
  popup_ = ui::PopupPresenter::make(confirmBox_);
  popup_->layout = ui::PopupLayout::Center;
  popup_->slideStyle = ui::PopupSlideStyle::Shrink;
  popup_->dismissOnMaskTouched = false;
  popup_->show(nullptr, 0.28, true);
}

void PLProblemBatchRecheckViewController::prepareForSegue(ui::StoryboardSegue& segue,
                                                          os::Object* sender) {
  PLRootBackViewController::prepareForSegue(segue, sender);
  if (auto lists = std::dynamic_pointer_cast<PLCheckRelistViewController>(segue.destination())) {
    lists->batchId = batchId;
    return;
  }
  auto maker = std::dynamic_pointer_cast<PLMakeRecheckListViewController>(segue.destination());
  if (!maker) return;
  maker->batchId = batchId;
  if (!isNeedAllSelect_) maker->dataArray = selectProblemArray_;
  const std::string project = project_name.value_or("");
  std::string floorText = project;
  if (lastFloorMDic_.building) {
    std::string unitText = lastFloorMDic_.unit ? lastFloorMDic_.unit->unit.value_or("") : "";
    if (unitText.empty())
      unitText = "无";
    else if (unitText.find("单元") == std::string::npos)
      unitText += "单元";
    floorText = os::format("%s-%s-%s-%s", project.c_str(),
                           batchRecheckOrNone(lastFloorMDic_.building->buildingName).c_str(),
                           unitText.c_str(), batchRecheckOrNone(floorLabel_->text()).c_str());
  }
  std::string builderText = unitLabel_->text();
  if (builderText == kBatchRecheckUnitsTitle && !builderList_.empty()) {
    std::vector<std::string> names;
    for (const auto& builder : builderList_)
      names.push_back(batchRecheckOrNone(builder->builderName));
    builderText = batchRecheckJoined(names, "、");
  }
  const auto user = PLSingleton::shareInstance().user();
  maker->titleDic = {
      {"batchName", batchName.value_or("")},
      {"floorName", floorText},
      {"companyName", batchRecheckOrNone(user ? user->companyName() : std::nullopt)},
      {"builderName", builderText},
  };
  const auto& model = requestModel();
  maker->buildingId = model->buildingId;
  maker->unit = model->unit;
  maker->floors = model->floors;
  maker->responsibilityPartyIds = model->responsibilityPartyIds;
  maker->exceptId = model->exceptId;
}

// ---- the filters ----

void PLProblemBatchRecheckViewController::revolveArrowImageView(long tag) {
  ui::ImageView* arrow = tag == kFloorTag  ? floorArrow_.get()
                         : tag == kUnitTag ? unitArrow_.get()
                                           : partsArrow_.get();
  auto view = arrow->self<ui::View>();
  // Half a turn on the current one; two make the identity again exactly.
  const auto turned =
      view->transform().isIdentity() ? ui::AffineTransform::rotation(M_PI) : ui::AffineTransform{};
  ui::View::animate(kBatchRecheckArrowDuration, [view, turned] { view->setTransform(turned); });
}

bool PLProblemBatchRecheckViewController::tapViewClickSholdReturn(long tag) {
  const size_t mine = tag == kFloorTag ? 0 : 1;
  const size_t other = 1 - mine;
  if (clickStateArray_[other]) other == 0 ? hideFloorView() : hideCompanyView();
  if (!clickStateArray_[mine]) return false;
  mine == 0 ? hideFloorView() : hideCompanyView();
  return true;
}

void PLProblemBatchRecheckViewController::tapViewClick(long tag) {
  OS_ASSERT_MAIN_THREAD();
  hidePartsView();
  if (tapViewClickSholdReturn(tag)) return;
  rightBtn_->setHidden(true);
  revolveArrowImageView(tag);
  clickStateArray_[tag == kFloorTag ? 0 : 1] = 1;
  auto weak = weakSelf<PLProblemBatchRecheckViewController>();
  if (tag == kFloorTag) {
    popView_ = PLChooseRoomPopView::initWithContentDictionary(floorMDic_.content);
    const ui::Rect inWindow = floorView_->convertRectTo(floorView_->bounds(), nullptr);
    popView_->setPointY(inWindow.maxY());
    popView_->showToPoint(
        ui::Point{0, popView_->pointY()}, lastFloorMDic_,
        [weak](PLChooseRoomPopView::Floor building, PLChooseRoomPopView::Floor unit,
               PLChooseRoomPopView::Floor floor, const PLChooseRoomPopView::Floors& rooms) {
          if (auto self = weak.lock()) self->applyPlaceChoice(building, unit, floor, rooms);
        });
    return;
  }
  if (!popCompanyView_) {
    auto content = plView();
    popCompanyView_ = PLCompanySelectionView::initWithFrame(content->bounds());
    popCompanyView_->setHidden(true);
    popCompanyView_->setPlDelegate(std::static_pointer_cast<PLCompanySelectionDelegate>(
        self<PLProblemBatchRecheckViewController>()));
    content->addSubview(popCompanyView_);
    popCompanyView_->makeConstraints(
        [&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  }
  auto content = plView();
  content->setHidden(false);
  content->setUserInteractionEnabled(true);
  view()->bringSubviewToFront(content.get());
  content->bringSubviewToFront(popCompanyView_.get());
  popCompanyView_->setHidden(false);
  for (const auto& builder : builderList_)
    for (const auto& chosen : popCompanyArray_)
      if (builder && chosen && builder->builderId == chosen->builderId) builder->isSelect = true;
  popCompanyView_->setDataArray(builderList_);
}

void PLProblemBatchRecheckViewController::hideFloorView() {
  rightBtn_->setHidden(false);
  clickStateArray_[0] = 0;
  revolveArrowImageView(kFloorTag);
  if (auto chooser = std::move(popView_)) chooser->remove();
}

void PLProblemBatchRecheckViewController::hideCompanyView() {
  rightBtn_->setHidden(false);
  clickStateArray_[1] = 0;
  revolveArrowImageView(kUnitTag);
  if (popCompanyView_) popCompanyView_->setHidden(true);
  updateEmptyState();
}

void PLProblemBatchRecheckViewController::hidePartsView() {
  rightBtn_->setHidden(false);
  if (auto child = std::move(childViewController_)) {
    child->view()->removeFromSuperview();
    child->removeFromParentViewController();
    revolveArrowImageView(0);
  }
}

void PLProblemBatchRecheckViewController::reloadAfterFilter() {
  selectProblemArray_.clear();
  dataArray_.clear();
  isNeedAllSelect_ = false;
  rightBtn_->setSelected(false);
  passBtn_->setTitle("批量复验", ui::StateNormal);
  tableView_->reloadData();
  requestModel()->pageNo = 1;
  fetchDataWithAnimation(true);
}

void PLProblemBatchRecheckViewController::applyPlaceChoice(
    const PLChooseRoomPopView::Floor& building, const PLChooseRoomPopView::Floor& unit,
    const PLChooseRoomPopView::Floor& floor, const PLChooseRoomPopView::Floors& rooms) {
  const auto& model = requestModel();
  if (!building) {
    lastFloorMDic_ = {};
    setTabText(*floorLabel_, kBatchRecheckRoomsTitle, false);
    model->buildingId.reset();
    model->unitName.reset();
    model->floorNo.reset();
    model->roomNums.reset();
  } else {
    std::vector<std::string> roomNames;
    for (const auto& room : rooms)
      if (room) roomNames.push_back(room->roomNum.value_or(""));
    const std::string name = building->buildingName.value_or("");
    const std::string title = (name == kBatchRecheckAll ? std::string("全部楼栋") : name) +
                              (unit ? "-" + unit->unit.value_or("") + "单元" : "") +
                              (floor ? "-" + floor->floor.value_or("") + "楼层" : "") +
                              (roomNames.empty() ? "" : "-" + batchRecheckJoined(roomNames, "、"));
    setTabText(*floorLabel_, title, true);
    lastFloorMDic_ = {building, unit, floor, rooms};
    model->buildingId = batchRecheckBuildingId(building);
    const std::string unitText = unit ? unit->unit.value_or("") : "";
    if (batchRecheckIsWholeNumber(unitText))
      model->unitName = unitText;
    else
      model->unitName.reset();
    const std::string floorText = floor ? floor->floor.value_or("") : "";
    if (batchRecheckIsWholeNumber(floorText))
      model->floorNo = floorText;
    else
      model->floorNo.reset();
    if (!roomNames.empty())
      model->roomNums = batchRecheckJoined(roomNames, ",");
    else
      model->roomNums.reset();
  }
  reloadAfterFilter();
  hideFloorView();
}

void PLProblemBatchRecheckViewController::plCompanySelectionConfirmButtonClickedWithResult(
    const Companies& result) {
  OS_ASSERT_MAIN_THREAD();
  if (result.empty()) {
    setTabText(*unitLabel_, kBatchRecheckUnitsTitle, false);
    requestModel()->responsibilityPartyIds.reset();
  } else {
    std::vector<std::string> names, ids;
    for (const auto& company : result) {
      names.push_back(company->builderName.value_or(""));
      ids.push_back(std::to_string(company->builderId.value_or(0)));
    }
    setTabText(*unitLabel_, batchRecheckJoined(names, "、"), true);
    requestModel()->responsibilityPartyIds = batchRecheckJoined(ids, ",");
  }
  popCompanyArray_ = result;
  reloadAfterFilter();
  hideCompanyView();
}

void PLProblemBatchRecheckViewController::chooseProductClick() {
  OS_ASSERT_MAIN_THREAD();
  if (popCompanyView_ && !popCompanyView_->isHidden()) hideCompanyView();
  if (popView_) hideFloorView();
  revolveArrowImageView(0);
  if (auto child = std::move(childViewController_)) {
    child->view()->removeFromSuperview();
    child->removeFromParentViewController();
    rightBtn_->setHidden(false);
    return;
  }
  rightBtn_->setHidden(true);
  auto weak = weakSelf<PLProblemBatchRecheckViewController>();
  auto child = PLProblemRepairSiftContentViewController::initWithLastSelectArray(
      selectPosProductArray_, allPosProductArray_,
      [weak](const SiftItems& chosen, const SiftItems& all) {
        auto self = weak.lock();
        if (!self) return;
        self->selectPosProductArray_ = chosen;
        self->allPosProductArray_ = all;
        if (chosen.empty()) {
          self->requestModel()->posProductionIds.reset();
          self->setTabText(*self->partsLabel_, kBatchRecheckPartsTitle, false);
        } else {
          std::vector<std::string> ids, names;
          for (const auto& item : chosen) {
            ids.push_back(item->productId.value_or(""));
            names.push_back(item->name.value_or(""));
          }
          self->requestModel()->posProductionIds = batchRecheckJoined(ids, ",");
          self->setTabText(*self->partsLabel_, batchRecheckJoined(names, "、"), true);
        }
        self->revolveArrowImageView(0);
      });
  child->siftType = PLProblemRepairSiftContentViewController::Parts;
  child->batchId = batchId;
  child->isSubVC = true;
  child->submitBlock = [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto shown = std::move(self->childViewController_)) {
      shown->view()->removeFromSuperview();
      shown->removeFromParentViewController();
    }
    self->rightBtn_->setHidden(false);
    self->reloadAfterFilter();
  };
  childViewController_ = child;
  addChildViewController(child);
  const double top = floorView_->superview()->frame().maxY();
  child->view()->setFrame(
      ui::Rect(0, top, batchRecheckScreenWidth(), view()->bounds().height() - top));
  view()->addSubview(child->view());
  child->didMoveToParentViewController(this);
}

// ---- requests ----

void PLProblemBatchRecheckViewController::loadMoreData() {
  requestModel()->pageNo += 1;
  fetchDataWithAnimation(false);
}

void PLProblemBatchRecheckViewController::refreshList() {
  dataArray_.clear();
  selectProblemArray_.clear();
  updatePassTitle();
  requestModel()->pageNo = 1;
  fetchDataWithAnimation(false);
}

void PLProblemBatchRecheckViewController::fetchDataWithAnimation(bool show) {
  OS_ASSERT_MAIN_THREAD();
  const std::uint64_t generation = ++loadGeneration_;
  rightBtn_->setHidden(true);
  if (show) {
    indicatorGeneration_ = generation;
    PLLoading::showLoadingHUD(std::string(), 1);
  }
  auto weak = weakSelf<PLProblemBatchRecheckViewController>();
  // A superseded answer only hides the indicator it showed, when no newer request showed it.
  auto current = [weak, generation,
                  show]() -> std::shared_ptr<PLProblemBatchRecheckViewController> {
    auto self = weak.lock();
    if (!self) {
      if (show) PLLoading::dismissLoadingHUD();
      return nullptr;
    }
    if (self->loadGeneration_ == generation) {
      if (show) PLLoading::dismissLoadingHUD();
      return self;
    }
    if (show && self->indicatorGeneration_ == generation) PLLoading::dismissLoadingHUD();
    return nullptr;
  };
  handle()->fetchProblemOnlineGetRecheckOrderListInfoDataByModel(
      requestModel(),
      [current](const os::Value& result) {
        if (auto self = current()) self->showRows(result);
      },
      [current](const std::optional<std::string>& message) {
        if (auto self = current()) self->showFailure(message);
      });
}

void PLProblemBatchRecheckViewController::showRows(const os::Value& result) {
  if (auto* footer = tableView_->mj_footer(); footer && footer->isRefreshing())
    footer->endRefreshing();
  if (errorView_) errorView_->setHidden(true);
  rightBtn_->setHidden(clickStateArray_[0] || clickStateArray_[1] || childViewController_);
  if (result.contains("problemSum")) problemSum_ = os::integerValue(result["problemSum"]);
  const os::Value empty;
  const os::Value& list = result.contains("proLogList") ? result["proLogList"] : empty;
  auto rows = list.is_array() ? PLFetchCommonModel::fromArray(list) : Rows();
  if (!rows.empty()) {
    for (const auto& row : rows) {
      if (!isNeedAllSelect_) continue;
      row->selectState = true;
      selectProblemArray_.push_back(row);
    }
    if (static_cast<std::int64_t>(rows.size()) == kPageSize) {
      if (!tableView_->mj_footer()) {
        auto weak = weakSelf<PLProblemBatchRecheckViewController>();
        tableView_->setMj_footer(ui::RefreshComponent::make<ui::RefreshBackStateFooter>([weak] {
          if (auto self = weak.lock()) self->loadMoreData();
        }));
      }
    } else {
      tableView_->setMj_footer(nullptr);
    }
    dataArray_.insert(dataArray_.end(), rows.begin(), rows.end());
  } else {
    tableView_->setMj_footer(nullptr);
  }
  tableView_->reloadData();
  updateEmptyState();
  if (result.contains("builderList") && builderList_.empty())
    builderList_ = PLCompanyModel::fromArray(result["builderList"]);
  keepFloorLists(result);
}

void PLProblemBatchRecheckViewController::keepFloorLists(const os::Value& result) {
  auto& lists = floorMDic_;
  if (result.contains("buildingList") && !lists.hasBuildings) {
    lists.content.buildingList =
        PLFloorModel::fromArray(batchRecheckWithAllEntry("buildingName", result["buildingList"]));
    lists.hasBuildings = true;
  }
  if (result.contains("unitList") && !lists.hasUnits) {
    lists.content.unitList = batchRecheckWithAllEntry("unit", result["unitList"]);
    lists.hasUnits = true;
  }
  if (result.contains("floorList") && !lists.hasFloors) {
    lists.content.floorList = batchRecheckWithAllEntry("floor", result["floorList"]);
    lists.hasFloors = true;
  }
  if (result.contains("roomList") && !lists.hasRooms) {
    lists.content.roomList = result["roomList"];
    lists.hasRooms = true;
  }
}

void PLProblemBatchRecheckViewController::showFailure(const std::optional<std::string>& message) {
  if (auto* footer = tableView_->mj_footer(); footer && footer->isRefreshing())
    footer->endRefreshing();
  // Closing a chooser may have shown select-all meanwhile; it waits for a load that succeeds.
  rightBtn_->setHidden(true);
  // A failed next page is asked again by the next load-more.
  if (requestModel()->pageNo > 1) requestModel()->pageNo -= 1;
  const auto& error = errorView();
  error->setFrame(tableView_->frame());
  error->setHidden(false);
  view()->bringSubviewToFront(error.get());
  PLToast::shareInstance().showMessage(message.value_or(""));
}

void PLProblemBatchRecheckViewController::completeRecheckRequestWithProblemIds(
    const std::string& problemIds) {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLOnlineCommonRequestModel::model();
  body->batchId = batchId;
  body->recheckResult = 11;
  body->reinspectionRemark = "批量复验";
  if (!isNeedAllSelect_) {
    body->problemIds = problemIds;
  } else {
    std::vector<std::string> left;
    for (const auto& problem : dataArray_)
      if (!problem->selectState) left.push_back(std::to_string(problem->problemId));
    if (!left.empty()) body->exceptId = batchRecheckJoined(left, ",");
    const auto& model = requestModel();
    if (lastFloorMDic_.building) {
      // The "全部" building has no id: the request then goes without one, as the list query.
      body->buildingId = batchRecheckBuildingId(lastFloorMDic_.building);
      body->unitName = model->unitName;
      body->floorNo = model->floorNo;
      body->roomNums = model->roomNums;
    }
    body->posProductionIds = model->posProductionIds;
    std::vector<std::string> builders;
    for (const auto& company : popCompanyArray_)
      builders.push_back(std::to_string(company->builderId.value_or(0)));
    if (!builders.empty()) body->responsibilityPartyIds = batchRecheckJoined(builders, ",");
  }
  PLLoading::showLoadingHUD(std::string("数据上传中..."), 0);
  auto weak = weakSelf<PLProblemBatchRecheckViewController>();
  handle()->fetchProblemOnlineRecheckMoreInfoDataByModel(
      body,
      [weak](const os::Value&) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage("复验完成");
        os::NotificationCenter::defaultCenter().post(kRefreshNotification);
        auto self = weak.lock();
        if (!self) return;
        if (auto* nav = self->navigationController()) nav->popViewController(true);
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
