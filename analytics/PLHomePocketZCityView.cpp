#include "analytics/PLHomePocketZCityView.h"

#include <algorithm>

#include "analytics/PLHomePockertZServerOwnerSurveyRequestModel.h"
#include "analytics/PLHomePocketZCityTableViewCell.h"
#include "analytics/PLHomePocketZServerOwnerHandel.h"
#include "analytics/PLPocketZRequest.h"
#include "analytics/PLPocketZScope.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/base/PLToast.h"

namespace {

constexpr const char* kCityRowCell = "cell";
constexpr std::int64_t kCityRankRows = 5;
constexpr double kCityClosedRowHeight = 64;
constexpr double kCityOpenRowBase = 79;
constexpr double kCityLineHeight = 23;

}  // namespace

std::shared_ptr<PLHomePocketZCityView> PLHomePocketZCityView::make(const ui::Rect& frame) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLHomePocketZCityView>(frame);
  view->setupUI();
  return view;
}

PLHomePocketZCityView::PLHomePocketZCityView(const ui::Rect& frame) : ui::View(frame) {}

// ---- building the view ----

void PLHomePocketZCityView::setupUI() {
  listTableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  listTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listTableView_->registerClass<PLHomePocketZCityTableViewCell>(kCityRowCell);
  listTableView_->setDataSource(weakSelf<PLHomePocketZCityView>());
  listTableView_->setDelegate(weakSelf<PLHomePocketZCityView>());
  addSubview(listTableView_);
  listTableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().bottom().equalTo(*this);
    make.left().equalTo(*this).offset(15);
    make.right().equalTo(*this).offset(-15);
  });
}

PLLoadingView& PLHomePocketZCityView::loadingView() {
  if (!loadingView_) {
    loadingView_ = std::make_shared<PLLoadingView>();
    loadingView_->showLoadingHUD(std::string(), 1);
  }
  return *loadingView_;
}

// ---- reactions ----

int64_t PLHomePocketZCityView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return kCityRankRows;
}

std::shared_ptr<ui::TableViewCell> PLHomePocketZCityView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLHomePocketZCityTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(kCityRowCell, indexPath));
  const auto row = static_cast<size_t>(indexPath.row);
  cell->setCityData(row < listDataArray_.size() ? listDataArray_[row] : nullptr, indexPath.row);
  return cell;
}

std::optional<double> PLHomePocketZCityView::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  const auto row = static_cast<size_t>(indexPath.row);
  if (row >= listDataArray_.size() || !listDataArray_[row]->isOpen) return kCityClosedRowHeight;
  const auto& province = *listDataArray_[row];
  if (province.rowHeight > 0) return province.rowHeight;
  return kCityOpenRowBase + kCityLineHeight * static_cast<double>(province.subCityArray.size());
}

void PLHomePocketZCityView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                    const ui::IndexPath& indexPath) {
  const auto row = static_cast<size_t>(indexPath.row);
  if (row >= listDataArray_.size()) return;
  auto& province = *listDataArray_[row];
  province.isOpen = !province.isOpen;
  if (province.subCityArray.empty()) {
    currentIndex_ = indexPath.row;
    loadCityRanking(true);
    return;
  }
  tableView.reloadRowsAtIndexPaths({indexPath}, ui::TableViewRowAnimation::None);
}

// ---- requests ----

void PLHomePocketZCityView::requestSurveyData(bool withLoading) {
  OS_ASSERT_MAIN_THREAD();
  // A new scope: whatever province was being opened, the page wants the provinces.
  currentIndex_ = -1;
  loadCityRanking(withLoading);
}

void PLHomePocketZCityView::loadCityRanking(bool showLoading) {
  OS_ASSERT_MAIN_THREAD();
  if (currentIndex_ >= 0 && currentIndex_ < static_cast<std::int64_t>(listDataArray_.size())) {
    loadCities(currentIndex_);
    return;
  }
  loadProvinces(showLoading);
}

void PLHomePocketZCityView::loadProvinces(bool showLoading) {
  currentIndex_ = -1;
  ++provinceRound_;
  auto body = PLHomePockertZServerOwnerSurveyRequestModel::model();
  body->dimName = "province";
  PLPocketZFillScope(*body, {companyIdString_, areaIdString_, projectIdString_, stageIdString_});
  std::weak_ptr<PLHomePocketZCityView> weak = weakSelf<PLHomePocketZCityView>();
  provinceLoads_.survey(body, showLoading, [weak](const Rows& rows) {
    if (auto self = weak.lock()) self->applyProvinces(rows);
  });
}

void PLHomePocketZCityView::applyProvinces(const Rows& rows) {
  listDataArray_ = rows;
  const size_t shown = std::min<size_t>(listDataArray_.size(), kCityRankRows);
  std::int64_t total = 0;
  for (size_t i = 0; i < shown; ++i) total += listDataArray_[i]->dimCount.value_or(0);
  for (size_t i = 0; i < shown; ++i) {
    auto& province = *listDataArray_[i];
    // Without owners among the five every share is 0.
    province.ratioPercent =
        total == 0 ? 0.0f
                   : static_cast<float>(province.dimCount.value_or(0)) / static_cast<float>(total);
  }
  listTableView_->reloadData();
}

void PLHomePocketZCityView::loadCities(std::int64_t row) {
  auto province = listDataArray_[static_cast<size_t>(row)];
  auto body = PLHomePockertZServerOwnerSurveyRequestModel::model();
  body->dimName = "city";
  body->province = province->dimField;
  PLPocketZFillScope(*body, {companyIdString_, areaIdString_, projectIdString_, stageIdString_});

  // The cover lies over the whole panel and takes the list's touches.
  PLLoadingView& cover = loadingView();
  cover.setFrame(bounds());
  addSubview(loadingView_);

  const std::uint64_t round = provinceRound_;
  std::weak_ptr<PLHomePocketZCityView> weak = weakSelf<PLHomePocketZCityView>();
  // Ends the request: the cover goes and the next load asks for provinces; answers whether the
  // province list it was asked from is still the one shown.
  auto end = [weak, round]() -> std::shared_ptr<PLHomePocketZCityView> {
    auto self = weak.lock();
    if (!self) return nullptr;
    if (self->loadingView_) self->loadingView_->removeFromSuperview();
    self->currentIndex_ = -1;
    return self->provinceRound_ == round ? self : nullptr;
  };
  PLHomePocketZServerOwnerHandel::homePocketZServerOwnerSurvey(
      body, static_cast<std::uint64_t>(PLPocketZRequest::surveyKindOf("city").value_or(4)),
      [end, province](const PLHomePocketZServerOwnerHandel::Records& records) {
        auto self = end();
        if (!self) return;
        province->subCityArray.clear();
        for (const auto& record : records)
          if (auto city =
                  std::dynamic_pointer_cast<PLHomePocketZServerOwnersurveyOwnerModel>(record))
            province->subCityArray.push_back(city);
        self->listTableView_->reloadData();
      },
      [end, province](const std::optional<std::string>& message) {
        auto self = end();
        if (!self) return;
        province->isOpen = false;
        self->listTableView_->reloadData();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
