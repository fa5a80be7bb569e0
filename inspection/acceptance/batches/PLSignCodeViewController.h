#pragma once
// Puts one handwritten signature on one engineer-system row of a check-acceptance system. The
// signer first confirms with a code sent by SMS to the signed-in user's phone; the verified code
// yields a token kept in the keychain item "app_sign_smstoken" and reused for every later
// signature until the server refuses one. Then the signature pad opens; the drawing goes to
// object storage under "outer/cka/sign", the row is signed in the batch database, and the
// signature is reported to the server. A refusal clears the row's signature and the token.
// The opener sets `enSysmodel` and pushes the screen without animation; the screen leaves its
// stack after the drawing, and whenever the signing notification arrives while it is on top, but
// it lives on until the last of its upload and request callbacks has run. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "ui/base/PLBusyGuard.h"
#include "ui/base/PLRootBackViewController.h"

class PLCountDownButton;
class PLMissionOSSHandle;
class PLUIHandle;

class PLSignCodeViewController : public PLRootBackViewController {
 public:
  static constexpr const char* kSignFolder = "outer/cka/sign";

  PLSignCodeViewController();
  ~PLSignCodeViewController() override;

  // ---- state ----
  std::shared_ptr<PLCkaBatchEngineerSysModel> enSysmodel;

  const std::shared_ptr<PLCountDownButton>& codeButton() const { return codeButton_; }
  std::shared_ptr<PLUIHandle> handle();
  const std::shared_ptr<ui::TextField>& codeText() const { return codeText_; }
  const std::shared_ptr<ui::ImageView>& signImgView() const { return signImgView_; }
  std::shared_ptr<PLMissionOSSHandle> missionOSSHandel();
  const std::shared_ptr<PLBatchControl>& batchinfoControl() const { return batchinfoControl_; }
  // The stored SMS token, if any.
  static std::optional<std::string> storedToken();
  // The tail of the phone number that the hint line shows: from its eighth character on (the
  // last four digits of a mobile number); empty for seven characters or fewer.
  static std::string phoneTail(const std::string& phone);

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void setupUI();

  // ---- reactions ----
  void loadData();
  void checkCode();
  void gotoSignViewController();
  void uploadImageToOSS(const std::vector<ui::ImagePtr>& images);
  void upladData(const std::vector<std::string>& keys);
  void popViewController();

 private:
  std::shared_ptr<PLCountDownButton> codeButton_;
  std::shared_ptr<PLUIHandle> handle_;
  std::shared_ptr<ui::TextField> codeText_;
  std::shared_ptr<ui::ImageView> signImgView_ = std::make_shared<ui::ImageView>();
  std::shared_ptr<PLMissionOSSHandle> missionOSSHandel_;
  std::shared_ptr<PLBatchControl> batchinfoControl_;
  bool padPending_ = false;
  os::ObserverBag observers_;
  PLBusyGuard busy_;  // from 确定 until the code's answer
};
