/*
 * Reads a new address from the field, checks it when the user submits and sends it as an e-mail
 * save. Typing and clearing only steer the clear button; validity is not judged until updateImail.
 * The answer blocks hold the screen weakly, so the loading display is removed and the toast shown
 * even if the screen has gone by then.
 */
#include "account/PLUpdateImailViewController.h"

#include <regex>

#include "account/PLUpdateUserInforHandel.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

// This text stands in the tip unless the opener sets an address before the view loads, since the
// tip is built once.
PLUpdateImailViewController::PLUpdateImailViewController() : currentEmailString_("未设置") {}

void PLUpdateImailViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLContactEditorViewController::viewDidLoad();
  initBarButtonWithTitle("更换邮箱");
  // Has to come first: the actions and the submit button's frame below use the views built here.
  views_ = PLContactEditorLayout::build(content(), {.headerImage = "pl_personal_genghuan_youjian",
                                                    .headerRatio = 56.0 / 375.0,
                                                    .tip = "当前邮箱：" + currentEmailString_,
                                                    .hint = "重要邮件会发送到该邮箱，请准确输入",
                                                    .placeholder = "请输入新的邮箱",
                                                    .keyboard = ui::KeyboardType::ASCIICapable});
  views_.inputEmailText->addAction([this](ui::Control&) { emailTextChanges(); },
                                   ui::EditingChanged);
  views_.clearButton->addAction([this](ui::Control&) { didClearnEmail(); }, ui::TouchUpInside);

  const double w = content().bounds().width();
  auto submit =
      PLGreenMainButton("提交", ui::Rect(15, views_.botomLine->frame().maxY() + 24, w - 30, 44),
                        [this] { updateImail(); });
  content().addSubview(submit);
}

void PLUpdateImailViewController::emailTextChanges() {
  OS_ASSERT_MAIN_THREAD();
  views_.clearButton->setHidden(views_.inputEmailText->text().empty());
}

void PLUpdateImailViewController::didClearnEmail() {
  OS_ASSERT_MAIN_THREAD();
  views_.inputEmailText->setText("");
  views_.clearButton->setHidden(true);
}

void PLUpdateImailViewController::updateImail() {
  OS_ASSERT_MAIN_THREAD();
  const std::string text = views_.inputEmailText->text();
  if (!isValidEmail(text)) {
    PLToast::shareInstance().showMessage("请输入正确的邮箱");
    return;
  }
  view()->endEditing(true);
  // Both answer blocks take this display down again. The one case in which sendRequest answers
  // neither, a null model, cannot occur because the model is made just below.
  PLLoading::showLoadingHUD(std::string(), 1);
  auto model = std::make_shared<PLUpdateUserInforRequestModel>();
  model->mail = text;
  std::weak_ptr<PLUpdateImailViewController> weak = weakSelf<PLUpdateImailViewController>();
  PLUpdateUserInforHandel::sendRequest(
      model, PLUpdateUserInforHandel::RequestType::email,
      [weak](bool) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage("修改成功");
        auto self = weak.lock();
        if (!self) return;
        // The opener's block is optional and runs before the pop.
        if (self->updateSucessBlock_) self->updateSucessBlock_(self->views_.inputEmailText->text());
        if (auto* nav = self->navigationController()) nav->popViewController(true);
      },
      [](const std::string& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message);
      });
}

bool PLUpdateImailViewController::isValidEmail(const std::string& text) {
  static const std::regex pattern("^[a-zA-Z0-9_.-]+@[a-zA-Z0-9_-]+(.[a-zA-Z0-9_-]{2,6})+$");
  return std::regex_match(text, pattern);
}
