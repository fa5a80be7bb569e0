/*
 * Edits a repair plan in two ways: a standard one picks two levels of type and fills in hours per
 * process, a customised one takes a description and total hours. customising_ selects the mode for
 * layout, button state and result. The host delivers the tree through setDataTotalArray and
 * answers a type tap with the chosen nodes, whose processes become currentArray_. Tables serves
 * both tables and writes typed hours back to the nodes or to totalTime_. creatPlan finally hands
 * the result to the host. setBasicUI has to run first, since it connects the tables and buttons.
 */
#include "missions/process/PLMissionProcessPlanView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "missions/process/PLMissionPlanTechnologyCell.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLoadingArea.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/style/PLExtensions.h"
#include "ui/widgets/PLLabelFactory.h"

namespace {

constexpr double kSwitchHeight = 50;
constexpr double kTypeRowHeight = 50;
constexpr double kHeadHeight = 40;
constexpr double kButtonHeight = 50;
constexpr double kRowPadding = 30;
constexpr double kNameInset = 125;

std::string chooseText() {
  return PLLocalizedText("pl_common_toChooseAItem");
}

// An absent node and a node without a key both count as "nothing chosen".
bool emptyKey(const std::shared_ptr<PLMissionPPlanRequestModel>& node) {
  return !node || PLString::isNilOrEmpty(node->key);
}

// A type label's text, "" while it shows the placeholder.
std::string chosenText(const ui::Label& label) {
  return label.text() == chooseText() ? "" : label.text();
}

std::shared_ptr<ui::Button> modeButton(const char* title, long tag) {
  auto button = ui::Button::make(ui::ButtonType::Custom);
  button->setTitle(title, ui::StateNormal);
  button->setTitleColor(PLColorFromHex(PLGray666Hex), ui::StateNormal);
  button->setTitleColor(PLColorFromHex(PLMainGreenHex), ui::StateSelected);
  button->setTag(tag);
  return button;
}

}  // namespace

// The data source and delegate of both tables: the process rows and the one total-hours row.
class PLMissionProcessPlanView::Tables : public ui::TableViewDataSource,
                                         public ui::TableViewDelegate {
 public:
  explicit Tables(PLMissionProcessPlanView& view) : view_(view) {}

  int64_t numberOfRowsInSection(ui::TableView& table, int64_t) override {
    // Both tables share this object and are told apart by address; the custom one has a single
    // fixed row.
    if (&table == view_.custemTableView_.get()) return 1;
    return static_cast<int64_t>(view_.currentArray_.size());
  }

  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& path) override {
    auto cell = std::dynamic_pointer_cast<PLMissionPlanTechnologyCell>(
        table.dequeueReusableCellWithIdentifier(PLMissionPlanTechnologyCell::kIdentifier, path));
    if (!cell) return nullptr;
    auto weak = view_.weakSelf<PLMissionProcessPlanView>();
    if (&table == view_.custemTableView_.get()) {
      cell->nameLabel().setText("总工时");
      cell->timeTextField().setText(view_.totalTime_);
      // The total hours decide whether the plan may be created, so the button is checked again as
      // soon as they change.
      cell->setEndEditing([weak](const std::string& hours) {
        if (auto self = weak.lock()) {
          self->totalTime_ = hours;
          self->dealCreateButton();
        }
      });
      return cell;
    }
    const auto row = static_cast<size_t>(path.row);
    if (row >= view_.currentArray_.size()) return cell;
    auto process = view_.currentArray_[row];
    cell->nameLabel().setText(process ? process->title.value_or("") : "");
    cell->timeTextField().setText(process ? process->repairStagesTime.value_or("") : "");
    // The block captures the process and not its row number, so hours reported after the list has
    // been replaced still land in the process they were typed for. No button check is needed, as
    // the standard mode enables it by the types alone.
    cell->setEndEditing([process](const std::string& hours) {
      if (process) process->repairStagesTime = hours;
    });
    return cell;
  }

  std::optional<double> heightForRowAtIndexPath(ui::TableView& table,
                                                const ui::IndexPath& path) override {
    if (&table == view_.custemTableView_.get()) return kCustomRowHeight;
    const auto row = static_cast<size_t>(path.row);
    if (row >= view_.currentArray_.size()) return kCustomRowHeight;
    return view_.rowHeight(*view_.currentArray_[row]);
  }

 private:
  // A plain reference, because the view owns this object through tables_; a shared pointer back
  // would keep both alive.
  PLMissionProcessPlanView& view_;
};

