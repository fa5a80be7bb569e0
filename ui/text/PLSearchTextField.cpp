#include "ui/text/PLSearchTextField.h"

#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

namespace {

std::string trimSpacesAndTabs(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

class PLSearchTextField::FieldDelegate : public ui::TextFieldDelegate {
 public:
  explicit FieldDelegate(PLSearchTextField& box) : box_(box) {}
  bool textFieldShouldReturn(ui::TextField&) override {
    box_.searchButtonClick();
    return true;
  }
  void textFieldDidBeginEditing(ui::TextField&) override { box_.didBeginEditing(); }
  bool textFieldShouldEndEditing(ui::TextField&) override {
    box_.shouldEndEditing();
    return true;
  }
  void textFieldDidEndEditing(ui::TextField&) override { box_.setClearShown(false); }

 private:
  PLSearchTextField& box_;
};

PLSearchTextField::PLSearchTextField() : PLSearchTextField(ui::Rect()) {}

PLSearchTextField::PLSearchTextField(const ui::Rect& frame) : ui::View(frame) {
  setBackgroundColor(PLColorFromHex("#f5f5f5"));

  searchButton_ = ui::Button::make();
  searchButton_->setImage(ui::Image::named("online_search"));
  searchButton_->addAction([this](ui::Control&) { searchButtonClick(); }, ui::TouchUpInside);
  addSubview(searchButton_);

  separator_ = std::make_shared<ui::View>();
  separator_->setBackgroundColor(PLColorFromHex("CCCCCC"));
  addSubview(separator_);

  clearButton_ = ui::Button::make();
  clearButton_->addAction([this](ui::Control&) { cleanClick(); }, ui::TouchUpInside);
  addSubview(clearButton_);

  clearImage_ = std::make_shared<ui::ImageView>();
  clearImage_->setImage(ui::Image::named("imageDelete"));
  addSubview(clearImage_);
  // A tap on the icon hits the button.
  bringSubviewToFront(clearButton_.get());
  setClearShown(false);

  fieldDelegate_ = std::make_shared<FieldDelegate>(*this);
  textFeild_ = std::make_shared<PLTintTextField>();
  textFeild_->setReturnKeyType(ui::ReturnKeyType::Search);
  textFeild_->setDelegate(fieldDelegate_);
  addSubview(textFeild_);

  observers_.observe(
      ui::kTextFieldTextDidChangeNotification, [this](const os::Notification&) { remarkChanges(); },
      dynamic_cast<const void*>(static_cast<const ui::View*>(textFeild_.get())));
}

PLSearchTextField::~PLSearchTextField() = default;

void PLSearchTextField::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = bounds().size.width;
  const double h = bounds().size.height;
  searchButton_->setFrame(ui::Rect(w - 43, 0, 43, h));
  separator_->setFrame(ui::Rect(w - 44, (h - 20) / 2, 1, 20));
  clearButton_->setFrame(ui::Rect(w - 44 - 43, (h - 43) / 2, 43, 43));
  clearImage_->setFrame(
      ui::Rect(clearButton_->frame().midX() - 7, clearButton_->frame().midY() - 7, 14, 14));
  textFeild_->setFrame(ui::Rect(10, 0, std::max(0.0, clearButton_->frame().minX() - 10 - 10), h));
}

void PLSearchTextField::setClearShown(bool shown) {
  clearImage_->setHidden(!shown);
  clearButton_->setEnabled(shown);
}

void PLSearchTextField::setSelfTextFieldPlaceHolder(const std::string& placeholder) {
  textFeild_->setSelfTextFieldPlaceHolder(placeholder);
}

void PLSearchTextField::setRemarks(const std::optional<std::string>& remarks) {
  OS_ASSERT_MAIN_THREAD();
  remarks_ = remarks;
  textFeild_->setText(remarks.value_or(""));
  textFeild_->resignFirstResponder();
}

void PLSearchTextField::PLBecomePLFirstResponder() {
  OS_ASSERT_MAIN_THREAD();
  textFeild_->becomeFirstResponder();
}

void PLSearchTextField::PLResignPLFirstResponder() {
  OS_ASSERT_MAIN_THREAD();
  textFeild_->resignFirstResponder();
}

void PLSearchTextField::remarkChanges() {
  const std::string text = textFeild_->text();
  setClearShown(!text.empty());
  remarks_ = text;
  if (auto d = delegate_.lock(); d && d->searchStringChanged) d->searchStringChanged(text);
}

void PLSearchTextField::searchButtonClick() {
  OS_ASSERT_MAIN_THREAD();
  const std::string text = textFeild_->text();
  if (auto d = delegate_.lock(); d && d->searchButtonDidClickedWithInfo)
    d->searchButtonDidClickedWithInfo(text);
}

void PLSearchTextField::cleanClick() {
  OS_ASSERT_MAIN_THREAD();
  if (textFeild_->text().empty()) return;
  setClearShown(false);
  textFeild_->setText("");
  if (auto d = delegate_.lock(); d && d->searchStringChanged) d->searchStringChanged("");
}

void PLSearchTextField::didBeginEditing() {
  if (auto d = delegate_.lock(); d && d->searchViewBeginEdit) d->searchViewBeginEdit();
  setClearShown(!PLString::isNilOrEmpty(textFeild_->text()));
}

void PLSearchTextField::shouldEndEditing() {
  const std::string trimmed = trimSpacesAndTabs(textFeild_->text());
  if (trimmed != textFeild_->text()) textFeild_->setText(trimmed);
  setClearShown(!trimmed.empty());
  remarks_ = trimmed;
}

PLNavSearchFiledView::PLNavSearchFiledView() : PLNavSearchFiledView(ui::Rect()) {}

PLNavSearchFiledView::PLNavSearchFiledView(const ui::Rect& frame) : ui::View(frame) {
  setBackgroundColor(PLColorFromHex(PLWhiteHex));

  barDelegate_ = std::make_shared<PLTextFiledDelegate>();
  barDelegate_->searchButtonDidClickedWithInfo = [this](const std::string& text) {
    if (auto d = delegate_.lock(); d && d->searchButtonDidClickedWithInfo)
      d->searchButtonDidClickedWithInfo(text);
    // The keyboard closes after the owner has the request.
    searchBar_->PLResignPLFirstResponder();
  };
  barDelegate_->searchStringChanged = [this](const std::string& text) {
    remarks_ = text;
    if (auto d = delegate_.lock(); d && d->searchStringChanged) d->searchStringChanged(text);
  };
  barDelegate_->searchViewBeginEdit = [this] {
    if (!PLString::isNilOrEmpty(searchBar_->remarks())) return;
    if (auto d = delegate_.lock(); d && d->showSearchKeyHistoryView) d->showSearchKeyHistoryView();
  };
  searchBar_ = std::make_shared<PLSearchTextField>();
  searchBar_->setPlTFDelegate(barDelegate_);
  addSubview(searchBar_);

  popButton_ = ui::Button::make();
  popButton_->setImage(ui::Image::named("icon_blackback"));
  popButton_->addAction([this](ui::Control&) { popClick(); }, ui::TouchUpInside);
  addSubview(popButton_);

  bottomLine_ = std::make_shared<ui::View>();
  bottomLine_->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  addSubview(bottomLine_);
}

void PLNavSearchFiledView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = bounds().size.width;
  const double h = bounds().size.height;
  searchBar_->setFrame(ui::Rect(49, 11, std::max(0.0, w - 49 - 15), 44));
  auto image = popButton_->imageForState(ui::StateNormal);
  const double imageWidth = image ? image->size().width : 0;
  popButton_->setFrame(ui::Rect(0, searchBar_->frame().midY() - 33, imageWidth + 30, 66));
  bottomLine_->setFrame(ui::Rect(0, h - 0.5, w, 0.5));
}

