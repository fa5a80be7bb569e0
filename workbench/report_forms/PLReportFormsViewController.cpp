#include "workbench/report_forms/PLReportFormsViewController.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLStringLayout.h"
#include "manager_home/PLSwitchCityViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Device.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLStatusBarLandscape.h"
#include "ui/style/PLConstants.h"
#include "workbench/report_forms/PLHomeFormDataComeAcrossView.h"
#include "workbench/report_forms/PLHomeFormDataComplaintsView.h"
#include "workbench/report_forms/PLHomeFormDataFaultView.h"
#include "workbench/report_forms/PLHomeFormDataPerformanceView.h"
#include "workbench/report_forms/PLHomeFormDataRepairView.h"
#include "workbench/report_forms/PLHomeFormDataSupplierView.h"
#include "workbench/report_forms/PLHomeFormReportFlawView.h"
#include "workbench/report_forms/PLHomeFormReportSiftViewController.h"
#include "workbench/report_forms/PLHomeReportFormComplaintView.h"
#include "workbench/report_forms/PLHomeReportFormTraditionView.h"
#include "workbench/report_forms/PLHomeReportmaintainView.h"
#include "workbench/report_forms/PLReportFormExcelModel.h"
#include "workbench/report_forms/PLReportFormExcelPerformanceModel.h"
#include "workbench/report_forms/PLReportFormExcelSupplierModel.h"

namespace {

constexpr double kTabRowHeight = 48;
constexpr double kTabLeftMargin = 7.5;
constexpr double kUnderlineWidth = 16;
constexpr double kUnderlineHeight = 3;
constexpr double kUnderlineBottomGap = 6.5;
constexpr double kTitleHeight = 22.5;
constexpr double kArrowWidth = 9;
constexpr double kArrowHeight = 6.5;
constexpr double kArrowGap = 5;
constexpr const char* kGroupName = "集团";

std::string permission() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->permission() : "";
}

bool hasRole(const char* code) {
  return permission().find(code) != std::string::npos;
}

std::string textOf(const os::Value& dictionary, const char* key) {
  if (!dictionary.is_object()) return "";
  auto found = dictionary.find(key);
  if (found == dictionary.end()) return "";
  if (found->is_string()) return found->get<std::string>();
  if (found->is_number()) return std::to_string(found->get<int64_t>());
  return "";
}

os::Value projectOf(const os::Value& result) {
  auto found = result.is_object() ? result.find("project") : result.end();
  return found != result.end() && found->is_array() ? *found : os::Value::array();
}

// The choice entries of a table's rows, less the totals row: {"name", "id"} of each record.
template <class Record>
os::Value choiceList(const std::optional<PLHomeFormDataSortableView::Rows>& rows,
                     std::optional<std::string> Record::*name,
                     std::optional<std::string> Record::*id) {
  if (!rows || rows->size() < 2) return os::Value();
  os::Value list = os::Value::array();
  for (size_t i = 0; i + 1 < rows->size(); ++i)
    if (auto* record = dynamic_cast<const Record*>((*rows)[i].get()))
      list.push_back(
          os::Value{{"name", (record->*name).value_or("")}, {"id", (record->*id).value_or("")}});
  return list;
}

}  // namespace

// One tab: its title and width, its view, the filter it opens, how the view takes a starting
// filter and loads, and how it takes a new filter and reloads.
struct PLReportFormsViewController::Tab {
  std::string title;
  double width;
  std::shared_ptr<ui::View> view;
  SiftKind kind;
  os::Value start;
  std::function<void(const os::Value&)> load;
  std::function<void(const os::Value&)> refresh;
};

namespace {

template <class View>
auto chartTab(const char* title, std::shared_ptr<View> view, os::Value start) {
  return std::make_tuple(title, 51.0, std::static_pointer_cast<ui::View>(view), std::move(start),
                         std::function<void(const os::Value&)>([view](const os::Value& dic) {
                           view->setSiftDic(dic);
                           view->setupChartDataReslut();
                         }),
                         std::function<void(const os::Value&)>([view](const os::Value& dic) {
                           view->siftRefreshingTraditionView(dic);
                         }));
}

template <class View>
auto tableTab(const char* title, double width, std::shared_ptr<View> view, os::Value start) {
  return std::make_tuple(title, width, std::static_pointer_cast<ui::View>(view), std::move(start),
                         std::function<void(const os::Value&)>([view](const os::Value& dic) {
                           view->setSiftDic(dic);
                           view->setupExcelDataNetwork();
                         }),
                         std::function<void(const os::Value&)>(
                             [view](const os::Value& dic) { view->refreshingFormData(dic); }));
}

}  // namespace

