#pragma once
// The scrolling content of the mission detail screen: the six-step progress bar, the mission's
// facts, the builder worker's block, the grab-order row, the requester with the rooms or the
// project, the customer's evaluation and, at the bottom, the tab strip over the action lists.
// Filling recomputes everything from the aggregate, so a refresh leaves nothing of the last one.
// The requester's call and message buttons call the mission's numbers (watching for the dialled
// call to connect) or open the text-message composer, and hand a contact mark to the screen.
// Every tap the screen must handle goes to the delegate. Main thread only, except the call
// centre's events, which arrive on its own queue and are moved to the main queue at once.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "missions/detail/records/PLMissionDetailDataModel.h"
#include "missions/detail/views/PLMissionActionScrollView.h"
#include "platform/device/CallCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MessageComposeViewController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/widgets/PLMenuView.h"

// Every operation is optional: an unset one is not sent.
class PLMissionDetailScrollViewDelegate {
 public:
  virtual ~PLMissionDetailScrollViewDelegate() = default;
  // A call was connected or a message sent; the mark says with whom.
  std::function<void(const std::string& mark)> phoneCallOrMessageSuccessedSubmitMark;
  std::function<void()> sameApplicantOrRoom;
  std::function<void()> customerInfoPush;
  // The dispatch list switched between its two lists.
  std::function<void()> progressMenuViewValueChanged;
  // The failure image of an action list was tapped on this page.
  std::function<void(std::uint64_t page)> actionViewFailedClicked;
};

#define PL_DETAIL_OUTLET(Type, name) \
 public:                             \
  Type& name() const {               \
    return *name##_;                 \
  }                                  \
                                     \
 private:                            \
  std::shared_ptr<Type> name##_;

