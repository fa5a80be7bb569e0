#include "shell/upgrade/PLVersionUpgradeOfferPopup.h"

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "shell/upgrade/PLVersionUpgradeManager.h"
#include "shell/upgrade/PLVersionUpgradeModel.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

std::shared_ptr<ui::PopupPresenter> PLVersionUpgradeOfferPopup::show(const os::Value& record,
                                                                     ui::View* in,
                                                                     ui::PopupSlideStyle style) {
  OS_ASSERT_MAIN_THREAD();
  auto model = PLVersionUpgradeModel::fromDictionary(record);
  const double textHeight = PLString::calculateHeightWithText(
      PLStringOrDefault(model->updateHints, "无"), PLFontNamed("PingFangSC-Regular", 14), 240);
  auto popup =
      std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 280, textHeight + 122));
  popup->contentLable().setText(model->updateHints);
  popup->contentLable().setTextAlignment(ui::TextAlignment::Left);
  popup->titleLable().setText("版本升级提示");
  popup->titleLable().setFont(PLFontNamed("PingFangSC-Regular", 16));
  // A missing "method" reads as 0, as any non-number does: the offer is forced.
  const std::int64_t method =
      record.contains("method")
          ? os::textIntegerValue(os::stringValue(record["method"]).value_or(""))
          : 0;
  const std::string confirm = PLLocalizedText("pl_home_house_information_sift_sure");
  if (method == 0) popup->hiddenCancelBtnAndConfirmBtnTitle(confirm);

  auto presenter = ui::PopupPresenter::make(popup);
  presenter->dismissOnMaskTouched = false;
  presenter->layout = ui::PopupLayout::Center;
  presenter->slideStyle = style;
  std::weak_ptr<ui::PopupPresenter> shown = presenter;
  popup->setSelectionBlock([shown, confirm](const std::string& title) {
    if (auto presenter = shown.lock()) presenter->dismiss();
    os::MainQueue::after(PLPopupAnimationDuration, [title, confirm] {
      if (title == confirm)
        PLVersionUpgradeManager::performVersionUpgrade(
            [](std::int64_t, std::int64_t, std::int64_t,
               const std::optional<PLVersionUpgradeError>&) {});
    });
  });
  presenter->show(in, PLPopupAnimationDuration, true);
  return presenter;
}
