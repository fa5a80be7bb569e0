/*
 * Shows a bar of section titles and opens, for a tapped title, a panel on the key window with that
 * section's options. open() builds the shade, the box, the table and an optional footer. The menu
 * is the table's data source and delegate, so a tapped row comes back to didSelectRowAtIndexPath
 * and, at once or after the confirm button, goes through choose() to the owner's callback.
 * sections_, selected_ and items_ share one index; open_, panel_ and table_ describe the open
 * list, and close() clears them together.
 */
#include "platform/ui/DropDownMenu.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {

constexpr const char* kOptionCell = "DropDownMenuOption";
constexpr double kArrowSide = 12;
constexpr double kArrowGap = 4;

std::shared_ptr<TapGestureRecognizer> tapOn(std::function<void()> action) {
  return std::make_shared<TapGestureRecognizer>(
      [action = std::move(action)](GestureRecognizer&) { action(); });
}

}  // namespace

DropDownMenu::DropDownMenu(const Rect& frame) : View(frame) {
  titleBar_ = std::make_shared<ScrollView>(Rect(0, 0, frame.width(), frame.height()));
  titleBar_->setShowsHorizontalScrollIndicator(false);
  addSubview(titleBar_);
}

DropDownMenu::~DropDownMenu() {
  // The panel hangs on the window, not on this view, so it would stay on screen after the menu is
  // gone.
  if (panel_) panel_->removeFromSuperview();
}

void DropDownMenu::setSections(std::vector<DropDownMenuSection> sections) {
  OS_ASSERT_MAIN_THREAD();
  // Closes while the old sections still stand, because close() refreshes the title of the section
  // that was open.
  close();
  sections_ = std::move(sections);
  // -1 means no choice. Sized before buildTitles, whose calls to refreshTitle read it.
  selected_.assign(sections_.size(), -1);
  buildTitles();
}

int64_t DropDownMenu::selectedRow(int64_t section) const {
  if (section < 0 || section >= static_cast<int64_t>(selected_.size())) return -1;
  return selected_[static_cast<size_t>(section)];
}

View* DropDownMenu::titleItem(int64_t section) const {
  if (section < 0 || section >= static_cast<int64_t>(items_.size())) return nullptr;
  return items_[static_cast<size_t>(section)].view.get();
}

Label* DropDownMenu::titleLabel(int64_t section) const {
  if (section < 0 || section >= static_cast<int64_t>(items_.size())) return nullptr;
  return items_[static_cast<size_t>(section)].label.get();
}

ImageView* DropDownMenu::arrowView(int64_t section) const {
  if (section < 0 || section >= static_cast<int64_t>(items_.size())) return nullptr;
  return items_[static_cast<size_t>(section)].arrow.get();
}

// ---- the title bar ----

void DropDownMenu::buildTitles() {
  for (auto& item : items_) item.view->removeFromSuperview();
  items_.clear();
  for (size_t i = 0; i < sections_.size(); ++i) {
    Item item;
    item.view = std::make_shared<View>();
    item.label = std::make_shared<Label>();
    item.label->setTextAlignment(TextAlignment::Center);
    item.arrow = std::make_shared<ImageView>();
    item.view->addSubview(item.label);
    item.view->addSubview(item.arrow);
    // Weak, since the closure ends up with a title view the menu itself holds; a strong pointer
    // there could keep the menu alive for good.
    std::weak_ptr<DropDownMenu> weak = weakSelf<DropDownMenu>();
    const auto section = static_cast<int64_t>(i);
    item.view->addGestureRecognizer(tapOn([weak, section] {
      if (auto menu = weak.lock()) menu->titleTapped(section);
    }));
    titleBar_->addSubview(item.view);
    // Stored before refreshTitle, which looks the item up by its index.
    items_.push_back(item);
    refreshTitle(section);
  }
  setNeedsLayout();
}

