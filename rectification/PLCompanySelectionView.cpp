/*
 * Builds the company panel and keeps its rows, search and buttons in step. dataArray_ holds the
 * whole list and rightArray_ the rows on show; both point to the same company objects, whose
 * isSelect is the one record of the choice. A search refills rightArray_ from dataArray_, a row
 * tap flips isSelect, and a reset clears the rows on show. Taps and resets then run
 * judgeCertainButtonState, which derives the confirm button's state from haveResetData_ and the
 * marks.
 */
#include "rectification/PLCompanySelectionView.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"

namespace {
constexpr const char* kCompanyRowCell = "PLBatchRecheckChooseFloorCell";
constexpr const char* kCompanyGreyHex = "#bbbbbb";

// The match is on bytes, so letter case counts, and a company without a name matches nothing.
bool companyNameContains(const PLCompanyModel& company, const std::string& text) {
  return company.builderName && company.builderName->find(text) != std::string::npos;
}
}  // namespace

std::shared_ptr<PLCompanySelectionView> PLCompanySelectionView::initWithFrame(
    const ui::Rect& frame) {
  auto view = std::make_shared<PLCompanySelectionView>(frame);
  // initUI hands out weak and shared handles to the panel, so it runs after make_shared has given
  // the panel an owner, not in the constructor.
  view->initUI();
  return view;
}

PLCompanySelectionView::PLCompanySelectionView(const ui::Rect& frame) : ui::View(frame) {}

PLCompanySelectionView::~PLCompanySelectionView() = default;

// ---- building the view ----

void PLCompanySelectionView::initUI() {
  setBackgroundColor(PLColorFromHex(PLWhiteHex));
  std::weak_ptr<PLCompanySelectionView> weak = weakSelf<PLCompanySelectionView>();

  searchBar_ = std::make_shared<PLSearchTextField>();
  searchBar_->setSelfTextFieldPlaceHolder("请输入施工单位名称...");
  searchDelegate_ = std::make_shared<PLTextFiledDelegate>();
  // The panel owns the delegate object and through it this closure, so a strong capture would form
  // a cycle that keeps the panel alive.
  searchDelegate_->searchButtonDidClickedWithInfo = [weak](const std::string& text) {
    if (auto self = weak.lock()) self->searchButtonDidClickedWithInfo(text);
  };
  searchBar_->setPlTFDelegate(searchDelegate_);
  addSubview(searchBar_);

  auto onTap = [weak](ui::Control& control) {
    auto self = weak.lock();
    if (auto* button = dynamic_cast<ui::Button*>(&control); self && button)
      self->btnClicked(*button);
  };
  cancleButton_ =
      PLShadowButton::filterButton(ui::Rect(), "重置", "house_reset",
                                   PLColorFromHex(PLMainGreenHex), PLColorFromHex(PLWhiteHex));
  cancleButton_->setTag(kResetTag);
  cancleButton_->addAction(onTap, ui::TouchUpInside);
  addSubview(cancleButton_);

  confirmButton_ = PLShadowButton::filterButton(
      ui::Rect(), PLLocalizedText("pl_home_house_information_sift_sure"), "online_confirmgrey",
      PLColorFromHex(kCompanyGreyHex), PLColorFromHex(PLWhiteHex));
  confirmButton_->setTitleColor(PLColorFromHex(PLWhiteHex), ui::StateSelected);
  confirmButton_->setImage(ui::Image::named("online_confirmwhite"), ui::StateSelected);
  confirmButton_->setTag(kConfirmTag);
  confirmButton_->addAction(onTap, ui::TouchUpInside);
  addSubview(confirmButton_);

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Grouped);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  tableView_->setRowHeight(kRowHeight);
  tableView_->setTableHeaderView(std::make_shared<ui::View>(ui::Rect(0, 0, 0, 0.1)));
  tableView_->registerNib(ui::Nib::nibWithName(kCompanyRowCell), kCompanyRowCell);
  tableView_->setDataSource(self<PLCompanySelectionView>());
  tableView_->setDelegate(self<PLCompanySelectionView>());
  addSubview(tableView_);

  noView_ = std::make_shared<PLNoContentInfromationView>();
  noView_->noContentImgView()->setImage(ui::Image::named("no_siftResult"));
  noView_->noContentRemark()->setText(
      PLLocalizedText("pl_noDataView_mission_noDataAfterFliteringItems"));
  noView_->setHidden(true);
  addSubview(noView_);

  // Constraints come after every addSubview because they link siblings: the table hangs between
  // the search field and the reset button. Its top lies 20 + 44 + 20 = 84 below the panel's top.
  searchBar_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*this).offset(15);
    make.right().equalTo(*this).offset(-15);
    make.top().equalTo(*this).offset(20);
    make.height().equalTo(44);
  });
  cancleButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().bottom().equalTo(*this);
    make.height().equalTo(kButtonHeight);
    make.width().equalTo(*this).multipliedBy(0.4);
  });
  confirmButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(cancleButton_->rightAnchor());
    make.bottom().equalTo(*this);
    make.height().equalTo(kButtonHeight);
    // The shares 0.4 and 0.6 fill the row: a panel 375 wide gives 150 to reset and 225 to confirm.
    make.width().equalTo(*this).multipliedBy(0.6);
  });
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*this);
    make.top().equalTo(searchBar_->bottomAnchor()).offset(20);
    make.bottom().equalTo(cancleButton_->topAnchor());
  });
  noView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*tableView_); });

  bringSubviewToFront(cancleButton_.get());
  bringSubviewToFront(confirmButton_.get());
  judgeCertainButtonState();
}

