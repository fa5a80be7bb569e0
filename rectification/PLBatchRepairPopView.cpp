/*
 * Shows one table section per building and one row per recheck engineer, and collects one chosen
 * row for each building. setDataArray() stores the buildings, resets selectIndexArray_ to the same
 * length and reloads; entry i of that vector belongs to building i, and -1 means nothing is
 * chosen. Taps on rows change the vector and the check images, and btnClicked() passes the
 * button's tag and the vector to resultBlock_. The engineers are reported as row numbers, so the
 * receiver needs the same building list to resolve them.
 */
#include "rectification/PLBatchRepairPopView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "rectification/PLBatchRepairHeaderView.h"
#include "rectification/PLProblemRepairBatchListCell.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

// These heights serve both the layout and heightForBuildings(), so the computed height follows
// when one is changed.
constexpr double kTitleHeight = 63.5;
constexpr double kButtonsHeight = 50;
constexpr double kHeaderHeight = 48;
constexpr double kRowHeight = 40;
constexpr const char* kLineHex = "#F0F0F0";
constexpr const char* kRowCell = "PLProblemRepairBatchListCell";
constexpr const char* kUnchosen =
    "当前未选择复验工程师（若无复验工程师选择，请联系项目上的负责人配置）";

// The value may be missing or of another type, so callers test is_array() before they count or
// index it.
const os::Value& engineers(const os::Value& building) {
  return os::member(building, "recheckEngineerList");
}

std::int64_t engineerCount(const os::Value& building) {
  const os::Value& list = engineers(building);
  return list.is_array() ? static_cast<std::int64_t>(list.size()) : 0;
}

// Anything but a string gives nullopt, which lets the caller choose the replacement: "无" for an
// engineer, an empty text for a building.
std::optional<std::string> text(const os::Value& value) {
  if (value.is_string()) return value.get<std::string>();
  return std::nullopt;
}

}  // namespace

// Use this instead of the constructor, which leaves the view empty. The parts are built after
// make_shared has returned because tableView() and makeButton() need shared and weak pointers to
// the view, and no shared pointer owns an object still under construction.
std::shared_ptr<PLBatchRepairPopView> PLBatchRepairPopView::initWithFrame(const ui::Rect& frame) {
  auto view = std::make_shared<PLBatchRepairPopView>(frame);
  view->initUI();
  view->addSubViews();
  return view;
}

PLBatchRepairPopView::PLBatchRepairPopView(const ui::Rect& frame) : ui::View(frame) {}
PLBatchRepairPopView::~PLBatchRepairPopView() = default;

// Title and buttons take 63.5 + 50 = 113.5. Two buildings with three and one engineers add 48 +
// 120 and 48 + 40, giving 369.5. The sum is capped at kMaxHeight, beyond which the table scrolls.
// A value that is not an array gives 113.5.
double PLBatchRepairPopView::heightForBuildings(const os::Value& buildings) {
  double height = kTitleHeight + kButtonsHeight;
  if (buildings.is_array())
    for (const auto& building : buildings)
      height += kHeaderHeight + kRowHeight * static_cast<double>(engineerCount(building));
  return std::min(height, kMaxHeight);
}

// ---- building the view ----

void PLBatchRepairPopView::initUI() {
  setBackgroundColor(PLColorFromHex(PLWhiteHex));
  layer().setCornerRadius(6);
  // Without clipping, the white backgrounds of the title and the buttons would cover the rounded
  // corners.
  setClipsToBounds(true);
}

std::shared_ptr<ui::Label> PLBatchRepairPopView::titleLabel() {
  if (!titleLabel_) {
    titleLabel_ = std::make_shared<ui::Label>();
    titleLabel_->setText("请确认复验人员并提交");
    titleLabel_->setTextAlignment(ui::TextAlignment::Center);
    titleLabel_->setFont(PLSemiboldFont(18));
    titleLabel_->setTextColor(PLColorFromHex("#000000"));
    titleLabel_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  }
  return titleLabel_;
}

// Made on first use, so setDataArray() and addSubViews() get the same table whichever asks first.
std::shared_ptr<ui::TableView> PLBatchRepairPopView::tableView() {
  if (!tableView_) {
    tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
    tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    tableView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
    tableView_->setRowHeight(kRowHeight);
    tableView_->setSectionHeaderHeight(kHeaderHeight);
    tableView_->setSectionFooterHeight(0.01);
    tableView_->setDataSource(self<PLBatchRepairPopView>());
    tableView_->setDelegate(self<PLBatchRepairPopView>());
  }
  return tableView_;
}

