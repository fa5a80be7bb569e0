#pragma once
// The decision on a mission's postponement application, read-only: the re-activation time applied
// for, the reason, the approver and the state, the explanation, the photos and the voice clips.
// Opened with the mission's id (taskID) from the application screen, the mission detail, a push
// message and the message centre; a screen presented for a push message (isJPushComing) is
// dismissed by Back instead of popped. Made from the storyboard "MissionDetail" with the
// identifier "PLMissionUnhandleADetailViewController". Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "missions/detail/records/PLMissionApprovalUnhandleResultModel.h"
#include "missions/process/PLMissionProgressAudioTableView.h"
#include "platform/os/Observable.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"

class PLMissionUnhandleADetailViewController : public PLRootBackViewController {
 public:
  using Clips = PLMissionProgressAudioTableView::Clips;

  PLMissionUnhandleADetailViewController();
  ~PLMissionUnhandleADetailViewController() override;

  bool isJPushComing = false;
  const std::optional<std::string>& taskID() const { return taskID_; }
  void setTaskID(const std::optional<std::string>& value) { taskID_ = value; }

  // ---- the view, built in viewDidLoad ----
  ui::ScrollView& scrollView() const { return *scrollView_; }
  ui::Label& willActiveTime() const { return *willActiveTime_; }
  ui::Label& reasonLabel() const { return *reasonLabel_; }
  ui::Label& approvalMan() const { return *approvalMan_; }
  ui::Label& approvalState() const { return *approvalState_; }
  PLTextView& markTextView() const { return *markTextView_; }
  double markTextViewHeightConst() const { return markTextViewHeightConst_; }
  PLhandleImageView& problemImages() const { return *problemImages_; }
  double problemImagesHeightConst() const { return problemImagesHeightConst_; }
  ui::Label& audioNone() const { return *audioNone_; }
  PLMissionProgressAudioTableView& audioTable() const { return *audioTable_; }
  double audioTableHeightConst() const { return audioTableHeightConst_; }
  const Clips& audios() const { return audios_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;

  // ---- reactions ----
  void popWhereFrom() override;
  void plTextViewHeightChanged(double height, long tag);
  // Shows the decision's texts and starts fetching its photos and clips.
  void giveDetail(const std::shared_ptr<PLMissionApprovalUnhandleResultModel>& model);
  // Shows the clips, or the "none" label when there are none.
  void setVidioAudioInfos(Clips audios);

 private:
  void buildContent();
  std::shared_ptr<ui::Label> addRow(const std::string& caption);
  void handleData();
  void fetchPhotos(const std::vector<std::string>& keys);
  void fetchClips(const std::vector<std::string>& keys);
  PLMissionOSSHandle& ossHandle();

  std::optional<std::string> taskID_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::vector<std::shared_ptr<ui::View>> rows_;
  std::shared_ptr<ui::Label> willActiveTime_;
  std::shared_ptr<ui::Label> reasonLabel_;
  std::shared_ptr<ui::Label> approvalMan_;
  std::shared_ptr<ui::Label> approvalState_;
  std::shared_ptr<PLTextView> markTextView_;
  std::shared_ptr<PLTextViewDelegate> markDelegate_;
  double markTextViewHeightConst_ = 0;
  std::shared_ptr<PLhandleImageView> problemImages_;
  double problemImagesHeightConst_ = 0;
  std::shared_ptr<ui::Label> audioTitle_;
  std::shared_ptr<ui::Label> audioNone_;
  std::shared_ptr<PLMissionProgressAudioTableView> audioTable_;
  double audioTableHeightConst_ = 0;
  os::Subscription audioHeightSubscription_;
  Clips audios_;
  std::shared_ptr<PLMissionOSSHandle> ossHandle_;
};
