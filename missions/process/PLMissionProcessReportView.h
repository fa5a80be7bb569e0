#pragma once
// The report page of the mission process screen: the report type, the progress note, the photo
// groups, the estimate category, the close reason, the approver, the customer's signature, the
// worker rating and the time-out remark of an overdue mission, over a save button. What is shown
// and what saving needs follow the report type, the user's roles and the mission. The note, the
// remark and the after photos are kept per type, so they come back when the user returns to a
// type. The form sends nothing: it fills the shared body and calls its host, which uploads the
// photos and sends the report. Main thread only; the host calls in from its request callbacks
// on the main queue.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "missions/process/PLMissionEstimateCategoryModel.h"
#include "missions/process/PLMissionMaintenanceWokersModel.h"
#include "missions/process/PLMissionProcessReportJudgeTableView.h"
#include "missions/process/PLMissionProcessRequestModel.h"
#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"
#include "ui/widgets/PLMissionButtonsCollectionView.h"

// What the report form asks of its host; every operation is optional: an unset one is skipped.
class PLProcessPushActionReportDelegate {
 public:
  virtual ~PLProcessPushActionReportDelegate() = default;
  // Open the signature pad; the image comes back through setSignImage().
  std::function<void()> toDoSigningName;
  // Choose the approver of the current type (rightTypeKey()).
  std::function<void()> toSelectApprovalMan;
  std::function<void()> toGetMouldAndWorkersAgain;
  std::function<void()> toGetCloseRasonsAgain;
  // The blocked "已完成" of a mission with a plan but without builder or repair party.
  std::function<void()> popToDealWithNoBuilderIDWhenColseMission;
  std::function<void()> pushToChooseEstimateCategory;
  // The report type changed to this label; the host starts what the type needs.
  std::function<void(const std::string& type)> typeClickeToCloseMisson;
};

class PLMissionProcessReportView : public ui::View {
 public:
  using Workers = std::vector<std::shared_ptr<PLMissionMaintenanceWokersModel>>;
  using Category = std::shared_ptr<PLMissionEstimateCategoryModel>;
  using Photos = std::vector<ui::ImagePtr>;

  // The type labels and their keys.
  static constexpr const char* kDoing = "实施中";
  static constexpr const char* kPreparing = "备货中";
  static constexpr const char* kRepairFinished = "维修完成";
  static constexpr const char* kFinished = "已完成";
  static constexpr const char* kSpecialClosed = "非正常关闭";
  static constexpr const char* kKeyDoing = "keyDoing";
  static constexpr const char* kKeyPreparing = "keyPreparing";
  static constexpr const char* kKeyRepairFinished = "keyRepairFinished";
  static constexpr const char* kKeyFinished = "keyFinished";
  static constexpr const char* kKeySpecialColsed = "keySpecialColsed";

  static constexpr const char* kNoPlanText = "请新增并记录维修方案，才能关闭任务哦~";
  static constexpr const char* kRatingMissingText = "请把维修人员评价处理完后进行客户更新";
  static constexpr const char* kEstimateLoadingText = "评估类数据获取中,请稍等";
  static constexpr const char* kEstimateNoneText = "无需选择";
  static constexpr const char* kEstimateChooseText = "请选择";
  static constexpr const char* kCloseReasonsLoadingText = "加载原因中...";
  static constexpr const char* kCloseReasonsFailedText = "原因维度数据获取失败，点击重新获取";
  static constexpr long kLoadingTag = 1997;
  static constexpr long kCloseReasonsLoadingTag = 499;
  static constexpr long kNoteTag = 0;
  static constexpr long kRemarkTag = 1;

  PLMissionProcessReportView();
  ~PLMissionProcessReportView() override;

