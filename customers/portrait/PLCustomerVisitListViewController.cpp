/*
 * Loads a room's visits and shows them in a table where a visit takes two rows, its own and a grey
 * separator. An accepted answer replaces dataArray_ and reloads the table; the row count asked for
 * by that reload also switches the empty state on or off. loadSerial_ ties an answer to the load
 * that asked for it. The views are made in setupUI, which has to run before the first load because
 * the answer reloads the table.
 */
#include "customers/portrait/PLCustomerVisitListViewController.h"

#include "customers/portrait/PLCreateCustomerVisitController.h"
#include "customers/portrait/PLCustomerVisitListCell.h"
#include "customers/portrait/PLPropertyFileCustomerVisitHandel.h"
#include "customers/portrait/PLVisitDetailViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr const char* kVisitListSeparateCell = "separateCell";
}  // namespace

PLCustomerVisitListViewController::PLCustomerVisitListViewController() = default;
PLCustomerVisitListViewController::~PLCustomerVisitListViewController() = default;

void PLCustomerVisitListViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("客户拜访");
  view()->setBackgroundColor(PLPaleGrayBackgroundColor());
  setupUI();
  loadVisitList();
}

// Shows the navigation bar on each appearance, so a screen that hid it does not leave this one
// without its title and add button.
void PLCustomerVisitListViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void PLCustomerVisitListViewController::setupUI() {
  auto weak = weakSelf<PLCustomerVisitListViewController>();
  // The controller holds its navigation item, so the button's action takes a weak reference; a
  // strong one would keep the controller alive through its own button.
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(
      ui::Image::named("mission_addNewM"), ui::BarButtonItemStyle::Plain,
      [weak](ui::BarButtonItem&) {
        if (auto self = weak.lock()) self->createCustomerVisit();
      }));

  // Made before the table gets its data source, because counting rows calls showEmptyState, which
  // uses this view even when there are visits. It stays unattached until the list turns out empty.
  noDataLoadImageView_ =
      std::make_shared<ui::ImageView>(ui::Image::named("pl_home_custom_visite_load"));

  listTableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  listTableView_->setBackgroundColor(PLPaleGrayBackgroundColor());
  listTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listTableView_->registerNib(ui::Nib::nibWithName(PLCustomerVisitListCell::kNibName),
                              PLCustomerVisitListCell::kNibName);
  listTableView_->registerClass<ui::TableViewCell>(kVisitListSeparateCell);
  listTableView_->setDelegate(self<PLCustomerVisitListViewController>());
  listTableView_->setDataSource(self<PLCustomerVisitListViewController>());
  auto content = plView();
  content->addSubview(listTableView_);
  listTableView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
}

// ---- reactions ----

void PLCustomerVisitListViewController::createCustomerVisit() {
  OS_ASSERT_MAIN_THREAD();
  auto form = std::make_shared<PLCreateCustomerVisitController>();
  form->roomId = roomId;
  form->ownerList = ownerList;
  form->delegate = weakSelf<PLCustomerVisitListViewController>();
  if (auto* nav = navigationController()) nav->pushViewController(form, true);
}

// Called through the delegate set in createCustomerVisit; fetches the whole list again instead of
// inserting the new visit, so the server's order is kept.
void PLCustomerVisitListViewController::haveCreateCustomerVisitRefresh() {
  loadVisitList();
}

// Runs on each row count, so repeated calls with the same value must leave the page unchanged.
void PLCustomerVisitListViewController::showEmptyState(bool empty) {
  auto content = plView();
  if (!empty) {
    noDataLoadImageView_->removeFromSuperview();
    setHiddenNoContentView(true);
    return;
  }
  // The base's setter writes its own texts: this list's go in afterwards.
  setHiddenNoContentView(false);
  auto placeholder = noContentView();
  placeholder->noContentImgView()->setImage(ui::Image::named("no_messageMark"));
  placeholder->noContentRemark()->setText("暂无拜访记录，去新增一条");
  // The picture and its words sit on the list's grey, not on a white card of their own.
  placeholder->setBackgroundColor(ui::Color::clear());
  // Already attached by an earlier call: adding it and constraining it again would be repeated
  // work.
  if (noDataLoadImageView_->superview() == content.get()) return;
  content->addSubview(noDataLoadImageView_);
  noDataLoadImageView_->remakeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(*content).offset(-44);
    make.top().equalTo(*content).offset(12);
    make.bottom().equalTo(placeholder->topAnchor());
    // Keeps the picture's proportions while its height follows the gap above the placeholder: 129
    // points high gives 78.5 wide.
    make.width().equalTo(noDataLoadImageView_->heightAnchor()).multipliedBy(157.0 / 258.0);
  });
}

