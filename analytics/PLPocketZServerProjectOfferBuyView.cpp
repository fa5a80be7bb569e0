/*
 * Fills a card with one record: the constructor builds the shadowed face and its table,
 * setItemsData swaps the record and chooses between rows and placeholder, and the data source
 * methods read whichever record is held when the table asks. One static table of names, icons and
 * member pointers drives the rows, so no row has code of its own. The table can be connected only
 * once the card is owned by a shared pointer, so adoptTable does this on the first layout or the
 * first record, whichever comes first.
 */
#include "analytics/PLPocketZServerProjectOfferBuyView.h"

#include <string>

#include "analytics/PLPocketZServerPropertyTableViewCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"

namespace {

// The constructor registers the cell class under this identifier and cellForRowAtIndexPath
// dequeues with it; the cast there relies on both using the same one.
constexpr const char* kOfferBuyCell = "cell";
// Shared by the constructor and setItemsData, which sets the opacity to 0 for the placeholder and
// must bring back the same value for the rows.
constexpr double kOfferBuyShadowOpacity = 0.08;

using Count = std::optional<std::int64_t> PLHomePockertZServerProjectModel::*;

// The nine property types in row order: name, icon and the count before "/".
struct OfferBuyRow {
  const char* name;
  const char* img;
  // A pointer to the record's member, not a value, so the table stays constant while each cell
  // applies it to the current record.
  Count count;
};
const OfferBuyRow kOfferBuyRows[] = {
    {"住宅", "pl_home_pocketZ_server_room", &PLHomePockertZServerProjectModel::houseNum},
    {"车位", "pl_home_pocketZ_server_parking", &PLHomePockertZServerProjectModel::parkingNum},
    {"酒店", "pl_home_pocketZ_server_wineshop", &PLHomePockertZServerProjectModel::houtelNum},
    {"物流", "pl_home_pocketZ_server_express", &PLHomePockertZServerProjectModel::logisticsNum},
    {"配套", "pl_home_pocketZ_server_matching", &PLHomePockertZServerProjectModel::martingNum},
    {"公寓", "pl_home_pocketZ_server_flat", &PLHomePockertZServerProjectModel::apartmentNum},
    {"办公", "pl_home_pocketZ_server_office", &PLHomePockertZServerProjectModel::officeNum},
    {"回迁", "pl_home_pocketZ_server_relocation", &PLHomePockertZServerProjectModel::moveBackNum},
    {"商业", "pl_home_pocketZ_server_business", &PLHomePockertZServerProjectModel::businessNum},
};
// Derived from the array, 9 at present, so a new entry lengthens the table without another change.
constexpr int64_t kOfferBuyRowCount = sizeof(kOfferBuyRows) / sizeof(kOfferBuyRows[0]);

}  // namespace

PLPocketZServerProjectOfferBuyView::PLPocketZServerProjectOfferBuyView(const ui::Rect& frame)
    : ui::View(frame),
      backgroundView_(std::make_shared<ui::View>()),
      itemTableView_(std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain)),
      itemsData_(PLHomePockertZServerProjectModel::model()) {
  // A copy of names and icons for callers of cellRightArray(); the cells themselves read
  // kOfferBuyRows.
  for (const auto& row : kOfferBuyRows)
    cellRightArray_.push_back({{"img", row.img}, {"name", row.name}});

  backgroundView_->setBackgroundColor(ui::Color::whiteColor());
  auto& face = backgroundView_->layer();
  face.setShadowColor(ui::Color::black());
  face.setShadowOpacity(kOfferBuyShadowOpacity);
  face.setShadowOffset({0, 5});
  face.setShadowRadius(20);
  addSubview(backgroundView_);
  backgroundView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*this).offset(17);
    make.left().equalTo(*this).offset(15);
    make.bottom().equalTo(*this).offset(-37);
    make.right().equalTo(*this).offset(-15);
  });

  itemTableView_->registerClass<PLPocketZServerPropertyTableViewCell>(kOfferBuyCell);
  itemTableView_->setBackgroundColor(ui::Color::whiteColor());
  itemTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  // The fixed height holds the cell's icon, which ends at 12 + 32 = 44.
  itemTableView_->setRowHeight(55);
  itemTableView_->setShowsVerticalScrollIndicator(false);
  backgroundView_->addSubview(itemTableView_);
  itemTableView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*backgroundView_); });
}

