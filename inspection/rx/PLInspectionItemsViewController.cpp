/*
 * Rebuilds the whole screen each time it appears: viewWillAppear runs loadData, which reads the
 * record and the problems into model_ and dataArray_ and then has setupUI build header, bar and
 * table from them. The result code in standardModel_->check_status steers this, from the tag image
 * to the detail rows and the buttons of the bar. That object is shared with the opener and the
 * form, so a write to it here is seen there. A button leads through btnClick either to the form or
 * to a record written here, and the next appearance reads the outcome back from the database.
 */
#include "inspection/rx/PLInspectionItemsViewController.h"

#include "platform/os/ClassRegistry.h"

#include <algorithm>
#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "inspection/rx/PLAddCheckProblemViewController.h"
#include "inspection/rx/PLCheckProblemTableViewCell.h"
#include "inspection/rx/PLRXProblemDetailViewController.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Value.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kRxItemsRecordTable = "rx_cka_batch_check_record";
constexpr double kRxItemsLeft = 20;
// Serves both as the space above each detail row and as the top and bottom padding of a card, so a
// change moves both.
constexpr double kRxItemsRowGap = 15;
// Added below each card, but not below the photos, which close the column.
constexpr double kRxItemsCardGap = 10;

// Null and empty text become the same here, so the queries and the comparison of equipment codes
// cannot tell them apart.
std::string rxItemsText(const std::optional<std::string>& value) {
  return value.value_or("");
}

std::shared_ptr<ui::Label> rxItemsLabel(const ui::Font& font, const char* hex,
                                        const std::string& text, int lines = 1) {
  auto l = std::make_shared<ui::Label>();
  l->setFont(font);
  l->setTextColor(PLColorFromHex(std::string(hex)));
  l->setNumberOfLines(lines);
  l->setText(text);
  return l;
}

// Places the label at (x, y) in the width and answers its bottom.
double rxItemsPlace(ui::View& card, const std::shared_ptr<ui::Label>& label, double x, double y,
                    double width) {
  // The height limit of 1e6 lets a wrapping label grow freely, and rounding up keeps a fraction of
  // a point from cutting the last line: 22.4 becomes 23. A negative width, possible on a narrow
  // card, counts as 0.
  const double h = std::ceil(label->sizeThatFits(ui::Size{std::max(0.0, width), 1e6}).height);
  label->setFrame(ui::Rect(x, y, std::max(0.0, width), h));
  card.addSubview(label);
  return y + h;
}

// A white card with a heading and a text below it.
std::shared_ptr<ui::View> rxItemsTextCard(double width, const std::string& heading,
                                          const std::string& text) {
  auto card = std::make_shared<ui::View>();
  card->setBackgroundColor(ui::Color::whiteColor());
  double y = rxItemsPlace(*card, rxItemsLabel(PLSemiboldFont(16), "#333333", heading), kRxItemsLeft,
                          kRxItemsRowGap, width - 2 * kRxItemsLeft);
  y = rxItemsPlace(*card,
                   rxItemsLabel(PLFontNamed("PingFangSC-Regular", 14), PLGray666Hex, text, 0),
                   kRxItemsLeft, y + 10, width - 2 * kRxItemsLeft);
  // The card's height follows from its labels: with a heading 23 high and a text 40 high it is 15
  // + 23 + 10 + 40 + 15 = 103. layoutHeader later moves the card but keeps this height.
  card->setFrame(ui::Rect(0, 0, width, y + kRxItemsRowGap));
  return card;
}

}  // namespace

namespace {

// Constructed during static initialisation, under a name given as a string, which a rename of the
// class does not change by itself.
os::RegisterClass<PLInspectionItemsViewController> PLInspectionItemsViewControllerRegistration(
    "PLInspectionItemsViewController");

}  // namespace

PLInspectionItemsViewController::PLInspectionItemsViewController() = default;
PLInspectionItemsViewController::~PLInspectionItemsViewController() = default;

std::string PLInspectionItemsViewController::tagImageName(
    const std::optional<std::string>& check_status) {
  const std::string code = check_status.value_or("");
  if (code == "1") return "标签-不适用";
  if (code == "2") return "标签-合格";
  if (code == "3") return "标签-不合格";
  return "标签-待检查";
}