  // ---- inputs of the host ----
  const std::shared_ptr<PLMissionProcessRequestModel>& processRequestModel() const {
    return processRequestModel_;
  }
  // Stores the body and sets the form up for it: save button, type selector, note and remark
  // fields, the overdue test and the default sign choice.
  void setProcessRequestModel(std::shared_ptr<PLMissionProcessRequestModel> body);
  const std::string& orderStatus() const { return orderStatus_; }
  void setOrderStatus(std::string status) { orderStatus_ = std::move(status); }
  const std::string& orderType() const { return orderType_; }
  void setOrderType(std::string type) { orderType_ = std::move(type); }
  const std::string& taskType() const { return taskType_; }
  void setTaskType(std::string type) { taskType_ = std::move(type); }
  bool isTherePlanList() const { return isTherePlanList_; }
  // Stores the flag and blocks the closing types the mission is not ready for.
  void setIsTherePlanList(bool hasPlan);
  const Category& builderModel() const { return builderModel_; }
  void setBuilderModel(Category model) { builderModel_ = std::move(model); }
  // The chosen estimate (PG) and procurement (JC) categories; empty records until chosen.
  const Category& pgModel();
  void setPgModel(Category model) { pgModel_ = std::move(model); }
  const Category& jcModel();
  void setJcModel(Category model) { jcModel_ = std::move(model); }
  // The state of the estimate-category data: loading, failed, none, none of either kind.
  bool isGettingEstimateCategory() const { return isGettingEstimateCategory_; }
  void setIsGettingEstimateCategory(bool on) { isGettingEstimateCategory_ = on; }
  bool gettingEstimateCategoryFalse() const { return gettingEstimateCategoryFalse_; }
  void setGettingEstimateCategoryFalse(bool on) { gettingEstimateCategoryFalse_ = on; }
  bool estimateCategoryGetNull() const { return estimateCategoryGetNull_; }
  void setEstimateCategoryGetNull(bool on) { estimateCategoryGetNull_ = on; }
  bool estimateCategoryGetTrueButPGJCGetNull() const {
    return estimateCategoryGetTrueButPGJCGetNull_;
  }
  void setEstimateCategoryGetTrueButPGJCGetNull(bool on) {
    estimateCategoryGetTrueButPGJCGetNull_ = on;
  }
  const Workers& worksArray() const { return worksArray_; }
  // Fills the rating with the workers (editable, its retry asking the host) and refreshes.
  void setWorksArray(Workers workers);
  bool haveGotWorksDataYet() const { return haveGotWorksDataYet_; }
  void setHaveGotWorksDataYet(bool on) { haveGotWorksDataYet_ = on; }
  const ui::ImagePtr& signImage() const { return signImage_; }
  // Stores the customer's signature and selects "the customer signs".
  void setSignImage(ui::ImagePtr image);
  void setPldelegte(std::weak_ptr<PLProcessPushActionReportDelegate> host) {
    pldelegte_ = std::move(host);
  }
  void setDidSureSaveItem(std::function<void()> block) { didSureSaveItem_ = std::move(block); }

  // ---- operations of the host ----
  // Refreshes the form for a report type (an empty label is "实施中").
  void hiddenByhReporType(const std::string& type);
  // The close reasons ({"dicKey", "dicValue"} each), or their loading (empty, no error) or
  // failure (empty, an error text) state.
  void setCloseReasons(const os::Value& reasons, const std::string& errorMessage);
  void dealButtonSaveEnabled();
  // Collapses and hides the approver row until the next refresh for "维修完成".
  void hiddenCheckMan();
  void addLoadingAnimationView();
  void removeLoadingAnimationView();

  // ---- state the host reads or writes ----
  const std::string& rightTypeKey() const { return rightTypeKey_; }
  std::map<std::string, std::string>& markTextDataDic() { return markTextDataDic_; }
  std::map<std::string, std::string>& outTimeMarkDataDic() { return outTimeMarkDataDic_; }
  std::map<std::string, Photos>& afterImageDataDic() { return afterImageDataDic_; }
  // The chosen approver's name per type key ("keyRepairFinished", "keySpecialColsed").
  std::map<std::string, std::string>& appovalDataDic() { return appovalDataDic_; }
  const std::vector<std::string>& closeReasonKeys() const { return closeReasonKeys_; }
  const std::vector<std::string>& closeReasonValues() const { return closeReasonValues_; }
  bool shouldOutTimeMarkNecessary() const { return shouldOutTimeMarkNecessary_; }
  double signatureHeight() const { return signatureHeight_; }
  double outTimeMarkHeight() const { return outTimeMarkHeight_; }

  // ---- sections ----
  ui::ScrollView& scrollView() const { return *scrollView_; }
  PLMissionButtonsCollectionView& reportType() const { return *reportType_; }
  PLTextView& markTextView() const { return *markTextView_; }
  PLhandleImageView& beforeImageView() const { return *beforeImageView_; }
  PLhandleImageView& repairingImageView() const { return *repairingImageView_; }
  PLhandleImageView& sideStationImageView() const { return *sideStationImageView_; }
  PLhandleImageView& afterImageView() const { return *afterImageView_; }
  ui::View& estimateCategoryView() const { return *estimateCategoryView_; }
  ui::Label& estimateCategoryContentLabel() const { return *estimateCategoryContentLabel_; }
  ui::ImageView& estimateCategoryNext() const { return *estimateCategoryNext_; }
  ui::View& abnormalClosureView() const { return *abnormalClosureView_; }
  PLMissionButtonsCollectionView& abnormalClosureCollection() const {
    return *abnormalClosureCollection_;
  }
  ui::View& closeViewBadState() const { return *closeViewBadState_; }
  ui::ImageView& closeImageView() const { return *closeImageView_; }
  ui::Label& closeErrorLabel() const { return *closeErrorLabel_; }
  ui::View& appovalView() const { return *appovalView_; }
  ui::Label& appovalTitle() const { return *appovalTitle_; }
  ui::Label& appovalMan() const { return *appovalMan_; }
  ui::View& signatureView() const { return *signatureView_; }
  // Tag 0: the customer signs; tag 1: the customer does not.
  const std::vector<std::shared_ptr<ui::Button>>& signButtons() const { return signButtons_; }
  ui::Button& toSignButton() const { return *toSignButton_; }
  ui::ImageView& signImageView() const { return *signImageView_; }
  ui::View& judgeSectionView() const { return *judgeSectionView_; }
  PLMissionProcessReportJudgeTableView& judgeView() const { return *judgeView_; }
  PLTextView& outTimeMark() const { return *outTimeMark_; }
  ui::View& outTimeMarkLine() const { return *outTimeMarkLine_; }
  ui::Button& btnSureSave() const { return *btnSureSave_; }

