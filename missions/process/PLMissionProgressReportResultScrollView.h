/*
 * Keeps the record, recordings, signature and workers it was last given, and exposes its child
 * elements and section heights so that the host can complete the screen. The record has to go in
 * through setModel before the photo grids are configured, because the host reads the grid titles
 * back from this view. Each grid then reports its height through a callback that writes one of the
 * public height fields and asks for a new layout. Control returns to the host through a weak
 * delegate, whose function opens the customer-update detail.
 */
#pragma once
// The content of the progress-report result screen: the mission title, the report's state and
// description, the photo grids (before, during and side-station), the signature and recording
// section of a finished report, the time-out remark, the acceptance person, the close-approval
// block of an abnormal close, the workers' evaluation and the customer-information change log.
// The state decides which sections show and what the grids are called; the host gives the record,
// the recordings, the signature and the evaluated workers as they arrive. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/detail/records/PLMissionActionReportModel.h"
#include "missions/process/PLMissionMaintenanceWokersModel.h"
#include "missions/process/PLMissionProcessReportJudgeTableView.h"
#include "missions/process/PLMissionProgressAudioTableView.h"
#include "platform/os/Observable.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"

// The operation is a std::function member and not a virtual method, so a host overrides nothing
// and assigns it when it is ready. It starts empty, and calling an empty std::function throws
// std::bad_function_call, so a caller has to test it first.
class PLMissionProgressReportResultDelegate {
 public:
  virtual ~PLMissionProgressReportResultDelegate() = default;
  // Optional: set to open the customer-update detail.
  std::function<void()> pushToShowCustomerUpdateInfo;
};

class PLMissionProgressReportResultScrollView : public ui::ScrollView {
 public:
  using Clips = PLMissionProgressAudioTableView::Clips;
  using Workers = std::vector<std::shared_ptr<PLMissionMaintenanceWokersModel>>;

  // Heights the content sets (the rest of the layout is its own).
  static constexpr double kEndStateBase = 198;
  // The gap to kEndStateBase is 198 - 98 = 100, the same amount as kSignImageHeight. A change to
  // one of these three numbers has to be checked against the other two.
  static constexpr double kEndStateCollapsed = 98;
  static constexpr double kSignImageHeight = 100;
  static constexpr double kCustomerRowBase = 76;
  static constexpr double kCustomerSectionBase = 185.5;
  static constexpr const char* kSideStationTitle = "维修旁站图片";

  // The view has to be owned by a shared_ptr, because the host gives the grid callbacks a weak_ptr
  // to it and they lock that pointer before they write a height.
  static std::shared_ptr<PLMissionProgressReportResultScrollView> make();
  PLMissionProgressReportResultScrollView();
  ~PLMissionProgressReportResultScrollView() override;

  // Weak because the host owns this view through a shared_ptr; a strong pointer back would keep
  // both alive for good. Lock it at each use, as the host may be gone.
  std::weak_ptr<PLMissionProgressReportResultDelegate> plMPRRDelegate;

  // ---- data ----
  const std::shared_ptr<PLMissionActionReportModel>& model() const { return model_; }
  // The record is shared with the host, not copied, so later changes to its fields show through
  // model() as well. The host may pass null here when it was opened with neither a report id nor a
  // record.
  void setModel(std::shared_ptr<PLMissionActionReportModel> model);
  const ui::ImagePtr& images_sign() const { return images_sign_; }
  // The controller calls this once the download has given a first image that is not null; until
  // then images_sign() returns a null pointer.
  void setImages_sign(ui::ImagePtr image);
  const Clips& audios() const { return audios_; }
  // An empty list is a valid argument: the controller passes one when the recordings could not be
  // downloaded.
  void setAudios(Clips audios);
  const Workers& engineersArray() const { return engineersArray_; }
  void setEngineersArray(const Workers& workers);