PLReportFormsViewController::PLReportFormsViewController() = default;
PLReportFormsViewController::~PLReportFormsViewController() = default;

bool PLReportFormsViewController::mayNotSwitchScope() const {
  return hasRole("AP05") || hasRole("AP01");
}

bool PLReportFormsViewController::isEngineer() const {
  return hasRole("AP01");
}

std::vector<PLReportFormsViewController::Tab> PLReportFormsViewController::tabs() {
  std::vector<Tab> out;
  auto add = [&out](auto tuple, SiftKind kind) {
    auto& [title, width, view, start, load, refresh] = tuple;
    out.push_back(Tab{title, width, view, kind, start, load, refresh});
  };
  if (!isTableMode()) {
    add(chartTab("交付", formTraditionView(), startingChartDic(false)), SiftKind::Project);
    add(chartTab("维修", formMaintainView(), startingChartDic(true)), SiftKind::Project);
    add(chartTab("投诉", formComplaintView(), startingChartDic(true)), SiftKind::Project);
    add(chartTab("缺陷", formFlawView(), startingChartDic(false)), SiftKind::Project);
    return out;
  }
  add(tableTab("交付", 51, excelComeAcrossView(), startingTableDic(false)), SiftKind::Project);
  add(tableTab("维修", 51, excelRepairView(), startingTableDic(false)), SiftKind::Project);
  add(tableTab("投诉", 51, excelComplaintsView(), startingTableDic(true)), SiftKind::Project);
  if (!isEngineer())
    add(tableTab("绩效", 51, excelPerformanceView(), startingTableDic(false)), SiftKind::Engineer);
  add(tableTab("供应商", 61, excelSupplierView(), startingTableDic(false)), SiftKind::Supplier);
  add(tableTab("缺陷", 51, excelFaultView(), startingTableDic(true)), SiftKind::Project);
  return out;
}

std::vector<std::string> PLReportFormsViewController::tabTitles() const {
  std::vector<std::string> out;
  for (const auto& button : tabButtons_)
    out.push_back(button->titleForState(ui::StateNormal).value_or(""));
  return out;
}

ui::View* PLReportFormsViewController::shownTabView() const {
  if (!container_ || container_->subviews().empty()) return nullptr;
  return container_->subviews().back().get();
}

// ---- the tab views ----

#define PL_TAB_VIEW(Type, name)                                 \
  std::shared_ptr<Type> PLReportFormsViewController::name() {   \
    OS_ASSERT_MAIN_THREAD();                                    \
    if (!name##_) name##_ = std::make_shared<Type>(ui::Rect()); \
    return name##_;                                             \
  }
PL_TAB_VIEW(PLHomeReportFormTraditionView, formTraditionView)
PL_TAB_VIEW(PLHomeReportmaintainView, formMaintainView)
PL_TAB_VIEW(PLHomeReportFormComplaintView, formComplaintView)
PL_TAB_VIEW(PLHomeFormReportFlawView, formFlawView)
PL_TAB_VIEW(PLHomeFormDataComeAcrossView, excelComeAcrossView)
PL_TAB_VIEW(PLHomeFormDataRepairView, excelRepairView)
PL_TAB_VIEW(PLHomeFormDataComplaintsView, excelComplaintsView)
PL_TAB_VIEW(PLHomeFormDataPerformanceView, excelPerformanceView)
PL_TAB_VIEW(PLHomeFormDataSupplierView, excelSupplierView)
PL_TAB_VIEW(PLHomeFormDataFaultView, excelFaultView)
#undef PL_TAB_VIEW

// ---- life cycle and orientation ----

void PLReportFormsViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  currentIndexItem_ = 0;
  refreshingNavbarItems();
  isAgainLoad_ = true;
  setupUI();
}

void PLReportFormsViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, false);
  setNavBarShadow();
  // The window must allow landscape while a table shows.
  PLSetIsStatusBarLandscape(true);
  ui::Device::current().orientation =
      isTableMode() ? ui::InterfaceOrientation::LandscapeLeft : ui::InterfaceOrientation::Portrait;
  if (isAgainLoad_) addSubItemViews();
  isAgainLoad_ = false;
}

void PLReportFormsViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  PLSetIsStatusBarLandscape(false);
  ui::Device::current().orientation = ui::InterfaceOrientation::Portrait;
  ui::ViewController::attemptRotationToDeviceOrientation();
}

unsigned PLReportFormsViewController::supportedInterfaceOrientations() const {
  return isTableMode() ? ui::OrientationMaskLandscapeRight : ui::OrientationMaskPortrait;
}

