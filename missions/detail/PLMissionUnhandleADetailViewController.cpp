#include "missions/detail/PLMissionUnhandleADetailViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "missions/detail/postponement/PLMissionAppovalHandle.h"
#include "missions/detail/postponement/PLMissionUnHandleAScrollView.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLNoneText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterScene<PLMissionUnhandleADetailViewController>
    PLMissionUnhandleADetailViewControllerScene("MissionDetail",
                                                "PLMissionUnhandleADetailViewController");

constexpr double kRowHeight = 50;
constexpr double kGap = 10;
constexpr double kAudioTitleHeight = 44;
constexpr std::size_t kExplainLimit = 300;

void toast(const std::optional<std::string>& message) {
  PLToast::shareInstance().showMessage(message.value_or(""));
}

}  // namespace

PLMissionUnhandleADetailViewController::PLMissionUnhandleADetailViewController() = default;
PLMissionUnhandleADetailViewController::~PLMissionUnhandleADetailViewController() = default;

PLMissionOSSHandle& PLMissionUnhandleADetailViewController::ossHandle() {
  if (!ossHandle_) ossHandle_ = std::make_shared<PLMissionOSSHandle>();
  return *ossHandle_;
}

// ---- building the view ----

void PLMissionUnhandleADetailViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle(std::string("暂不处理审批结果"));
  buildContent();
  auto weak = weakSelf<PLMissionUnhandleADetailViewController>();
  problemImages_->canfigSelfViewController(self<ui::ViewController>(), true, false,
                                           std::string("图片凭证"), 15, false,
                                           std::vector<std::string>{}, [weak](double height) {
                                             if (auto self = weak.lock()) {
                                               self->problemImagesHeightConst_ = height;
                                               self->view()->setNeedsLayout();
                                             }
                                           });
  handleData();
}

std::shared_ptr<ui::Label> PLMissionUnhandleADetailViewController::addRow(
    const std::string& caption) {
  std::shared_ptr<ui::Label> value;
  auto row = PLMissionUnHandleAScrollView::captionRow(caption, value);
  scrollView_->addSubview(row);
  rows_.push_back(row);
  return value;
}

void PLMissionUnhandleADetailViewController::buildContent() {
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  content->addSubview(scrollView_);

  willActiveTime_ = addRow("自动激活时间");
  reasonLabel_ = addRow("暂不处理原因");
  approvalMan_ = addRow("审批人");
  approvalState_ = addRow("审批状态");

  markTextView_ = std::make_shared<PLTextView>();
  markTextView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  scrollView_->addSubview(markTextView_);
  // The text view reports only heights that differ from the one it starts with, so the row
  // starts at that height: a one-line explanation is never reported.
  markTextViewHeightConst_ = markTextView_->oldHeight();
  problemImages_ = PLhandleImageView::initWithFrame(ui::Rect());
  scrollView_->addSubview(problemImages_);

  audioTitle_ = std::make_shared<ui::Label>();
  audioTitle_->setText("语音");
  audioTitle_->setFont(PLSemiboldFont(15));
  audioTitle_->setTextColor(PLColorFromHex(PLBlackHex));
  audioTitle_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  scrollView_->addSubview(audioTitle_);
  audioNone_ = std::make_shared<ui::Label>();
  audioNone_->setText(PLNoneText());
  audioNone_->setFont(PLRegularFont(14));
  audioNone_->setTextColor(PLColorFromHex(PLGray999Hex));
  audioNone_->setTextAlignment(ui::TextAlignment::Right);
  scrollView_->addSubview(audioNone_);
  audioTable_ = PLMissionProgressAudioTableView::make();
  audioTable_->setScrollEnabled(false);
  scrollView_->addSubview(audioTable_);
}

void PLMissionUnhandleADetailViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  if (!scrollView_) return;
  const ui::Rect area = plView()->bounds();
  const double w = area.width();
  scrollView_->setFrame(area);
  double y = kGap;
  for (const auto& row : rows_) {
    PLMissionUnHandleAScrollView::layoutCaptionRow(*row, y, w, kRowHeight);
    y += kRowHeight + 0.5;
  }
  y += kGap;
  markTextView_->setFrame({0, y, w, markTextViewHeightConst_});
  y += markTextViewHeightConst_ + kGap;
  problemImages_->setFrame({0, y, w, problemImagesHeightConst_});
  y += problemImagesHeightConst_ + kGap;
  audioTitle_->setFrame({0, y, w, kAudioTitleHeight});
  audioNone_->setFrame({140, y, w - 155, kAudioTitleHeight});
  y += kAudioTitleHeight;
  audioTable_->setFrame({0, y, w, audioTableHeightConst_});
  y += audioTableHeightConst_ + kGap;
  scrollView_->setContentSize({w, y});
}

void PLMissionUnhandleADetailViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

// ---- reactions ----

void PLMissionUnhandleADetailViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  if (!isJPushComing) return PLRootBackViewController::popWhereFrom();
  auto keep = shared_from_this();
  prepareToLeave();
  dismiss(true);
}

void PLMissionUnhandleADetailViewController::plTextViewHeightChanged(double height, long) {
  OS_ASSERT_MAIN_THREAD();
  markTextViewHeightConst_ = height;
  view()->setNeedsLayout();
}

void PLMissionUnhandleADetailViewController::giveDetail(
    const std::shared_ptr<PLMissionApprovalUnhandleResultModel>& model) {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  willActiveTime_->setText(PLTextOrNone(model->autoActiveDate));
  if (auto reason = PLMissionAppovalHandle::reasonTextForCode(model->notDealReason))
    reasonLabel_->setText(*reason);
  approvalMan_->setText(PLTextOrNone(model->approverName));
  // Without an approver nobody has decided anything, whatever the state says.
  approvalState_->setText(PLString::isNilOrEmpty(model->approverName)
                              ? PLNoneText()
                              : PLMissionAppovalHandle::approvalStateText(model->approvalStatus));

  markDelegate_ = std::make_shared<PLTextViewDelegate>();
  auto weak = weakSelf<PLMissionUnhandleADetailViewController>();
  markDelegate_->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto self = weak.lock()) self->plTextViewHeightChanged(height, tag);
  };
  markTextView_->setPlTXDelegate(markDelegate_);
  markTextView_->configLeftTitle(std::string("说明"), std::nullopt, std::string(), PLNoneText(),
                                 kExplainLimit, 0);
  markTextView_->setRemarks(PLTextOrNone(model->notDealExplain));
  markTextView_->setEditAble(false);

  if (auto keys = model->photoKeys()) fetchPhotos(*keys);
  const auto clips = model->voiceKeys();
  if (clips.empty()) {
    setVidioAudioInfos({});
  } else {
    fetchClips(clips);
  }
}

void PLMissionUnhandleADetailViewController::setVidioAudioInfos(Clips audios) {
  OS_ASSERT_MAIN_THREAD();
  audios_ = std::move(audios);
  auto weak = weakSelf<PLMissionUnhandleADetailViewController>();
  os::MainQueue::async([weak] {
    auto self = weak.lock();
    if (!self) return;
    const bool any = !self->audios_.empty();
    self->audioNone_->setHidden(any);
    if (!any) {
      self->audioNone_->setText(PLNoneText());
      return;
    }
    self->audioTable_->setAudios(self->audios_);
    self->audioHeightSubscription_ = self->audioTable_->audioHeight().observe(
        [weak](double height) {
          auto screen = weak.lock();
          if (!screen || height == 0) return;
          screen->audioTableHeightConst_ = height;
          screen->view()->setNeedsLayout();
        },
        true);
  });
}

// ---- requests ----

void PLMissionUnhandleADetailViewController::handleData() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD(std::nullopt, 1);
  auto body = PLUnhandleApprovalRequestModel::model();
  body->orderId = taskID_;
  auto weak = weakSelf<PLMissionUnhandleADetailViewController>();
  PLMissionAppovalHandle::fetchData(
      1, body,
      [weak](const PLMissionAppovalHandle::Result& result) {
        PLLoading::dismissLoadingHUD();
        if (auto self = weak.lock()) self->giveDetail(result);
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        toast(message);
      });
}

void PLMissionUnhandleADetailViewController::fetchPhotos(const std::vector<std::string>& keys) {
  auto weak = weakSelf<PLMissionUnhandleADetailViewController>();
  PLMissionOSSHandle::downloadMissionImageFromOSSByPath(
      keys,
      [weak](const std::vector<ui::ImagePtr>& images) {
        auto self = weak.lock();
        if (!self) return;
        self->problemImages_->setPhotosArray(images);
        self->problemImages_->refreshCollection();
      },
      toast);
}

void PLMissionUnhandleADetailViewController::fetchClips(const std::vector<std::string>& keys) {
  auto weak = weakSelf<PLMissionUnhandleADetailViewController>();
  ossHandle().downloadVidoInfosFromOSSByPath(
      keys,
      [weak](const std::vector<std::shared_ptr<PLVidioMessagesModel>>& clips) {
        if (auto self = weak.lock()) self->setVidioAudioInfos(clips);
      },
      [weak](const std::optional<std::string>& message) {
        if (auto self = weak.lock()) self->setVidioAudioInfos({});
        toast(message);
      });
}