// ---- reactions ----

void PLCompanySelectionView::setDataArray(Companies companies) {
  OS_ASSERT_MAIN_THREAD();
  dataArray_ = std::move(companies);
  // Copies pointers, not companies, so a mark set through one list is seen through the other. An
  // earlier search result is replaced.
  rightArray_ = dataArray_;
  tableView_->reloadData();
}

void PLCompanySelectionView::searchButtonDidClickedWithInfo(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  if (text.empty()) {
    rightArray_ = dataArray_;
  } else {
    rightArray_.clear();
    // Filters the full list and not the last result, so shortening the text brings rows back. List
    // order is kept, and null entries drop out.
    for (const auto& company : dataArray_)
      if (company && companyNameContains(*company, text)) rightArray_.push_back(company);
  }
  tableView_->reloadData();
}

void PLCompanySelectionView::btnClicked(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (sender.tag() == kResetTag) {
    // A reset during a search leaves the hidden choices alone.
    for (const auto& company : rightArray_)
      if (company) company->isSelect = false;
    // Must be set before the judge call, which reads it: after a reset, confirm is enabled even
    // with nothing chosen.
    haveResetData_ = true;
    judgeCertainButtonState();
    tableView_->reloadData();
    return;
  }
  if (sender.tag() != kConfirmTag) return;
  Companies chosen;
  for (const auto& company : dataArray_)
    if (company && company->isSelect) chosen.push_back(company);
  if (auto d = plDelegate_.lock()) d->plCompanySelectionConfirmButtonClickedWithResult(chosen);
}

void PLCompanySelectionView::judgeCertainButtonState() {
  // Example: tapping A enables confirm; tapping A again leaves no mark and haveResetData_ false,
  // so confirm is disabled; a reset then enables it with an empty choice.
  bool enabled = haveResetData_;
  for (const auto& company : dataArray_)
    if (company && company->isSelect) enabled = true;
  confirmButton_->setUserInteractionEnabled(enabled);
  confirmButton_->setSelected(enabled);
  confirmButton_->setBackgroundColor(PLColorFromHex(enabled ? PLMainGreenHex : PLWhiteHex));
}

// ---- the list ----

int64_t PLCompanySelectionView::numberOfRowsInSection(ui::TableView&, int64_t) {
  // The empty notice is switched here because a reload asks for the row count, so new data and
  // searches need no extra call for it.
  noView_->setHidden(!rightArray_.empty());
  return static_cast<int64_t>(rightArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLCompanySelectionView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLBatchRecheckChooseFloorCell>(
      tableView.dequeueReusableCellWithIdentifier(kCompanyRowCell, indexPath));
  const auto index = static_cast<size_t>(indexPath.row);
  const auto company = index < rightArray_.size() ? rightArray_[index] : nullptr;
  cell->label().setText(company ? company->builderName.value_or("") : "");
  cell->checkMarkButton().setSelected(company && company->isSelect);
  // The check mark only displays; with its touches off, a tap on it goes to the row and reaches
  // didSelectRowAtIndexPath.
  cell->checkMarkButton().setUserInteractionEnabled(false);
  cell->rightMarkButton().setHidden(true);
  return cell;
}

std::optional<double> PLCompanySelectionView::heightForRowAtIndexPath(ui::TableView&,
                                                                      const ui::IndexPath&) {
  return kRowHeight;
}

void PLCompanySelectionView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                     const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto index = static_cast<size_t>(indexPath.row);
  if (index >= rightArray_.size() || !rightArray_[index]) return;
  // A tap ends the allowance given by a reset, so confirm then depends on the marks alone.
  haveResetData_ = false;
  auto& company = *rightArray_[index];
  company.isSelect = !company.isSelect;
  // Updates the cell directly instead of reloading, and skips this when the table has no cell for
  // the row; the company itself is already changed by then.
  if (auto* cell = dynamic_cast<PLBatchRecheckChooseFloorCell*>(
          tableView.cellForRowAtIndexPath(indexPath))) {
    cell->checkMarkButton().setSelected(company.isSelect);
    if (company.isSelect) cell->checkMarkButton().showAnimation();
  }
  judgeCertainButtonState();
}
