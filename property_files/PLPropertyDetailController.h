#pragma once
// One room of the property files: its name and three dates, its owners (masked, each phone a call
// button), its co-residents and its own QR code; the public accounts' QR codes in a pop-up or
// shared as an image to the chat service; and the orders of the room and of its first owner. The
// detail loads once when the view loads; a failed load hides the content and leaves the empty
// state in its retry look. The opener creates it plainly, sets roomID and pushes it. Built in
// code after its interface file. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/ScrollView.h"
#include "property_files/PLPropertyCodeView.h"
#include "property_files/PLPropertyFileHandel.h"
#include "property_files/PLProprietorView.h"
#include "ui/base/PLRootBackViewController.h"

class PLPropertyDetailController : public PLRootBackViewController {
 public:
  // Tags of the interface file's buttons.
  static constexpr long kPublicCodesTag = 10;
  static constexpr long kAllOrdersTag = 11;

  PLPropertyDetailController();
  ~PLPropertyDetailController() override;

  // ---- state ----
  // Set by the opener before the push.
  std::optional<std::int64_t> roomID;
  // Made on first use.
  const std::shared_ptr<PLPropertyFileHandel>& fileHandel();

  // The views of the interface file.
  const std::shared_ptr<ui::ScrollView>& bgScrollView() const { return bgScrollView_; }
  const std::shared_ptr<ui::View>& allReportsView() const { return allReportsView_; }
  const std::shared_ptr<PLProprietorView>& proprietorView() const { return proprietorView_; }
  const ui::ConstraintPtr& proprietorViewHeight() const { return proprietorViewHeight_; }
  const std::shared_ptr<ui::Label>& roomContentLab() const { return roomContentLab_; }
  const std::shared_ptr<ui::Label>& signContractDateLab() const { return signContractDateLab_; }
  const std::shared_ptr<ui::Label>& traditionDateLab() const { return traditionDateLab_; }
  const std::shared_ptr<ui::Label>& factDateLab() const { return factDateLab_; }
  const std::shared_ptr<ui::Label>& qrLivePeopleLab() const { return qrLivePeopleLab_; }
  const std::shared_ptr<ui::Button>& qrLinkButton() const { return qrLinkButton_; }
  const std::shared_ptr<ui::Button>& publicCodesButton() const { return publicCodesButton_; }
  const std::shared_ptr<ui::Button>& shareButton() const { return shareButton_; }
  const std::shared_ptr<ui::Button>& allReportsButton() const { return allReportsButton_; }
  // The pop-up of the public accounts' codes while it is shown.
  std::shared_ptr<PLPropertyCodeView> codeView() const;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // ---- reactions ----
  // Tag 10 shows the public accounts' codes, tag 11 opens the orders.
  void btnClick(const ui::Button& sender);
  void btnDidShareHouseInformation();
  // Calls a phone of more than 10 characters; anything else does nothing.
  void callPhoneWithString(const std::optional<std::string>& phone);
  // Shares the QR code of a text of more than 4 characters as an image to a chat.
  void shareWechatWithQRcode(const std::optional<std::string>& text);

  // ---- requests ----
  void configData();

 private:
  void buildLayout();
  std::shared_ptr<ui::Label> addRow(ui::View& content, const std::string& title,
                                    const ui::View* above, double gap);
  void showDetail();
  void showPublicCodes();

  std::shared_ptr<PLPropertyFileHandel> fileHandel_;
  std::shared_ptr<ui::ScrollView> bgScrollView_;
  std::shared_ptr<ui::View> allReportsView_;
  std::shared_ptr<PLProprietorView> proprietorView_;
  ui::ConstraintPtr proprietorViewHeight_;
  std::shared_ptr<ui::Label> roomContentLab_;
  std::shared_ptr<ui::Label> signContractDateLab_;
  std::shared_ptr<ui::Label> traditionDateLab_;
  std::shared_ptr<ui::Label> factDateLab_;
  std::shared_ptr<ui::Label> qrLivePeopleLab_;
  std::shared_ptr<ui::Button> qrLinkButton_;
  std::shared_ptr<ui::Button> publicCodesButton_;
  std::shared_ptr<ui::Button> shareButton_;
  std::shared_ptr<ui::Button> allReportsButton_;
  std::weak_ptr<ui::PopupPresenter> codePopup_;
  std::weak_ptr<PLPropertyCodeView> codeView_;
};
