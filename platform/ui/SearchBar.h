#pragma once
// A search bar: a rounded search field with a placeholder ("搜索" unless set) and a cancel button
// ("取消") at its right while showsCancelButton is on. The field takes the typing; the bar tells
// its delegate about editing, each change of the text, the keyboard's search key and the cancel
// button. A search controller that owns the bar hears the same events first (it becomes active
// before the field starts editing). Main thread only. Create with std::make_shared.
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

namespace ui {

class SearchBar;
class SearchController;

// Every call is optional.
class SearchBarDelegate {
 public:
  virtual ~SearchBarDelegate() = default;
  virtual bool searchBarShouldBeginEditing(SearchBar& searchBar) {
    (void)searchBar;
    return true;
  }
  virtual void searchBarTextDidBeginEditing(SearchBar& searchBar) { (void)searchBar; }
  virtual void searchBarTextDidEndEditing(SearchBar& searchBar) { (void)searchBar; }
  // A change a person made (typing, deleting, pasting, clearing).
  virtual void textDidChange(SearchBar& searchBar, const std::string& searchText) {
    (void)searchBar, (void)searchText;
  }
  virtual void searchBarSearchButtonClicked(SearchBar& searchBar) { (void)searchBar; }
  virtual void searchBarCancelButtonClicked(SearchBar& searchBar) { (void)searchBar; }
};

class SearchBar final : public View {
 public:
  static constexpr double kHeight = 56;

  explicit SearchBar(const Rect& frame = Rect(0, 0, 320, kHeight));
  ~SearchBar() override;

  std::weak_ptr<SearchBarDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<SearchBarDelegate> delegate) { delegate_ = std::move(delegate); }

  // Setting the text in code tells nobody.
  std::string text() const { return field_->text(); }
  void setText(const std::string& text) { field_->setText(text); }
  const std::string& placeholder() const { return field_->placeholder(); }
  void setPlaceholder(const std::string& placeholder) { field_->setPlaceholder(placeholder); }
  TextAutocorrectionType autocorrectionType() const { return field_->autocorrectionType(); }
  void setAutocorrectionType(TextAutocorrectionType type) { field_->setAutocorrectionType(type); }
  bool showsCancelButton() const { return showsCancelButton_; }
  void setShowsCancelButton(bool shows);

  // The field a person types into, and the cancel button.
  TextField& searchField() const { return *field_; }
  Button& cancelButton() const { return *cancel_; }

  bool becomeFirstResponder() override { return field_->becomeFirstResponder(); }
  bool resignFirstResponder() override { return field_->resignFirstResponder(); }

  void layoutSubviews() override;

 private:
  friend class SearchController;
  class FieldDelegate;

  bool fieldShouldBegin();
  void fieldDidBegin();
  void fieldDidEnd();
  void fieldChanged();
  void searchKey();
  void cancel();

  std::weak_ptr<SearchBarDelegate> delegate_;
  // The search controller that shows this bar (it hears the bar's events before the delegate).
  SearchController* controller_ = nullptr;
  std::shared_ptr<TextField> field_;
  std::shared_ptr<Button> cancel_;
  std::shared_ptr<FieldDelegate> fieldDelegate_;
  bool showsCancelButton_ = false;
};

}  // namespace ui