void DropDownMenu::refreshTitle(int64_t section) {
  auto& item = items_[static_cast<size_t>(section)];
  const auto& s = sections_[static_cast<size_t>(section)];
  const int64_t row = selected_[static_cast<size_t>(section)];
  // Checking against the options makes a row that no longer fits show the section's title instead
  // of reading past the end.
  const bool chosen = row >= 0 && row < static_cast<int64_t>(s.options.size());
  item.label->setText(chosen ? s.options[static_cast<size_t>(row)] : s.title);
  item.label->setFont(titleFont);
  item.label->setNumberOfLines(static_cast<int>(std::max<int64_t>(titleLines, 0)));
  item.label->setTextColor(chosen ? selectedTextColor : s.titleColor.value_or(textColor));
  const bool isOpen = open_ == section;
  const std::string& image =
      isOpen && !s.selectedArrowImage.empty() ? s.selectedArrowImage : s.arrowImage;
  item.arrow->setImage(image.empty() ? nullptr : Image::named(image));
  setNeedsLayout();
}

void DropDownMenu::layoutSubviews() {
  View::layoutSubviews();
  const Rect b = bounds();
  titleBar_->setFrame(b);
  if (items_.empty()) return;
  const double shared =
      visibleTitles > 0 ? static_cast<double>(visibleTitles) : static_cast<double>(items_.size());
  // A set titleWidth wins, then an equal share for visibleTitles, then an equal share for all
  // items, but no narrower than kMinimumTitleWidth or the bar, whichever is less. With
  // visibleTitles at 4 on a bar of 320, each slot is 80 and a fifth title is reached by scrolling.
  const double slot = titleWidth > 0 ? titleWidth
                      : visibleTitles > 0
                          ? b.width() / shared
                          : std::max(b.width() / shared, std::min(kMinimumTitleWidth, b.width()));
  for (size_t i = 0; i < items_.size(); ++i) {
    auto& item = items_[i];
    item.view->setFrame(Rect(slot * static_cast<double>(i), 0, slot, b.height()));
    const double maxText = std::max(0.0, slot - kArrowSide - kArrowGap);
    // Picks up a titleLines changed since the last refreshTitle, and does so before measuring, as
    // the text's size depends on it.
    if (const int lines = static_cast<int>(std::max<int64_t>(titleLines, 0));
        item.label->numberOfLines() != lines)
      item.label->setNumberOfLines(lines);
    const double text =
        std::min(maxText, item.label->sizeThatFits(Size{maxText, b.height()}).width);
    // Centres text, gap and arrow as one group: in a slot of 100 with text 44 wide, left is (100 -
    // 44 - 4 - 12) / 2 = 20 and the arrow starts at 68.
    const double left = (slot - text - kArrowGap - kArrowSide) / 2;
    item.label->setFrame(Rect(left, 0, text, b.height()));
    item.arrow->setFrame(
        Rect(left + text + kArrowGap, (b.height() - kArrowSide) / 2, kArrowSide, kArrowSide));
    // Runs after the frames are set, so the owner's styling has the last word; it runs again on
    // each layout pass.
    if (titleStyle_) titleStyle_(static_cast<int64_t>(i), *item.view, *item.label, *item.arrow);
  }
  titleBar_->setContentSize(Size{slot * static_cast<double>(items_.size()), b.height()});
}

// ---- opening and closing ----

void DropDownMenu::titleTapped(int64_t section) {
  if (open_ == section) {
    close();
    return;
  }
  open(section);
}

