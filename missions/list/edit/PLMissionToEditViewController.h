#pragma once
// The mission edit screen: corrects an existing mission's problem, title, property engineer,
// companies, times, phones and note over a copy of the detail record, and sends the corrections
// as an order update. A mission taken from the order pool whose problem changed is checked for an
// income change afterwards. Made from the storyboard "MissionDetail" with the identifier
// "MissionToEditViewController". Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "missions/detail/records/PLMissionDetailInfoModel.h"
#include "missions/list/choosers/PLMissionProblemDescribeController.h"
#include "missions/list/edit/PLMissionToEditScrollView.h"
#include "missions/list/records/PLMissionEditHandle.h"
#include "missions/process/PLSelectionWithNetViewController.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLShadowButton.h"

class PLMissionListHandle;

class PLMissionToEditViewController : public PLRootBackViewController {
 public:
  PLMissionToEditViewController();
  ~PLMissionToEditViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // Keeps the record (edited in place), remembers its problem and fills the form.
  void setModle(std::shared_ptr<PLMissionDetailInfoModel> modle);
  const std::shared_ptr<PLMissionDetailInfoModel>& modle() const { return modle_; }
  bool isProgeressComing = false;
  bool isRobotSource = false;

  const std::shared_ptr<PLMissionEditHandle>& handle();
  const std::vector<PLMissionEnginnerSelectionViewController::Row>& pelorEngineerArray() const {
    return pelorEngineerArray_;
  }

  void pleaseToChooseLabelsClicked(long tag);
  void problemHasCompletedSelectionResultsDictionary(const PLMissionProblemDescribeResult& result);
  void submitMissionInfo();
  void popWhereFrom() override;

  PLMissionToEditScrollView& scrollView() const { return *scrollView_; }
  PLShadowButton& submitButton() const { return *submitButton_; }

 private:
  class Delegates;

  void setSubmitState();
  bool hasRooms() const;
  void handelBuilderEngineerAndIsResponsibility(bool responsibility);
  void builderAnswer(const os::Value& result, bool responsibility);
  void companyChosen(long tag, const PLSelectionWithNetViewController::Records& chosen);
  // The picker's text, "yyyy-MM-dd HH:mm", and its milliseconds, for one of the time rows.
  void timeChosen(long tag, const std::string& text, std::int64_t stamp);
  void fetchEngineerList();
  void fetchDefaultEngineer();
  void handelGrabSheetMission();
  void pushStyle();
  void pushIncomeChange();
  void popStyle();
  std::weak_ptr<PLMissionToEditViewController> weakSelf();

  std::shared_ptr<PLMissionDetailInfoModel> modle_;
  std::shared_ptr<PLMissionEditHandle> handle_;
  std::vector<PLMissionEnginnerSelectionViewController::Row> pelorEngineerArray_;
  bool firstTime_ = false;
  PLMissionProblemDescribeResult problemDescribeDic_;
  std::optional<std::string> oldProblemId_;
  // Counts builder lookups: only the answer of the latest one is used.
  std::uint64_t builderLookup_ = 0;
  std::shared_ptr<PLMissionToEditScrollView> scrollView_;
  std::shared_ptr<PLShadowButton> submitButton_;
  std::shared_ptr<Delegates> delegates_;
  std::shared_ptr<PLMissionListHandle> listHandle_;
};
