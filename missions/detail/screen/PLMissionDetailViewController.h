#pragma once
// The screen of one mission: loads the quotes and the detail through the detail service, shows
// them in the content view with its action lists, keeps those lists up to date (the contact list
// when the screen first shows, dispatches and plans when the user first pages to them, any list a
// notification named when the screen comes back), reloads after a change made elsewhere, offers
// to complete a robot-made repair, decides the bottom bar and runs its actions, and records the
// calls and messages to the requester as contact records, keeping the ones the server did not
// take to send again at the next opening.
//
// Made from the storyboard "MissionDetail" with the identifier "PLMissionDetailViewController";
// the opener sets taskID (and, from the order pool, grabOrderSuccessBlock) and pushes it. Its
// segues: "PLMissionToEditViewController", "PLMissionUnhandleApprovalViewController",
// "PLMissionUnhandleARZ". Main thread only; request answers that arrive after the screen went do
// nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/detail/service/PLMissionDetailHandle.h"
#include "missions/detail/views/PLMissionDetailScrollView.h"
#include "order_centre/PLGetTaskCountdownButton.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupPresenter.h"
#include "ui/base/PLBusyGuard.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLShadowButton.h"

class PLMissionDetailViewController : public PLRootBackViewController {
 public:
  static constexpr const char* kSomethingChanged = "com.missionSomethingChanged.notification.pelor";
  static constexpr const char* kListRequestChanged =
      "com.missionListRequestChanged.notification.pelor";
  // User defaults: the contact records the server did not take, by account and mission.
  static constexpr const char* kUnsentContactsKey = "callUpServerNotSuccsessKey";

  PLMissionDetailViewController();
  ~PLMissionDetailViewController() override;

  // ---- state ----
  const std::optional<std::string>& taskID() const { return taskID_; }
  void setTaskID(const std::optional<std::string>& value) { taskID_ = value; }
  const std::function<void()>& grabOrderSuccessBlock() const { return grabOrderSuccessBlock_; }
  void setGrabOrderSuccessBlock(std::function<void()> block) {
    grabOrderSuccessBlock_ = std::move(block);
  }
  // The detail service, made on first read; its aggregate is the screen's copy of the mission.
  const std::shared_ptr<PLMissionDetailHandle>& handel();
  std::uint64_t followIndex() const { return followIndex_; }
  const std::optional<std::string>& listToRequestKey() const { return listToRequestKey_; }
  bool infoChanged() const { return infoChanged_; }
  const std::optional<std::string>& errorString() const { return errorString_; }

  // ---- outlets ----
  PLMissionDetailScrollView& scrollView() const { return *scrollView_; }
  PLNoContentInfromationView& noDateView() const { return *noDateView_; }
  PLShadowButton& unhandleButton() const { return *unhandleButton_; }
  PLShadowButton& addNewMissionButton() const { return *addNewMissionButton_; }
  PLShadowButton& progressButton() const { return *progressButton_; }
  double unhandleButtonWidthConst() const { return unhandleButtonWidthConst_; }
  double addNewMissionButtonWidthConst() const { return addNewMissionButtonWidthConst_; }
  double progressButtonWidthConst() const { return progressButtonWidthConst_; }
  double threeButtonHeightConst() const { return threeButtonHeightConst_; }
  PLGetTaskCountdownButton& getOrderButton() const { return *getOrderButton_; }
  ui::View& customerJudge() const { return *customerJudge_; }
  ui::View& customerJudgeShowView() const { return *customerJudgeShowView_; }
  ui::Label& judgeDataNoneLabel() const { return *judgeDataNoneLabel_; }
  double progressToMissionConst() const { return progressToMissionConst_; }
  double activatedImagesHeightConst() const { return activatedImagesHeightConst_; }
  double problemImagesHeightConst() const { return problemImagesHeightConst_; }
  // The extra buttons of the bar, while the screen holds them.
  std::shared_ptr<PLShadowButton> backBtn() const { return backBtn_.lock(); }
  std::shared_ptr<PLShadowButton> passBtn() const { return passBtn_.lock(); }

  // ---- life ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidLayoutSubviews() override;
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;

  // ---- loading ----
  void handelDataNeedAnimation(bool withLoading, bool changed);
  void refreshAction();
  void noDataButtonClicked();
  void handleProcessListInfoChanges();
  void missionInfoChanged();
  void listChanged(const os::Notification& notification);

