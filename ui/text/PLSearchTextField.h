#pragma once
// Search widgets for lists: a grey search box (text field, clear button, search button) that
// reports every change, the search request and the start of editing at once, with no delay; a
// white header with a back button and a search box that replaces a screen's navigation bar; and
// a tappable section header of an expandable list. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "ui/text/PLTintText.h"

// Every callback is optional: an unset one is skipped.
class PLTextFiledDelegate {
 public:
  virtual ~PLTextFiledDelegate() = default;
  std::function<void(const std::string& text)> searchButtonDidClickedWithInfo;
  std::function<void(const std::string& text)> searchStringChanged;
  std::function<void()> searchViewBeginEdit;
};

class PLSearchTextField : public ui::View {
 public:
  PLSearchTextField();
  explicit PLSearchTextField(const ui::Rect& frame);
  ~PLSearchTextField() override;

  void setPlTFDelegate(std::weak_ptr<PLTextFiledDelegate> d) { delegate_ = std::move(d); }
  void setSelfTextFieldPlaceHolder(const std::string& placeholder);
  const std::optional<std::string>& remarks() const { return remarks_; }
  // Shows the text and takes the focus away; nothing is reported.
  void setRemarks(const std::optional<std::string>& remarks);
  void PLBecomePLFirstResponder();
  void PLResignPLFirstResponder();

  void searchButtonClick();
  void cleanClick();

  PLTintTextField& textFeild() const { return *textFeild_; }
  ui::Button& searchButton() const { return *searchButton_; }
  ui::Button& clearButton() const { return *clearButton_; }
  ui::ImageView& clearImage() const { return *clearImage_; }

  void layoutSubviews() override;

 private:
  class FieldDelegate;
  friend class FieldDelegate;

  void remarkChanges();
  void setClearShown(bool shown);
  void didBeginEditing();
  void shouldEndEditing();

  std::weak_ptr<PLTextFiledDelegate> delegate_;
  std::shared_ptr<FieldDelegate> fieldDelegate_;
  std::shared_ptr<PLTintTextField> textFeild_;
  std::shared_ptr<ui::Button> searchButton_;
  std::shared_ptr<ui::View> separator_;
  std::shared_ptr<ui::ImageView> clearImage_;
  std::shared_ptr<ui::Button> clearButton_;
  os::ObserverBag observers_;
  std::optional<std::string> remarks_;
};

class PLNavSearchFiledDelegate {
 public:
  virtual ~PLNavSearchFiledDelegate() = default;
  std::function<void(const std::string& text)> searchButtonDidClickedWithInfo;
  std::function<void(const std::string& text)> searchStringChanged;
  std::function<void()> popClicked;
  // Editing began on an empty box: owners show their search history.
  std::function<void()> showSearchKeyHistoryView;
};

class PLNavSearchFiledView : public ui::View {
 public:
  PLNavSearchFiledView();
  explicit PLNavSearchFiledView(const ui::Rect& frame);

  void setPlDelegate(std::weak_ptr<PLNavSearchFiledDelegate> d) { delegate_ = std::move(d); }
  const std::string& placeHolder() const { return placeHolder_; }
  void setPlaceHolder(const std::string& placeholder);
  const std::optional<std::string>& remarks() const { return remarks_; }
  void setRemarks(const std::optional<std::string>& remarks);
  void PLBecomePLFirstResponder() { searchBar_->PLBecomePLFirstResponder(); }
  void PLResignPLFirstResponder() { searchBar_->PLResignPLFirstResponder(); }
  void popClick();

  PLSearchTextField& searchBar() const { return *searchBar_; }
  ui::Button& popButton() const { return *popButton_; }

  void layoutSubviews() override;

 private:
  std::weak_ptr<PLNavSearchFiledDelegate> delegate_;
  std::shared_ptr<PLTextFiledDelegate> barDelegate_;
  std::shared_ptr<PLSearchTextField> searchBar_;
  std::shared_ptr<ui::Button> popButton_;
  std::shared_ptr<ui::View> bottomLine_;
  std::string placeHolder_;
  std::optional<std::string> remarks_;
};

class PLSearchHeadView : public ui::View {
 public:
  using SectionBlock = std::function<void(long section)>;

  PLSearchHeadView(const ui::Rect& frame, bool isOpen);

  bool isOpen() const { return isOpen_; }
  long section() const { return section_; }
  void setSection(long section) { section_ = section; }
  void setOpenblock(SectionBlock block) { openblock_ = std::move(block); }
  void setCloseblock(SectionBlock block) { closeblock_ = std::move(block); }
  ui::Label& nameLabel() const { return *nameLabel_; }
  ui::ImageView& imageView() const { return *imageView_; }
  // The tap: turns the arrow a quarter turn back (closing) or on (opening), tells the owner,
  // then flips the state.
  void tapOpen();

 private:
  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::ImageView> imageView_;
  SectionBlock openblock_;
  SectionBlock closeblock_;
  bool isOpen_ = false;
  long section_ = 0;
};
