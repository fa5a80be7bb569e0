/*
 * Loads one progress report and feeds it to the scroll view in two stages. initUI takes the record
 * from the opener or requests it by report id, gives it to the view and then runs dataHandel,
 * which starts the separate fetches for recordings, signature, evaluation and customer changes and
 * sets up the photo grids. Those fetches finish in no fixed order, and each one updates its own
 * part of the view. Their callbacks hold the controller weakly, so a pending answer does not keep
 * a closed screen alive.
 */
#include "missions/process/PLMissionProgressReportResultViewController.h"

#include <algorithm>

#include "customers/info_file/PLHomeCustomerUpdateInfoViewController.h"
#include "customers/portrait/PLCustomerVisitCommonRequestModel.h"
#include "customers/portrait/PLPropertyFileCustomerVisitHandel.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "missions/list/PLMissionUserRoles.h"
#include "missions/process/PLMissionProcessRequest.h"
#include "missions/process/PLMissionProgressREportRequestModel.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

namespace {

// A namespace-scope object, so the scene is registered during static initialisation, before a
// storyboard lookup can ask for it. Both strings are lookup keys and must stay equal to the ones
// the openers use.
ui::RegisterScene<PLMissionProgressReportResultViewController>
    PLMissionProgressReportResultViewControllerScene("MissionDetail",
                                                     "PLMissionProgressReportResultViewController");

constexpr const char* kDefaultTitle = "汇报进展详情";
constexpr double kTitleTopMargin = 15;
constexpr double kBeforeGridTrim = 12;

void toast(const std::optional<std::string>& message) {
  PLToast::shareInstance().showMessage(message.value_or(""));
}

// The object keys of a photo or recording list: texts as they are, dictionaries by "imgUrl".
std::vector<std::string> keysOf(const os::Value& list, bool emptyAsDots) {
  std::vector<std::string> keys;
  // A missing or malformed list gives no keys, so callers can pass a record field without checking
  // it first.
  if (!list.is_array()) return keys;
  for (const auto& item : list) {
    if (item.is_string()) {
      keys.push_back(item.get<std::string>());
    } else if (item.is_object()) {
      auto it = item.find("imgUrl");
      std::string key = it != item.end() && it->is_string() ? it->get<std::string>() : "";
      // With emptyAsDots an entry without a usable key keeps its place in the list. For example,
      // [{"imgUrl":"a"}, {}, "b"] gives a, .., b for recordings, but a, b for photos, where the
      // empty entry is dropped.
      if (key.empty() && emptyAsDots) key = "..";
      if (!key.empty()) keys.push_back(key);
    }
  }
  return keys;
}

}  // namespace

PLMissionProgressReportResultViewController::PLMissionProgressReportResultViewController() =
    default;
PLMissionProgressReportResultViewController::~PLMissionProgressReportResultViewController() =
    default;

// Created on first use and then kept, so the report, evaluation and tag requests share one handle,
// and a success callback can read its result from the same object. There is no lock; the
// main-thread rule protects the check.
PLMissionProcessHandle& PLMissionProgressReportResultViewController::missionProcessHandle() {
  if (!missionProcessHandle_) missionProcessHandle_ = std::make_shared<PLMissionProcessHandle>();
  return *missionProcessHandle_;
}

PLMissionOSSHandle& PLMissionProgressReportResultViewController::ossHandle() {
  if (!ossHandle_) ossHandle_ = std::make_shared<PLMissionOSSHandle>();
  return *ossHandle_;
}

// ---- building the view ----

void PLMissionProgressReportResultViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // The view exists from here on. scrollView() dereferences this pointer, so it must not be called
  // before the view has loaded.
  scrollView_ = PLMissionProgressReportResultScrollView::make();
  plView()->addSubview(scrollView_);
  auto weak = weakSelf<PLMissionProgressReportResultViewController>();
  // The closure is stored in a member of this same object, so capturing a shared_ptr would make
  // the controller own itself. The tags are read when the closure runs, so the detail gets the
  // result of the latest fetch.
  pushToShowCustomerUpdateInfo = [weak] {
    auto self = weak.lock();
    auto* nav = self ? self->navigationController() : nullptr;
    if (!nav) return;
    auto update = std::make_shared<PLHomeCustomerUpdateInfoViewController>();
    update->setTagArray(self->tagArray_);
    nav->pushViewController(update, true);
  };
  initUI();
}

void PLMissionProgressReportResultViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  // The null test covers a layout pass that comes before viewDidLoad has made the scroll view.
  if (scrollView_) scrollView_->setFrame(plView()->bounds());
}

void PLMissionProgressReportResultViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  auto* nav = navigationController();
  if (nav && nav->isNavigationBarHidden()) nav->setNavigationBarHidden(false, true);
}

void PLMissionProgressReportResultViewController::initUI() {
  setTitle(PLString::isNilOrEmpty(navTitle_) ? std::string(kDefaultTitle) : *navTitle_);
  // Runs before a record or a download arrives, so that later results replace these first values
  // and are not overwritten by them.
  scrollView_->giveImageAudioNoneValueFirst();
  scrollView_->plMPRRDelegate = self<PLMissionProgressReportResultViewController>();
  // Without a report id the opener's record is used at once and no report request is sent. With
  // one, the steps below wait for the server, and the opener's record is replaced by the answer.
  if (PLString::isIDEmpty(reportId_)) {
    scrollView_->setModel(model);
    dataHandel();
    return;
  }
  auto body = PLMissionProgressREportRequestModel::model();
  body->progressReportId = reportId_;
  auto weak = weakSelf<PLMissionProgressReportResultViewController>();
  missionProcessHandle().getListType(
      PLMissionProcessRequest::CloseApproval, body,
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        auto report = self->missionProcessHandle().reportModel();
        if (!report) return;
        // The task id comes from the opener and is set before setModel, so the view already finds
        // it in the record.
        report->taskID = self->taskId_;
        self->model = report;
        // This must come before dataHandel, because configGrids reads the grid titles that the
        // view holds for this record.
        self->scrollView_->setModel(report);
        self->dataHandel();
      },
      toast);
}

// ---- the data step ----

void PLMissionProgressReportResultViewController::dataHandel() {
  OS_ASSERT_MAIN_THREAD();
  if (!model) return;
  if (model->voice.is_array() && !model->voice.empty()) ossVidoHandle(model->voice);
  // An empty key list skips the download, so a report without a signature does not raise the
  // failure message.
  const auto signKeys = keysOf(model->signedResourceId, false);
  if (!signKeys.empty()) fetchSignature(signKeys);
  configGrids();
  const std::string state = model->progressStatus.value_or("");
  // All three conditions must hold. A report in state "实施中" gets its photo grids but no evaluation
  // request, whatever the company and role are.
  if (PLMissionUserRoles::companyHas("010405") && !PLMissionUserRoles::builderSide() &&
      (state == "已完成" || state == "非正常关闭"))
    fetchEvaluation();
  if (model->couldUpdateCustomerInfo == "1") fetchCustomerTags();
}

void PLMissionProgressReportResultViewController::ossVidoHandle(const os::Value& voice) {
  auto weak = weakSelf<PLMissionProgressReportResultViewController>();
  ossHandle().downloadVidoInfosFromOSSByPath(
      keysOf(voice, true),
      [weak](const PLMissionProgressReportResultScrollView::Clips& clips) {
        if (auto self = weak.lock()) self->scrollView_->setAudios(clips);
      },
      [weak](const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (!self) return;
        // The view gets an empty list before the message, so it is told that the recordings ended
        // with no result and does not go on waiting.
        self->scrollView_->setAudios({});
        toast(message);
      });
}

void PLMissionProgressReportResultViewController::fetchSignature(
    const std::vector<std::string>& keys) {
  auto weak = weakSelf<PLMissionProgressReportResultViewController>();
  PLMissionOSSHandle::downloadMissionImageFromOSSByPath(
      keys,
      [weak](const std::vector<ui::ImagePtr>& images) {
        auto self = weak.lock();
        // Several keys may be requested, but the first image alone is shown. If it is null, the
        // view keeps what it had.
        if (self && !images.empty() && images.front())
          self->scrollView_->setImages_sign(images.front());
      },
      [weak](const std::optional<std::string>&) {
        if (weak.lock()) toast("签名图片获取失败");
      });
}

