#pragma once
// The add-contact screen: a name and a mobile number typed by hand. For a contact it announces
// the new contact and returns to the new-mission screen below it, past the contact chooser; for a
// copy recipient of a maintenance letter (addNewCopier) it also asks for the e-mail, saves the
// recipient on the server and hands the saved record back. Made from the storyboard
// "MissonNewOne" with the identifier "PLMissionAddContacterViewController"; the opener sets the
// mode and the copier's company, project and block before it loads. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "missions/list/records/PLNameSfidListModel.h"
#include "missions/process/PLMissionMainteanceInformationHandel.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TextField.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLTintText.h"

// Posted once per added contact; the object is {"name": ..., "phone": ...}.
inline constexpr const char* PLMissionAddContacterNotification =
    "com.missionAddContacter.notification.pelor";

class PLMissionAddContacterViewController : public PLRootBackViewController,
                                            public ui::TextFieldDelegate {
 public:
  enum Tag : long { kPersonClean = 10, kPhoneClean = 11, kEmailClean = 12, kSave = 13 };
  static constexpr std::size_t kNameLimit = 16;
  static constexpr std::size_t kPhoneLength = 11;

  bool addNewCopier = false;
  std::optional<std::string> companyId;
  std::optional<std::string> projectId;
  std::function<void(const std::shared_ptr<PLNameSfidListModel>& copier)> ccback;

  PLMissionAddContacterViewController();
  ~PLMissionAddContacterViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;

  // The action of the clear buttons (by tag) and of the save button (any other tag).
  void btnClick(ui::Button& sender);
  bool saveEnabled() const { return saveEnabled_; }

  const std::shared_ptr<PLMissionMainteanceInformationHandel>& CCHandel();

  PLTintTextField& personTextField() const { return *personTextField_; }
  PLTintTextField& phoneTextField() const { return *phoneTextField_; }
  PLTintTextField& emailTextField() const { return *emailTextField_; }
  ui::Button& personCleanBtn() const { return *personCleanBtn_; }
  ui::Button& phoneCleanBtn() const { return *phoneCleanBtn_; }
  ui::Button& emailCleanBtn() const { return *emailCleanBtn_; }
  ui::View& topLine() const { return *topLine_; }
  ui::View& bottomLine() const { return *bottomLine_; }
  ui::View& emailLine() const { return *emailLine_; }
  ui::ImageView& emailImageView() const { return *emailImageView_; }
  ui::View& emailMiddleLine() const { return *emailMiddleLine_; }
  ui::Button& saveBtn() const { return *saveBtn_; }
  double saveButtonTopMargin() const { return saveButtonTopMargin_; }

  void textFieldDidBeginEditing(ui::TextField& textField) override;
  void textFieldDidEndEditing(ui::TextField& textField) override;
  bool shouldChangeCharactersInRange(ui::TextField& textField, os::Range range,
                                     const std::string& replacement) override;
  bool textFieldShouldReturn(ui::TextField& textField) override;

 private:
  struct Row;
  void layoutRows();
  void setSaveState();
  ui::Button& cleanButtonOf(const ui::TextField& field) const;
  ui::View& lineOf(const ui::TextField& field) const;
  void save();
  void saveCopier();

  std::shared_ptr<PLTintTextField> personTextField_;
  std::shared_ptr<PLTintTextField> phoneTextField_;
  std::shared_ptr<PLTintTextField> emailTextField_;
  std::shared_ptr<ui::Button> personCleanBtn_;
  std::shared_ptr<ui::Button> phoneCleanBtn_;
  std::shared_ptr<ui::Button> emailCleanBtn_;
  std::shared_ptr<ui::ImageView> personImageView_;
  std::shared_ptr<ui::ImageView> phoneImageView_;
  std::shared_ptr<ui::ImageView> emailImageView_;
  std::shared_ptr<ui::View> topLine_;
  std::shared_ptr<ui::View> bottomLine_;
  std::shared_ptr<ui::View> emailLine_;
  std::shared_ptr<ui::View> emailMiddleLine_;
  std::shared_ptr<ui::Button> saveBtn_;
  double saveButtonTopMargin_ = -5.5;
  bool saveEnabled_ = false;
  std::shared_ptr<PLMissionMainteanceInformationHandel> CCHandel_;
};