ui::InterfaceOrientation PLReportFormsViewController::preferredInterfaceOrientationForPresentation()
    const {
  return isTableMode() ? ui::InterfaceOrientation::LandscapeRight
                       : ui::InterfaceOrientation::Portrait;
}

// ---- building ----

void PLReportFormsViewController::refreshingNavbarItems() {
  std::weak_ptr<PLReportFormsViewController> weak = self<PLReportFormsViewController>();
  auto filter = ui::Button::make(ui::ButtonType::Custom);
  filter->setFrame(ui::Rect(0, 0, 40, 40));
  filter->setImage(ui::Image::named("mission_filter"), ui::StateNormal);
  filter->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->timeSiftItem();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(filter));
}

void PLReportFormsViewController::setupUI() {
  if (!batchName_) batchName_ = kGroupName;
  std::weak_ptr<PLReportFormsViewController> weak = self<PLReportFormsViewController>();
  auto title = ui::Button::make(ui::ButtonType::Custom);
  title->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->selectBatchTap();
      },
      ui::TouchUpInside);
  titleView_ = title;
  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setFont(PLRegularFont(16));
  titleLabel_->setTextColor(PLColorFromHex(PLBlackHex));
  titleLabel_->setTextAlignment(ui::TextAlignment::Center);
  titleLabel_->setText(*batchName_);
  titleView_->addSubview(titleLabel_);
  if (!mayNotSwitchScope()) {
    auto arrow = std::make_shared<ui::ImageView>(ui::Image::named("online_batcharrow"));
    titleArrow_ = arrow;
    titleView_->addSubview(titleArrow_);
  }
  layoutTitleView();
  navigationItem().setTitleView(titleView_);

  auto content = plView();
  tabRow_ = std::make_shared<ui::View>();
  tabRow_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  content->addSubview(tabRow_);
  tabRow_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(kTabRowHeight);
  });
  tabUnderline_ =
      std::make_shared<ui::View>(ui::Rect{0, kTabRowHeight - kUnderlineBottomGap - kUnderlineHeight,
                                          kUnderlineWidth, kUnderlineHeight});
  tabUnderline_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  tabRow_->addSubview(tabUnderline_);

  contentScrollView_ = std::make_shared<ui::ScrollView>();
  contentScrollView_->setPagingEnabled(true);
  contentScrollView_->setScrollEnabled(false);
  contentScrollView_->setShowsHorizontalScrollIndicator(false);
  contentScrollView_->setShowsVerticalScrollIndicator(false);
  content->addSubview(contentScrollView_);
  contentScrollView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(tabRow_->bottomAnchor());
    make.left().right().bottom().equalTo(*content);
  });
  container_ = std::make_shared<ui::View>();
  container_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  contentScrollView_->addSubview(container_);
  container_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(*contentScrollView_);
    make.width().equalTo(contentScrollView_->widthAnchor());
    make.height().equalTo(contentScrollView_->heightAnchor());
  });
}

void PLReportFormsViewController::layoutTitleView() {
  const std::string text = titleLabel_->text();
  const double screenWidth = ui::Screen::main().bounds().width();
  const double width =
      std::min(PLString::calculateWidthWithText(text, PLRegularFont(16), kTitleHeight) + 14,
               screenWidth - 120);
  titleView_->setFrame({0, 0, width, kTitleHeight});
  if (titleArrow_) {
    titleArrow_->setFrame(
        {width - kArrowWidth, (kTitleHeight - kArrowHeight) / 2, kArrowWidth, kArrowHeight});
    titleLabel_->setFrame({0, 0, width - kArrowWidth - kArrowGap, kTitleHeight});
  } else {
    titleLabel_->setFrame({0, 0, width, kTitleHeight});
  }
}

void PLReportFormsViewController::addSubItemViews() {
  const auto shown = container_->subviews();  // a copy: removing changes the list
  for (const auto& view : shown) view->removeFromSuperview();
  for (const auto& button : tabButtons_) button->removeFromSuperview();
  tabButtons_.clear();

  const auto all = tabs();
  std::weak_ptr<PLReportFormsViewController> weak = self<PLReportFormsViewController>();
  double x = kTabLeftMargin;
  for (size_t i = 0; i < all.size(); ++i) {
    auto button = ui::Button::make(ui::ButtonType::Custom);
    button->setFrame({x, 0, all[i].width, kTabRowHeight});
    x += all[i].width;
    button->setTitle(all[i].title, ui::StateNormal);
    button->setTitleColor(PLColorFromHex("C8C8C8"), ui::StateNormal);
    button->setTitleColor(PLColorFromHex("000000"), ui::StateSelected);
    button->titleLabel().setFont(PLSemiboldFont(18));
    button->addAction(
        [weak, i](ui::Control&) {
          if (auto screen = weak.lock())
            screen->segmentControlDidSelectIndex(static_cast<int64_t>(i) + 1);
        },
        ui::TouchUpInside);
    tabRow_->addSubview(button);
    tabButtons_.push_back(button);
  }
  for (const auto& tab : all) {
    container_->addSubview(tab.view);
    tab.view->makeConstraints(
        [&](ui::ConstraintMaker& make) { make.edges().equalTo(*container_); });
    if (isAgainLoad_) tab.load(tab.start);
  }
  selectTab(0);
}