std::shared_ptr<ui::Button> PLBatchRepairPopView::makeButton(const std::string& title,
                                                             const char* colour, long tag) {
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  button->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  button->setTitle(title);
  button->setTitleColor(PLColorFromHex(colour));
  button->titleLabel().setFont(PLRegularFont(16));
  button->titleLabel().setNumberOfLines(1);
  button->setTag(tag);
  // The view owns the button through buttonsView_, so the action holds the view weakly to avoid an
  // ownership cycle. Both buttons share btnClicked() and are told apart by their tag.
  auto weak = weakSelf<PLBatchRepairPopView>();
  button->addAction(
      [weak](ui::Control& control) {
        if (auto self = weak.lock()) self->btnClicked(static_cast<ui::Button&>(control));
      },
      ui::TouchUpInside);
  return button;
}

std::shared_ptr<ui::View> PLBatchRepairPopView::buttonsView() {
  if (buttonsView_) return buttonsView_;
  buttonsView_ = std::make_shared<ui::View>();
  buttonsView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  auto cancel = makeButton("取消", "#000000", kCancelTag);
  auto confirm = makeButton(PLLocalizedText("pl_home_house_information_sift_sure"), PLMainGreenHex,
                            kConfirmTag);
  auto topLine = std::make_shared<ui::View>();
  topLine->setBackgroundColor(PLColorFromHex(kLineHex));
  auto divider = std::make_shared<ui::View>();
  divider->setBackgroundColor(PLColorFromHex(kLineHex));
  // All parts are added before any constraint is made, since constraints between views need a
  // common ancestor.
  for (const auto& v : {cancel, confirm}) buttonsView_->addSubview(v);
  buttonsView_->addSubview(topLine);
  buttonsView_->addSubview(divider);
  topLine->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(buttonsView_);
    make.height().equalTo(0.5);
  });
  // The divider sits on the centre line and each button reaches from an outer edge to it, which
  // gives the two buttons equal widths.
  divider->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(topLine->bottomAnchor());
    make.bottom().equalTo(buttonsView_);
    make.centerX().equalTo(buttonsView_);
    make.width().equalTo(0.5);
  });
  cancel->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(topLine->bottomAnchor());
    make.left().bottom().equalTo(buttonsView_);
    make.right().equalTo(divider->leftAnchor());
  });
  confirm->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(topLine->bottomAnchor());
    make.right().bottom().equalTo(buttonsView_);
    make.left().equalTo(divider->rightAnchor());
  });
  return buttonsView_;
}

void PLBatchRepairPopView::addSubViews() {
  auto title = titleLabel();
  addSubview(title);
  title->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*this);
    make.height().equalTo(kTitleHeight);
  });
  separator_ = std::make_shared<ui::View>();
  separator_->setBackgroundColor(PLColorFromHex(kLineHex));
  addSubview(separator_);
  separator_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(title->bottomAnchor());
    make.left().right().equalTo(*this);
    make.height().equalTo(0.5);
  });
  auto buttons = buttonsView();
  addSubview(buttons);
  buttons->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*this);
    make.height().equalTo(kButtonsHeight);
  });
  // Comes last because the table is tied to the separator above and the buttons below; it takes
  // whatever height is left between them.
  auto table = tableView();
  addSubview(table);
  table->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(separator_->bottomAnchor());
    make.left().right().equalTo(*this);
    make.bottom().equalTo(buttons->topAnchor());
  });
}

// ---- state ----

void PLBatchRepairPopView::setDataArray(os::Value buildings) {
  OS_ASSERT_MAIN_THREAD();
  // Any other shape becomes an empty array, so the rest of the class can rely on dataArray_ being
  // one.
  dataArray_ = buildings.is_array() ? std::move(buildings) : os::Value::array();
  // Must match the new data before the reload, because cellForRowAtIndexPath() reads it with at(),
  // which throws beyond the end. Earlier choices are lost with each call.
  selectIndexArray_.assign(dataArray_.size(), -1);
  height_ = heightForBuildings(dataArray_);
  tableView()->reloadData();
}

const os::Value& PLBatchRepairPopView::engineersOf(std::int64_t section) const {
  // The function returns a reference, so the value for a section out of range has to outlive the
  // call.
  static const os::Value none;
  if (section < 0 || section >= static_cast<std::int64_t>(dataArray_.size())) return none;
  return engineers(dataArray_[static_cast<size_t>(section)]);
}

// ---- the list ----

int64_t PLBatchRepairPopView::numberOfSectionsInTableView(ui::TableView&) {
  return static_cast<int64_t>(dataArray_.size());
}

