#pragma once
// One progress report of a mission as it was submitted: the record the opener hands over, or,
// when the opener gives a report id, the report read from the server. Shows the state's sections,
// fetches the photos, the recordings and the signature from object storage, the workers'
// evaluation for a finished report of a rating company, and the log of customer-information
// changes made with the report, whose button opens the customer-update detail. Opened from a push
// message, the mission detail and the message centre, which set the fields before the push. Made
// from the storyboard "MissionDetail" with the identifier
// "PLMissionProgressReportResultViewController". Main thread only; answers that arrive after the
// screen went are dropped.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "customers/portrait/PLCustomerVisitUpdateModel.h"
#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "missions/detail/records/PLMissionActionReportModel.h"
#include "missions/process/PLMissionProcessHandle.h"
#include "missions/process/PLMissionProgressReportResultScrollView.h"
#include "property_files/PLPropertyFileSearchKeywordOwnerListModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLMissionProgressReportResultViewController : public PLRootBackViewController,
                                                    public PLMissionProgressReportResultDelegate {
 public:
  using Tags = std::vector<std::shared_ptr<PLCustomerVisitUpdateModel>>;

  PLMissionProgressReportResultViewController();
  ~PLMissionProgressReportResultViewController() override;

  const std::optional<std::string>& taskId() const { return taskId_; }
  void setTaskId(const std::optional<std::string>& value) { taskId_ = value; }
  const std::optional<std::string>& reportId() const { return reportId_; }
  void setReportId(const std::optional<std::string>& value) { reportId_ = value; }
  const std::optional<std::string>& navTitle() const { return navTitle_; }
  void setNavTitle(const std::optional<std::string>& value) { navTitle_ = value; }
  std::optional<std::string> orderType;
  // The owners of the mission's rooms, whose change log the report may hold.
  std::optional<std::vector<PLPropertyFileSearchKeywordOwnerListModel>> ownerList;
  std::shared_ptr<PLMissionActionReportModel> model;
  const Tags& tagArray() const { return tagArray_; }

  PLMissionProgressReportResultScrollView& scrollView() const { return *scrollView_; }
  PLMissionProcessHandle& missionProcessHandle();
  PLMissionOSSHandle& ossHandle();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;

 private:
  void initUI();
  void dataHandel();
  void ossVidoHandle(const os::Value& voice);
  void fetchSignature(const std::vector<std::string>& keys);
  void configGrids();
  void fetchEvaluation();
  void fetchCustomerTags();
  void refreshUpdateTagUI();

  std::optional<std::string> taskId_;
  std::optional<std::string> reportId_;
  std::optional<std::string> navTitle_;
  Tags tagArray_;
  std::shared_ptr<PLMissionProgressReportResultScrollView> scrollView_;
  std::shared_ptr<PLMissionProcessHandle> missionProcessHandle_;
  std::shared_ptr<PLMissionOSSHandle> ossHandle_;
  std::shared_ptr<PLMissionOSSHandle> signHandle_;
};