// ---- requests ----

void PLCustomerVisitListViewController::loadVisitList() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLCustomerVisitCommonRequestModel::model();
  body->roomId = roomId;
  PLLoading::showLoadingHUD("", 1);
  // With loads 1 and 2 under way, loadSerial_ is 2, so answer 1 is dropped whichever comes first.
  // It also leaves the loading display up, for load 2 to dismiss.
  const auto serial = ++loadSerial_;
  auto weak = weakSelf<PLCustomerVisitListViewController>();
  PLPropertyFileCustomerVisitHandel().requestWithModel(
      body, PLPropertyFileCustomerVisitHandel::RequestType::QueryVistCustListRequest,
      [weak, serial](const PLPropertyFileCustomerVisitHandel::Result& result) {
        auto self = weak.lock();
        if (!self || serial != self->loadSerial_) return;
        PLLoading::dismissLoadingHUD();
        // An answer without a list leaves the present rows as they are.
        if (!result.list.is_array()) return;
        self->dataArray_ = PLCustmoerVisitCommonModel::fromArray(result.list);
        self->listTableView_->reloadData();
      },
      [weak, serial](const std::string& message) {
        // A failure keeps the rows of the last successful load and only shows the message.
        auto self = weak.lock();
        if (!self || serial != self->loadSerial_) return;
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message);
      });
}

// ---- table ----

int64_t PLCustomerVisitListViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // No answer yet and an answer without visits count alike as empty.
  const bool empty = !dataArray_ || dataArray_->empty();
  showEmptyState(empty);
  // Three visits give six rows: 0, 2 and 4 are visits, 1, 3 and 5 their separators.
  return empty ? 0 : static_cast<int64_t>(dataArray_->size() * 2);
}

std::shared_ptr<ui::TableViewCell> PLCustomerVisitListViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  // Row 4 maps to visit 2. Row 5 gives 2 as well, so the parity test below has to tell the
  // separator from the visit.
  const auto index = static_cast<size_t>(indexPath.row / 2);
  if (indexPath.row % 2 == 1 || !dataArray_ || index >= dataArray_->size()) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kVisitListSeparateCell, indexPath);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(PLPaleGrayBackgroundColor());
    cell->contentView().setBackgroundColor(PLPaleGrayBackgroundColor());
    return cell;
  }
  auto cell = std::dynamic_pointer_cast<PLCustomerVisitListCell>(
      tableView.dequeueReusableCellWithIdentifier(PLCustomerVisitListCell::kNibName, indexPath));
  const auto& visit = (*dataArray_)[index];
  if (cell && visit) {
    cell->titleLabel().setText(visit->visitName.value_or(""));
    cell->visitorLabel().setText(visit->visitorName.value_or(""));
    cell->timeLabel().setText(visit->visitTime.value_or(""));
  }
  return cell;
}

std::optional<double> PLCustomerVisitListViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  // Must use the same parity as cellForRowAtIndexPath. Three visits take 3 * (76.5 + 10) = 259.5
  // points.
  return indexPath.row % 2 == 0 ? kVisitRowHeight : kSeparatorRowHeight;
}

void PLCustomerVisitListViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                                const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto index = static_cast<size_t>(indexPath.row / 2);
  // Separators do not react to taps, and the bounds test keeps the access to dataArray_ below
  // within the list.
  if (indexPath.row % 2 == 1 || !dataArray_ || index >= dataArray_->size()) return;
  tableView.deselectRowAtIndexPath(indexPath, true);
  auto detail = std::make_shared<PLVisitDetailViewController>();
  detail->detailModel = (*dataArray_)[index];
  detail->ownerList = ownerList;
  if (auto* nav = navigationController()) nav->pushViewController(detail, true);
}