PLMissionProcessPlanView::PLMissionProcessPlanView() {
  setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  scrollView_ = std::make_shared<ui::ScrollView>();
  addSubview(scrollView_);

  switchPlanView_ = std::make_shared<ui::View>();
  switchPlanView_->setBackgroundColor(ui::Color::whiteColor());
  standardButton_ = modeButton("标准方案", kStandardTag);
  custemizeButton_ = modeButton("自定义方案", kCustomiseTag);
  standardButton_->setSelected(true);
  switchPlanView_->addSubview(standardButton_);
  switchPlanView_->addSubview(custemizeButton_);
  scrollView_->addSubview(switchPlanView_);

  typeView_ = std::make_shared<ui::View>();
  typeView_->setBackgroundColor(ui::Color::whiteColor());
  // Adds name, value label and button in this order for each level. layoutSubviews walks the
  // subviews in the same order and moves to the next row after the button. Being added last, the
  // button also lies over the label and receives the taps.
  const auto chooser = [&](const char* title, std::shared_ptr<ui::Label>& label,
                           std::shared_ptr<ui::Button>& button, long tag) {
    auto name = PLLabelFactory::createLabelByTextAlignment(
        ui::TextAlignment::Left, PLRegularFont(14), PLColorFromHex("#333333"), title);
    // Marks the name labels for layoutSubviews, which gives them the left column.
    name->setTag(-1);
    typeView_->addSubview(name);
    label = PLLabelFactory::createLabelByTextAlignment(ui::TextAlignment::Right, PLRegularFont(14),
                                                       PLColorFromHex(PLGray999Hex), chooseText());
    typeView_->addSubview(label);
    button = ui::Button::make(ui::ButtonType::Custom);
    button->setTag(tag);
    typeView_->addSubview(button);
  };
  chooser("一级维修类型", grad1Label_, grad1Button_, kFirstLevelTag);
  chooser("二级维修类型", grad2Label_, grad2Button_, kSecondLevelTag);
  scrollView_->addSubview(typeView_);

  headView_ = std::make_shared<ui::View>();
  headView_->setBackgroundColor(ui::Color::whiteColor());
  // layoutSubviews addresses these two headings by index, so their order matters.
  for (const char* title : {"工序", "工时(小时)"}) {
    headView_->addSubview(PLLabelFactory::createLabelByTextAlignment(
        ui::TextAlignment::Left, PLSemiboldFont(14), PLColorFromHex("#333333"), title));
  }
  scrollView_->addSubview(headView_);
  tableView_ = std::make_shared<ui::TableView>();
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  scrollView_->addSubview(tableView_);

  custemizeView_ = std::make_shared<ui::View>();
  custemizeView_->setHidden(true);
  planContent_ = std::make_shared<PLTextView>();
  custemizeView_->addSubview(planContent_);
  custemTableView_ = std::make_shared<ui::TableView>();
  custemTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  // The table has one row and is sized to it, so scrolling is left to the surrounding scroll view.
  custemTableView_->setScrollEnabled(false);
  custemizeView_->addSubview(custemTableView_);
  scrollView_->addSubview(custemizeView_);

  creatPlan_ = ui::Button::make(ui::ButtonType::Custom);
  creatPlan_->setTitle("生成方案", ui::StateNormal);
  PLButtonBar::pl_markedBarStyle(*creatPlan_);
  creatPlan_->setImage(ui::Image::named("mission_submit_gn"), ui::StateNormal);
  creatPlan_->setImage(ui::Image::named("mission_submit_gy"), ui::StateDisabled);
  creatPlan_->setEnabled(false);
  addSubview(creatPlan_);

  totalDataFailtureView_ = std::make_shared<PLNoContentInfromationView>();
  totalDataFailtureView_->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  totalDataFailtureView_->setHidden(true);
  addSubview(totalDataFailtureView_);
}

PLMissionProcessPlanView::~PLMissionProcessPlanView() = default;

// ---- building the view ----

