/*
 * Drives the form for one problem record, held in dataArray_ as title and value rows that the
 * table shows. A tap goes through tapRow to a fresh option list, which answers by the delegate
 * calls; these replace rows, empty the ones that hung on an old choice and reload. Typed texts are
 * also kept outside the rows, in otherbuildingName_ and otherProblem_. Saving looks for rows
 * without a value, copies the rows into model_ and writes photos and record together. The record
 * or the system must be set before the view loads, because buildRows reads them there.
 */
#include "inspection/acceptance/problems/PLAddProblemViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "storage/db/PLUIPhotosControl.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLAddProblemViewController> PLAddProblemViewControllerRegistration(
    "PLAddProblemViewController");

// The titles double as keys: rows are found, replaced and saved by comparing this text, and an
// option from the list is sorted by its own baseTitle. A changed wording has to match on both
// sides.
constexpr const char* kSystemRow = "所属工程";
constexpr const char* kBuildingRow = "问题所在楼栋";
constexpr const char* kLocationRow = "具体位置描述";
constexpr const char* kPositionRow = "验收部位";
constexpr const char* kProblemRow = "查验问题";
constexpr const char* kOtherProblemRow = "其他问题";
constexpr const char* kStandardRow = "标准依据";
constexpr const char* kDegreeRow = "问题程度";
// Marks a free-text problem or a free standard when it is a row's whole value. The stored form
// "其他-" is spelled out separately in addProblemWithModel, so the two have to change together.
constexpr const char* kOther = "其他";
// Also serves as the mode test: tapRow and layoutBottomBar compare the screen's title with it to
// tell a new problem from an edit.
constexpr const char* kNewTitle = "新增问题";
constexpr double kEmptyRowHeight = 57;
constexpr double kOtherProblemRowHeight = 90;

std::shared_ptr<PLUIBaseModel> row(const std::string& title, const std::string& value = "",
                                   std::int64_t id = 0) {
  auto r = PLUIBaseModel::model();
  r->baseTitle = title;
  r->baseDetail = value;
  r->baseTitleID = id;
  return r;
}

// The row has no value and id 0, so firstEmptyRow stops a save until the row is filled again.
std::shared_ptr<PLUIBaseModel> emptyRowOf(const std::string& title) {
  auto r = row(title);
  r->cellHeight = kEmptyRowHeight;
  return r;
}

std::string valueOf(const std::optional<std::string>& text) {
  return PLStringOrDefault(text, std::string());
}

// May be null when no batch is open; both callers test for that.
std::shared_ptr<PLUIBaseInfoModel> currentBatch() {
  return PLSingleton::shareInstance().currentUIInfoModel();
}

}  // namespace

PLAddProblemViewController::PLAddProblemViewController() = default;
PLAddProblemViewController::~PLAddProblemViewController() = default;

void PLAddProblemViewController::setSysModel(const std::shared_ptr<PLCkaBatchSysModel>& sysModel) {
  // Null is accepted; a new form then starts with an empty system row.
  sysModel_ = sysModel ? std::make_shared<PLCkaBatchSysModel>(*sysModel) : nullptr;
}

// ---- state ----

std::shared_ptr<ui::TableView> PLAddProblemViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  // Built on the first call. The reactions test tableView_ instead of calling this, so a change of
  // rows does not create the table by itself.
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  tableView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  // A grouped table leaves a gap above its first section when it has no header; a header of almost
  // no height takes that gap away.
  tableView_->setTableHeaderView(std::make_shared<ui::View>(ui::Rect(0, 0, 0, 0.01)));
  // Zero turns estimating off, so the table works with the heights from heightForRowAtIndexPath.
  tableView_->setEstimatedRowHeight(0);
  // cellForRowAtIndexPath casts the dequeued cell without a check, so what is registered under
  // this identifier must be a PLProblemInfoTableViewCell.
  tableView_->registerClass(PLProblemInfoTableViewCell::kIdentifier,
                            [] { return PLProblemInfoTableViewCell::make(); });
  tableView_->setDataSource(self<PLAddProblemViewController>());
  tableView_->setDelegate(self<PLAddProblemViewController>());
  return tableView_;
}

