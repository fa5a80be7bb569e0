#include "inspection/house/PLDeliveryRecordViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "inspection/house/PLHouseRecordSubmitFlow.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Storyboard.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterScene<PLDeliveryRecordViewController> PLDeliveryRecordViewControllerScene(
    "Main", "PLDeliveryRecordViewController");
}  // namespace

double PLDeliveryRecordViewController::panelHeight(const PLDeliveryModel* delivery) {
  double height = PLString::textHeightWithFont(
                      PLStringOrDefault(delivery ? delivery->Description : std::nullopt, "无"),
                      PLFontNamed("PingFangSC-Regular", 14), PLScreenWidth() - 96) +
                  480;
  if (!delivery || PLString::isNilOrEmpty(delivery->signed_file_url)) height -= 100;
  return height;
}

void PLDeliveryRecordViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("交付信息");
  setupUI();
}

void PLDeliveryRecordViewController::setupUI() {
  auto content = plView();
  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  content->addSubview(scrollView_);
  scrollView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  const double width = PLScreenWidth();
  const double height = panelHeight(deliveryModel.get());
  scrollView_->setContentSize(ui::Size{width, height});
  panel_ = ui::Nib::loadFirst<PLDeliveryRecordCell>(PLDeliveryRecordCell::kIdentifier);
  if (!panel_) return;
  panel_->setFrame(ui::Rect(0, 0, width, height));
  scrollView_->addSubview(panel_);
  panel_->configContenWithRealRoomModel(relRoomModel.get(), deliveryModel.get());
  if (deliveryModel && !PLString::isNilOrEmpty(deliveryModel->signed_file_url)) {
    std::weak_ptr<PLDeliveryRecordCell> weakPanel = panel_;
    PLHouseRecordSubmitFlow::loadSignImage(*deliveryModel->signed_file_url,
                                           [weakPanel](const ui::ImagePtr& image) {
                                             if (auto p = weakPanel.lock())
                                               p->configSignImage(image);
                                           });
  }
}
