#include "inspection/house/PLHouseRecordSubmitFlow.h"

#include <utility>

#include "foundation/net/PLCurrentTimeInterval.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "foundation/storage_client/PLTokenRequest.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "inspection/house/PLCheckHouseHomeViewController.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "storage/merge/PLHouseHandle.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/capture/PLSignatureViewController.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"
#include "ui/widgets/PLTipsLabelPopView.h"

namespace PLHouseRecordSubmitFlow {

namespace {
constexpr const char* kRecordFlowGoOn = "继续提交";
constexpr double kRecordFlowDuration = 0.28;
constexpr const char* kRecordFlowPlaceholder = kSignPlaceholder;

std::shared_ptr<ui::PopupPresenter> recordFlowPresenter(const std::shared_ptr<ui::View>& pop) {
  auto presenter = ui::PopupPresenter::make(pop);
  presenter->layout = ui::PopupLayout::Center;
  presenter->slideStyle = ui::PopupSlideStyle::Shrink;
  presenter->dismissOnMaskTouched = false;
  presenter->dismissOppositeDirection = false;
  return presenter;
}
}  // namespace

std::shared_ptr<ui::PopupPresenter> popTipViewWithString(const std::string& text,
                                                         bool isNeedChangeBtnTitle,
                                                         std::function<void()> confirmed) {
  OS_ASSERT_MAIN_THREAD();
  auto pop = std::make_shared<PLTipsLabelPopView>(ui::Rect(0, 0, 280, 140), text, nullptr);
  if (isNeedChangeBtnTitle) {
    pop->cancelBtn().setTitle("回去填写", ui::StateNormal);
    pop->confirmBtn().setTitle(kRecordFlowGoOn, ui::StateNormal);
  }
  auto presenter = recordFlowPresenter(pop);
  std::weak_ptr<ui::PopupPresenter> weakPresenter = presenter;
  pop->setSelectBlock([weakPresenter, confirmed = std::move(confirmed)](const std::string& chosen) {
    // Copies: dismissing the pop-up releases this block.
    const std::string title = chosen;
    const auto then = confirmed;
    if (auto p = weakPresenter.lock()) p->dismiss(kRecordFlowDuration);
    if ((title == PLLocalizedText("pl_task_edite_sure") || title == kRecordFlowGoOn) && then)
      then();
  });
  presenter->show(nullptr, kRecordFlowDuration, true);
  return presenter;
}

void queueStatusRecord(std::int64_t kind, const std::string& action, std::int64_t id) {
  auto record = PLCheckHouseHomeDeliveryRequestModel::model();
  record->action = action;
  record->id = os::format("%ld", static_cast<long>(id));
  record->time = static_cast<std::int64_t>(PLCurrentTimeInterval() * 1000);
  PLHouseHandle::updateRecordOnlineDeliveryWithReceptionStatusWithType(kind, record);
}

std::shared_ptr<ui::PopupPresenter> promotToUpload(
    const std::weak_ptr<ui::ViewController>& screen) {
  OS_ASSERT_MAIN_THREAD();
  const std::string network = PLString::getNetWorkInfo();
  if (network != "4G" && network != "wifi") {
    if (auto self = screen.lock(); self && self->navigationController())
      self->navigationController()->popViewController(true);
    return nullptr;
  }
  auto pop = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 280, 142));
  pop->titleLable().setText("信息已保存");
  pop->titleLable().setFont(PLFontNamed("PingFangSC-Regular", 16));
  pop->contentLable().setText("当前网络条件好，是否立即上传数据？");
  auto presenter = recordFlowPresenter(pop);
  std::weak_ptr<ui::PopupPresenter> weakPresenter = presenter;
  pop->setSelectionBlock([screen, weakPresenter](const std::string& chosen) {
    const std::string title = chosen;
    if (auto p = weakPresenter.lock()) p->dismiss(kRecordFlowDuration);
    auto self = screen.lock();
    if (!self) return;
    if (title == PLLocalizedText("pl_home_house_information_sift_sure")) {
      uploadReason(*self);
    } else if (self->navigationController()) {
      self->navigationController()->popViewController(true);
    }
  });
  presenter->show(nullptr, kRecordFlowDuration, true);
  return presenter;
}

void uploadReason(ui::ViewController& screen) {
  auto* nav = screen.navigationController();
  if (!nav) return;
  // A copy: touchTask may change the stack.
  const auto stack = nav->viewControllers();
  bool found = false;
  for (const auto& controller : stack) {
    if (auto list = std::dynamic_pointer_cast<PLCheckHouseHomeViewController>(controller)) {
      list->touchTask(PLSingleton::shareInstance().currentInfoModel());
      found = true;
    }
  }
  if (found) nav->popViewController(true);
}

void loadSignImage(const std::string& key, std::function<void(const ui::ImagePtr& image)> done) {
  if (!done) return;
  const auto path = PLLocalObjectFiles::currentUserPathForKey(key);
  if (!path) {
    done(ui::Image::named(kRecordFlowPlaceholder));
    return;
  }
  if (os::fs::isRegularFile(*path)) {
    if (auto image = ui::Image::fromFile(*path)) {
      done(image);
      return;
    }
  }
  auto request = std::make_shared<PLTokenRequest>();
  request->tokenRequest(
      [key, done](std::shared_ptr<PLOSSManager> manager) {
        if (!manager) {
          done(ui::Image::named(kRecordFlowPlaceholder));
          return;
        }
        manager->getObject(key, [done, manager](const std::optional<os::Data>& data,
                                                const std::optional<std::string>& file,
                                                const std::optional<PLOSSError>& error) {
          ui::ImagePtr image;
          if (!error && file) image = ui::Image::fromFile(*file);
          if (!image && !error && data) image = ui::Image::fromData(*data);
          done(image ? image : ui::Image::named(kRecordFlowPlaceholder));
        });
      },
      [done](const std::optional<std::string>&) {
        done(ui::Image::named(kRecordFlowPlaceholder));
      });
}

void presentSignaturePad(ui::ViewController& from, std::function<void(const ui::ImagePtr&)> done) {
  OS_ASSERT_MAIN_THREAD();
  auto board = ui::Storyboard::storyboardWithName("Main");
  auto container =
      board ? std::dynamic_pointer_cast<PLSignatureNavigationController>(
                  board->instantiateViewControllerWithIdentifier("PLSignatureNavigationController"))
            : nullptr;
  if (!container) return;
  if (auto pad = container->signatureViewController()) pad->setSignature(std::move(done));
  container->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
  from.present(container, true);
}

std::string newSignKey() {
  return os::fs::join(
      "new/houseInspection/sign",
      os::format("%s.png", PLString::generateUuidStringNeedRemovePartition(true).c_str()));
}

}  // namespace PLHouseRecordSubmitFlow
