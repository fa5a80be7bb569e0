#pragma once
// The form of the letter send screen: shows one letter's mail information and the base facts it
// repeats, lets the user edit the subject and the supplementary remarks, shows the chosen
// maintenance leader and copy-to persons, composes the mail text from a fixed template with the
// filled-in values in the main green, and on saving collects everything into the letter record
// it edits in place and hands the record over. Choosing people, loading and sending are the
// screen's: the form asks for them through its blocks.
//
// Saving needs a leader row chosen by the user or resolved from the loaded record, besides a
// leader id and the builder's mailbox: a loaded id that names no candidate cannot be sent until
// a leader is chosen, and the id sent is always that of the chosen row. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/process/PLMissionPNewLetterRequestModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/text/PLTextView.h"

class PLMissionProcessSubmitLetterScrollView : public ui::ScrollView {
 public:
  using Rows = PLMissionPNewLetterRequestModel::Rows;
  using Letter = std::shared_ptr<PLMissionPNewLetterRequestModel>;
  enum : long { kLeaderButtonTag = 1, kCopyToButtonTag = 2 };
  enum : long { kSubjectTag = 0, kRemarksTag = 1 };

  static constexpr const char* kNoLeader = "请选择维保负责人";
  static constexpr const char* kNoMailbox = "请配置维保专用邮箱";
  static constexpr const char* kNoCopyTo = "请选择抄送人";
  static constexpr const char* kNoNumber = "xxxxxx";
  static constexpr const char* kHighlightHex = "#00BA91";

  PLMissionProcessSubmitLetterScrollView();
  ~PLMissionProcessSubmitLetterScrollView() override;

  // ---- the elements ----
  ui::Label& maintenanceMan() const { return *maintenanceMan_; }
  ui::Label& letterWhoSend() const { return *letterWhoSend_; }
  ui::Label& letterWhoSholdBeCopyTo() const { return *letterWhoSholdBeCopyTo_; }
  PLTextView& mainTitle() const { return *mainTitle_; }
  ui::Label& mainContent() const { return *mainContent_; }
  PLTextView& markView() const { return *markView_; }
  double markViewHeightConst() const { return markViewHeightConst_; }
  ui::Label& supplyChainUrl() const { return *supplyChainUrl_; }
  // Lies over the supplier-portal address; the screen gives it its action.
  ui::Button& supplyChainUrlButton() const { return *supplyChainUrlButton_; }
  ui::Label& mncodeLabel() const { return *mncodeLabel_; }
  ui::Label& contentRemarkLabel() const { return *contentRemarkLabel_; }
  ui::Label& pelorManLabel() const { return *pelorManLabel_; }
  ui::Label& lastestTimeLabel() const { return *lastestTimeLabel_; }
  ui::Label& feeLabel() const { return *feeLabel_; }
  ui::Button& leaderButton() const { return *leaderButton_; }
  ui::Button& copyToButton() const { return *copyToButton_; }
  ui::Button& editTitleButton() const { return *editTitleButton_; }
  // The screen places it under the page; the form decides whether it may be pressed.
  ui::Button& saveButton() const { return *saveButton_; }
  const std::shared_ptr<ui::Button>& saveButtonView() const { return saveButton_; }

  // ---- state ----
  bool firstTime() const { return firstTime_; }
  const Letter& requestEmailModel() const { return requestEmailModel_; }
  void setRequestEmailModel(Letter letter) { requestEmailModel_ = std::move(letter); }
  const Rows& principalArrary() const { return principalArrary_; }
  // The leader chooser's result: the first row becomes the leader and the texts follow it.
  void setPrincipalArrary(const Rows& rows);
  const Rows& ccArrary() const { return ccArrary_; }
  // The copy-to chooser's result: their mails in order, joined by ",".
  void setCcArrary(const Rows& rows);
  bool isSendLetterAgain() const { return isSendLetterAgain_; }
  void setIsSendLetterAgain(bool value) { isSendLetterAgain_ = value; }
  std::function<void(std::int64_t)> didSelectItemIndexRow;
  std::function<void(const Letter&)> didSaveEmailModel;

  // The candidate leaders of a letter: a row for each dictionary of its contact list.
  static Rows leaderRows(const os::Value& contactList);

  // ---- operations ----
  // Once, after the screen has set the blocks and an empty record.
  void basicSeting();
  // Shows requestEmailModel; after each load.
  void someObjectChangedSetting();
  // Resolves the leader, fills the recipients and composes the mail text.
  void setLetterWhoSendLabelAndMainContentLableText();
  void handleSaveButtonEnable();
  // Collects the values into the record and hands it to didSaveEmailModel; the value is ignored.
  void setDidSureSave(bool value);
  void btnDidSelectDiffrentPeople(ui::Button& sender);
  void toEditMainTitle(ui::Button& sender);
  void plTextViewHeightChanged(double height, long tag);
  void plTextViewResignFirstResponderWithTag(long tag);

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::Label> addRow(const std::string& caption, bool tappable,
                                    std::shared_ptr<ui::Button>* button, long tag);

  std::shared_ptr<ui::Label> maintenanceMan_;
  std::shared_ptr<ui::Label> letterWhoSend_;
  std::shared_ptr<ui::Label> letterWhoSholdBeCopyTo_;
  std::shared_ptr<PLTextView> mainTitle_;
  std::shared_ptr<ui::Label> mainContent_;
  std::shared_ptr<PLTextView> markView_;
  double markViewHeightConst_ = 100;
  std::shared_ptr<ui::Label> supplyChainUrl_;
  std::shared_ptr<ui::Button> supplyChainUrlButton_;
  std::shared_ptr<ui::Label> mncodeLabel_;
  std::shared_ptr<ui::Label> contentRemarkLabel_;
  std::shared_ptr<ui::Label> pelorManLabel_;
  std::shared_ptr<ui::Label> lastestTimeLabel_;
  std::shared_ptr<ui::Label> feeLabel_;
  std::shared_ptr<ui::Button> leaderButton_;
  std::shared_ptr<ui::Button> copyToButton_;
  std::shared_ptr<ui::Button> editTitleButton_;
  std::shared_ptr<ui::Button> saveButton_;
  std::shared_ptr<PLTextViewDelegate> textDelegate_;
  // Rows in layout order: (caption, value) pairs and the text rows.
  std::vector<std::shared_ptr<ui::View>> rows_;

  bool firstTime_ = false;
  Letter requestEmailModel_;
  Rows principalArrary_;
  Rows ccArrary_;
  bool isSendLetterAgain_ = false;
};
