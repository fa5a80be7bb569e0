#pragma once
// The e-mail change: the user types a new address, which must match the address pattern, and
// "提交" saves it. On success the opener's block gets the address and the screen pops. Stores
// nothing itself. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "account/PLContactEditorLayout.h"

class PLUpdateImailViewController : public PLContactEditorViewController {
 public:
  using UpdateSucessBlock = std::function<void(const std::string& mail)>;

  PLUpdateImailViewController();

  const UpdateSucessBlock& updateSucessBlock() const { return updateSucessBlock_; }
  void setUpdateSucessBlock(UpdateSucessBlock block) { updateSucessBlock_ = std::move(block); }
  const std::string& currentEmailString() const { return currentEmailString_; }
  void setCurrentEmailString(std::string text) { currentEmailString_ = std::move(text); }

  ui::Button& clearButton() const { return *views_.clearButton; }
  ui::Label& tipEmalLab() const { return *views_.tipEmalLab; }
  ui::View& botomLine() const { return *views_.botomLine; }
  PLTintTextField& inputEmailText() const { return *views_.inputEmailText; }

  void viewDidLoad() override;

  void emailTextChanges();
  void didClearnEmail();
  void updateImail();

  // The whole text matches "^[a-zA-Z0-9_.-]+@[a-zA-Z0-9_-]+(.[a-zA-Z0-9_-]{2,6})+$". The dot in
  // the group is deliberately unescaped: addresses already accepted that way stay valid.
  static bool isValidEmail(const std::string& text);

 private:
  UpdateSucessBlock updateSucessBlock_;
  std::string currentEmailString_;
  PLContactEditorLayout views_;
};