  // ---- the content view's delegate ----
  void sameApplicantOrRoom();
  void customerInfoPush();
  void progressMenuViewValueChanged();
  void actionViewFailedClicked(std::uint64_t page);

  // ---- the bottom bar ----
  void setFourBottomButton();
  void notHandelHidden(bool hideFirst, const std::string& name, bool progressHidden,
                       bool messagePhoneHidden);
  void dealGetOrderTypeEvents();

  // ---- actions ----
  void bottomThreeButtonsClicked(ui::Button& button);
  void acceptPeopleOperate(ui::Button& button);
  void closeAndacceptance(ui::Button& button);
  void changeFee(ui::Button& button);
  void toEditMission();
  void orderWhichWinOverProfitChangedToApprovalOrSeeResult();
  void popContinueToHandleMission();
  void grabOrder();
  // A row of an action list: its type, the tapped button's title and the row's index.
  void seeDetail(std::uint64_t type, const std::string& title, std::int64_t row);

  // ---- contact records ----
  void phoneCallOrMessageSuccessedSubmitMark(const std::string& mark);
  void phoneCallUpServerNotSuccsessKey();
  void dealPhoneCallSubmitUnsuccessed(bool delivered, const std::string& content);

 private:
  class Delegates;

  // ---- building ----
  void setUpView();
  void layoutBar();
  void wireContentControls();
  // ---- loading ----
  // Presents the aggregate; `detailLoaded` when the detail itself was just loaded.
  void dealNetData(bool detailLoaded);
  void setPhotoGrids();
  void followIndexChanged(std::uint64_t index);
  void showRobotMissionPrompt();
  bool robotPromptConditions(bool allowActingForEngineer) const;
  // ---- the bottom bar ----
  void setExtraButtons(bool acceptance, bool newMission, bool receiving);
  std::shared_ptr<PLShadowButton> makeExtraButton(
      const std::string& title, long tag, bool filled,
      void (PLMissionDetailViewController::*action)(ui::Button&));
  void layoutExtraButtons();
  // ---- actions ----
  void startQuote();
  void confirmRevokeCompleted();
  void openProcessScreen();
  std::vector<std::string> reportMiddleImages() const;
  std::string signImageUrl() const;
  std::shared_ptr<PLMissionDetailInfoModel> detail();
  void push(std::shared_ptr<ui::ViewController> screen);
  std::weak_ptr<PLMissionDetailViewController> weakSelf();

  std::optional<std::string> taskID_;
  std::function<void()> grabOrderSuccessBlock_;
  // A grab on its way, or failed and the detail not reloaded yet: 抢单 takes no tap then, so a
  // double tap grabs once. After a grab succeeded it takes none at all.
  bool grabSent_ = false;
  bool grabbed_ = false;
  std::shared_ptr<PLMissionDetailHandle> handel_;
  std::uint64_t followIndex_ = 0;
  std::optional<std::string> listToRequestKey_;
  bool infoChanged_ = false;
  std::optional<std::string> errorString_;

  std::shared_ptr<PLMissionDetailScrollView> scrollView_;
  std::shared_ptr<PLNoContentInfromationView> noDateView_;
  std::shared_ptr<PLShadowButton> unhandleButton_;
  std::shared_ptr<PLShadowButton> addNewMissionButton_;
  std::shared_ptr<PLShadowButton> progressButton_;
  double unhandleButtonWidthConst_ = 0;
  double addNewMissionButtonWidthConst_ = 0;
  double progressButtonWidthConst_ = 0;
  double threeButtonHeightConst_ = 56;
  std::shared_ptr<PLGetTaskCountdownButton> getOrderButton_;
  std::shared_ptr<ui::View> customerJudge_;
  std::shared_ptr<ui::View> customerJudgeShowView_;
  std::shared_ptr<ui::Label> judgeDataNoneLabel_;
  double progressToMissionConst_ = 0;
  double activatedImagesHeightConst_ = 0;
  double problemImagesHeightConst_ = 0;
  std::weak_ptr<PLShadowButton> backBtn_;
  std::weak_ptr<PLShadowButton> passBtn_;
  std::shared_ptr<Delegates> delegates_;
  // The robot-made prompt while it shows: one at a time, however many presentations come.
  std::weak_ptr<ui::PopupPresenter> robotPrompt_;
  os::ObserverBag observers_;
  PLBusyGuard busy_;  // from 受理 or 接单 until its answer
};
