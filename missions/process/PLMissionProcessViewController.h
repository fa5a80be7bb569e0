#pragma once
// The screen on which a user works on one mission: four pages side by side (contact, dispatch,
// plan, report), each with its form and a tab strip that switches pages. The screen hands the
// mission to the forms, loads the lists they offer, answers their requests (choosers, pickers,
// pop-ups) and runs the submissions they ask for; the forms send nothing themselves.
//
// Made from the storyboard "MissonProcess" with the identifier "PLMissionProcessViewController";
// the caller sets the inputs and pushes it. It lives until it is popped, after a successful
// submission or by the back button. Main thread only; request callbacks arrive there.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "missions/detail/dispatch/PLAssignEnginnerView.h"
#include "missions/detail/records/PLMissionDetailInfoModel.h"
#include "missions/list/records/PLMissionPropertyInfoModel.h"
#include "missions/process/PLMissionMainteanceInformationHandel.h"
#include "missions/process/PLMissionPNewLetterRequestModel.h"
#include "missions/process/PLMissionProcessHandle.h"
#include "missions/process/PLMissionProcessScrollView.h"
#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "property_files/PLPropertyFileSearchKeywordOwnerListModel.h"
#include "quotes/PLApprovalClassifyViewController.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

class PLMissionProcessViewController : public PLRootBackViewController,
                                       public PLMissionProcessSendOrderHost {
 public:
  using People = std::vector<std::shared_ptr<PLMissionPropertyInfoModel>>;

  static constexpr const char* kSomethingChanged = PLMissionSomethingChangedNotification;
  static constexpr const char* kListRequestChanged =
      "com.missionListRequestChanged.notification.pelor";
  static constexpr const char* kPlanQuoteTitle = "方案报价";
  static constexpr const char* kSubmittingText = "提交中...";
  static constexpr const char* kSubmittedText = "提交成功";
  // The two buttons under the quote classification.
  static constexpr long kClassifyResetTag = 0;
  static constexpr long kClassifySureTag = 1;

  // ---- inputs, set by the caller before the screen is shown ----
  // The mission; none when the screen edits a letter, and then no mission hand-over runs.
  std::shared_ptr<PLMissionDetailInfoModel> taskInfoModel;
  // Title of the page to show first; the tab rules may replace it.
  std::optional<std::string> typeTitle;
  // Kind of dispatch, handed to the dispatch form.
  std::optional<std::string> sendOrderType;
  // Dispatch only: a single dispatch tab and no list loading apart from the letter.
  bool onlySendOrder = false;
  bool isThereContactList = false;
  bool isTherePlanList = false;
  // Photos of earlier progress reports (object keys).
  std::vector<std::string> reportMiddleImages;
  // Object key of a customer signature taken in an earlier report.
  std::string signImageUrl;
  // Code of a maintenance letter to load into the dispatch page; empty for none.
  std::string letterCode;
  // Kept for the caller; the screen does not read them.
  std::optional<std::vector<PLPropertyFileSearchKeywordOwnerListModel>> ownerList;
  std::function<void(std::shared_ptr<PLMissionPNewLetterRequestModel>)> popBlock;

  PLMissionProcessViewController();
  ~PLMissionProcessViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;

  // ---- state ----
  PLMissionProcessScrollView& progressShowScrollView() const { return *progressShowScrollView_; }
  // The service objects, made on first use and kept for the screen's life.
  PLMissionProcessHandle& missionProcessHandle();
  PLMissionOSSHandle& missionOSSHandel();
  PLMissionMainteanceInformationHandel& missionMainInformationHandel();
  const People& sendDataArray() const { return sendDataArray_; }
  const People& sendCheckDataArray() const { return sendCheckDataArray_; }
  const std::shared_ptr<PLApprovalClassifyViewController>& classifyView() const {
    return classifyView_;
  }
  const os::Value& engineeringDic() const { return engineeringDic_; }
  std::uint64_t uploadType() const { return uploadType_; }
  bool presentReturn() const { return presentReturn_; }
  // The hidden tab titles the rules decided.
  const std::vector<std::string>& hiddenTabs() const { return hiddenTabs_; }
  // The bar of the quote classification's two buttons (on the plan page).
  ui::View* classifyButtonBar() const { return classifyBar_.get(); }

  // ---- set-up ----
  void initUI();
  void setProgreeTypeChooseViewUI();
  void imageViewsFirstDesign();
  void handelData();
  void dealTaskInfo();

  // ---- pages ----
  void setContentOffsetOfProgressShowScrollView(const std::string& title);
  void queryTaskIsExistConfirmPlanWithPlanIndex(int index);

  // ---- report page: hand-over and submission ----
  void changeToRepotInfo();
  void signImageToFetch();
  void reportBlock();
  void reportHandelWithType();
  void missionProcessReport();

  // ---- report page: the form's requests ----
  void typeClickeToCloseMisson(const std::string& label);
  void toSelectApprovalMan();
  void toDoSigningName();
  void popToDealWithNoBuilderIDWhenColseMission();
  void pushToChooseEstimateCategory();
  void appovalMenRequest();
  void handleColseResonsArray();
  void handleWorkersArray();
  void dealWorkersDataWithMould(bool mould, bool workers);
  void getEstimateCategory(const std::optional<std::string>& builderId);

  // ---- plan page ----
  void configProcessPlanData();
  void dealPlanData();
  void getPlanTypeWithDataArray(const PLPlanNodes& tree,
                                std::shared_ptr<PLMissionPPlanRequestModel> model1,
                                std::shared_ptr<PLMissionPPlanRequestModel> model2,
                                std::int64_t level,
                                PLMissionProcessPlanDelegate::TypeBlock yetReturnBlock);
  void nextToSubPlan(const PLPlanNodes& lines, const std::string& title,
                     const std::string& totalTime, const std::string& content);

  // ---- the shared outcome of the dispatch submission ----
  void popSendOrderScreen() override;

  // ---- dispatch page ----
  // The lists the dispatch form's choosers offer.
  const People& sendHouseEngineerDataArray() const { return sendHouseEngineerDataArray_; }
  const People& sendEngineerDataArray() const { return sendEngineerDataArray_; }
  const People& sendWorkerEngineerDataArray() const { return sendWorkerEngineerDataArray_; }
  // The builder-worker assignment form; made at set-up for fee-supporting AP02 users only.
  const std::shared_ptr<PLAssignEnginnerView>& assignView() const { return assignView_; }
  void changeToSenderOrderInfo();
  void changeToLetterInfo();
  void senderOrderBlock();
  void letterNextBlock();
  // 1 the responsible party, 2 the repair party.
  void didSelectRepairOrResponsibleParty(int type);
  void getHouseEngineerData();
  // flag 1 after a party choice (the form's repair party), 0 at set-up (the mission's).
  void getEnginnerData(int flag);
  void setSendEngineerData();
  void getWorkerEngineerData();
  // 1 the property engineer, 2 the repair party's engineer.
  void pushToChooseEngineerWithType(int type);
  void chooseWorker();
  void toSetMissionOrderLastestFinishedTime();
  void assignBuilderEngineer();
  void configProcessOrderBuilderData();
  void fetchBuilderDataOSSImages(const std::vector<std::string>& keys);

  // ---- contact page ----
  void contactBlockToSub();
  void missionProcessSaveRemark(const os::Value& texts);

  // ---- quote classification ----
  void getProjectClassify();
  void btnClickWithSender(ui::Button& sender);

 private:
  struct ReportAttempt;
  using Photos = std::vector<ui::ImagePtr>;

  std::shared_ptr<PLMissionProcessReportView> reportForm() const;
  std::shared_ptr<PLMissionProcessContactView> contactForm() const;
  std::shared_ptr<PLMissionProcessSenderOrderView> senderForm() const;
  std::shared_ptr<PLMissionProcessPlanView> planForm() const;
  bool isRepairOrUntyped() const;
  std::string planTitle() const;
  void configStrips(const std::vector<std::string>& items);
  void setUpClassify();
  void showQuoteNotice();
  bool quoteBlocksReport() const;
  void loadAcceptancePeople();
  // Starts one upload group of the attempt; answers through finishGroup.
  void missionProcessUploadImgView(int group, std::uint64_t attempt);
  void finishGroup(std::uint64_t attempt, int group, bool succeeded);
  void endSubmission(const std::string& toast);
  // The shared outcome of a submission that succeeded: toast, notifications, pop.
  void submissionSucceeded(const std::optional<std::string>& listType);
  // Shows the pop-up centred, scaling in, until one of its buttons dismisses it; then `chosen`
  // gets the button's title.
  void presentPop(const std::shared_ptr<PLCancelConfirmLabelsPopView>& pop,
                  std::function<void(const std::string& title)> chosen);

  std::shared_ptr<PLMissionProcessScrollView> progressShowScrollView_;
  std::shared_ptr<PLMissionProcessHandle> missionProcessHandle_;
  std::shared_ptr<PLMissionOSSHandle> missionOSSHandel_;
  std::shared_ptr<PLMissionMainteanceInformationHandel> missionMainInformationHandel_;
  std::shared_ptr<PLProcessPushActionReportDelegate> reportDelegate_;
  std::shared_ptr<PLMissionProcessPlanDelegate> planDelegate_;
  // The plan handed to the preview by the next segue.
  struct PlanPreview {
    PLPlanNodes lines;
    std::string title;
    std::string totalTime;
    std::string content;
  };
  std::optional<PlanPreview> planPreview_;
  People sendDataArray_;
  People sendCheckDataArray_;
  std::shared_ptr<PLApprovalClassifyViewController> classifyView_;
  std::shared_ptr<ui::View> classifyBar_;
  os::Value engineeringDic_ = os::Value::array();
  std::vector<std::string> hiddenTabs_;
  std::uint64_t uploadType_ = 0;
  bool presentReturn_ = false;

  // The running report submission: each press of save is a new attempt; answers of an earlier
  // one change nothing.
  std::shared_ptr<ReportAttempt> attempt_;
  std::uint64_t attempts_ = 0;
  // The after photos last put into object storage and their keys, so unchanged ones go out
  // again without a new upload.
  Photos uploadedAfterPhotos_;
  std::vector<std::string> uploadedAfterKeys_;
  // The newest acceptance-people request; older answers are dropped.
  std::uint64_t acceptanceRequests_ = 0;
  void senderOrderAction(std::int64_t action);
  void setUpAssignView();
  void submitLetter(const std::shared_ptr<PLMissionPNewLetterRequestModel>& letter);
  void letterFailed(const std::optional<std::string>& message);
  People sendHouseEngineerDataArray_;
  People sendEngineerDataArray_;
  People sendWorkerEngineerDataArray_;
  std::shared_ptr<PLAssignEnginnerView> assignView_;
  // The newest load of the repair party's engineers; an older party's answer is dropped.
  std::uint64_t engineerRequests_ = 0;
  // Flags of the worker and rating-dimension loads.
  bool mouldLoaded_ = false;
  bool workersLoaded_ = false;
};