std::shared_ptr<PLTextView> PLAddProblemViewController::titleTextView() {
  OS_ASSERT_MAIN_THREAD();
  if (titleTextView_) return titleTextView_;
  const double width = ui::Screen::main().bounds().width();
  titleTextView_ = std::make_shared<PLTextView>(ui::Rect(0, 0, width, height_));
  titleTextView_->configLeftTitle(std::string("补充说明(选填)"), std::nullopt, std::string(),
                                  std::string("请输入..."), 100, 0);
  textDelegate_ = std::make_shared<PLTextViewDelegate>();
  // The form holds the delegate and the delegate holds the callback, so a strong capture would
  // close a cycle and the form would not be freed. The button actions and the photo grid's
  // callback capture weakly for the same reason.
  std::weak_ptr<PLAddProblemViewController> weak = weakSelf<PLAddProblemViewController>();
  textDelegate_->plTextViewHeightChanged = [weak](double height, long) {
    if (auto screen = weak.lock()) screen->plTextViewHeightChanged(height);
  };
  titleTextView_->setPlTXDelegate(textDelegate_);
  return titleTextView_;
}

std::shared_ptr<PLhandleImageView> PLAddProblemViewController::probelmImageView() {
  OS_ASSERT_MAIN_THREAD();
  if (probelmImageView_) return probelmImageView_;
  const double width = ui::Screen::main().bounds().width();
  probelmImageView_ = PLhandleImageView::initWithFrame(ui::Rect(0, 0, width, 160));
  return probelmImageView_;
}

std::shared_ptr<ui::Button> PLAddProblemViewController::addButton() {
  OS_ASSERT_MAIN_THREAD();
  if (addButton_) return addButton_;
  addButton_ = std::make_shared<ui::Button>();
  addButton_->setTitle(std::string("保存并新建"));
  addButton_->setTitleColor(PLColorFromHex(PLMainGreenHex));
  addButton_->setBackgroundColor(PLColorFromHex(std::string("#F2F2F7")));
  addButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
  addButton_->layer().setCornerRadius(8);
  addButton_->layer().setMasksToBounds(true);
  std::weak_ptr<PLAddProblemViewController> weak = weakSelf<PLAddProblemViewController>();
  addButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->addClick();
      },
      ui::TouchUpInside);
  return addButton_;
}

std::shared_ptr<ui::Button> PLAddProblemViewController::saveButton() {
  OS_ASSERT_MAIN_THREAD();
  if (saveButton_) return saveButton_;
  saveButton_ = std::make_shared<ui::Button>();
  saveButton_->setTitle(std::string("保存"));
  saveButton_->setTitleColor(PLColorFromHex(PLWhiteHex));
  saveButton_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  saveButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
  saveButton_->layer().setCornerRadius(8);
  saveButton_->layer().setMasksToBounds(true);
  std::weak_ptr<PLAddProblemViewController> weak = weakSelf<PLAddProblemViewController>();
  saveButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->saveClick();
      },
      ui::TouchUpInside);
  return saveButton_;
}

// ---- building the view ----

void PLAddProblemViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // Taken once per form. Without it addProblemWithModel writes nothing and returns false.
  batchControl_ = PLSingleton::shareInstance().batchControl();
  view()->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  auto content = plView();
  auto table = tableView();
  bottomBar_ = std::make_shared<ui::View>();
  bottomBar_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  // Both views join content before the constraints are made, since these tie one to the other and
  // need a common ancestor. The table ends at the top of the bar, so the buttons do not cover its
  // last rows.
  content->addSubview(table);
  content->addSubview(bottomBar_);
  bottomBar_->addSubview(addButton());
  bottomBar_->addSubview(saveButton());
  bottomBar_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*content);
    make.height().equalTo(kBottomBarHeight);
  });
  table->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.bottom().equalTo(bottomBar_->topAnchor());
  });

  auto remark = titleTextView();
  remark->setRemarks(model_ ? model_->remark : std::nullopt);

  auto photos = probelmImageView();
  photos->setCameraType(true);
  photos->setImgCount(4);
  const auto batch = currentBatch();
  photos->setHouseInformationStr(batch ? batch->project_name : std::nullopt);
  photos->setNeedCutImg(true);
  std::vector<std::string> paths;
  // Stored photos are looked up by the record's unid; a new form has no record yet and hands over
  // an empty list.
  if (model_) {
    auto store = PLUIPhotosControl::modelControl();
    paths = store->queryImagePathsWithProblemUnid(model_->unid.value_or(""));
  }
  std::weak_ptr<PLAddProblemViewController> weak = weakSelf<PLAddProblemViewController>();
  photos->canfigSelfViewController(
      self<PLAddProblemViewController>(), true, true, std::string("添加图片最多4张(选填)"), 15,
      !model_, paths, [weak](double height) {
        auto screen = weak.lock();
        if (!screen) return;
        // The grid's first report comes before its own layout: it gets room for one row.
        const double shown = screen->photoHeightReported_ ? height : 160;
        screen->photoHeightReported_ = true;
        auto grid = screen->probelmImageView();
        ui::Rect frame = grid->frame();
        frame.size.height = shown;
        grid->setFrame(frame);
        // Assigned again although it is the same view: a table takes over a footer's new height
        // when the footer is set, not when its frame changes.
        screen->tableView()->setTableFooterView(grid);
      });
  // Set here as well, so that the grid is in place even if no height has been reported so far.
  table->setTableFooterView(photos);
  buildRows();
}

void PLAddProblemViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  // Has to come before layoutBottomBar, which reads the title to choose between one button and
  // two.
  setTitle(model_ ? "编辑问题" : kNewTitle);
  if (auto* nav = navigationController()) {
    // The current attributes are read, changed in colour and written back, so that the bar's other
    // title attributes survive.
    auto attributes = nav->navigationBar().titleTextAttributes();
    attributes.foregroundColor = PLColorFromHex(std::string("#333333"));
    nav->navigationBar().setTitleTextAttributes(attributes);
  }
  layoutBottomBar();
}

void PLAddProblemViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  layoutBottomBar();
}

// Record and title are tested together, because a first save that failed leaves model_ set while
// the title still reads as new; both buttons then stay. At a width of 390 half is 170: the left
// button spans 20 to 190, the right one 205 to 375.
void PLAddProblemViewController::layoutBottomBar() {
  // A layout pass can come before viewDidLoad has made the bar.
  if (!bottomBar_) return;
  const double width = ui::Screen::main().bounds().width();
  const double half = (width - 50) / 2;
  // Only a new problem can be saved and followed by the next one.
  const bool editing = model_ && title() != kNewTitle;
  addButton()->setHidden(editing);
  addButton()->setFrame(ui::Rect(20, 13, half, 46));
  if (editing)
    saveButton()->setFrame(ui::Rect(20, 13, width - 40, 46));
  else
    saveButton()->setFrame(ui::Rect(width / 2 + 10, 13, half, 46));
}