void PLMissionProgressReportResultViewController::configGrids() {
  auto& view = *scrollView_;
  const std::string state = model->progressStatus.value_or("");
  auto host = self<ui::ViewController>();
  // The height callbacks can outlive this call, and the grids belong to the view, so a strong
  // pointer here could close an ownership cycle.
  std::weak_ptr<PLMissionProgressReportResultScrollView> weakView = scrollView_;
  auto setHeight = [weakView](double PLMissionProgressReportResultScrollView::*member,
                              double trim) {
    // One factory serves several grids: member picks the field to write and trim is taken off the
    // height. With a trim of 12, a height of 100 is stored as 88 and a height of 8 as 0, because
    // the result is not allowed to go below zero.
    return [weakView, member, trim](double height) {
      if (auto v = weakView.lock()) {
        (*v).*member = std::max(0.0, height - trim);
        v->setNeedsLayout();
      }
    };
  };
  // The state picks the source of the first grid. These two states read beforeMaintenanceList
  // under a fixed title and trim the height; the next two read maintainBeforeUrlList under the
  // view's own title without a trim; other states hide the grid.
  if (state == "已完成" || state == "非正常关闭") {
    view.beforeImages().canfigSelfViewController(
        host, true, false, std::string("维修中图片"), kTitleTopMargin, false,
        keysOf(model->beforeMaintenanceList, false),
        setHeight(&PLMissionProgressReportResultScrollView::beforeImagesHeightConst,
                  kBeforeGridTrim));
  } else if (state == "维修完成" || state == "实施中") {
    view.beforeImages().canfigSelfViewController(
        host, true, false, view.beforeTitle(), kTitleTopMargin, false,
        keysOf(model->maintainBeforeUrlList, false),
        setHeight(&PLMissionProgressReportResultScrollView::beforeImagesHeightConst, 0));
  } else {
    view.beforeImages().setHidden(true);
  }
  view.rightNowImages().canfigSelfViewController(
      host, true, false, view.duringTitle(), kTitleTopMargin, false,
      keysOf(model->maintenanceList, false),
      setHeight(&PLMissionProgressReportResultScrollView::rightImagesHeightConst, 0));
  view.sideStationImages().canfigSelfViewController(
      host, true, false, std::string(PLMissionProgressReportResultScrollView::kSideStationTitle),
      kTitleTopMargin, false, keysOf(model->proofList, false), [weakView](double height) {
        auto v = weakView.lock();
        if (!v) return;
        // A hidden grid must take no room, so its reported height is replaced by 0. The test is
        // made at each report, not once at setup.
        v->sideStationImagesHeightConst = v->sideStationImages().isHidden() ? 0 : height;
        v->setNeedsLayout();
      });
}

void PLMissionProgressReportResultViewController::fetchEvaluation() {
  auto body = PLMissionProcessRequestModel::model();
  body->orderId = taskId_;
  // The handle takes the request body separately from the call, so it must be set before
  // fetchWorkersByType. The workers are then read from the handle, as the callback receives none.
  missionProcessHandle().setRequestModel(body);
  auto weak = weakSelf<PLMissionProgressReportResultViewController>();
  missionProcessHandle().fetchWorkersByType(
      PLMissionProcessRequest::Dimension,
      [weak] {
        if (auto self = weak.lock())
          self->scrollView_->setEngineersArray(self->missionProcessHandle().choosedWorkerArray());
      },
      toast);
}

void PLMissionProgressReportResultViewController::fetchCustomerTags() {
  auto body = PLCustomerVisitCommonRequestModel::model();
  body->progressId = model->progressReportId;
  // Stays an empty array when the opener gave no owners. An owner without an id or name is still
  // sent, with a null value in that place.
  os::Value owners = os::Value::array();
  if (ownerList) {
    for (const auto& owner : *ownerList)
      owners.push_back(
          os::Value{{"objId", owner.customerId ? os::Value(*owner.customerId) : os::Value()},
                    {"objName", owner.ownerName ? os::Value(*owner.ownerName) : os::Value()}});
  }
  body->objData = owners;
  PLLoading::showLoadingHUD(std::nullopt, 1);
  auto weak = weakSelf<PLMissionProgressReportResultViewController>();
  missionProcessHandle().fetchReportProgressDetailTagsInfoByModel(
      body,
      [weak](const os::Value& result) {
        // The loading indicator is dismissed before the weak check, here and on failure, because
        // otherwise it would stay up if the screen closed during the request.
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        // Cleared first so that a second answer replaces the old tags; an answer that is not an
        // array leaves the list empty.
        self->tagArray_.clear();
        if (result.is_array())
          for (const auto& item : result)
            if (item.is_object())
              self->tagArray_.push_back(PLCustomerVisitUpdateModel::fromDictionary(item));
        self->refreshUpdateTagUI();
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        toast(message);
      });
}

void PLMissionProgressReportResultViewController::refreshUpdateTagUI() {
  // No summary means there is nothing to show, and the customer section is then left as it was.
  const auto summary = PLPropertyFileCustomerVisitHandel::changeLogSummary(tagArray_);
  if (!summary) return;
  scrollView_->configCustomerTagUIWithUpdateTime(summary->updateTime, summary->customers,
                                                 summary->content);
}
