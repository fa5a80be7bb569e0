#include "manager_home/PLHomeCommonFunctionTableViewCell.h"

#include <algorithm>
#include <array>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/CollectionViewLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layer.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kItemIdentifier = "cellItem";
constexpr double kBadgeHeight = 20;

struct Tile {
  const char* titleKey;  // a key of the localised texts, or the title itself
  bool localised;
  const char* content;
  const char* image;
};
// By function index: order centre, property file, ranking, message centre.
constexpr std::array<Tile, 4> kTiles = {{
    {"pl_home_common_function_order_center_name", true, "ORDERCENTER", "pl_home_order_center"},
    {"pl_home_normal_function_house", true, "INFORMATION", "home_information"},
    {"pl_home_common_function_ranking_name", true, "RANKING LIST", "home_ranking"},
    {"消息中心", false, "MESSAGE CENTER", "home_message"},
}};

// Which row the user sees; the role is the whole permission text, compared with one code.
enum class Grid { EngineerWithGrab, Engineer, Administrator, TwoTiles, Other };

std::string permission() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->permission() : std::string();
}

Grid gridFor(const std::shared_ptr<PLHomeOtherModel>& engineer) {
  const std::string role = permission();
  if (role == "AP01")
    return engineer && engineer->showGrabSheet ? Grid::EngineerWithGrab : Grid::Engineer;
  if (role == "AP03" || role == "AP04" || role == "AP05") return Grid::Administrator;
  if (role == "AP02" || role == "AP06" || role == "AP07") return Grid::TwoTiles;
  return Grid::Other;
}

}  // namespace

// ---- the badge ----

CellIconView::CellIconView() {
  setBackgroundColor(PLColorFromHex("#FF755F"));
  layer().setBorderColor(ui::Color::whiteColor());
  layer().setBorderWidth(2);
  layer().setShadowColor(ui::Color::black());
  layer().setShadowOffset({0, 7.5});
  layer().setShadowOpacity(0.08);
  layer().setShadowRadius(3);
  contentLab_ = std::make_shared<ui::Label>();
  contentLab_->setTextAlignment(ui::TextAlignment::Center);
  contentLab_->setTextColor(ui::Color::whiteColor());
  contentLab_->setFont(PLSemiboldFont(9));
  contentLab_->setText("0");
  addSubview(contentLab_);
}

void CellIconView::layoutSubviews() {
  ui::View::layoutSubviews();
  layer().setCornerRadius(bounds().height() / 2);
  contentLab_->setFrame(ui::Rect(5, 3.5, bounds().width() - 10, bounds().height() - 7));
}

// ---- a tile ----

PLHomeCommonFunctionCollectionViewCell::PLHomeCommonFunctionCollectionViewCell() {
  bgImgView_ = std::make_shared<ui::ImageView>();
  bgImgView_->layer().setCornerRadius(4);
  bgImgView_->setClipsToBounds(true);
  bgImgView_->setContentMode(ui::ContentMode::ScaleAspectFill);
  bgImgView_->setImage(ui::Image::named("home_information"));
  contentView().addSubview(bgImgView_);

  cellConentLab_ = std::make_shared<ui::Label>();
  cellConentLab_->setFont(PLRegularFont(9));
  cellConentLab_->setTextColor(ui::Color::whiteColor());
  contentView().addSubview(cellConentLab_);

  cellTitleLab_ = std::make_shared<ui::Label>();
  cellTitleLab_->setFont(PLSemiboldFont(14));
  cellTitleLab_->setTextColor(ui::Color::whiteColor());
  contentView().addSubview(cellTitleLab_);

  iconView_ = std::make_shared<CellIconView>();
  iconView_->setHidden(true);
  contentView().addSubview(iconView_);
}

void PLHomeCommonFunctionCollectionViewCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  const ui::Rect content = contentView().bounds();
  // The picture leaves 10 points free at the top and right, where the badge straddles its edge.
  const ui::Rect picture(0, 10, content.width() - 10, content.height() - 10);
  bgImgView_->setFrame(picture);
  const ui::Size content9 = cellConentLab_->sizeThatFits({picture.width(), 1e6});
  cellConentLab_->setFrame(ui::Rect(picture.minX() + 8.5, picture.maxY() - 11 - content9.height,
                                    content9.width, content9.height));
  const ui::Size title = cellTitleLab_->sizeThatFits({picture.width(), 1e6});
  cellTitleLab_->setFrame(ui::Rect(cellConentLab_->frame().minX(),
                                   cellConentLab_->frame().minY() - 1 - title.height, title.width,
                                   title.height));
  const double badgeWidth =
      std::max(kBadgeHeight, iconView_->contentLab().sizeThatFits({1e6, 1e6}).width + 10);
  iconView_->setFrame(
      ui::Rect(content.width() - badgeWidth, 10 - kBadgeHeight / 2, badgeWidth, kBadgeHeight));
}

// ---- the row ----

class PLHomeCommonFunctionTableViewCell::Grid final : public ui::CollectionViewDataSource,
                                                      public ui::CollectionViewDelegate {
 public:
  explicit Grid(PLHomeCommonFunctionTableViewCell& cell) : cell_(cell) {}

  int64_t numberOfItemsInSection(ui::CollectionView&, int64_t) override {
    return cell_.numberOfTiles();
  }
  std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(
      ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override {
    auto tile = std::static_pointer_cast<PLHomeCommonFunctionCollectionViewCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(kItemIdentifier, indexPath));
    cell_.fill(*tile, indexPath.item());
    return tile;
  }
  void didSelectItemAtIndexPath(ui::CollectionView&, const ui::IndexPath& indexPath) override {
    if (auto delegate = cell_.delegate_.lock())
      delegate->homeCommonDidSelectTableViewIndexPathRowOfItemWithItemIndex(indexPath.item());
  }

 private:
  PLHomeCommonFunctionTableViewCell& cell_;
};

PLHomeCommonFunctionTableViewCell::PLHomeCommonFunctionTableViewCell()
    : PLHomeCommonFunctionTableViewCell(ui::TableViewCellStyle::Default) {}

PLHomeCommonFunctionTableViewCell::PLHomeCommonFunctionTableViewCell(
    ui::TableViewCellStyle style, const std::string& reuseIdentifier)
    : ui::TableViewCell(style, reuseIdentifier) {
  build();
}

PLHomeCommonFunctionTableViewCell::~PLHomeCommonFunctionTableViewCell() {
  cellCollectionView_->setDataSource({});
  cellCollectionView_->setDelegate({});
}

void PLHomeCommonFunctionTableViewCell::build() {
  OS_ASSERT_MAIN_THREAD();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  cellTitleNameLab_ = std::make_shared<ui::Label>();
  cellTitleNameLab_->setText("常用功能");
  cellTitleNameLab_->setFont(PLSemiboldFont(18));
  contentView().addSubview(cellTitleNameLab_);

  // Three tiles with their gaps and insets fill the screen's width; a fourth makes the row scroll.
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->scrollDirection = ui::CollectionViewScrollDirection::Horizontal;
  layout->minimumInteritemSpacing = 4;
  layout->minimumLineSpacing = 4;
  layout->sectionInset = {0, 15, 0, 5};
  const double width = (PLScreenWidth() - 8 - 15 - 5) / 3;
  layout->itemSize = {width, width * 291 / 229};
  cellCollectionView_ = std::make_shared<ui::CollectionView>(ui::Rect(), layout);
  cellCollectionView_->setBackgroundColor(ui::Color::whiteColor());
  cellCollectionView_->setShowsHorizontalScrollIndicator(false);
  grid_ = std::make_shared<Grid>(*this);
  cellCollectionView_->setDataSource(grid_);
  cellCollectionView_->setDelegate(grid_);
  cellCollectionView_->registerClass<PLHomeCommonFunctionCollectionViewCell>(kItemIdentifier);
  contentView().addSubview(cellCollectionView_);
}

void PLHomeCommonFunctionTableViewCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const ui::Rect content = contentView().bounds();
  const ui::Size title = cellTitleNameLab_->sizeThatFits({content.width(), 1e6});
  cellTitleNameLab_->setFrame(ui::Rect(15, 0, title.width, title.height));
  cellCollectionView_->setFrame(ui::Rect(0, title.height, content.width(),
                                         std::max(0.0, content.height() - title.height - 30)));
}