// The order of the rows is part of the logic: tapRow judges a row by the one above it, and
// relationModel counts on the problem row being at index 4. A row added or moved here has to be
// followed up in both.
void PLAddProblemViewController::buildRows() {
  dataArray_.clear();
  // Kept beside the location row because the save takes address_detail from this member, not from
  // the row.
  otherbuildingName_ = model_ ? model_->address_detail : std::nullopt;
  if (model_) {
    const auto& m = *model_;
    dataArray_ = {row(kSystemRow, valueOf(m.sys_name), m.sys_id),
                  row(kBuildingRow, valueOf(m.building_name), m.building_id),
                  row(kLocationRow, valueOf(m.address_detail)),
                  row(kPositionRow, valueOf(m.cha_project_name), m.cha_project_id),
                  row(kProblemRow, valueOf(m.problem_desc), m.cha_project_id),
                  row(kStandardRow, valueOf(m.standard_des), m.standard_id),
                  row(kDegreeRow, valueOf(m.standard_type), m.standard_id)};
    // A free-text problem is stored as "其他-" and its text; a catalogue problem whose name holds
    // "其他" has no "-" and shows whole.
    const std::string desc = valueOf(m.problem_desc);
    // The split is at the first dash, so dashes inside the typed text survive: "其他-墙面-裂缝" gives
    // the problem "其他" and the text "墙面-裂缝".
    const size_t dash = desc.find('-');
    if (desc.find(kOther) != std::string::npos && dash != std::string::npos) {
      dataArray_[4]->baseDetail = desc.substr(0, dash);
      otherProblem_ = desc.substr(dash + 1);
      // Index 5 puts the text directly below the problem and above the standard. tapRow relies on
      // this: with the text row in between, the standard can be chosen by hand.
      dataArray_.insert(dataArray_.begin() + 5, row(kOtherProblemRow, *otherProblem_));
    }
  } else {
    dataArray_ = {row(kSystemRow, valueOf(sysModel_ ? sysModel_->sys_name : std::nullopt),
                      sysModel_ ? sysModel_->sys_id : 0),
                  row(kBuildingRow),
                  row(kLocationRow),
                  row(kPositionRow),
                  row(kProblemRow),
                  row(kStandardRow),
                  row(kDegreeRow)};
  }
  // Measured after the free-text row has gone in, so that it gets a height too.
  for (auto& r : dataArray_)
    r->cellHeight = static_cast<float>(PLProblemInfoTableViewCell::heightWithModel(*r));
  if (tableView_) tableView_->reloadData();
}

// ---- rows ----

std::int64_t PLAddProblemViewController::indexOf(const std::string& title) const {
  for (size_t i = 0; i < dataArray_.size(); ++i)
    if (dataArray_[i]->baseTitle == title) return static_cast<std::int64_t>(i);
  return -1;
}

bool PLAddProblemViewController::replaceRow(const std::shared_ptr<PLUIBaseModel>& r) {
  const std::int64_t index = indexOf(r->baseTitle.value_or(""));
  if (index < 0) return false;
  dataArray_[static_cast<size_t>(index)] = r;
  return true;
}

void PLAddProblemViewController::reloadRow(std::int64_t index) {
  // Takes -1 as "nothing to do", so callers can pass the result of indexOf unchecked.
  if (!tableView_ || index < 0) return;
  tableView_->reloadRowsAtIndexPaths({ui::IndexPath::forRow(index, 0)},
                                     ui::TableViewRowAnimation::None);
}

void PLAddProblemViewController::removeOtherProblemRow() {
  const std::int64_t index = indexOf(kOtherProblemRow);
  // The rows below move up by one, so the caller has to reload the whole table afterwards;
  // reloading single rows would not fit the new count.
  if (index >= 0) dataArray_.erase(dataArray_.begin() + index);
}

void PLAddProblemViewController::emptyRow(const std::string& title) {
  // A fresh row takes the place of the old one, so the old id goes along with the old text.
  replaceRow(emptyRowOf(title));
}

// ---- reactions ----

void PLAddProblemViewController::tapRow(std::int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  if (index < 0 || static_cast<size_t>(index) >= dataArray_.size()) return;
  const auto tapped = dataArray_[static_cast<size_t>(index)];
  const std::string title = tapped->baseTitle.value_or("");
  // The row above decides what a tap may do: the standard decides for the degree, the position for
  // the problem, the problem for the standard.
  const auto previous = index > 0 ? dataArray_[static_cast<size_t>(index - 1)] : nullptr;

  auto list = std::make_shared<PLUIBaseTableViewController>();
  list->delegate = weakSelf<PLAddProblemViewController>();
  // "this->" is needed because the local title, that of the tapped row, hides the screen's. A new
  // problem gives the list its system and step, an edit gives it the record.
  if (this->title() == kNewTitle) {
    list->sysModel = sysModel_;
    list->step = step_;
  } else {
    list->model = model_;
  }
  list->check_status = sysModel_ ? sysModel_->check_status : 0;
  // Comes back as tagNum in choiceModel, where it names the row to replace.
  list->tagNum = index;
  list->statusTitle = title;

  // These two rows are typed in their cells. The list made above is simply dropped on return.
  if (title == kLocationRow || title == kOtherProblemRow) return;
  if (title == kDegreeRow) {
    // The degree can be picked by hand when the standard above it is "其他"; with any other standard
    // the tap does nothing.
    if (previous && previous->baseDetail == kOther) choicABC(tapped);
    return;
  }
  // The position narrows the problems on offer, and it is handed over once it has a value.
  if (title == kProblemRow && previous && !valueOf(previous->baseDetail).empty())
    list->baseModel = previous;
  // Whether the standard is open to choice shows in the row above: directly below the problem row
  // it is not, below the free-text row it is. The position is then looked up by title, as it is no
  // longer the neighbour.
  if (title == kStandardRow) {
    // A catalogue problem brings its own standard.
    if (previous && previous->baseTitle == kProblemRow) return;
    const std::int64_t position = indexOf(kPositionRow);
    if (position >= 0) {
      auto positionRow = dataArray_[static_cast<size_t>(position)];
      // This tags the form's own position row, and the tag stays on it. The save reads type from
      // the problem row alone, so the tag does not reach the record.
      positionRow->type = std::string(kStandardRow);
      list->baseModel = positionRow;
    }
  }
  // Held before loading starts: pushModel shows whatever baseVC_ holds, and the local pointer is
  // gone once this method returns. The list's fields are complete by now, so loading can use them.
  baseVC_ = list;
  list->loadData(true);
}