  // ---- user actions ----
  void changeSignStyle(ui::Button& sender);
  void ToSign();
  void tapClick();
  void timeToGetAnEstimateCategory();
  void closeReasonsBadStateTodo();
  void missionProcessReportSureSave();

  // ---- the text fields' reports ----
  void plTextViewHeightChanged(double height, long tag);
  void plTextViewResignFirstResponderWithTag(long tag);
  void plTextViewRemarksLenthChanged();

  void layoutSubviews() override;

 private:
  const std::string& currentKey() const;

  void buildReportTypes();
  void configReportTypes(const std::vector<std::string>& hidden);
  void selectType(const std::string& label);
  void tellHost(const std::string& label);
  void typeTapped(const std::string& label);
  void blockedTypeTapped(const std::string& label);
  void chooseCloseReason(const std::string& value);
  void showEstimateText();
  void showApprover();
  void setCloseReasonsLoading(bool on);
  bool ratingApplies() const;
  bool noteWritten() const;
  bool signatureDone() const;
  bool remarkDone() const;
  bool signButtonSelected(long tag) const;
  std::shared_ptr<PLProcessPushActionReportDelegate> host() const { return pldelegte_.lock(); }

  std::shared_ptr<PLMissionProcessRequestModel> processRequestModel_;
  std::string orderStatus_;
  std::string orderType_;
  std::string taskType_;
  bool isTherePlanList_ = false;
  Category builderModel_;
  Category pgModel_;
  Category jcModel_;
  bool isGettingEstimateCategory_ = false;
  bool gettingEstimateCategoryFalse_ = false;
  bool estimateCategoryGetNull_ = false;
  bool estimateCategoryGetTrueButPGJCGetNull_ = false;
  Workers worksArray_;
  bool haveGotWorksDataYet_ = false;
  ui::ImagePtr signImage_;
  std::weak_ptr<PLProcessPushActionReportDelegate> pldelegte_;
  std::function<void()> didSureSaveItem_;

  std::string rightTypeKey_;
  std::map<std::string, std::string> markTextDataDic_;
  std::map<std::string, std::string> outTimeMarkDataDic_;
  std::map<std::string, Photos> afterImageDataDic_;
  std::map<std::string, std::string> appovalDataDic_;
  std::vector<std::string> closeReasonKeys_;
  std::vector<std::string> closeReasonValues_;
  bool shouldOutTimeMarkNecessary_ = false;
  double signatureHeight_ = 66;
  double outTimeMarkHeight_ = 80;

  double reportTypeHeight_ = 0;
  double markHeight_ = 80;
  double estimateHeight_ = 50;
  double closeReasonsHeight_ = 0;
  bool wired_ = false;

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<PLMissionButtonsCollectionView> reportType_;
  std::shared_ptr<PLTextView> markTextView_;
  std::shared_ptr<PLhandleImageView> beforeImageView_;
  std::shared_ptr<PLhandleImageView> repairingImageView_;
  std::shared_ptr<PLhandleImageView> sideStationImageView_;
  std::shared_ptr<PLhandleImageView> afterImageView_;
  std::shared_ptr<ui::View> estimateCategoryView_;
  std::shared_ptr<ui::Label> estimateCategoryContentLabel_;
  std::shared_ptr<ui::ImageView> estimateCategoryNext_;
  std::shared_ptr<ui::View> abnormalClosureView_;
  std::shared_ptr<PLMissionButtonsCollectionView> abnormalClosureCollection_;
  std::shared_ptr<ui::View> closeViewBadState_;
  std::shared_ptr<ui::ImageView> closeImageView_;
  std::shared_ptr<ui::Label> closeErrorLabel_;
  std::shared_ptr<ui::View> appovalView_;
  std::shared_ptr<ui::Label> appovalTitle_;
  std::shared_ptr<ui::Label> appovalMan_;
  std::shared_ptr<ui::View> signatureView_;
  std::vector<std::shared_ptr<ui::Button>> signButtons_;
  std::shared_ptr<ui::Button> toSignButton_;
  std::shared_ptr<ui::ImageView> signImageView_;
  std::shared_ptr<ui::View> judgeSectionView_;
  std::shared_ptr<PLMissionProcessReportJudgeTableView> judgeView_;
  std::shared_ptr<PLTextView> outTimeMark_;
  std::shared_ptr<ui::View> outTimeMarkLine_;
  std::shared_ptr<ui::Button> btnSureSave_;
  std::shared_ptr<PLTextViewDelegate> inputDelegate_;
};
