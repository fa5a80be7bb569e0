/*
 * Lays out a text field and an optional cancel button, and turns their events into calls on a
 * search controller and a delegate. The inner FieldDelegate and two control actions lead into the
 * private handlers, which fix the order of those calls. The delegate is weak and locked for each
 * call, and controller_ may be null, so the bar also works with neither.
 */
#include "platform/ui/SearchBar.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/SearchController.h"

namespace ui {

namespace {
constexpr double kMargin = 8;
constexpr double kFieldHeight = 36;
constexpr double kCancelWidth = 48;
}  // namespace

// The field's delegate: passes its events to the bar that owns both.
class SearchBar::FieldDelegate final : public TextFieldDelegate {
 public:
  // The bar owns this object through fieldDelegate_, so a plain reference is enough; a shared
  // pointer back would form a cycle.
  explicit FieldDelegate(SearchBar& bar) : bar_(bar) {}
  bool textFieldShouldBeginEditing(TextField&) override { return bar_.fieldShouldBegin(); }
  void textFieldDidBeginEditing(TextField&) override { bar_.fieldDidBegin(); }
  void textFieldDidEndEditing(TextField&) override { bar_.fieldDidEnd(); }
  bool textFieldShouldReturn(TextField&) override {
    bar_.searchKey();
    return false;
  }

 private:
  SearchBar& bar_;
};

SearchBar::SearchBar(const Rect& frame) : View(frame) {
  setBackgroundColor(Color::rgba255(242, 242, 247));
  field_ = std::make_shared<TextField>();
  field_->setBorderStyle(TextBorderStyle::RoundedRect);
  field_->setBackgroundColor(Color::whiteColor());
  field_->setPlaceholder("搜索");
  field_->setReturnKeyType(ReturnKeyType::Search);
  field_->setClearButtonMode(TextFieldViewMode::WhileEditing);
  fieldDelegate_ = std::make_shared<FieldDelegate>(*this);
  field_->setDelegate(fieldDelegate_);
  field_->addAction([this](Control&) { fieldChanged(); }, EditingChanged);
  addSubview(field_);
  cancel_ = std::make_shared<Button>(ButtonType::System);
  cancel_->setTitle("取消");
  cancel_->addAction([this](Control&) { cancel(); }, TouchUpInside);
  cancel_->setHidden(true);
  addSubview(cancel_);
  setNeedsLayout();
}

SearchBar::~SearchBar() = default;

void SearchBar::setShowsCancelButton(bool shows) {
  OS_ASSERT_MAIN_THREAD();
  if (shows == showsCancelButton_) return;
  showsCancelButton_ = shows;
  cancel_->setHidden(!shows);
  setNeedsLayout();
}

void SearchBar::layoutSubviews() {
  View::layoutSubviews();
  const Rect b = bounds();
  const double cancelSpace = showsCancelButton_ ? kCancelWidth + kMargin : 0;
  // A bar 320 wide and 56 high gives a field 304 wide and 36 high at y 10. With the button, 48 + 8
  // more goes, which leaves 248, and the button starts at 264. In a very small bar the limits keep
  // the width and the top offset from going negative.
  const double fieldWidth = std::max(0.0, b.width() - 2 * kMargin - cancelSpace);
  const double top = std::max(0.0, (b.height() - kFieldHeight) / 2);
  field_->setFrame(Rect(kMargin, top, fieldWidth, std::min(kFieldHeight, b.height())));
  cancel_->setFrame(Rect(b.width() - kMargin - kCancelWidth, top, kCancelWidth,
                         std::min(kFieldHeight, b.height())));
}

bool SearchBar::fieldShouldBegin() {
  auto keep = self<SearchBar>();
  // A refusal returns here, before the controller hears anything, so no search starts.
  if (auto d = delegate_.lock(); d && !d->searchBarShouldBeginEditing(*this)) return false;
  // The search starts before the field takes the focus, so the bar moves while it has none.
  if (controller_ && !controller_->isActive()) controller_->setActive(true);
  return true;
}

void SearchBar::fieldDidBegin() {
  if (auto d = delegate_.lock()) d->searchBarTextDidBeginEditing(*this);
}

void SearchBar::fieldDidEnd() {
  if (auto d = delegate_.lock()) d->searchBarTextDidEndEditing(*this);
}

void SearchBar::fieldChanged() {
  // Holds the bar until the handler ends, as the updater or the delegate may let go of its last
  // other owner.
  auto keep = self<SearchBar>();
  if (controller_ && controller_->isActive()) controller_->update();
  if (auto d = delegate_.lock()) d->textDidChange(*this, text());
}

void SearchBar::searchKey() {
  if (auto d = delegate_.lock()) d->searchBarSearchButtonClicked(*this);
}

void SearchBar::cancel() {
  auto keep = self<SearchBar>();
  // The delegate runs before the search ends, so it can still read the typed text, which
  // dismissSearch clears.
  if (auto d = delegate_.lock()) d->searchBarCancelButtonClicked(*this);
  if (controller_) controller_->setActive(false);
}

}  // namespace ui