void PLAddProblemViewController::pushModel(const Rows& dataArray, const std::string& statusTitle) {
  OS_ASSERT_MAIN_THREAD();
  // With nothing to choose from, the user gets a message naming the row, and the list is not
  // pushed.
  if (dataArray.empty()) {
    PLToast::shareInstance().showMessage(
        os::format("没有%@数据,请更新批次或后台配置", statusTitle.c_str()));
    return;
  }
  if (auto* nav = navigationController(); nav && baseVC_) nav->pushViewController(baseVC_, true);
}

void PLAddProblemViewController::choiceModel(const std::shared_ptr<PLUIBaseModel>& chosen,
                                             std::int64_t tagNum) {
  OS_ASSERT_MAIN_THREAD();
  // tagNum was noted when the row was tapped, and the rows may have changed since, so it is
  // checked against the present count.
  if (!chosen || tagNum < 0 || static_cast<size_t>(tagNum) >= dataArray_.size()) return;
  const std::string kind = chosen->baseTitle.value_or("");
  if (kind == kProblemRow) {
    // Example: row 4 held "其他" with its text row at 5. The text row is erased and the standard
    // moves from 6 back to 5.
    const auto next = static_cast<size_t>(tagNum) + 1;
    if (dataArray_[static_cast<size_t>(tagNum)]->baseDetail == kOther && next < dataArray_.size() &&
        dataArray_[next]->baseTitle == kOtherProblemRow)
      dataArray_.erase(dataArray_.begin() + static_cast<std::ptrdiff_t>(next));
  } else if (kind == kPositionRow) {
    // Problem, standard and degree hang on the position. Once emptied they block the save, so a
    // value of the old position cannot be stored with the new one.
    for (const char* title : {kProblemRow, kStandardRow, kDegreeRow}) emptyRow(title);
    removeOtherProblemRow();
  } else if (kind == kSystemRow) {
    // Record and system copy both follow at once, because tapRow gives one or the other to the
    // next list, which would otherwise work on the old system.
    if (model_) model_->sys_id = chosen->baseTitleID;
    if (sysModel_) {
      sysModel_->sys_id = chosen->baseTitleID;
      sysModel_->sys_name = chosen->baseDetail;
    }
    for (const char* title : {kPositionRow, kProblemRow, kStandardRow, kDegreeRow}) emptyRow(title);
    removeOtherProblemRow();
  }
  chosen->cellHeight = static_cast<float>(PLProblemInfoTableViewCell::heightWithModel(*chosen));
  // tagNum still fits after the removals above, because the rows they take out lie below the
  // chosen one.
  dataArray_[static_cast<size_t>(tagNum)] = chosen;
  if (tableView_) tableView_->reloadData();
}

