#pragma once
// The user's common phrases, kept on the device (not per account) under "CommonPhraseArray" as
// an array of {"string", "width75", "width30"} in display order. A tap on a phrase hands it to
// the opening screen and closes the editor; "编辑" switches to an edit mode where phrases are
// changed and deleted, stored only on "保存"; the add control opens a box whose confirmed,
// non-empty text is appended and stored at once. Opened through the segue
// "PLCommonPhraseEditorViewController". Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/os/NotificationCenter.h"
#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootBackViewController.h"

class PLCancelConfirmTextViewPopView;

class PLCommonPhraseEditorViewController : public PLRootBackViewController {
 public:
  static constexpr const char* kSceneIdentifier = "PLCommonPhraseEditorViewController";
  static constexpr const char* kStoreKey = "CommonPhraseArray";
  static constexpr long kDimmingTag = 112;
  static constexpr long kBoxTag = 113;

  PLCommonPhraseEditorViewController();
  ~PLCommonPhraseEditorViewController() override;

  void setBackBlock(std::function<void(const std::string&)> block) {
    backBlock_ = std::move(block);
  }
  void viewDidLoad() override;

  // The add control's action: opens the add box.
  void addNewPhrase();
  // The right button's action: flips the mode and stores the list.
  void preservationCommonPhrase();
  // true reads the stored list, false stores the shown one.
  void handelDataYesReadNoKeep(bool read);

  const os::Value& dataList() const { return dataList_; }
  ui::TableView& tableView() const { return *tableView_; }
  ui::Button& rightBtn() const { return *rightBtn_; }
  ui::Button& addButton() const { return *addButton_; }
  bool isEditMode() const;
  // The add box while it is open.
  PLCancelConfirmTextViewPopView* addBox() const;

 private:
  class Table;
  friend class Table;

  void refreshTableview(bool refocus);
  std::shared_ptr<ui::View> popView();
  void closePopView();
  void didAdd(const std::string& text);

  std::function<void(const std::string&)> backBlock_;
  std::shared_ptr<Table> table_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Button> rightBtn_;
  std::shared_ptr<ui::Button> addButton_;
  std::shared_ptr<ui::View> popView_;
  os::ObserverBag observers_;
  os::Value dataList_ = os::Value::array();
  ui::IndexPath editIndexPath_;
  os::Range range_;
};