void DropDownMenu::open(int64_t section) {
  OS_ASSERT_MAIN_THREAD();
  if (section < 0 || section >= static_cast<int64_t>(sections_.size())) return;
  // Keeps at most one list open. This happens before the window is looked up, so an open list
  // closes even if no new one can be shown.
  close();
  auto window = Application::shared().keyWindowPtr();
  if (!window) return;
  // open_ is still empty here, so a setSections call from the owner finds no list to close.
  if (willOpen_) {
    willOpen_(section);
    // The owner may have replaced the sections meanwhile.
    if (section >= static_cast<int64_t>(sections_.size())) return;
  }
  open_ = section;
  // The mark starts at the committed choice. In a section with a footer, taps then move only
  // pending_ until the confirm button is pressed.
  pending_ = selected_[static_cast<size_t>(section)];
  const auto& s = sections_[static_cast<size_t>(section)];
  const Rect wb = window->bounds();
  const double top = std::clamp(listTop, 0.0, wb.height());
  const double available = wb.height() - top;
  const double width = wb.width() * std::clamp(maxWidthRatio, 0.0, 1.0);
  double left = 0;
  if (View* title = titleItem(section); title && width < wb.width()) {
    const Rect t = title->convertRectTo(title->bounds(), nullptr);
    // Centres the box on its title but keeps it inside the window: for a box of 200 in a window of
    // 320, a title centred at 40 gives -60, held to 0, and one at 300 gives 200, held to 120.
    left = std::clamp(t.midX() - width / 2, 0.0, wb.width() - width);
  }

  panel_ = std::make_shared<View>(Rect(0, top, wb.width(), available));
  auto shade = std::make_shared<View>(Rect(0, 0, wb.width(), available));
  shade->setBackgroundColor(Color::rgba255(0, 0, 0, 0.3));
  std::weak_ptr<DropDownMenu> weak = weakSelf<DropDownMenu>();
  shade->addGestureRecognizer(tapOn([weak] {
    if (auto menu = weak.lock()) menu->close();
  }));
  // Added first, so that the box lies above the shade and a tap on an option does not land on it.
  panel_->addSubview(shade);

  auto box = std::make_shared<View>();
  box->setBackgroundColor(Color::whiteColor());
  box->setClipsToBounds(true);
  box->layer().setCornerRadius(cornerRadius);
  double y = 0;
  if (s.headerView) {
    Rect f = s.headerView->frame();
    s.headerView->setFrame(Rect(0, 0, width, f.height()));
    box->addSubview(s.headerView);
    y += f.height();
  }
  const double footer = s.hasFooter ? kFooterHeight : 0;
  // The list takes at most what header and footer leave, and scrolls beyond that: 20 options of 44
  // need 880, but with 600 available and a footer of 50 it gets 550. The outer max stops a tall
  // header from making the height negative.
  const double listHeight = std::max(
      0.0, std::min(optionHeight * static_cast<double>(s.options.size()), available - y - footer));
  table_ = std::make_shared<TableView>(Rect(0, y, width, listHeight));
  table_->setRowHeight(optionHeight);
  table_->registerClass(kOptionCell, [] {
    return std::make_shared<TableViewCell>(TableViewCellStyle::Default, kOptionCell);
  });
  table_->setDataSource(weakSelf<DropDownMenu>());
  table_->setDelegate(weakSelf<DropDownMenu>());
  box->addSubview(table_);
  y += listHeight;
  if (s.hasFooter) {
    // x also tells the roles apart: 0 is the reset button, anything else the confirm button.
    // Capturing by reference works because the lambda is called only within open(), before y moves
    // past the footer.
    auto makeButton = [&](const std::string& title, double x, std::function<void()> action) {
      auto b = std::make_shared<Button>(ButtonType::Custom, Rect(x, y, width / 2, footer));
      b->setTitle(title);
      const std::string& image = x == 0 ? resetImage : confirmImage;
      if (!image.empty()) b->setImage(Image::named(image));
      b->setTitleColor(x == 0 ? resetTitleColor.value_or(textColor) : Color::whiteColor());
      b->setBackgroundColor(x == 0 ? Color::whiteColor() : selectedTextColor);
      b->addAction([action = std::move(action)](Control&) { action(); }, TouchUpInside);
      box->addSubview(b);
    };
    makeButton(resetTitle, 0, [weak, section] {
      auto menu = weak.lock();
      if (!menu) return;
      // Drops the unconfirmed mark as well as the committed choice, and leaves the list open.
      // didSelect_ hears of it only if there was a choice to drop, didReset on each press.
      menu->pending_ = -1;
      const bool had = menu->selected_[static_cast<size_t>(section)] >= 0;
      menu->selected_[static_cast<size_t>(section)] = -1;
      menu->refreshTitle(section);
      if (menu->table_) menu->table_->reloadData();
      if (had && menu->didSelect_) menu->didSelect_(section, -1);
      if (auto told = menu->sections_[static_cast<size_t>(section)].didReset) told();
    });
    makeButton(confirmTitle, width / 2, [weak, section] {
      auto menu = weak.lock();
      if (!menu) return;
      const int64_t row = menu->pending_;
      // Copied first, because choose() runs the owner's didSelect_, which may replace the
      // sections. With nothing marked, row is -1 and only didConfirm is told.
      auto told = menu->sections_[static_cast<size_t>(section)].didConfirm;
      menu->close();
      if (row >= 0) menu->choose(section, row);
      if (told) told();
    });
    y += footer;
  }
  box->setFrame(Rect(left, 0, width, y));
  panel_->addSubview(box);
  window->addSubview(panel_);
  refreshTitle(section);
}