void PLAddProblemViewController::relationModel(const std::shared_ptr<PLUIBaseModel>& derived) {
  OS_ASSERT_MAIN_THREAD();
  if (!derived) return;
  derived->cellHeight = static_cast<float>(PLProblemInfoTableViewCell::heightWithModel(*derived));
  // A title without a row in the form changes nothing, and no reload follows.
  if (replaceRow(derived)) reloadRow(indexOf(derived->baseTitle.value_or("")));
  if (derived->baseTitle != kProblemRow) return;
  // The list found no catalogue problem for the chosen position: the free text follows once the
  // list has closed.
  std::weak_ptr<PLAddProblemViewController> weak = weakSelf<PLAddProblemViewController>();
  os::MainQueue::after(0.05, [weak, derived] {
    // 4 is the problem row's index, so addModel puts the free text at 5. The form may have been
    // closed during the delay; the weak pointer is then empty and nothing happens.
    if (auto screen = weak.lock()) screen->addModel(derived, 4);
  });
}

void PLAddProblemViewController::addModel(const std::shared_ptr<PLUIBaseModel>&,
                                          std::int64_t tagNum) {
  OS_ASSERT_MAIN_THREAD();
  // A free-text problem brings no standard, so the old one is emptied and has to be chosen again.
  auto standard = emptyRowOf(kStandardRow);
  standard->type = std::string(kStandardRow);
  replaceRow(standard);
  const auto at = static_cast<size_t>(tagNum) + 1;
  // A second call finds the text row in place and adds no other. With tagNum 4 the row belongs at
  // 5; a place beyond the end of the list is ignored.
  const bool present = at < dataArray_.size() && dataArray_[at]->baseTitle == kOtherProblemRow;
  if (!present && at <= dataArray_.size()) {
    auto text = row(kOtherProblemRow);
    text->cellHeight = kOtherProblemRowHeight;
    dataArray_.insert(dataArray_.begin() + static_cast<std::ptrdiff_t>(at), text);
  }
  if (tableView_) tableView_->reloadData();
}

// Tag 1 is the location text, any other tag the free-text problem. The rows are swapped without a
// reload, since reloading the row under the cursor would interrupt the typing.
void PLAddProblemViewController::getCelltext(const std::string& text, long tag) {
  OS_ASSERT_MAIN_THREAD();
  if (tag == 1) {
    otherbuildingName_ = text;
    replaceRow(row(kLocationRow, text));
  } else {
    otherProblem_ = text;
    auto r = row(kOtherProblemRow, text);
    r->cellHeight = kOtherProblemRowHeight;
    replaceRow(r);
  }
}

void PLAddProblemViewController::clearModel(const std::shared_ptr<PLUIBaseModel>&) {
  OS_ASSERT_MAIN_THREAD();
  emptyRow(kPositionRow);
  reloadRow(indexOf(kPositionRow));
}

void PLAddProblemViewController::plTextViewHeightChanged(double height) {
  OS_ASSERT_MAIN_THREAD();
  // The footer methods read height_, and the reload makes the table ask them again.
  height_ = height;
  if (tableView_) tableView_->reloadData();
}

void PLAddProblemViewController::choicABC(const std::shared_ptr<PLUIBaseModel>& r) {
  OS_ASSERT_MAIN_THREAD();
  if (!r) return;
  auto sheet = ui::AlertController::make(std::string("请选择问题程度"), std::string(),
                                         ui::AlertControllerStyle::ActionSheet);
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  std::weak_ptr<PLAddProblemViewController> weak = weakSelf<PLAddProblemViewController>();
  // The letters are string literals, so the pointers captured below stay valid after this method
  // has returned.
  for (const char* letter : {"A", "B", "C"}) {
    sheet->addAction(ui::AlertAction::make(
        letter, ui::AlertActionStyle::Default, [weak, r, letter](ui::AlertAction&) {
          auto screen = weak.lock();
          if (!screen) return;
          r->baseDetail = std::string(letter);
          r->cellHeight = static_cast<float>(PLProblemInfoTableViewCell::heightWithModel(*r));
          // The row is looked up by title, not by a remembered index, so the choice lands
          // correctly even if rows were added or removed while the sheet was open.
          if (screen->replaceRow(r)) screen->reloadRow(screen->indexOf(r->baseTitle.value_or("")));
        }));
  }
  present(sheet, true);
}