  // ---- the elements ----
  PLhandleImageView& beforeImages() const { return *beforeImages_; }
  // Like the accessors around it, this dereferences a shared_ptr member, so the element must have
  // been created before the call. The const covers the pointer alone; the element that comes back
  // can be changed.
  PLhandleImageView& rightNowImages() const { return *rightNowImages_; }
  PLhandleImageView& sideStationImages() const { return *sideStationImages_; }
  ui::Label& mainTitle() const { return *mainTitle_; }
  ui::Label& progressState() const { return *progressState_; }
  ui::Label& describleLable() const { return *describleLable_; }
  ui::Label& outTimeLabel() const { return *outTimeLabel_; }
  ui::Label& acceptedManTitle() const { return *acceptedManTitle_; }
  ui::Label& acceptedMan() const { return *acceptedMan_; }
  ui::Label& appvoalMan() const { return *appvoalMan_; }
  ui::Label& appvoalManContent() const { return *appvoalManContent_; }
  ui::Label& appvoalLabel() const { return *appvoalLabel_; }
  ui::Label& appvoalContentLabel() const { return *appvoalContentLabel_; }
  ui::Label& closeReasonLabel() const { return *closeReasonLabel_; }
  ui::Label& closeReasonContentLabel() const { return *closeReasonContentLabel_; }
  ui::Label& audioTitleLabel() const { return *audioTitleLabel_; }
  ui::Label& audioNone() const { return *audioNone_; }
  ui::Label& signNone() const { return *signNone_; }
  ui::Label& updateTimeLabel() const { return *updateTimeLabel_; }
  ui::Label& updateCustomerLabel() const { return *updateCustomerLabel_; }
  ui::View& endOrderStateView() const { return *endOrderStateView_; }
  PLMissionProgressAudioTableView& audioTable() const { return *audioTable_; }
  ui::ImageView& signImage() const { return *signImage_; }
  ui::View& engineerView() const { return *engineerView_; }
  PLMissionProcessReportJudgeTableView& engineerJudge() const { return *engineerJudge_; }
  ui::View& customerView() const { return *customerView_; }
  PLTextView& customerInfoView() const { return *customerInfoView_; }

  // ---- sizes ----
  double beforeImagesHeightConst = 0;
  // Writing one of these fields does not start a layout by itself, so the writer must call
  // setNeedsLayout afterwards. The controller addresses some of them by pointer to member, which
  // needs them to stay public and of type double.
  double rightImagesHeightConst = 0;
  double sideStationImagesHeightConst = 0;
  // Starts at the full height, while the other section heights start at 0 and grow when content
  // arrives.
  double signAndAudioViewHeight = kEndStateBase;
  double audioTableHeightConst = 0;
  double signImageHeightConst = 0;
  double signTitleLabelTopConst = 50;
  double engineerJudgeHeightConst = 0;
  double customerViewHeightConst = 0;

  // The titles the state gave the grids; a grid configured without a title of its own keeps them.
  const std::optional<std::string>& beforeTitle() const { return beforeTitle_; }
  // Empty until a title has been set, so the controller reads it after setModel; read earlier, it
  // would pass an empty optional to the grid.
  const std::optional<std::string>& duringTitle() const { return duringTitle_; }

  // ---- operations ----
  void giveImageAudioNoneValueFirst();
  // All three texts come from one change-log summary: its update time, its customers as names and
  // its content as tags. The controller skips the call when there is no summary.
  void configCustomerTagUIWithUpdateTime(const std::string& time, const std::string& names,
                                         const std::string& tags);
  void plTextViewHeightChanged(double height, long tag);
  void plTextViewRightButtonClicked();

  void layoutSubviews() override;

 private:
  void build();
  std::shared_ptr<ui::Label> addLabel(ui::View& parent, const std::string& text = "");
  void showApproval(const PLMissionActionReportModel& report);
  void prepareCustomerSection();

  std::shared_ptr<PLMissionActionReportModel> model_;
  ui::ImagePtr images_sign_;
  Clips audios_;
  Workers engineersArray_;
  std::optional<std::string> beforeTitle_;
  std::optional<std::string> duringTitle_;

  std::shared_ptr<PLhandleImageView> beforeImages_;
  std::shared_ptr<PLhandleImageView> rightNowImages_;
  std::shared_ptr<PLhandleImageView> sideStationImages_;
  std::shared_ptr<ui::Label> mainTitle_, progressState_, describleLable_, outTimeLabel_;
  std::shared_ptr<ui::Label> acceptedManTitle_, acceptedMan_;
  std::shared_ptr<ui::Label> appvoalMan_, appvoalManContent_, appvoalLabel_, appvoalContentLabel_;
  std::shared_ptr<ui::Label> closeReasonLabel_, closeReasonContentLabel_;
  std::shared_ptr<ui::Label> audioTitleLabel_, audioNone_, signTitle_, signNone_;
  std::shared_ptr<ui::Label> updateTimeLabel_, updateCustomerLabel_;
  std::shared_ptr<ui::View> endOrderStateView_;
  std::shared_ptr<PLMissionProgressAudioTableView> audioTable_;
  std::shared_ptr<ui::View> audioSepViewWithSign_;
  std::shared_ptr<ui::ImageView> signImage_;
  std::shared_ptr<ui::View> engineerView_;
  std::shared_ptr<PLMissionProcessReportJudgeTableView> engineerJudge_;
  std::shared_ptr<ui::View> customerView_;
  std::shared_ptr<PLTextView> customerInfoView_;
  std::shared_ptr<PLTextViewDelegate> textDelegate_;
  // Declared after audioTable_ and therefore destroyed before it, since members go in reverse
  // order of declaration. Keep it below the elements when members are moved.
  os::Subscription audioHeightSubscription_;
  bool built_ = false;
};