int64_t PLBatchRepairPopView::numberOfRowsInSection(ui::TableView&, int64_t section) {
  const os::Value& list = engineersOf(section);
  return list.is_array() ? static_cast<int64_t>(list.size()) : 0;
}

std::shared_ptr<ui::TableViewCell> PLBatchRepairPopView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLProblemRepairBatchListCell>(
      tableView.dequeueReusableCellWithIdentifier(kRowCell));
  // These adjustments are made once, when the cell is loaded; a reused cell still has them.
  if (!cell) {
    cell = ui::Nib::loadFirst<PLProblemRepairBatchListCell>(kRowCell);
    cell->labelLeftConst()->setConstant(35);
    cell->line().setHidden(true);
  }
  const os::Value& list = engineersOf(indexPath.section);
  if (list.is_array() && indexPath.row >= 0 &&
      indexPath.row < static_cast<std::int64_t>(list.size())) {
    const os::Value& engineer = list[static_cast<size_t>(indexPath.row)];
    cell->label().setText(
        PLStringOrDefault(text(os::member(engineer, "recheckEngineerName")), "无"));
    // The image is set for chosen and unchosen rows alike, because a reused cell may still show
    // the mark of another row.
    const bool chosen =
        selectIndexArray_.at(static_cast<size_t>(indexPath.section)) == indexPath.row;
    cell->imgView().setImage(
        ui::Image::named(chosen ? "online_batchlist_select" : "online_batchlist_notselect"));
  }
  return cell;
}

// Loads a new header for each request; an unknown section gets one without a name set.
std::shared_ptr<ui::View> PLBatchRepairPopView::viewForHeaderInSection(ui::TableView&,
                                                                       int64_t section) {
  auto header = ui::Nib::loadFirst<PLBatchRepairHeaderView>("PLBatchRepairHeaderView");
  if (section >= 0 && section < static_cast<int64_t>(dataArray_.size()))
    header->titleLabel().setText(PLStringOrEmpty(
        text(os::member(dataArray_[static_cast<size_t>(section)], "buildingName"))));
  return header;
}

std::optional<double> PLBatchRepairPopView::heightForHeaderInSection(ui::TableView&, int64_t) {
  return kHeaderHeight;
}

// In a grouped table a footer height of 0 would mean the default spacing, so a tiny value is used
// to make the gap vanish.
std::optional<double> PLBatchRepairPopView::heightForFooterInSection(ui::TableView&, int64_t) {
  return 0.01;
}

// ---- reactions ----

void PLBatchRepairPopView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                   const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  if (indexPath.section < 0 ||
      indexPath.section >= static_cast<std::int64_t>(selectIndexArray_.size()))
    return;
  // A reference into the vector, so the assignment below stores the choice.
  auto& chosen = selectIndexArray_[static_cast<size_t>(indexPath.section)];
  // Moves the mark without a reload: with row 0 chosen and row 2 tapped, row 0 loses its mark, the
  // entry becomes 2 and row 2 gets the mark. A row scrolled out of view has no cell, hence the
  // null checks; it is drawn from the vector when it returns. Tapping the chosen row again clears
  // and sets its mark, so a choice can be changed but not undone.
  if (chosen >= 0) {
    if (auto* old = dynamic_cast<PLProblemRepairBatchListCell*>(
            tableView.cellForRowAtIndexPath({indexPath.section, chosen})))
      old->imgView().setImage(ui::Image::named("online_batchlist_notselect"));
  }
  chosen = indexPath.row;
  if (auto* cell =
          dynamic_cast<PLProblemRepairBatchListCell*>(tableView.cellForRowAtIndexPath(indexPath)))
    cell->imgView().setImage(ui::Image::named("online_batchlist_select"));
}

void PLBatchRepairPopView::btnClicked(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  const long tag = button.tag();
  // Confirm needs a choice for every building: {0, -1} shows the message and reports nothing, {0,
  // 2} goes through. A building without engineers keeps its -1 and so holds Confirm back, the case
  // for which the message points to the project's person in charge.
  if (tag == kConfirmTag && std::find(selectIndexArray_.begin(), selectIndexArray_.end(), -1) !=
                                selectIndexArray_.end()) {
    PLToast::shareInstance().showMessage(kUnchosen);
    return;
  }
  // Cancel arrives here without the check, so the vector may still contain -1 and the receiver has
  // to look at the tag first. Nothing here closes the pop-up.
  if (resultBlock_) resultBlock_(tag, selectIndexArray_);
}