// ---- saving ----

std::optional<std::string> PLAddProblemViewController::firstEmptyRow() {
  // The first gap in row order is the one reported: with building and degree both empty, the
  // message names the building. Remark and photos are not rows, so they may stay empty.
  for (auto& r : dataArray_) {
    if (r->baseTitle == kOtherProblemRow) r->baseDetail = otherProblem_.value_or("");
    if (valueOf(r->baseDetail).empty()) return r->baseTitle.value_or("");
  }
  return std::nullopt;
}

bool PLAddProblemViewController::addProblemWithModel() {
  OS_ASSERT_MAIN_THREAD();
  // Comes first, so that an incomplete form neither creates a record nor changes one.
  if (firstEmptyRow()) return false;
  // Read before model_ is filled below: a new problem takes the form's step, an existing record
  // keeps its own.
  const std::int64_t stepOfRecord = model_ ? model_->step : step_;
  if (!model_) {
    // A failed write keeps this record, so the next attempt saves under the same unid.
    auto record = PLCkaOrderModel::model();
    const auto batch = currentBatch();
    const std::int64_t batchID = batch ? batch->ID : 0;
    // The lambda captures by reference, so it relies on the query running it before returning.
    // Without a matching batch row, company_id keeps its default.
    if (batchControl_)
      batchControl_->queryCkaBatchInfo(batchID, [&](const auto& rows) {
        if (!rows.empty()) record->company_id = rows.front()->company_id;
      });
    record->batch_info_id = batchID;
    // Photos are stored and found again under this id, so it has to be set before the first write
    // and stay the same afterwards.
    record->unid = PLString::generateUuidStringNeedRemovePartition(true);
    const auto user = PLSingleton::shareInstance().user();
    if (user) {
      record->engineer_account_id = user->accountId;
      record->engineer_name = user->name;
    }
    record->status = std::string("0");
    record->input_step = stepOfRecord;
    record->source_flag = std::string("0");
    record->newflag = 1;
    record->created_time = static_cast<std::uint64_t>(
        os::integerValue(os::Value(PLString::currentDateTransformToTimeSp())));
    model_ = record;
  }
  auto& m = *model_;
  m.setUpFlag(2);
  m.remark = titleTextView()->remarks();
  m.step = stepOfRecord;
  // The row order matters: the free-text row comes after the problem row and overwrites the code,
  // type and description that row has just set.
  for (const auto& r : dataArray_) {
    const std::string title = r->baseTitle.value_or("");
    if (title == kSystemRow) {
      m.sys_id = r->baseTitleID;
      m.sys_name = r->baseDetail;
    } else if (title == kBuildingRow) {
      // "地库" is stored with id 0, whatever id the chosen option carries.
      m.building_id = r->baseDetail == "地库" ? 0 : r->baseTitleID;
      m.building_name = r->baseDetail;
    } else if (title == kLocationRow) {
      m.address_detail = otherbuildingName_;
    } else if (title == kPositionRow) {
      m.cha_project_id = r->baseTitleID;
      m.cha_project_name = r->baseDetail;
    } else if (title == kProblemRow) {
      m.code = r->code;
      m.type = r->type;
      m.problem_desc = r->baseDetail;
    } else if (title == kOtherProblemRow) {
      // Written as the empty text, so an edit that turns a catalogue problem into free text
      // does not keep the old code.
      m.code = std::string();
      m.type = std::string(kOther);
      // buildRows takes this text apart again at its first dash, so prefix and separator must stay
      // as they are.
      m.problem_desc = os::format("其他-%@", otherProblem_.value_or("").c_str());
    } else if (title == kStandardRow) {
      m.standard_id = r->baseTitleID;
      m.standard_des = r->baseDetail;
    } else if (title == kDegreeRow) {
      m.standard_type = r->baseDetail;
    }
  }
  // Stored photos the grid still shows stay as they are, whether or not their image arrived.
  // The photo files first, then the photo rows and the problem's row in one transaction.
  auto grid = probelmImageView();
  auto store = PLUIPhotosControl::modelControl();
  auto records = batchControl_;
  if (!records) return false;
  // The row is written through the db handed in; another connection would leave it outside the
  // photos' transaction.
  return store->unid(m.unid.value_or(""), grid->photosArray(), grid->paths(), [&](PLDBManager& db) {
    return records->saveObjByProblemDBModel(m, "cka_order", db);
  });
}