void PLMissionProcessPlanView::setBasicUI() {
  OS_ASSERT_MAIN_THREAD();
  // tables_ doubles as the mark that the wiring is done. A second pass would add every button
  // action again, and one tap would then run its reaction twice.
  if (tables_) return;
  auto weak = weakSelf<PLMissionProcessPlanView>();
  tables_ = std::make_shared<Tables>(*this);
  for (auto* table : {tableView_.get(), custemTableView_.get()}) {
    table->registerNib(ui::Nib::nibWithName(PLMissionPlanTechnologyCell::kIdentifier),
                       PLMissionPlanTechnologyCell::kIdentifier);
    table->setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
    table->setDataSource(tables_);
    table->setDelegate(tables_);
  }
  contentDelegate_ = std::make_shared<PLTextViewDelegate>();
  // The description reports its new height as the text grows; the rows below it move at the next
  // layout.
  contentDelegate_->plTextViewHeightChanged = [weak](double height, long) {
    if (auto self = weak.lock()) {
      self->planContentHeight_ = height;
      self->setNeedsLayout();
    }
  };
  // The reported flag is not used: dealCreateButton reads the text itself together with the hours.
  contentDelegate_->plTextViewRemarksLenthChanged = [weak](bool) {
    if (auto self = weak.lock()) self->dealCreateButton();
  };
  planContent_->configLeftTitle("方案描述", std::nullopt, "", "请输入方案描述", kContentLimit, 0);
  planContent_->setPlTXDelegate(contentDelegate_);

  for (const auto& button : {standardButton_, custemizeButton_}) {
    button->addAction(
        [weak](ui::Control& tapped) {
          if (auto self = weak.lock()) self->creatPlanByDifferentType(tapped.tag());
        },
        ui::TouchUpInside);
  }
  for (const auto& button : {grad1Button_, grad2Button_}) {
    button->addAction(
        [weak](ui::Control& tapped) {
          if (auto self = weak.lock()) self->getPlanTypeClick(tapped.tag());
        },
        ui::TouchUpInside);
  }
  creatPlan_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->creatPlan();
      },
      ui::TouchUpInside);
  dealCreateButton();
}

void PLMissionProcessPlanView::layoutSubviews() {
  ui::View::layoutSubviews();
  const double width = bounds().width();
  const double height = bounds().height();
  scrollView_->setFrame({0, 0, width, height - kButtonHeight});
  creatPlan_->setFrame({0, height - kButtonHeight, width, kButtonHeight});
  totalDataFailtureView_->setFrame(bounds());

  switchPlanView_->setHidden(switchHidden_);
  switchPlanView_->setFrame({0, 0, width, repairTypeHeight_});
  standardButton_->setFrame({0, 0, width / 2, repairTypeHeight_});
  custemizeButton_->setFrame({width / 2, 0, width / 2, repairTypeHeight_});
  double y = repairTypeHeight_ + 10;

  // With a height of 700 and the switch shown, y is 60 and 700 - 50 - 60 = 590 remains. The type
  // rows, gap and heading take 150 of it, leaving the table 440, which ends at 650, exactly above
  // the create button.
  const double spaceLeft = std::max(0.0, height - kButtonHeight - y);
  typeView_->setFrame({0, y, width, 2 * kTypeRowHeight});
  double rowY = 0;
  for (const auto& view : typeView_->subviews()) {
    if (view->tag() == -1) {
      view->setFrame({15, rowY, 120, kTypeRowHeight});
    } else if (view.get() == grad1Label_.get() || view.get() == grad2Label_.get()) {
      view->setFrame({135, rowY, width - 150, kTypeRowHeight});
    } else {
      view->setFrame({135, rowY, width - 150, kTypeRowHeight});
      // Only the button advances the row, so name, label and button of one level share the same y:
      // 0 for the first, 50 for the second.
      rowY += kTypeRowHeight;
    }
  }
  const double tableTop = y + 2 * kTypeRowHeight + 10;
  headView_->setFrame({0, tableTop, width, kHeadHeight});
  const auto& heads = headView_->subviews();
  if (heads.size() == 2) {
    heads[0]->setFrame({15, 0, width / 2, kHeadHeight});
    heads[1]->setFrame({width - 110, 0, 100, kHeadHeight});
  }
  // The table scrolls itself within the space left, so only visible rows make cells.
  tableViewHeight_ = std::max(0.0, spaceLeft - 2 * kTypeRowHeight - 10 - kHeadHeight);
  tableView_->setFrame({0, tableTop + kHeadHeight, width, tableViewHeight_});

  custemizeView_->setFrame({0, y, width, std::max(spaceLeft, planContentHeight_ + 66)});
  planContent_->setFrame({0, 0, width, planContentHeight_});
  custemTableView_->setFrame({0, planContentHeight_ + 10, width, kCustomRowHeight});
  // In standard mode the content ends where the table does, and the table scrolls its own rows. In
  // customised mode it grows with the description, so the outer view scrolls.
  scrollView_->setContentSize({width, customising_
                                          ? y + planContentHeight_ + 10 + kCustomRowHeight + 10
                                          : tableTop + kHeadHeight + tableViewHeight_});
}

