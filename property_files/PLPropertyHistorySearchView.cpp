/*
 * Shows, stores and clears one user's recent search texts. A caller gets the view from
 * historyPullView, which also connects the list and the button, and then shows it under a
 * rectangle or a bar. Reading, adding and clearing go through dataSources_, the copy in memory
 * that the table rows are drawn from, and each change is passed on to PLHistorySearchFileManager
 * under the current user's id. historyType_ remembers the type last shown, and both the clear
 * button and historyArrayWillRemove act on that type.
 */
#include "property_files/PLPropertyHistorySearchView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLHistorySearchFileManager.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/Bundle.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Font.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

namespace {

constexpr const char* kCellIdentifier = "cellIdetifier";

// Looked up afresh on each use, so a change of user takes effect at the next read or write.
// Without a user or an account id the result is "", and the texts are then stored under that empty
// id.
std::string currentUserId() {
  auto user = PLSingleton::shareInstance().user();
  return user && user->accountId ? *user->accountId : std::string();
}

}  // namespace

// configure needs self(), which works only once a shared_ptr owns the view, so it cannot run
// inside the constructor. A view made directly with make_shared has neither a data source nor a
// working clear button.
std::shared_ptr<PLPropertyHistorySearchView> PLPropertyHistorySearchView::historyPullView() {
  auto view = std::make_shared<PLPropertyHistorySearchView>();
  view->configure();
  return view;
}

PLPropertyHistorySearchView::PLPropertyHistorySearchView()
    : listView_(std::make_shared<ui::TableView>()), clearButton_(std::make_shared<ui::Button>()) {
  listView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listView_->setRowHeight(kRowHeight);
  clearButton_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  clearButton_->titleLabel().setFont(ui::Font::named("PingFangSC-Regular", 14));
  clearButton_->setTitleColor(PLColorFromHex("#00BA91"));
  // The key is the text itself, so the bundle's lookup (which answers the key when there is no
  // translation) always gives a title.
  clearButton_->setTitle(os::Bundle::main().localizedString("清空所有历史记录"));
  addSubview(listView_);
  addSubview(clearButton_);
}

void PLPropertyHistorySearchView::configure() {
  listView_->setDataSource(self<PLPropertyHistorySearchView>());
  listView_->setDelegate(self<PLPropertyHistorySearchView>());
  listView_->registerClass<ui::TableViewCell>(kCellIdentifier);
  // The button lives and dies with this view.
  clearButton_->addAction([this](ui::Control&) { clearButtonPressed(); }, ui::TouchUpInside);
}

// Entries that are not strings are skipped, and a missing store gives an empty list, so callers
// cannot tell "nothing stored" from "nothing usable".
std::vector<std::string> PLPropertyHistorySearchView::read(std::int64_t type) {
  std::vector<std::string> texts;
  auto stored =
      PLHistorySearchFileManager::readHistorySearchDataWithSearchType(type, currentUserId());
  if (!stored) return texts;
  for (const auto& entry : *stored)
    if (entry.is_string()) texts.push_back(entry.get<std::string>());
  return texts;
}

void PLPropertyHistorySearchView::configDataSourceValueWithTyppe(std::int64_t type) {
  OS_ASSERT_MAIN_THREAD();
  dataSources_ = read(type);
}

// The type and the texts are replaced even when there is nothing to show; the block is replaced
// only when there are texts. With no texts the view is neither added nor removed.
void PLPropertyHistorySearchView::showToRect(const ui::Rect& rect, std::int64_t type,
                                             ResultBlock resultBlock) {
  OS_ASSERT_MAIN_THREAD();
  historyType_ = type;
  dataSources_ = read(type);
  if (dataSources_->empty()) return;
  resultBlock_ = std::move(resultBlock);
  setClipsToBounds(true);
  const double screenHeight = ui::Screen::main().bounds().height();
  const double top = rect.y() + rect.height();
  // With a rectangle at y 20 and height 44 on a screen 667 high, top is 64 and the height 603. A
  // rectangle ending below the screen gives height 0 instead of a negative one.
  setFrame(ui::Rect(rect.x(), top, ui::Screen::main().bounds().width(),
                    std::max(0.0, screenHeight - top)));
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  listView_->reloadData();
  auto* window = ui::Application::shared().keyWindow();
  // The front subview of the key window is used as the host; without one the texts and the block
  // stay loaded but nothing appears.
  if (!window || window->subviews().empty()) return;
  removeFromSuperview();
  window->subviews().front()->addSubview(self<PLPropertyHistorySearchView>());
}