void PLReportFormsViewController::selectTab(size_t position) {
  // The tab list follows the scope at once, the buttons only when the screen next appears: a
  // change between chart and table while it stays shown leaves buttons the list has no tab for.
  const auto all = tabs();
  if (position >= tabButtons_.size() || position >= all.size()) return;
  for (size_t i = 0; i < tabButtons_.size(); ++i) tabButtons_[i]->setSelected(i == position);
  const ui::Rect frame = tabButtons_[position]->frame();
  tabUnderline_->setFrame({frame.midX() - kUnderlineWidth / 2, tabUnderline_->frame().y(),
                           kUnderlineWidth, kUnderlineHeight});
  currentIndexItem_ = static_cast<int64_t>(position);
  container_->bringSubviewToFront(all[position].view.get());
}

void PLReportFormsViewController::segmentControlDidSelectIndex(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  if (index < 1) return;
  selectTab(static_cast<size_t>(index - 1));
}

// ---- filters ----

os::Value PLReportFormsViewController::startingChartDic(bool withProject) const {
  os::Value dic{{"cityType", std::to_string(cityType_)}, {"id", cityCode_}, {"condition", "1"}};
  if (withProject) dic["project"] = "";
  return dic;
}

os::Value PLReportFormsViewController::startingTableDic(bool withStartTime) const {
  os::Value dic{{"city", cityCode_}, {"type", std::to_string(cityType_)}, {"condition", "1"}};
  if (withStartTime) dic["startTime"] = "";
  return dic;
}

void PLReportFormsViewController::timeSiftItem() {
  OS_ASSERT_MAIN_THREAD();
  auto sift = std::make_shared<PLHomeFormReportSiftViewController>();
  sift->setCityType(viewShowType_);
  std::weak_ptr<PLReportFormsViewController> weak = self<PLReportFormsViewController>();
  if (!isTableMode()) {
    sift->setLastSiftTime(lastSiftExcelProjectDic_);
    sift->setDidSelectSiftItem([weak](const os::Value& result) {
      auto screen = weak.lock();
      if (!screen) return;
      os::Value dic = result;
      dic["cityType"] = std::to_string(screen->cityType_);
      dic["id"] = screen->cityCode_;
      screen->lastSiftExcelProjectDic_ = dic;
      for (const auto& tab : screen->tabs()) tab.refresh(dic);
    });
    if (auto* nav = navigationController()) nav->pushViewController(sift, true);
    return;
  }
  const auto all = tabs();
  const SiftKind kind =
      currentIndexItem_ >= 0 && currentIndexItem_ < static_cast<int64_t>(all.size())
          ? all[static_cast<size_t>(currentIndexItem_)].kind
          : SiftKind::Project;
  // A choice list is built once, from the first rows its table shows.
  os::Value* total = nullptr;
  switch (kind) {
    case SiftKind::Project:
      if (totalProjectArrary_.is_null())
        totalProjectArrary_ = choiceList<PLReportFormExcelModel>(
            excelComeAcrossView()->projectArrary(), &PLReportFormExcelModel::projectName,
            &PLReportFormExcelModel::projectId);
      total = &totalProjectArrary_;
      sift->setLastSiftProjectArrary(lastSiftProjectArrary_);
      sift->setLastSiftTime(lastSiftExcelProjectDic_);
      break;
    case SiftKind::Supplier:
      if (totalSupplierArrary_.is_null())
        totalSupplierArrary_ = choiceList<PLReportFormExcelSupplierModel>(
            excelSupplierView()->projectArrary(), &PLReportFormExcelSupplierModel::supplierName,
            &PLReportFormExcelSupplierModel::supplierId);
      total = &totalSupplierArrary_;
      sift->setLastSiftProjectArrary(lastSupplierArrary_);
      sift->setLastSiftTime(lastSiftExcelSupplierDic_);
      break;
    case SiftKind::Engineer:
      if (totalPerformanceArrary_.is_null())
        totalPerformanceArrary_ = choiceList<PLReportFormExcelPerformanceModel>(
            excelPerformanceView()->dataProjectArrary(),
            &PLReportFormExcelPerformanceModel::engineerName,
            &PLReportFormExcelPerformanceModel::engineerId);
      total = &totalPerformanceArrary_;
      sift->setLastSiftProjectArrary(lastPerformanceArrary_);
      sift->setLastSiftTime(lastSiftExcelEngineerDic_);
      break;
  }
  sift->setTotalProjectArrary(total->is_null() ? os::Value::array() : *total);
  sift->setDidSelectSiftItem([weak, kind](const os::Value& result) {
    if (auto screen = weak.lock()) screen->siftViewControllerExcelProject(kind, result);
  });
  if (auto* nav = navigationController()) nav->pushViewController(sift, true);
}