double PLMissionProcessPlanView::rowHeight(const PLMissionPPlanRequestModel& process) const {
  // Wraps the title at the view's width less 125, so 250 in a view 375 wide; a text 40 high then
  // asks for a row of 70. kCustomRowHeight is the lower bound.
  const double text = PLLabelFactory::getHeightByWidth(
      bounds().width() - kNameInset, process.title.value_or(""), PLRegularFont(14));
  return std::max(kCustomRowHeight, text + kRowPadding);
}

// ---- operations of the host ----

void PLMissionProcessPlanView::setDataTotalArray(PLPlanNodes tree) {
  OS_ASSERT_MAIN_THREAD();
  dataTotalArray_ = std::move(tree);
  // An empty tree covers the whole view, create button included, with the failure view, whose tap
  // asks the host for the data again. A later tree with content hides it.
  totalDataFailtureView_->setHidden(!dataTotalArray_.empty());
  if (dataTotalArray_.empty()) {
    auto weak = weakSelf<PLMissionProcessPlanView>();
    totalDataFailtureView_->setClicked([weak] {
      if (auto self = weak.lock()) self->noDataToGetAgain();
    });
    bringSubviewToFront(totalDataFailtureView_.get());
  }
}

void PLMissionProcessPlanView::showSwitchPlanView(bool hide) {
  OS_ASSERT_MAIN_THREAD();
  // The argument is true to hide, despite the method's name. Hiding also drops the strip's height
  // to 0, so the content below starts at 10 instead of 60.
  switchHidden_ = hide;
  repairTypeHeight_ = hide ? 0 : kSwitchHeight;
  setNeedsLayout();
}

void PLMissionProcessPlanView::addLoadingAnimationView() {
  // The frame is computed once from the current bounds, so the view should have its size before
  // this is called. The tag is how removeLoadingAnimationView finds the area again.
  PLLoadingArea::add(
      *this, kLoadingTag,
      {0, kLoadingTop, bounds().width(), std::max(0.0, bounds().height() - kLoadingTop)},
      PLLocalizedText("pl_common_showLoadingHUD_getingData"), 1);
}

void PLMissionProcessPlanView::removeLoadingAnimationView() {
  PLLoadingArea::remove(*this, kLoadingTag);
}

void PLMissionProcessPlanView::reload() {
  OS_ASSERT_MAIN_THREAD();
  dealCreateButton();
  // The "no data" footer is seen when a second type is chosen but has no processes; without a
  // second type dealCreateButton has just hidden the table, footer and all.
  if (!customising_ && currentArray_.empty()) {
    auto empty = std::make_shared<PLNoContentInfromationView>(
        ui::Rect{0, 0, bounds().width(), bounds().height()});
    if (auto image = empty->noContentImgView()) image->setImage(ui::Image::named("no_planMark"));
    if (auto remark = empty->noContentRemark()) remark->setText("无数据");
    tableView_->setTableFooterView(empty);
  } else {
    tableView_->setTableFooterView(nullptr);
  }
  // Layout is forced before the reload so that the table has its new frame when it asks for rows
  // and heights.
  setNeedsLayout();
  layoutIfNeeded();
  tableView_->reloadData();
}

// ---- reactions ----

void PLMissionProcessPlanView::dealCreateButton() {
  // The customised mode needs both a description and total hours. It returns early so that the
  // lines below can't bring back the process table, which is hidden in this mode.
  if (customising_) {
    const auto& text = planContent_->remarks();
    creatPlan_->setEnabled(text && !text->empty() && !totalTime_.empty());
    return;
  }
  // Two chosen types are enough to enable the button; whether some process has hours is checked by
  // creatPlan.
  creatPlan_->setEnabled(!emptyKey(model1_) && !emptyKey(model2_));
  const bool noSecond = emptyKey(model2_);
  tableView_->setHidden(noSecond);
  headView_->setHidden(noSecond);
}