class PLMissionDetailScrollView final : public ui::ScrollView,
                                        public ui::MessageComposeViewControllerDelegate {
 public:
  static constexpr const char* kRedPointKey = "pl.task_pocketz.red.point.key";

  static std::shared_ptr<PLMissionDetailScrollView> create();
  PLMissionDetailScrollView();
  ~PLMissionDetailScrollView() override;

  const std::shared_ptr<PLMissionDetailDataModel>& infoModel() const { return infoModel_; }
  void setPlDelegate(std::weak_ptr<PLMissionDetailScrollViewDelegate> d) {
    delegate_ = std::move(d);
  }
  std::shared_ptr<ui::ViewController> vc() const { return vc_.lock(); }
  void setVc(std::weak_ptr<ui::ViewController> vc) { vc_ = std::move(vc); }
  // The action type of the follow-up page on show. The screen observes user paging through
  // setShowIndexObserver; a filling sets it silently.
  std::uint64_t showIndex() const { return showIndex_; }
  void setShowIndex(std::uint64_t index);
  void setShowIndexObserver(std::function<void(std::uint64_t)> observer) {
    showIndexObserver_ = std::move(observer);
  }
  bool isSenderOrderView() const { return isSenderOrderView_; }
  void setIsSenderOrderView(bool on) { isSenderOrderView_ = on; }
  bool isCallingOver() const { return isCallingOver_; }
  // Made on first use and kept.
  const std::shared_ptr<os::CallCenter>& callCenter();

  // ---- outlets ----
  const std::vector<std::shared_ptr<ui::Button>>& progressImages() const { return progressImages_; }
  const std::vector<std::shared_ptr<ui::Button>>& progressTitles() const { return progressTitles_; }
  double greenLineWidth() const { return greenLineWidth_; }
  double serManTrailingConst() const { return serManTrailingConst_; }
  double objectTitleLeadingConst() const { return objectTitleLeadingConst_; }
  double moneyTopConst() const { return moneyTopConst_; }
  // The caption beside a value label; nullptr for a row without one (the problem's title).
  ui::Label* captionOf(const ui::View& value) const;
  double getOrderTopConst() const { return getOrderTopConst_; }
  double workViewHeight() const { return workViewHeight_; }
  PLMenuView& menuView() const { return *menuView_; }
  PLMissionActionScrollView& actionScrollView() const { return *actionScrollView_; }
  PLhandleImageView& problemImages() const { return *problemImages_; }
  PLhandleImageView& activatedImages() const { return *activatedImages_; }
  // Beside the order code; runs copyTaskCode.
  ui::Button& copyCodeButton() const { return *copyCodeButton_; }

  PL_DETAIL_OUTLET(ui::View, greenLineView)
  PL_DETAIL_OUTLET(ui::Label, serMan)
  PL_DETAIL_OUTLET(ui::Label, phone)
  PL_DETAIL_OUTLET(ui::Button, phoneCopyBtn)
  PL_DETAIL_OUTLET(ui::Label, roomOrProject)
  PL_DETAIL_OUTLET(ui::Label, ROPContent)
  PL_DETAIL_OUTLET(ui::Button, callButton)
  PL_DETAIL_OUTLET(ui::Button, messageButton)
  PL_DETAIL_OUTLET(ui::Button, customerInfoButton)
  PL_DETAIL_OUTLET(ui::Button, editButton)
  PL_DETAIL_OUTLET(ui::Button, sameTaskButton)
  PL_DETAIL_OUTLET(ui::Label, objectTitle)
  PL_DETAIL_OUTLET(ui::Label, isSupportFeeLabel)
  PL_DETAIL_OUTLET(ui::Label, taskCode)
  PL_DETAIL_OUTLET(ui::Button, codeButton)
  PL_DETAIL_OUTLET(ui::Button, feeChangeButton)
  PL_DETAIL_OUTLET(ui::Label, acceptTime)
  PL_DETAIL_OUTLET(ui::Label, builderName)
  PL_DETAIL_OUTLET(ui::Label, suitAbleTime)
  PL_DETAIL_OUTLET(ui::Label, lastestTime)
  PL_DETAIL_OUTLET(ui::Label, pelorEngineer)
  PL_DETAIL_OUTLET(ui::Label, builderEngineer)
  PL_DETAIL_OUTLET(ui::Label, contentDetail)
  PL_DETAIL_OUTLET(ui::Label, engineerLeader)
  PL_DETAIL_OUTLET(ui::Label, worker)
  PL_DETAIL_OUTLET(ui::Label, acceptTimeStamp)
  PL_DETAIL_OUTLET(ui::Label, orderAssignmentTimeStamp)
  PL_DETAIL_OUTLET(ui::Label, foremanReceiveTimeStamp)
  PL_DETAIL_OUTLET(ui::Label, replyDeadline)
  PL_DETAIL_OUTLET(ui::Label, moneyTietle)
  PL_DETAIL_OUTLET(ui::Label, moneyType)
  PL_DETAIL_OUTLET(ui::Label, getOrderTitleLab)
  PL_DETAIL_OUTLET(ui::Label, getOrderLab)
  PL_DETAIL_OUTLET(ui::Button, gradOrderEventBtn)
  PL_DETAIL_OUTLET(ui::View, workView)
  PL_DETAIL_OUTLET(ui::Label, workPriceTitle)
  PL_DETAIL_OUTLET(ui::Label, workPrice)
  PL_DETAIL_OUTLET(ui::Label, workExplainTitle)
  PL_DETAIL_OUTLET(ui::Label, workExplain)
  PL_DETAIL_OUTLET(ui::Label, workTimeTitle)
  PL_DETAIL_OUTLET(ui::Label, workTime)
  PL_DETAIL_OUTLET(ui::Label, allEvaluateLabel)
  PL_DETAIL_OUTLET(ui::Button, allEvaluateButton)
  PL_DETAIL_OUTLET(ui::Label, isReportLabel)
  PL_DETAIL_OUTLET(ui::Button, isReportButton)
  PL_DETAIL_OUTLET(ui::Label, isQuickLabel)
  PL_DETAIL_OUTLET(ui::Button, isQuickButton)
  PL_DETAIL_OUTLET(ui::Label, isExplainLabel)
  PL_DETAIL_OUTLET(ui::Button, isExplainButton)
  PL_DETAIL_OUTLET(ui::Label, isProtectLabel)
  PL_DETAIL_OUTLET(ui::Button, isProtectButton)
  PL_DETAIL_OUTLET(ui::Label, isCleanLabel)
  PL_DETAIL_OUTLET(ui::Button, isCleanButton)
  PL_DETAIL_OUTLET(ui::Label, willBuyAgainLabel)
  PL_DETAIL_OUTLET(ui::Button, willBuyAgainButton)
  PL_DETAIL_OUTLET(ui::Label, willRecommendPLToFriendLable)
  PL_DETAIL_OUTLET(ui::Button, willRecommendPLToFriendButton)
  PL_DETAIL_OUTLET(ui::Label, adviceLabel)

 public:
  // ---- filling ----
  // Fills the whole view from the aggregate; the type is the follow-up page to show.
  void giveUIDetailWithType(std::uint64_t type, std::shared_ptr<PLMissionDetailDataModel> data);
  // The requester's buttons, once the screen has chosen its bottom buttons.
  void setMessageAndCallViewHidden(bool hidden, bool isCustomerInfoPushIn);
  // Shows or hides the customer's evaluation rows: shown only for an evaluated mission, once the
  // screen has its answers. Hidden at creation.
  void setJudgeHidden(bool hidden);

  // ---- small actions ----
  void copyTaskCode();
  void phoneCopyPressed();
  void searchSameRoomOrApplicant();
  void customerInfoButtonPressed();

  // ---- calls and messages ----
  void phoneCallPressed();
  void missionDetailAskCallPhoneArray(const std::vector<std::string>& numbers);
  void missionDetailAskCallPhone(const std::string& number, std::int64_t itemIndex);
  // Arms the call watcher: the next outgoing call that connects is reported once.
  void callCallBack();
  void messageSendPressed();
  void missionDetailMessagesPhoneArray(const std::vector<std::string>& numbers);
  void showMessageView(const std::vector<std::string>& recipients, const std::string& title,
                       const std::string& body, std::int64_t nameArrayIndex);
  void messageComposeViewControllerDidFinishWithResult(ui::MessageComposeViewController& controller,
                                                       ui::MessageComposeResult result) override;

  void layoutSubviews() override;

 private:
  class ListEvents;
  void build();
  void missionProgress();
  void serManDetail();
  void missionDetail();
  void grabOrderState();
  void missionFollowUp(double minHeight, std::uint64_t type);
  void setJudeDetail();
  void pageIndexChanged(std::int64_t page);
  void pageIndexChanging(double offset);
  // The call centre's event, on the main queue.
  void callEvent(const os::Call& call);
  // Records the contact: the name at the index (empty when there is none) and the numbers.
  void recordContact(std::int64_t nameIndex, const std::vector<std::string>& numbers);
  std::string firstContactName() const;
  void openCallAddress(const std::string& address);
  void submitMark(const std::string& format);
  std::shared_ptr<PLMissionDetailScrollViewDelegate> delegate() const { return delegate_.lock(); }

  std::shared_ptr<PLMissionDetailDataModel> infoModel_;
  std::weak_ptr<PLMissionDetailScrollViewDelegate> delegate_;
  std::weak_ptr<ui::ViewController> vc_;
  std::uint64_t showIndex_ = 0;
  std::function<void(std::uint64_t)> showIndexObserver_;
  bool isSenderOrderView_ = false;
  bool isCallingOver_ = false;
  std::shared_ptr<os::CallCenter> callCenter_;
  // Calls that came in since the watcher was armed: never a contact with the requester.
  std::set<std::string> incomingCalls_;

  std::vector<std::shared_ptr<ui::Button>> progressImages_;
  std::vector<std::shared_ptr<ui::Button>> progressTitles_;
  double greenLineWidth_ = 0;
  double serManTrailingConst_ = 145;
  double objectTitleLeadingConst_ = 15;
  double moneyTopConst_ = 0;
  double getOrderTopConst_ = 0;
  double workViewHeight_ = 0;
  std::shared_ptr<PLMenuView> menuView_;
  std::shared_ptr<PLMissionActionScrollView> actionScrollView_;
  std::shared_ptr<ListEvents> listEvents_;
  std::shared_ptr<PLhandleImageView> problemImages_;
  std::shared_ptr<PLhandleImageView> activatedImages_;
  std::shared_ptr<ui::Button> copyCodeButton_;
  // The value labels in display order, for the layout.
  std::vector<std::shared_ptr<ui::View>> rows_;
  // Each value's caption, in the column left of the values (the rooms / project, warranty and
  // grab-order captions are the record's own labels).
  std::map<const ui::View*, std::shared_ptr<ui::Label>> captionOf_;
};

#undef PL_DETAIL_OUTLET