void DropDownMenu::close() {
  OS_ASSERT_MAIN_THREAD();
  if (!open_) return;
  const int64_t section = *open_;
  // Emptied before refreshTitle, which picks the arrow image by comparing open_ with the section;
  // otherwise the title would keep its open arrow. The number is saved above for that call.
  open_.reset();
  if (panel_) panel_->removeFromSuperview();
  panel_.reset();
  table_.reset();
  if (section < static_cast<int64_t>(items_.size())) refreshTitle(section);
}

void DropDownMenu::reset() {
  OS_ASSERT_MAIN_THREAD();
  close();
  // Silent: neither this nor deselect() calls didSelect_, unlike the reset button in the footer.
  std::fill(selected_.begin(), selected_.end(), -1);
  for (size_t i = 0; i < items_.size(); ++i) refreshTitle(static_cast<int64_t>(i));
}

void DropDownMenu::deselect(int64_t section) {
  OS_ASSERT_MAIN_THREAD();
  if (section < 0 || section >= static_cast<int64_t>(selected_.size())) return;
  selected_[static_cast<size_t>(section)] = -1;
  if (open_ == section) pending_ = -1;
  if (section < static_cast<int64_t>(items_.size())) refreshTitle(section);
}

void DropDownMenu::setOptions(int64_t section, std::vector<std::string> options) {
  OS_ASSERT_MAIN_THREAD();
  if (section < 0 || section >= static_cast<int64_t>(sections_.size())) return;
  auto& s = sections_[static_cast<size_t>(section)];
  s.options = std::move(options);
  auto& chosen = selected_[static_cast<size_t>(section)];
  // The choice is a row number, not a text: when 5 options become 3, row 4 is dropped, while row 2
  // stays and shows whatever text is there now.
  if (chosen >= static_cast<int64_t>(s.options.size())) chosen = -1;
  if (section < static_cast<int64_t>(items_.size())) refreshTitle(section);
  if (open_ == section && table_) table_->reloadData();
}

void DropDownMenu::setTitleColor(int64_t section, std::optional<Color> color) {
  if (section < 0 || section >= static_cast<int64_t>(sections_.size())) return;
  sections_[static_cast<size_t>(section)].titleColor = color;
  refreshTitle(section);
}

void DropDownMenu::choose(int64_t section, int64_t row) {
  selected_[static_cast<size_t>(section)] = row;
  refreshTitle(section);
  // Called last, so the owner sees the new choice and title, and may replace the sections without
  // anything here using them afterwards.
  if (didSelect_) didSelect_(section, row);
}

// ---- the option list ----

int64_t DropDownMenu::numberOfRowsInSection(TableView&, int64_t) {
  // Without an open section there is no index into sections_, so the table is told it has no rows.
  if (!open_) return 0;
  return static_cast<int64_t>(sections_[static_cast<size_t>(*open_)].options.size());
}

std::shared_ptr<TableViewCell> DropDownMenu::cellForRowAtIndexPath(TableView& tableView,
                                                                   const IndexPath& indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(kOptionCell, indexPath);
  const auto& s = sections_[static_cast<size_t>(open_.value_or(0))];
  // Compared with pending_, not selected_, so the mark follows a tap that is not confirmed yet.
  const bool marked = indexPath.row == pending_;
  cell->setSelectionStyle(TableViewCellSelectionStyle::None);
  cell->textLabel()->setText(s.options[static_cast<size_t>(indexPath.row)]);
  cell->textLabel()->setFont(optionFont);
  // Colour and accessory are set for unmarked rows too, because a reused cell still carries the
  // look of its earlier row.
  cell->textLabel()->setTextColor(marked ? selectedTextColor : textColor);
  cell->setAccessoryType(marked && showsCheckMark ? TableViewCellAccessoryType::Checkmark
                                                  : TableViewCellAccessoryType::None);
  return cell;
}

void DropDownMenu::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& indexPath) {
  if (!open_) return;
  const int64_t section = *open_;
  // With a footer a tap only moves the mark, and the reload redraws it; the confirm button later
  // hands pending_ to choose().
  if (sections_[static_cast<size_t>(section)].hasFooter) {
    pending_ = indexPath.row;
    tableView.reloadData();
    return;
  }
  // Closing empties open_, which is why section was copied above. It comes before choose() so that
  // a list opened from the owner's callback is not closed again.
  if (closesOnSelect) close();
  choose(section, indexPath.row);
}

}  // namespace ui