void PLMissionProcessPlanView::creatPlanByDifferentType(long tag) {
  OS_ASSERT_MAIN_THREAD();
  customising_ = tag == kCustomiseTag;
  standardButton_->setSelected(tag == kStandardTag);
  custemizeButton_->setSelected(tag == kCustomiseTag);
  custemizeView_->setHidden(!customising_);
  typeView_->setHidden(customising_);
  // There is no counterpart for returning to the standard mode: the closing dealCreateButton shows
  // or hides the table according to the second type.
  if (customising_) {
    tableView_->setHidden(true);
    headView_->setHidden(true);
  }
  setNeedsLayout();
  layoutIfNeeded();
  // The single custom row is loaded at the first switch, after the layout has given its table a
  // frame. Later switches keep the cell, and with it the hours typed.
  if (customising_ && !fisrtTime_) {
    fisrtTime_ = true;
    custemTableView_->reloadData();
  }
  endEditing(true);
  dealCreateButton();
}

void PLMissionProcessPlanView::getPlanTypeClick(long tag) {
  OS_ASSERT_MAIN_THREAD();
  // The second level depends on the first, so without a first type the user gets a hint and the
  // host is not asked.
  if (tag == kSecondLevelTag && emptyKey(model1_)) {
    PLToast::shareInstance().showMessage("请先选择一级维修类型");
    return;
  }
  auto host = plDelegate_.lock();
  if (!host || !host->getPlanTypeWithDataArray) return;
  auto weak = weakSelf<PLMissionProcessPlanView>();
  host->getPlanTypeWithDataArray(
      dataTotalArray_, model1_, model2_, tag,
      [weak](std::shared_ptr<PLMissionPPlanRequestModel> first,
             std::shared_ptr<PLMissionPPlanRequestModel> second) {
        // The host may answer long after the tap, so the view is held weakly and may be gone by
        // then.
        auto self = weak.lock();
        if (!self) return;
        // An answer replaces both levels, whichever was tapped. A null second node therefore
        // clears the second choice, its label and the process list.
        self->model1_ = std::move(first);
        self->grad1Label_->setText(self->model1_ ? self->model1_->title.value_or("") : "");
        self->model2_ = std::move(second);
        self->grad2Label_->setText(self->model2_ ? self->model2_->title.value_or("") : "");
        for (auto* label : {self->grad1Label_.get(), self->grad2Label_.get()})
          label->setTextColor(PLColorFromHex(PLGray666Hex));
        // Copies the list but shares its nodes, so hours typed into the table end up in the chosen
        // type's own processes.
        self->currentArray_ = self->model2_ ? self->model2_->array : PLPlanNodes{};
        self->reload();
      });
}

void PLMissionProcessPlanView::creatPlan() {
  OS_ASSERT_MAIN_THREAD();
  // Ends any editing first, so that hours still being typed are written back before they are read
  // below.
  endEditing(true);
  PLPlanNodes lines;
  std::string title;
  std::string total;
  std::string content;
  if (!customising_) {
    for (const auto& process : currentArray_) {
      // Processes without hours are left out: with "2", "" and "1.5" the plan gets two lines.
      if (!process || PLString::isNilOrEmpty(process->repairStagesTime)) continue;
      // The line is the shared node itself, stamped with the keys of both types and its own,
      // because the preview builds its request from these fields.
      process->repairFirstsType = model1_ ? model1_->key : std::nullopt;
      process->repairSecondsType = model2_ ? model2_->key : std::nullopt;
      process->repairStages = process->key;
      lines.push_back(process);
    }
    if (lines.empty()) {
      PLToast::shareInstance().showMessage("请至少填写一个工序的时间");
      return;
    }
    title = os::format("%@/%@", chosenText(*grad1Label_), chosenText(*grad2Label_));
  } else {
    // A customised plan passes no lines, and a standard one passes no total or content. The
    // preview's setters ignore empty input, so what is filled in here decides its mode.
    title = "方案内容";
    total = totalTime_;
    content = planContent_->remarks().value_or("");
  }
  auto host = plDelegate_.lock();
  // Without a living host or without this block set, nothing happens and the input stays as it is.
  if (host && host->nextToSubPlan) host->nextToSubPlan(lines, title, total, content);
}

void PLMissionProcessPlanView::noDataToGetAgain() {
  OS_ASSERT_MAIN_THREAD();
  auto host = plDelegate_.lock();
  if (host && host->getDataAgainWhenNetErrorComing) host->getDataAgainWhenNetErrorComing();
}