PLPocketZServerProjectOfferBuyView::~PLPocketZServerProjectOfferBuyView() = default;

// Not possible in the constructor, because weakSelf needs the shared pointer that exists only
// after make_shared returns. The flag makes later calls free.
void PLPocketZServerProjectOfferBuyView::adoptTable() {
  if (tableAdopted_) return;
  tableAdopted_ = true;
  auto weak = weakSelf<PLPocketZServerProjectOfferBuyView>();
  itemTableView_->setDataSource(weak);
  itemTableView_->setDelegate(weak);
}

PLNoContentInfromationView& PLPocketZServerProjectOfferBuyView::noContentView() {
  if (!noContentView_) noContentView_ = std::make_shared<PLNoContentInfromationView>();
  return *noContentView_;
}

// Having been made is not enough: after a record with rooms the placeholder still exists but has
// no superview, and this gives false.
bool PLPocketZServerProjectOfferBuyView::showsNoContentView() const {
  return noContentView_ && noContentView_->superview() == this;
}

void PLPocketZServerProjectOfferBuyView::layoutSubviews() {
  adoptTable();
  ui::View::layoutSubviews();
  auto& face = backgroundView_->layer();
  face.setCornerRadius(4);
  // The path is a fixed shape that does not follow the view, so it is set again after each layout
  // pass, once the base class has run.
  face.setShadowPath(ui::BezierPath::rect(backgroundView_->bounds()));
}

// ---- the record ----

void PLPocketZServerProjectOfferBuyView::setItemsData(
    std::shared_ptr<PLHomePockertZServerProjectModel> record) {
  OS_ASSERT_MAIN_THREAD();
  adoptTable();
  // Keeps itemsData_ non-null, as the constructor does; the code below and the cells dereference
  // it unchecked.
  itemsData_ = record ? std::move(record) : PLHomePockertZServerProjectModel::model();
  itemTableView_->reloadData();
  // An absent count and 0 are treated alike. The type counts play no part: a record with houseNum
  // 5 but no roomStatusNum still shows the placeholder.
  if (itemsData_->roomStatusNum.value_or(0) != 0) {
    backgroundView_->layer().setShadowOpacity(kOfferBuyShadowOpacity);
    itemTableView_->setHidden(false);
    // Only taken off the card; the member keeps it for the next record without rooms.
    if (noContentView_) noContentView_->removeFromSuperview();
    return;
  }
  backgroundView_->layer().setShadowOpacity(0);
  itemTableView_->setHidden(true);
  auto& placeholder = noContentView();
  placeholder.setBackgroundColor(ui::Color::clear());
  // A second empty record in a row finds the placeholder in place and must not add it again.
  if (!showsNoContentView()) {
    addSubview(noContentView_);
    noContentView_->remakeConstraints([&](ui::ConstraintMaker& make) {
      make.center().equalTo(*this);
      make.size().equalTo(ui::Size{200, 150});
    });
  }
  placeholder.noContentImgView()->setImage(ui::Image::named("no_taskList"));
  placeholder.noContentRemark()->setText("还没有相应类型的房间");
}

// ---- the rows ----

int64_t PLPocketZServerProjectOfferBuyView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return kOfferBuyRowCount;
}

std::shared_ptr<ui::TableViewCell> PLPocketZServerProjectOfferBuyView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLPocketZServerPropertyTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kOfferBuyCell, indexPath));
  // Checked before the array is indexed; a row outside 0 to 8 gets its cell back unfilled.
  if (indexPath.row < 0 || indexPath.row >= kOfferBuyRowCount) return cell;
  const auto& row = kOfferBuyRows[indexPath.row];
  cell->cellImgView().setImage(ui::Image::named(row.img));
  cell->cellNameLab().setText(row.name);
  // With houseNum 12 and roomStatusNum 40 row 0 reads "12/40"; an absent houseNum gives "0/40".
  cell->cellContentLab().setText(std::to_string(((*itemsData_).*row.count).value_or(0)) + "/" +
                                 std::to_string(itemsData_->roomStatusNum.value_or(0)));
  return cell;
}