void PLPropertyHistorySearchView::showUnderBar(ui::View& bar, std::int64_t type,
                                               ResultBlock resultBlock) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Rect inWindow = bar.convertRectTo(bar.bounds(), nullptr);
  // Taken down before loading, because showToRect returns early when the type has no texts and
  // would leave an earlier drop-down on the screen.
  removeFromSuperview();
  showToRect(ui::Rect(0, inWindow.y(), inWindow.width(), inWindow.height()), type,
             std::move(resultBlock));
}

// The type must be the one the list was loaded for, since a list already in memory is reused
// without another read.
void PLPropertyHistorySearchView::historyArrayWillAddNewMark(const std::string& text,
                                                             std::int64_t type) {
  OS_ASSERT_MAIN_THREAD();
  if (text.empty()) return;
  // A drop-down that never loaded its list would otherwise replace the stored texts with this one.
  if (!dataSources_) dataSources_ = read(type);
  if (dataSources_ && !dataSources_->empty()) {
    auto& texts = *dataSources_;
    // Every older copy goes before the insertion, so a text appears once: adding "c" to a, b, c
    // gives c, a, b.
    texts.erase(std::remove(texts.begin(), texts.end(), text), texts.end());
    texts.insert(texts.begin(), text);
  } else {
    dataSources_ = std::vector<std::string>{text};
  }
  write(*dataSources_, type, currentUserId());
  removeFromSuperview();
}

void PLPropertyHistorySearchView::write(const std::vector<std::string>& texts, std::int64_t type,
                                        const std::string& userId) {
  os::Value stored = os::Value::array();
  for (const auto& entry : texts) stored.push_back(entry);
  PLHistorySearchFileManager::writeHistorySearchData(stored, type, userId);
}

// Despite its name this removes no text: it stores the list as it stands in memory.
void PLPropertyHistorySearchView::historyArrayWillRemove() {
  OS_ASSERT_MAIN_THREAD();
  const std::vector<std::string> texts = dataSources_.value_or(std::vector<std::string>{});
  const std::int64_t type = historyType_;
  const std::string userId = currentUserId();
  // The texts, type and user id are gathered on the main thread first, so the queue's block
  // touches no member. Capturing locals by reference works because sync returns only after the
  // block has run.
  os::DispatchQueue::global()->sync([&texts, type, &userId] { write(texts, type, userId); });
  listView_->reloadData();
}

void PLPropertyHistorySearchView::clearButtonPressed() {
  OS_ASSERT_MAIN_THREAD();
  PLHistorySearchFileManager::deleteAllHistorySearchDataWithSearchType(historyType_,
                                                                       currentUserId());
  // Cleared texts must not come back with the next addition.
  dataSources_ = std::vector<std::string>{};
  removeFromSuperview();
}

// A list never loaded counts as no rows, so cellForRowAtIndexPath can use dataSources_ without
// testing it.
int64_t PLPropertyHistorySearchView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return dataSources_ ? static_cast<int64_t>(dataSources_->size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PLPropertyHistorySearchView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(kCellIdentifier, indexPath);
  auto* label = cell->textLabel();
  label->setFont(ui::Font::named("PingFangSC-Regular", 14));
  label->setTextColor(PLColorFromHex("#666666"));
  label->setText(dataSources_->at(static_cast<size_t>(indexPath.row)));
  return cell;
}

void PLPropertyHistorySearchView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                          const ui::IndexPath& indexPath) {
  tableView.deselectRowAtIndexPath(indexPath, true);
  const size_t row = static_cast<size_t>(indexPath.row);
  const std::string text = dataSources_ && row < dataSources_->size() ? (*dataSources_)[row] : "";
  // The owner's block may drop its last reference to this view; keep holds it until the removal
  // below is done.
  auto keep = self<PLPropertyHistorySearchView>();
  if (resultBlock_) {
    // Called through a copy, so a block that shows the drop-down again, and so replaces
    // resultBlock_, does not destroy the function being run.
    auto block = resultBlock_;
    block(text);
  }
  removeFromSuperview();
}

// The button takes the bottom 48 points and the list the rest: a height of 603 leaves 555 for the
// list. Below 48 points the list shrinks to 0 and the button starts at the top.
void PLPropertyHistorySearchView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  const double listHeight = std::max(0.0, b.height() - kRowHeight);
  listView_->setFrame(ui::Rect(0, 0, b.width(), listHeight));
  clearButton_->setFrame(ui::Rect(0, listHeight, b.width(), kRowHeight));
}