void PLReportFormsViewController::siftViewControllerExcelProject(SiftKind kind,
                                                                 const os::Value& result) {
  OS_ASSERT_MAIN_THREAD();
  os::Value dic = result;
  dic["city"] = cityCode_;
  dic["type"] = std::to_string(cityType_);
  switch (kind) {
    case SiftKind::Project:
      // One project filter serves the four project tables.
      lastSiftExcelProjectDic_ = result;
      lastSiftProjectArrary_ = projectOf(result);
      excelComeAcrossView()->refreshingFormData(dic);
      excelRepairView()->refreshingFormData(dic);
      excelComplaintsView()->refreshingFormData(dic);
      excelFaultView()->refreshingFormData(dic);
      break;
    case SiftKind::Supplier:
      lastSupplierArrary_ = projectOf(result);
      lastSiftExcelSupplierDic_ = result;
      excelSupplierView()->refreshingFormData(dic);
      break;
    case SiftKind::Engineer:
      lastPerformanceArrary_ = projectOf(result);
      lastSiftExcelEngineerDic_ = result;
      excelPerformanceView()->refreshingFormData(dic);
      break;
  }
}

// ---- scope ----

void PLReportFormsViewController::selectBatchTap() {
  OS_ASSERT_MAIN_THREAD();
  if (mayNotSwitchScope()) return;
  auto cities = std::make_shared<PLSwitchCityViewController>();
  if (!cityCode_.empty()) cities->setLastCityId(cityCode_);
  std::weak_ptr<PLReportFormsViewController> weak = self<PLReportFormsViewController>();
  cities->setDidSelectCityInfo([weak](const os::Value& city) {
    if (auto screen = weak.lock()) screen->changeCityCodeRefreshingInformaiton(city);
  });
  if (auto* nav = navigationController()) nav->pushViewController(cities, true);
}

void PLReportFormsViewController::changeCityCodeRefreshingInformaiton(const os::Value& city) {
  OS_ASSERT_MAIN_THREAD();
  lastSiftExcelProjectDic_.reset();
  lastSiftExcelEngineerDic_.reset();
  // The old scope's projects and engineers mean nothing in the new one: a kept choice would
  // filter the new scope's tables by them at the next change of time range.
  lastSiftProjectArrary_ = os::Value::array();
  lastPerformanceArrary_ = os::Value::array();
  totalProjectArrary_ = os::Value();
  totalPerformanceArrary_ = os::Value();

  const std::string name = textOf(city, "cityName");
  titleLabel_->setText(name);
  batchName_ = name;
  cityType_ = std::atoll(textOf(city, "cityType").c_str());
  cityCode_ = textOf(city, "cityId");
  if (name == kGroupName) cityType_ = 1;

  const bool modeChanges = ((viewShowType_ == 1 || viewShowType_ == 2) && cityType_ == 3) ||
                           ((cityType_ == 1 || cityType_ == 2) && viewShowType_ == 3);
  if (modeChanges) {
    isAgainLoad_ = true;
  } else {
    viewShowType_ = cityType_;
    reloadWithNewScope();
  }
  viewShowType_ = cityType_;
  layoutTitleView();
  if (auto delegate = delegate_.lock()) delegate->reportFormsDidSelectCityInformation(city);
}

void PLReportFormsViewController::reloadWithNewScope() {
  for (const auto& tab : tabs()) {
    if (isTableMode())
      tab.refresh(
          os::Value{{"city", cityCode_}, {"type", std::to_string(cityType_)}, {"condition", "1"}});
    else
      tab.refresh(os::Value{
          {"id", cityCode_}, {"cityType", std::to_string(cityType_)}, {"condition", "1"}});
  }
}