void PLAddProblemViewController::afterSave(bool stay) {
  // When leaving, the record stays untouched; the other screens are told before this one is
  // popped.
  if (!stay) {
    os::NotificationCenter::defaultCenter().post(kProblemListNotification);
    setHasPopViewController(true);
    if (auto* nav = navigationController()) nav->popViewController(true);
    return;
  }
  // Dropping model_ makes the next save create a record with a unid of its own. sysModel_ and
  // step_ stay, so the next problem starts in the system chosen last. otherProblem_ has to be
  // cleared here, because buildRows does not reset it for a new form.
  dataArray_.clear();
  model_ = nullptr;
  otherbuildingName_ = std::nullopt;
  otherProblem_ = std::nullopt;
  titleTextView()->setRemarks(std::string());
  probelmImageView()->setPaths({});
  buildRows();
  os::NotificationCenter::defaultCenter().post(kProblemListNotification);
}

void PLAddProblemViewController::addClick() {
  OS_ASSERT_MAIN_THREAD();
  // False can mean a missing value or a failed write; asking firstEmptyRow again below tells which
  // message fits.
  if (addProblemWithModel()) {
    afterSave(true);
    return;
  }
  if (auto empty = firstEmptyRow()) {
    PLToast::shareInstance().showMessage(os::format("%@不能为空", empty->c_str()));
    return;
  }
  // Every row has its value: the local write failed. The form keeps what was entered.
  PLToast::shareInstance().showMessage("保存失败");
}

void PLAddProblemViewController::saveClick() {
  OS_ASSERT_MAIN_THREAD();
  // Takes the same path as addClick, but a successful save leaves the form.
  if (addProblemWithModel()) {
    afterSave(false);
    return;
  }
  if (auto empty = firstEmptyRow()) {
    PLToast::shareInstance().showMessage(os::format("%@不能为空", empty->c_str()));
    return;
  }
  // Every row has its value: the local write failed. The form keeps what was entered.
  PLToast::shareInstance().showMessage("保存失败");
}

// ---- the table ----

int64_t PLAddProblemViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLAddProblemViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLProblemInfoTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLProblemInfoTableViewCell::kIdentifier,
                                                  indexPath));
  cell->setDelegate(weakSelf<PLAddProblemViewController>());
  cell->setModel(dataArray_.at(static_cast<size_t>(indexPath.row)));
  // Typed texts live in the form, so they come back with a row that was removed and added again.
  if (otherbuildingName_ || otherProblem_) {
    const auto& text = indexPath.row == 2 ? otherbuildingName_ : otherProblem_;
    cell->titleTextView().setRemarks(text.value_or(""));
  }
  return cell;
}

std::optional<double> PLAddProblemViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  const auto& r = dataArray_.at(static_cast<size_t>(indexPath.row));
  // For text rows the cell's own constant wins over cellHeight, whatever the row holds.
  if (PLProblemInfoTableViewCell::isTextRow(*r)) return PLProblemInfoTableViewCell::kTextRowHeight;
  return r->cellHeight;
}

std::optional<double> PLAddProblemViewController::heightForFooterInSection(ui::TableView&,
                                                                           int64_t) {
  return height_;
}

std::shared_ptr<ui::View> PLAddProblemViewController::viewForFooterInSection(ui::TableView&,
                                                                             int64_t) {
  // The same view is returned on each request, so the typed remark outlives a reload; its frame is
  // brought up to the present height_ first.
  auto remark = titleTextView();
  ui::Rect frame = remark->frame();
  frame.size.height = height_;
  remark->setFrame(frame);
  return remark;
}

void PLAddProblemViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                         const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  // Deselected first, so the row does not stay highlighted when the tap leads nowhere.
  tableView.deselectRowAtIndexPath(indexPath, false);
  tapRow(indexPath.row);
}