// Empty without a standard or a status; buildHeader and buildBottomBar treat that, like an unknown
// code, as not yet checked.
std::string PLInspectionItemsViewController::code() const {
  return standardModel_ ? rxItemsText(standardModel_->check_status) : std::string();
}

// ---- state ----

std::shared_ptr<ui::TableView> PLInspectionItemsViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  // Created on first use, because layoutContent may ask for the table before loadData has run.
  // Later calls return the same table, so its settings are made once.
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  tableView_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  // cellForRowAtIndexPath casts what it dequeues under this identifier without a check, so the
  // class registered here must stay the one it casts to.
  tableView_->registerClass(PLCheckProblemTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLCheckProblemTableViewCell>(); });
  // The controller owns the table, so the table is handed weak references; owning ones would let
  // the two keep each other alive.
  tableView_->setDataSource(weakSelf<PLInspectionItemsViewController>());
  tableView_->setDelegate(weakSelf<PLInspectionItemsViewController>());
  return tableView_;
}

// ---- building the view ----

void PLInspectionItemsViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle("检查项");
}

void PLInspectionItemsViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  buildingControl_ = PLSingleton::shareInstance().RXBatchControl();
  loadData();
}

void PLInspectionItemsViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  // An empty standard stands in when the opener set none, because the code below and buildHeader
  // dereference the pointer without a check.
  if (!standardModel_) standardModel_ = PLRXCkaBatchPresetRoomStandardRelation::model();
  // Cleared before the queries, so that nothing of the last appearance stays when a query finds no
  // rows or there is no batch control.
  model_.reset();
  dataArray_.clear();
  auto& s = *standardModel_;
  const std::string batch = roomModel_ ? rxItemsText(roomModel_->batch_id) : std::string();
  const std::string room = roomModel_ ? rxItemsText(roomModel_->room_id) : std::string();
  const std::string name = roomModel_ ? rxItemsText(roomModel_->name) : std::string();
  if (buildingControl_) {
    const std::string equipment = rxItemsText(s.equipment_code);
    // The callbacks capture locals by reference and setupUI reads their results right after, so
    // this relies on both queries calling back before they return.
    buildingControl_->queryCkaCheckRecord(
        batch, room, name, rxItemsText(s.major_name), rxItemsText(s.item_name),
        rxItemsText(s.standard_name), equipment, [&](const auto& rows) {
          if (rows.empty()) {
            // No record means not checked. This also takes back the result openForm preset when
            // the inspector leaves the form without a record being stored.
            s.check_status.reset();
            return;
          }
          const auto& first = *rows.front();
          // Only the first row decides. A standard without an equipment code takes its status
          // whatever code the row has; one with "E1" takes it only from a row that also has "E1".
          if (equipment.empty() || rxItemsText(first.equipment_code) == equipment)
            s.check_status = first.check_status;
          model_ = rows.front();
        });
    buildingControl_->queryCkaCheckOrder(batch, room, name, rxItemsText(s.major_name),
                                         rxItemsText(s.item_name), rxItemsText(s.standard_name),
                                         equipment, [&](const auto& rows) { dataArray_ = rows; });
  }
  // Runs without a batch control too: the header then shows the standard with the status it came
  // with, and no problems are listed.
  setupUI();
}

void PLInspectionItemsViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  auto table = tableView();
  // setupUI runs again with each loadData, so the table is added only while it has no superview.
  if (!table->superview()) plView()->addSubview(table);
  buildHeader();
  buildBottomBar();
  // Has to follow buildBottomBar, since the table's height depends on whether there is a bar.
  layoutContent();
  table->reloadData();
}

void PLInspectionItemsViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  layoutContent();
}

void PLInspectionItemsViewController::layoutContent() {
  const ui::Rect content = plView()->bounds();
  const double bar = bottomBar_ ? kBottomBarHeight : 0;
  // With a bar of 56, a view 700 high leaves 644 for the table; without one the table takes all
  // 700. The lower limit of 0 covers a view not yet given its size.
  tableView()->setFrame(ui::Rect(0, 0, content.width(), std::max(0.0, content.height() - bar)));
  if (bottomBar_)
    bottomBar_->setFrame(
        ui::Rect(0, content.height() - kBottomBarHeight, content.width(), kBottomBarHeight));
}

