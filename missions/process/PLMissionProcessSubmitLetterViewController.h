#pragma once
// The last step of a maintenance notification letter: loads the letter's mail information by its
// number, shows it in the send form, lets the user choose the builder's maintenance leader and the
// copy-to persons (adding a new copier when needed) and sends the mail information; a success
// returns to the mission detail screen 2 s later, which reloads on the notification. With
// isSendLetterAgain the stored letter is sent again: copy-to and leader are chosen anew and the
// resend request goes out. A letter without a number is asked for like any other and its failure
// shown. Made from the storyboard "MissonProcess" with the identifier
// "PLMissionProcessSubmitLetterViewController"; the opener sets mnCode and isSendLetterAgain
// before it shows the screen. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "missions/process/PLMissionMainteanceInformationHandel.h"
#include "missions/process/PLMissionProcessSubmitLetterScrollView.h"
#include "ui/base/PLRootBackViewController.h"

class PLSelectionWithOutNetViewController;

class PLMissionProcessSubmitLetterViewController : public PLRootBackViewController {
 public:
  using Letter = PLMissionProcessSubmitLetterScrollView::Letter;
  static constexpr double kReturnDelay = 2;
  static constexpr double kFooterHeight = 56;
  static constexpr double kSaveHeight = 44;
  static constexpr double kSaveMargin = 10;
  static constexpr const char* kAddCopierText = "没有找到，手动添加";

  PLMissionProcessSubmitLetterViewController();
  ~PLMissionProcessSubmitLetterViewController() override;

  const std::optional<std::string>& mnCode() const { return mnCode_; }
  void setMnCode(const std::optional<std::string>& value) { mnCode_ = value; }
  bool isSendLetterAgain() const { return isSendLetterAgain_; }
  void setIsSendLetterAgain(bool value) { isSendLetterAgain_ = value; }

  PLMissionMainteanceInformationHandel& missionMainInformationHandel();
  PLMissionProcessSubmitLetterScrollView& scrollView() const { return *scrollView_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;

  // ---- reactions ----
  // 1 chooses the maintenance leader, 2 the copy-to persons.
  void scrollViewDidSelectIndex(std::int64_t index);
  void ccListArrayAddNewOne();
  void btnSaveDidEmailInformation(ui::Button& sender);
  void openSupplierPortal(ui::Button& sender);
  void saveEmailInformation(const Letter& letter);

  // ---- requests ----
  void getEmailInformationData();
  void addMaintenanceEmailInfo(const Letter& letter);

 private:
  void getEmailInfoByCode();
  // Sets the copy-to chooser up over the loaded record's candidates.
  void setUpCopyToChooser(PLSelectionWithOutNetViewController& chooser);
  void returnToMissionDetail();

  std::optional<std::string> mnCode_;
  bool isSendLetterAgain_ = false;
  std::shared_ptr<PLMissionMainteanceInformationHandel> missionMainInformationHandel_;
  std::shared_ptr<PLMissionProcessSubmitLetterScrollView> scrollView_;
};
