#pragma once
// The report forms of one scope: the whole group or a region (chart mode, upright: delivery,
// repair, complaint and defect charts) or a city company (table mode, landscape: the delivery,
// repair, complaints, performance, supplier and defect tables; no performance for "AP01"). A
// row of tabs picks the view on show. The filter button opens the report filter, whose result
// reloads the charts together, the four project tables together, or the supplier or performance
// table alone. Users other than "AP01" and "AP05" tap the title to switch scope. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/base/PLRootBackViewController.h"

class PLHomeReportFormTraditionView;
class PLHomeReportmaintainView;
class PLHomeReportFormComplaintView;
class PLHomeFormReportFlawView;
class PLHomeFormDataComeAcrossView;
class PLHomeFormDataRepairView;
class PLHomeFormDataComplaintsView;
class PLHomeFormDataPerformanceView;
class PLHomeFormDataSupplierView;
class PLHomeFormDataFaultView;

class PLReportFormsViewControllerDelegate {
 public:
  virtual ~PLReportFormsViewControllerDelegate() = default;
  // After a scope switch was applied: {"cityName", "cityType", "cityId"} as chosen.
  virtual void reportFormsDidSelectCityInformation(const os::Value& city) { (void)city; }
};

class PLReportFormsViewController : public PLRootBackViewController {
 public:
  // Which filter a table tab opens.
  enum class SiftKind { Project = 0, Supplier = 1, Engineer = 2 };

  PLReportFormsViewController();
  ~PLReportFormsViewController() override;

  // ---- set by the opener ----
  void setCityType(int64_t cityType) { cityType_ = cityType; }
  int64_t cityType() const { return cityType_; }
  void setCityCode(std::string code) { cityCode_ = std::move(code); }
  const std::string& cityCode() const { return cityCode_; }
  // 1 or 2 chart mode, 3 table mode.
  void setViewShowType(int64_t type) { viewShowType_ = type; }
  int64_t viewShowType() const { return viewShowType_; }
  void setBatchName(std::string name) { batchName_ = std::move(name); }
  const std::optional<std::string>& batchName() const { return batchName_; }
  void setDelegate(std::weak_ptr<PLReportFormsViewControllerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  // ---- state ----
  int64_t currentIndexItem() const { return currentIndexItem_; }
  bool isAgainLoad() const { return isAgainLoad_; }
  // The tab titles in order, and the tab buttons.
  std::vector<std::string> tabTitles() const;
  const std::vector<std::shared_ptr<ui::Button>>& tabButtons() const { return tabButtons_; }
  ui::View& tabRow() const { return *tabRow_; }
  ui::View& tabUnderline() const { return *tabUnderline_; }
  ui::View& container() const { return *container_; }
  // The view of the tab on show: the container's front-most subview.
  ui::View* shownTabView() const;
  ui::View& titleView() const { return *titleView_; }
  ui::Label& titleLabel() const { return *titleLabel_; }
  // The arrow beside the title; nullptr for users who may not switch scope.
  ui::View* titleArrow() const { return titleArrow_.get(); }
  const os::Value& totalProjectArrary() const { return totalProjectArrary_; }
  const os::Value& lastSiftProjectArrary() const { return lastSiftProjectArrary_; }

  // The tab views, each made on first use and kept.
  std::shared_ptr<PLHomeReportFormTraditionView> formTraditionView();
  std::shared_ptr<PLHomeReportmaintainView> formMaintainView();
  std::shared_ptr<PLHomeReportFormComplaintView> formComplaintView();
  std::shared_ptr<PLHomeFormReportFlawView> formFlawView();
  std::shared_ptr<PLHomeFormDataComeAcrossView> excelComeAcrossView();
  std::shared_ptr<PLHomeFormDataRepairView> excelRepairView();
  std::shared_ptr<PLHomeFormDataComplaintsView> excelComplaintsView();
  std::shared_ptr<PLHomeFormDataPerformanceView> excelPerformanceView();
  std::shared_ptr<PLHomeFormDataSupplierView> excelSupplierView();
  std::shared_ptr<PLHomeFormDataFaultView> excelFaultView();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  bool shouldAutorotate() const override { return true; }
  unsigned supportedInterfaceOrientations() const override;
  ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override;
  bool prefersStatusBarHidden() const override { return isTableMode(); }
  bool prefersHomeIndicatorAutoHidden() const override { return true; }

  // ---- reactions ----
  // A tab of the row, 1-based.
  void segmentControlDidSelectIndex(int64_t index);
  void timeSiftItem();
  void selectBatchTap();
  // Applies a scope chosen in the city switch.
  void changeCityCodeRefreshingInformaiton(const os::Value& city);

 private:
  struct Tab;
  bool isTableMode() const { return viewShowType_ == 3; }
  bool mayNotSwitchScope() const;
  bool isEngineer() const;
  std::vector<Tab> tabs();
  void setupUI();
  void refreshingNavbarItems();
  void layoutTitleView();
  void addSubItemViews();
  void selectTab(size_t position);
  os::Value startingChartDic(bool withProject) const;
  os::Value startingTableDic(bool withStartTime) const;
  void reloadWithNewScope();
  void siftViewControllerExcelProject(SiftKind kind, const os::Value& result);

  int64_t cityType_ = 0;
  std::string cityCode_;
  int64_t viewShowType_ = 0;
  std::optional<std::string> batchName_;
  std::weak_ptr<PLReportFormsViewControllerDelegate> delegate_;

  int64_t currentIndexItem_ = 0;
  bool isAgainLoad_ = false;

  std::optional<os::Value> lastSiftExcelProjectDic_;
  std::optional<os::Value> lastSiftExcelSupplierDic_;
  std::optional<os::Value> lastSiftExcelEngineerDic_;
  os::Value lastSiftProjectArrary_ = os::Value::array();
  os::Value lastSupplierArrary_ = os::Value::array();
  os::Value lastPerformanceArrary_ = os::Value::array();
  // Unset (null) until built from a table's rows.
  os::Value totalProjectArrary_;
  os::Value totalSupplierArrary_;
  os::Value totalPerformanceArrary_;

  std::shared_ptr<ui::View> tabRow_;
  std::shared_ptr<ui::View> tabUnderline_;
  std::vector<std::shared_ptr<ui::Button>> tabButtons_;
  std::shared_ptr<ui::ScrollView> contentScrollView_;
  std::shared_ptr<ui::View> container_;
  std::shared_ptr<ui::View> titleView_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::View> titleArrow_;

  std::shared_ptr<PLHomeReportFormTraditionView> formTraditionView_;
  std::shared_ptr<PLHomeReportmaintainView> formMaintainView_;
  std::shared_ptr<PLHomeReportFormComplaintView> formComplaintView_;
  std::shared_ptr<PLHomeFormReportFlawView> formFlawView_;
  std::shared_ptr<PLHomeFormDataComeAcrossView> excelComeAcrossView_;
  std::shared_ptr<PLHomeFormDataRepairView> excelRepairView_;
  std::shared_ptr<PLHomeFormDataComplaintsView> excelComplaintsView_;
  std::shared_ptr<PLHomeFormDataPerformanceView> excelPerformanceView_;
  std::shared_ptr<PLHomeFormDataSupplierView> excelSupplierView_;
  std::shared_ptr<PLHomeFormDataFaultView> excelFaultView_;
};