void PLNavSearchFiledView::setPlaceHolder(const std::string& placeholder) {
  OS_ASSERT_MAIN_THREAD();
  placeHolder_ = placeholder;
  searchBar_->setSelfTextFieldPlaceHolder(placeholder);
}

void PLNavSearchFiledView::setRemarks(const std::optional<std::string>& remarks) {
  OS_ASSERT_MAIN_THREAD();
  remarks_ = remarks;
  searchBar_->setRemarks(remarks);
}

void PLNavSearchFiledView::popClick() {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate_.lock(); d && d->popClicked) d->popClicked();
}

PLSearchHeadView::PLSearchHeadView(const ui::Rect& frame, bool isOpen)
    : ui::View(frame), isOpen_(isOpen) {
  setBackgroundColor(PLColorFromHex(PLWhiteHex));
  nameLabel_ = std::make_shared<ui::Label>(
      ui::Rect(40, 10, ui::Screen::main().bounds().size.width - 40, frame.size.height - 20));
  nameLabel_->setFont(PLRegularFont(14));
  addSubview(nameLabel_);
  imageView_ = std::make_shared<ui::ImageView>(ui::Rect(10, 10, 20, 20));
  imageView_->setImage(ui::Image::named("iconclose"));
  addSubview(imageView_);
  addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([this](ui::GestureRecognizer&) { tapOpen(); }));
  if (isOpen_) imageView_->setTransform(ui::AffineTransform::rotation(M_PI_2));
}

void PLSearchHeadView::tapOpen() {
  OS_ASSERT_MAIN_THREAD();
  const double turn = isOpen_ ? -M_PI_2 : M_PI_2;
  auto icon = imageView_;
  ui::View::animate(0.3, [icon, turn] { icon->setTransform(icon->transform().rotated(turn)); });
  const SectionBlock& block = isOpen_ ? closeblock_ : openblock_;
  if (block) block(section_);
  isOpen_ = !isOpen_;
}