void PLInspectionItemsViewController::buildHeader() {
  // Needs a standard: loadData makes sure of one before it calls setupUI.
  const auto& s = *standardModel_;
  const double width = ui::Screen::main().bounds().width();
  const std::string result = code();
  // Decides between the two forms of the detail rows below: two rows while unchecked, four once
  // there is a result.
  const bool pending = result != "1" && result != "2" && result != "3";
  cards_.clear();

  // The standard and the record's details.
  auto card = std::make_shared<ui::View>();
  card->setBackgroundColor(ui::Color::whiteColor());
  double y = rxItemsPlace(
      *card, rxItemsLabel(PLFontNamed("PingFangSC-Regular", 12), PLGray666Hex, "检查项"),
      kRxItemsLeft, kRxItemsRowGap, width - 2 * kRxItemsLeft);
  const std::string equipment = rxItemsText(s.equipment_code);
  // Major "A", item "B" and equipment "E1" give "A-B(E1)", without equipment "A-B". The inner
  // formatted string lives until the end of the statement, so its c_str() can be passed on.
  const std::string title =
      os::format("%@-%@%@", rxItemsText(s.major_name).c_str(), rxItemsText(s.item_name).c_str(),
                 equipment.empty() ? "" : os::format("(%@)", equipment.c_str()).c_str());
  // The title ends at 20 + (width - 108) = width - 88, and the tag image starts at width - 77, so
  // a wrapping title stays 11 points clear of it.
  y = rxItemsPlace(*card, rxItemsLabel(PLSemiboldFont(17), "#333333", title, 0), kRxItemsLeft,
                   y + 8, width - kRxItemsLeft - 88);
  tagImgView_ = std::make_shared<ui::ImageView>(ui::Rect(width - 25 - 52, 15, 52, 22));
  tagImgView_->setImage(ui::Image::named(tagImageName(s.check_status)));
  card->addSubview(tagImgView_);
  auto line = std::make_shared<ui::View>(ui::Rect(15, y + 15, width - 30, 0.5));
  line->setBackgroundColor(PLColorFromHex(std::string("#F0F0F0")));
  card->addSubview(line);
  y = rxItemsPlace(*card, rxItemsLabel(PLSemiboldFont(16), "#333333", "详情信息"), kRxItemsLeft,
                   line->frame().maxY() + 8, width - 2 * kRxItemsLeft);

  const std::string risk = rxItemsText(s.problem_category);
  // Assigned anew rather than appended to, so rows of the last build do not pile up.
  detailRows_ = {{"具体位置", roomModel_ ? rxItemsText(roomModel_->name) : std::string()}};
  if (pending) {
    detailRows_.emplace_back("问题风险程度", risk);
  } else {
    // model_ can be null here although there is a result, when the status came with the standard
    // and there was no batch control to read from.
    const std::string time =
        PLString::dateStrWith(model_ ? std::to_string(model_->created_time) : std::string(), 1);
    detailRows_.emplace_back("检查人", model_ ? rxItemsText(model_->engineer_name) : std::string());
    detailRows_.emplace_back("检查时间", time.empty() ? std::string("无") : time);
    detailRows_.emplace_back("问题风险程度", risk);
  }
  const ui::Font rowFont = PLFontNamed("PingFangSC-Regular", 16);
  for (const auto& [name, value] : detailRows_) {
    auto titleLabel = rxItemsLabel(rowFont, PLGray666Hex, name);
    // The title takes its natural width and the value gets the rest: on a screen 375 wide, a title
    // of 64 puts the value at 20 + 64 + 10 = 94 with a width of 375 - 20 - 94 = 261.
    const double titleWidth = std::ceil(titleLabel->sizeThatFits(ui::Size{width, 1e6}).width);
    const double top = y + kRxItemsRowGap;
    const double titleBottom = rxItemsPlace(*card, titleLabel, kRxItemsLeft, top, titleWidth);
    auto valueLabel = rxItemsLabel(rowFont, "#333333", value, 0);
    valueLabel->setTextAlignment(ui::TextAlignment::Right);
    const double left = kRxItemsLeft + titleWidth + 10;
    const double valueBottom = rxItemsPlace(*card, valueLabel, left, top, width - 20 - left);
    // The taller of the two sets the next row's start, so a value that wraps over several lines
    // pushes the following rows down.
    y = std::max(titleBottom, valueBottom);
  }
  card->setFrame(ui::Rect(0, 0, width, y + kRxItemsRowGap));
  cards_.push_back(card);

  // Used for the scope and the method; the standard's own text is shown as it is, even when empty.
  const auto orNone = [](const std::optional<std::string>& v) {
    return PLStringOrDefault(v, std::string("无"));
  };
  cards_.push_back(rxItemsTextCard(width, "检查范围要求", orNone(s.check_scope_require)));
  cards_.push_back(rxItemsTextCard(width, "检查方式", orNone(s.check_way)));
  cards_.push_back(rxItemsTextCard(width, "检查标准", rxItemsText(s.standard_name)));

  // The record's photos.
  photoPaths_ = model_ && buildingControl_
                    ? buildingControl_->queryImagePathsWithProblemUnid(rxItemsText(model_->unid))
                    : std::vector<std::string>{};
  probelmImageView_ = PLhandleImageView::initWithFrame(ui::Rect(0, 0, width, 0));
  // The photo view is a member of this controller and keeps the callback, so the callback holds
  // the controller weakly.
  std::weak_ptr<PLInspectionItemsViewController> weak = weakSelf<PLInspectionItemsViewController>();
  probelmImageView_->canfigSelfViewController(self<ui::ViewController>(), false, false,
                                              std::string("检查凭证"), 15, false, photoPaths_,
                                              [weak](double height) {
                                                auto self = weak.lock();
                                                // A height reported before scrollView_ exists is
                                                // only stored, as layoutHeader then returns at once;
                                                // the call at the end of this method does the
                                                // layout.
                                                if (!self || self->photoPaths_.empty()) return;
                                                self->photosHeight_ = height;
                                                self->layoutHeader();
                                              });
  // Read after the paths were handed over, so the first layout does not depend on the callback
  // having run.
  photosHeight_ = photoPaths_.empty() ? 0 : probelmImageView_->getSelfHeight();
  probelmImageView_->setHidden(photoPaths_.empty());
  cards_.push_back(probelmImageView_);

  if (!scrollView_) {
    scrollView_ = std::make_shared<ui::ScrollView>();
    scrollView_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  }
  // A copy of the list, because removeFromSuperview changes the scroll view's own list while the
  // loop runs.
  const auto old = scrollView_->subviews();
  for (const auto& v : old) v->removeFromSuperview();
  for (const auto& c : cards_) scrollView_->addSubview(c);
  layoutHeader();
}