void PLHomeCommonFunctionTableViewCell::configEngneerModelWithEngneerModel(
    std::shared_ptr<PLHomeOtherModel> engneerModel) {
  OS_ASSERT_MAIN_THREAD();
  engineerModel_ = std::move(engneerModel);
  // A grab sheet's fourth tile sits one point from the next; the gap stays once set.
  if (gridFor(engineerModel_) == ::Grid::EngineerWithGrab) {
    auto& layout =
        static_cast<ui::CollectionViewFlowLayout&>(cellCollectionView_->collectionViewLayout());
    layout.minimumLineSpacing = 1;
    layout.invalidateLayout();
  }
  cellCollectionView_->reloadData();
}

void PLHomeCommonFunctionTableViewCell::configAdministractorModel(
    std::shared_ptr<PLHomeResultModel> administractorModel) {
  OS_ASSERT_MAIN_THREAD();
  isAdmim_ = true;
  administractorModel_ = std::move(administractorModel);
  cellCollectionView_->reloadData();
}

int64_t PLHomeCommonFunctionTableViewCell::numberOfTiles() const {
  switch (gridFor(engineerModel_)) {
    case ::Grid::EngineerWithGrab:
      return 4;
    case ::Grid::TwoTiles:
      return 2;
    default:
      return 3;
  }
}

int64_t PLHomeCommonFunctionTableViewCell::functionAt(int64_t position) const {
  return functionAt(position, engineerModel_);
}

int64_t PLHomeCommonFunctionTableViewCell::functionAt(
    int64_t position, const std::shared_ptr<PLHomeOtherModel>& engineer) {
  switch (gridFor(engineer)) {
    case ::Grid::Engineer:
    case ::Grid::Administrator:
      return position + 1;
    case ::Grid::TwoTiles:
      return position + 2;
    default:
      return position;
  }
}

void PLHomeCommonFunctionTableViewCell::fill(PLHomeCommonFunctionCollectionViewCell& tile,
                                             int64_t position) const {
  const ::Grid grid = gridFor(engineerModel_);
  const int64_t function = functionAt(position);
  auto& badge = tile.iconView();
  badge.setHidden(true);
  auto count = [&](int64_t n) {
    if (n < 1) return;
    badge.setHidden(false);
    badge.contentLab().setText(std::to_string(n));
  };
  // The message centre counts from the administrator data in the administrator grid and from the
  // engineer data elsewhere; only the engineer grids mark the property file "新".
  if (function == MessageCentre) {
    if (grid == ::Grid::Administrator) {
      if (administractorModel_) count(administractorModel_->unreadMessage);
    } else if (grid != ::Grid::Other && engineerModel_) {
      count(engineerModel_->unreadMessage);
    }
  }
  if (grid == ::Grid::Engineer || grid == ::Grid::EngineerWithGrab) {
    if (function == OrderCentre && engineerModel_) count(engineerModel_->stayRobCount);
    if (function == PropertyFile &&
        os::UserDefaults::standard().objectForKey(kPropertyFileNewKey).is_null()) {
      badge.setHidden(false);
      badge.contentLab().setText("新");
    }
  }
  if (function < 0 || function >= static_cast<int64_t>(kTiles.size())) return;
  const Tile& t = kTiles[static_cast<size_t>(function)];
  tile.bgImgView().setImage(ui::Image::named(t.image));
  tile.cellTitleLab().setText(t.localised ? PLLocalizedText(t.titleKey) : t.titleKey);
  tile.cellConentLab().setText(t.content);
  tile.setNeedsLayout();
}

void PLHomeCommonFunctionTableViewCell::notePropertyFileOpened() {
  OS_ASSERT_MAIN_THREAD();
  auto& defaults = os::UserDefaults::standard();
  if (!defaults.objectForKey(kPropertyFileNewKey).is_null()) return;
  defaults.setBool(kPropertyFileNewKey, true);
  defaults.synchronize();
}
