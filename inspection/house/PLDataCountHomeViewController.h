#pragma once
// The real-time board of one house-inspection batch: the rooms' overall progress, the problems by
// state and the houses with and without defects (tiles and ring charts), and the builders ranked
// by their problems. The server counts and rates everything; the board picks the batch (the
// account's last choice, else the server's), sends one report request and lays the answer out.
// The title opens the batch chooser; the choice is kept per account. An answer overtaken by a
// newer request is dropped. Made from the storyboard "Main" with the identifier
// "PLDataCountHomeViewController". Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "inspection/house/PLHouseReport.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "rectification/PLFetchCommonModel.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"
#include "workbench/ranking/PLHousePieChartView.h"

class PLDataCountHomeViewController : public PLRootBackViewController {
 public:
  static constexpr const char* kBatchDefaultsKey = "app_dataCount_batchId";
  // Without any answer by then the board gives up waiting.
  static constexpr double kAnswerPatience = 61;

  // A tile: its tag ties it to its bar, its shadow and its chart segment.
  struct Tile {
    std::shared_ptr<ui::View> view;
    std::shared_ptr<ui::View> bar;
    std::shared_ptr<ui::View> shadow;
    std::shared_ptr<ui::ImageView> icon;
    std::shared_ptr<ui::Label> caption;
    std::shared_ptr<ui::Label> num;
    std::shared_ptr<ui::Label> rate;
  };

  PLDataCountHomeViewController();
  ~PLDataCountHomeViewController() override;

  // ---- state ----
  const std::shared_ptr<PLFetchCommonModel>& batchModel();
  const std::shared_ptr<PLOnlineCommonRequestModel>& requestModel();
  const PLHouseReport& report() const { return report_; }
  int64_t deliverySelectIndex() const { return deliverySelectIndex_; }
  int64_t defectSelectIndex() const { return defectSelectIndex_; }
  int64_t defectDeliveryIndex() const { return defectDeliveryIndex_; }
  const Tile& tile(int tag) const { return tiles_.at(static_cast<size_t>(tag)); }
  ui::Label& titleLb() const { return *titleLb_; }
  ui::View& batchTitleView() const { return *batchTitleView_; }
  ui::Label& deliveryTitleLb() const { return *deliveryTitleLb_; }
  ui::Label& deliveryTotalLb() const { return *deliveryTotalLb_; }
  ui::Label& defectTotalLb() const { return *defectTotalLb_; }
  ui::Label& defectHouseLb() const { return *defectHouseLb_; }
  ui::Label& notDefectTitleLb() const { return *notDefectTitleLb_; }
  ui::View& view3() const { return *view3_; }
  ui::View& coordinateDefectView() const { return *coordinateDefectView_; }
  ui::View& noDataView() const { return *noDataView_; }
  PLHousePieChartView& pieChartView1() const { return *pieChartView1_; }
  PLHousePieChartView& pieChartView2() const { return *pieChartView2_; }
  PLHousePieChartView& pieChartView3() const { return *pieChartView3_; }
  double wholeDeliveryViewHeight() const { return wholeDeliveryViewHeight_; }
  double view3Height() const { return view3Height_; }
  double builderViewHeight() const { return builderViewHeight_; }
  const std::shared_ptr<ui::View>& noAllDataView();
  const std::shared_ptr<PLNoContentInfromationView>& errorView();

  // The text of a rate: styled digits and a smaller percent sign; nil for an empty text.
  static std::optional<ui::AttributedString> operateTextFontWithOriginString(
      const std::optional<std::string>& text);

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;
  void setupUI();

  // ---- reactions ----
  void dealWithDeliveryViewSelectWithTag(int64_t tag);
  void resetSelectState();
  void selectBatchTap();

  // ---- requests ----
  void fetchRequestReportData();

 private:
  void buildSections();
  Tile makeTile(int tag, ui::View& section);
  void layoutBoard();
  void updateUIData();
  void setDataStype();
  void pieDataSend();
  void configBuilderView();
  void removeBuilderRows();
  void deliveryViewTapClick(int tag);
  void reportArrived(const os::Value& result);
  void reportFailed(const std::string& message);
  void answerSettled();
  void setTitleText(const std::string& title, bool bounded);
  static std::string batchTitleText(const PLFetchCommonModel& batch);

  std::shared_ptr<PLFetchCommonModel> batchModel_;
  std::shared_ptr<PLOnlineCommonRequestModel> requestModel_;
  PLHouseReport report_;
  int64_t deliverySelectIndex_ = 0;
  int64_t defectSelectIndex_ = 0;
  int64_t defectDeliveryIndex_ = 0;
  // Only the latest request's answer counts; the count also tells a late give-up from a live one.
  std::uint64_t reportRequest_ = 0;
  bool reportAnswered_ = true;

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::View> batchTitleView_;
  std::shared_ptr<ui::Label> titleLb_;
  std::shared_ptr<ui::ImageView> arrowImgView_;
  std::shared_ptr<ui::View> deliveryView_;
  std::shared_ptr<ui::View> defectView_;
  std::shared_ptr<ui::View> view3_;
  std::shared_ptr<ui::View> builderView_;
  std::shared_ptr<ui::View> coordinateDefectView_;
  std::shared_ptr<ui::View> noDataView_;
  std::shared_ptr<ui::Label> deliveryTitleLb_;
  std::shared_ptr<ui::Label> deliveryTotalLb_;
  std::shared_ptr<ui::Label> defectTotalLb_;
  std::shared_ptr<ui::Label> defectHouseLb_;
  std::shared_ptr<ui::Label> notDefectTitleLb_;
  std::shared_ptr<PLHousePieChartView> pieChartView1_;
  std::shared_ptr<PLHousePieChartView> pieChartView2_;
  std::shared_ptr<PLHousePieChartView> pieChartView3_;
  std::shared_ptr<ui::View> noAllDataView_;
  std::shared_ptr<PLNoContentInfromationView> errorView_;
  std::array<Tile, 12> tiles_;
  double wholeDeliveryViewHeight_ = 395;
  double view3Height_ = 371.5;
  double builderViewHeight_ = 180;
  double dealDefectViewWidth_ = 0;
  double toRepairViewLeading_ = 0;
  double toRecheckViewLeading_ = 0;
  double toRecheckViewTop_ = 121.5;
};