void PLInspectionItemsViewController::layoutHeader() {
  if (!scrollView_) return;
  const double width = ui::Screen::main().bounds().width();
  double y = 0;
  // Stacks the cards from their present heights, so it can run again whenever the photos' height
  // changes. Cards 200, 100, 80 and 60 high start at 0, 210, 320 and 410; the photos start at 480,
  // and 120 of them make the column 600 high. Without photos it stays at 480.
  for (const auto& c : cards_) {
    if (c == probelmImageView_) {
      c->setFrame(ui::Rect(0, y, width, photoPaths_.empty() ? 0 : photosHeight_));
      y += c->frame().height();
      continue;
    }
    c->setFrame(ui::Rect(0, y, width, c->frame().height()));
    y += c->frame().height() + kRxItemsCardGap;
  }
  // The whole column scrolls with the table above the problems.
  scrollView_->setContentSize(ui::Size{width, y});
  // Frame and content have the same size, so this view has nothing to scroll by itself.
  scrollView_->setFrame(ui::Rect(0, 0, width, y));
  // Handed over on each pass, after the frame has its new height.
  tableView()->setTableHeaderView(scrollView_);
}

void PLInspectionItemsViewController::buildBottomBar() {
  // The old bar goes first, whatever the result: with "1" the method then returns with both
  // pointers null, and layoutContent gives the table the full height.
  if (bottomBar_) bottomBar_->removeFromSuperview();
  bottomBar_.reset();
  checkButton_.reset();
  const std::string result = code();
  if (result == "1") return;
  const double width = ui::Screen::main().bounds().width();
  bottomBar_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, kBottomBarHeight));
  bottomBar_->setBackgroundColor(ui::Color::whiteColor());
  auto& layer = bottomBar_->layer();
  layer.setShadowColor(PLColorFromHex(std::string("#000000")));
  layer.setShadowOpacity(0.04);
  layer.setShadowRadius(2);
  layer.setShadowOffset(ui::Size{0, -1});
  std::weak_ptr<PLInspectionItemsViewController> weak = weakSelf<PLInspectionItemsViewController>();
  // The control arrives as a plain reference, while btnClick takes a shared pointer, so the owning
  // pointer is looked up among the bar's subviews. The cast holds as long as the bar contains
  // nothing but buttons.
  auto action = [weak](ui::Control& control) {
    auto self = weak.lock();
    if (!self) return;
    for (const auto& v : self->bottomBar_->subviews())
      if (v.get() == &control) self->btnClick(std::static_pointer_cast<ui::Button>(v));
  };
  if (result == "2" || result == "3") {
    checkButton_ =
        std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(20, 10, width - 40, 46));
    // Tag 0 falls into the last branch of btnClick, so the form opens with "3" even when the
    // standard has passed so far.
    checkButton_->setTag(0);
    checkButton_->setTitle(std::string("录入问题"));
    checkButton_->setTitleColor(ui::Color::whiteColor());
    checkButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
    checkButton_->setImage(ui::Image::named("add_white"));
    checkButton_->setBackgroundColor(PLColorFromHex(std::string(PLMainGreenHex)));
    checkButton_->layer().setCornerRadius(4);
    if (result == "2") {
      checkButton_->layer().setBorderColor(PLColorFromHex(std::string("D1D1D6")));
      checkButton_->layer().setBorderWidth(1);
    }
    checkButton_->addAction(action, ui::TouchUpInside);
    bottomBar_->addSubview(checkButton_);
  } else {
    // On a screen 375 wide each button is 375 / 3 - 25 = 100 wide; they start at 20, 137.5 and
    // 255, which leaves 17.5 between them and 20 at both edges.
    const double w = width / 3 - 25;
    struct Choice {
      long tag;
      const char* title;
      const char* hex;
      double x;
    };
    // The tags are not result codes: btnClick turns tag 1 into "3" and tag 3 into "2", and sends
    // tag 2 to the confirmation. Changing a tag here needs the same change there.
    const Choice choices[] = {{2, "不适用", "#666666", 20},
                              {1, "不合格", "FF5757", (width - w) / 2},
                              {3, "合格", "00BA91", width - 20 - w}};
    for (const auto& c : choices) {
      auto b = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(c.x, 10, w, 32));
      b->setTag(c.tag);
      b->setTitle(std::string(c.title));
      b->setTitleColor(PLColorFromHex(std::string(c.hex)));
      b->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 14));
      b->layer().setBorderColor(PLColorFromHex(std::string(PLGray999Hex)));
      b->layer().setBorderWidth(0.5);
      b->layer().setCornerRadius(4);
      // A result is given as soon as the finger lands.
      b->addAction(action, ui::TouchDown);
      bottomBar_->addSubview(b);
    }
  }
  plView()->addSubview(bottomBar_);
}

// ---- reactions ----

void PLInspectionItemsViewController::btnClick(const std::shared_ptr<ui::Button>& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (!sender) return;
  const long tag = sender->tag();
  if (tag == 2) {
    confirmNotApplicable();
  } else {
    openForm(tag == 3 ? "2" : "3");
  }
}

void PLInspectionItemsViewController::confirmNotApplicable() {
  auto alert =
      ui::AlertController::make(std::string("注意"), std::string("您确认当前此条检查标准不适用吗?"),
                                ui::AlertControllerStyle::Alert);
  // The alert may outlive this screen, so its action holds the controller weakly and writes
  // nothing once it is gone.
  std::weak_ptr<PLInspectionItemsViewController> weak = weakSelf<PLInspectionItemsViewController>();
  alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  alert->addAction(
      ui::AlertAction::make("确认", ui::AlertActionStyle::Destructive, [weak](ui::AlertAction&) {
        if (auto self = weak.lock()) self->writeNotApplicable();
      }));
  present(alert, true);
}

void PLInspectionItemsViewController::writeNotApplicable() {
  OS_ASSERT_MAIN_THREAD();
  // Fetched again, as the confirmation may come some time after loadData took it. Without one the
  // method ends with no message and no change.
  buildingControl_ = PLSingleton::shareInstance().RXBatchControl();
  if (!buildingControl_ || !standardModel_) return;
  const auto& s = *standardModel_;
  auto record = PLRXCkaBatchCheckRecord::model();
  if (roomModel_) {
    // Batch, room, names and equipment code are the values loadData passes to its queries, so they
    // are copied unchanged for the record to be found again.
    record->batch_id = roomModel_->batch_id;
    record->room_id = roomModel_->room_id;
    record->room_name = roomModel_->name;
  }
  // A new identifier for each confirmation, so the save by unid does not meet an earlier record.
  record->unid = PLString::generateUuidStringNeedRemovePartition(true);
  record->major_name = s.major_name;
  record->item_name = s.item_name;
  record->standard_name = s.standard_name;
  record->check_way = s.check_way;
  record->problem_category = s.problem_category;
  record->check_scope_require = s.check_scope_require;
  record->equipment_code = s.equipment_code;
  // Without a signed-in user the record is still written, with the engineer and company left
  // unset.
  if (auto user = PLSingleton::shareInstance().user()) {
    record->engineer_id = user->accountId;
    record->engineer_name = user->name;
    record->company_id = user->companyCode();
  }
  record->check_status = "1";
  // The time comes as text and is stored as a number; buildHeader turns it back into text for the
  // time row.
  record->created_time = static_cast<std::uint64_t>(
      os::integerValue(os::Value(PLString::currentDateTransformToTimeSp())));
  record->setUpFlag(2);
  // A failed write stays on the screen: the standard is still unchecked.
  if (!buildingControl_->saveObjByUnid(record, kRxItemsRecordTable)) {
    PLToast::shareInstance().showMessage("保存失败");
    return;
  }
  // Set only after the write succeeded. The opener's list holds this same object, so it has the
  // new status when the screen goes back.
  standardModel_->check_status = "1";
  // The hook is optional and is called only after a successful save.
  if (auto hook = buildingControl_->shouldUpdateToServer()) hook(true);
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLInspectionItemsViewController::openForm(const std::string& result) {
  if (!standardModel_) return;
  // Preset on the shared object before the push, so the form finds the result in the standard it
  // is given. Nothing is stored here; loadData reads the status again when this screen reappears.
  standardModel_->check_status = result;
  auto form = std::make_shared<PLAddCheckProblemViewController>();
  form->setRoomModel(roomModel_);
  form->setStandardModel(standardModel_);
  if (auto* nav = navigationController()) nav->pushViewController(form, true);
}

// ---- the table ----

int64_t PLInspectionItemsViewController::numberOfSectionsInTableView(ui::TableView&) {
  // With no problems there is no section at all, so the heading above the list does not appear
  // either.
  return dataArray_.empty() ? 0 : 1;
}

int64_t PLInspectionItemsViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLInspectionItemsViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLCheckProblemTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLCheckProblemTableViewCell::kIdentifier,
                                                  indexPath));
  cell->setContract_house_id(roomModel_ ? roomModel_->contract_house_id : std::nullopt);
  // at() throws on a row outside the list, so dataArray_ and the table's row count must agree;
  // setupUI reloads the table after loadData has refilled the list.
  cell->setModel(dataArray_.at(static_cast<size_t>(indexPath.row)));
  return cell;
}

std::optional<double> PLInspectionItemsViewController::heightForHeaderInSection(ui::TableView&,
                                                                                int64_t) {
  return 30;
}

std::shared_ptr<ui::View> PLInspectionItemsViewController::viewForHeaderInSection(ui::TableView&,
                                                                                  int64_t) {
  const double width = ui::Screen::main().bounds().width();
  auto header = std::make_shared<ui::View>(ui::Rect(0, 0, width, 30));
  auto label = rxItemsLabel(PLSemiboldFont(16), "#333333", "本项查验全部相关问题");
  label->setFrame(ui::Rect(kRxItemsLeft, 0, width - 2 * kRxItemsLeft, 30));
  header->addSubview(label);
  return header;
}

void PLInspectionItemsViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                              const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, false);
  const auto row = static_cast<size_t>(indexPath.row);
  // The unsigned cast turns a negative row into a very large number, so this one comparison
  // rejects both ends.
  if (row >= dataArray_.size()) return;
  PLRXProblemDetailViewController::open(navigationController(), dataArray_[row], roomModel_);
}
