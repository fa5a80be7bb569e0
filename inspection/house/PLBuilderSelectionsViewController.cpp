#include "inspection/house/PLBuilderSelectionsViewController.h"

#include <algorithm>
#include <cctype>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "inspection/house/PLBlackTitleContentCell.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Application.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kBuilderSearchHeight = 80;

std::string builderLowerLatin(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(c < 0x80 ? std::tolower(c) : c); });
  return text;
}

}  // namespace

std::optional<os::Range> PLBuilderSelectionsViewController::highlightRange(
    const std::string& name, const std::string& text) {
  if (text.empty()) return std::nullopt;
  // Lower-casing only ASCII bytes keeps every UTF-8 offset where it was.
  const auto at = builderLowerLatin(name).find(builderLowerLatin(text));
  if (at == std::string::npos) return std::nullopt;
  return os::Range{os::utf16Length(std::string_view(name).substr(0, at)), os::utf16Length(text)};
}

// ---- building the view ----

const std::shared_ptr<PLNavSearchFiledView>& PLBuilderSelectionsViewController::navSearchView() {
  if (!navSearchView_) {
    navSearchView_ = std::make_shared<PLNavSearchFiledView>();
    barDelegate_ = std::make_shared<PLNavSearchFiledDelegate>();
    std::weak_ptr<PLBuilderSelectionsViewController> weak =
        weakSelf<PLBuilderSelectionsViewController>();
    barDelegate_->searchButtonDidClickedWithInfo = [weak](const std::string& text) {
      if (auto self = weak.lock()) self->searchButtonDidClickedWithInfo(text);
    };
    barDelegate_->searchStringChanged = [weak](const std::string& text) {
      if (auto self = weak.lock()) self->searchStringChanged(text);
    };
    barDelegate_->popClicked = [weak] {
      if (auto self = weak.lock()) self->popClicked();
    };
    navSearchView_->setPlDelegate(barDelegate_);
  }
  return navSearchView_;
}

void PLBuilderSelectionsViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(true, true);
  if (queryInfoControl) allDataArray_ = queryInfoControl->roomBuilderList();
  dataArray_ = allDataArray_;
  setupUI();
  if (allDataArray_.empty()) loadAll();
}

void PLBuilderSelectionsViewController::setupUI() {
  view()->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  auto content = plView();
  auto bar = navSearchView();
  bar->setPlaceHolder(type == kResponsibleParty ? "请输入责任方/关键字" : "请输入维修方/关键字");
  content->addSubview(bar);
  bar->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(kBuilderSearchHeight);
  });
  tableView_ = std::make_shared<ui::TableView>();
  tableView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setEstimatedRowHeight(0);
  tableView_->setDataSource(weakSelf<PLBuilderSelectionsViewController>());
  tableView_->setDelegate(weakSelf<PLBuilderSelectionsViewController>());
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(bar->bottomAnchor());
    make.left().right().bottom().equalTo(*content);
  });
  noView_ = std::make_shared<PLNoContentInfromationView>(ui::Rect());
  noView_->setHidden(true);
  noView_->noContentImgView()->setImage(ui::Image::named("no_siftResult"));
  noView_->noContentRemark()->setText(
      PLLocalizedText("pl_noDataView_mission_noDataAfterFliteringItems"));
  content->addSubview(noView_);
  noView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*content);
    make.centerY().equalTo(*content).offset(-50);
    make.size().equalTo(ui::Size{200, 150});
  });
}

void PLBuilderSelectionsViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  auto* nav = navigationController();
  if (nav && nav->isNavigationBarHidden()) nav->setNavigationBarHidden(false, false);
}

// ---- reactions ----

void PLBuilderSelectionsViewController::searchButtonDidClickedWithInfo(const std::string& text) {
  search(text);
}

void PLBuilderSelectionsViewController::searchStringChanged(const std::string& text) {
  search(text);
}

void PLBuilderSelectionsViewController::popClicked() {
  if (auto* nav = navigationController()) nav->popViewController(true);
}

int64_t PLBuilderSelectionsViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  noView_->setHidden(!dataArray_.empty());
  if (dataArray_.empty()) {
    const bool none = allDataArray_.empty();
    noView_->noContentImgView()->setImage(
        ui::Image::named(none ? "no_messageMark" : "no_siftResult"));
    noView_->noContentRemark()->setText(
        none ? std::string("暂无数据")
             : PLLocalizedText("pl_noDataView_mission_noDataAfterFliteringItems"));
  }
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLBuilderSelectionsViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = PLBlackTitleContentCell::dequeueOrLoad(tableView);
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (row >= dataArray_.size()) return cell;
  const std::string name = PLStringOrDefault(dataArray_[row]->name, "无");
  cell->contentLabel().setHidden(true);
  ui::TextAttributes plain;
  plain.font = PLRegularFont(14);
  plain.foregroundColor = PLColorFromHex("#000000");
  ui::AttributedString text(name, plain);
  if (auto range = highlightRange(name, searchText_)) {
    ui::TextAttributes match;
    match.font = PLFontNamed("PingFangSC-Semibold", 14);
    match.foregroundColor = PLColorFromHex("#00BA91");
    text.addAttributes(match, *range);
  }
  cell->blackTitle().setAttributedText(text);
  return cell;
}

std::optional<double> PLBuilderSelectionsViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  return 56;
}

void PLBuilderSelectionsViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                                const ui::IndexPath& indexPath) {
  tableView.deselectRowAtIndexPath(indexPath, true);
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (!backBlock || row >= dataArray_.size()) return;
  backBlock(dataArray_[row]);
  if (auto* nav = navigationController()) nav->popViewController(true);
}

// ---- requests ----

void PLBuilderSelectionsViewController::loadAll() {
  double top = 80;
  if (auto* window = ui::Application::shared().keyWindow()) top += window->safeAreaInsets().top;
  PLLoading::showLoadingHUD(std::string("数据查询中..."), 1, top);
  auto control = queryInfoControl;
  std::weak_ptr<PLBuilderSelectionsViewController> weak =
      weakSelf<PLBuilderSelectionsViewController>();
  os::DispatchQueue::global()->async([control, weak] {
    PLQueryInfoControl::Builders rows;
    if (control)
      control->qureyBuildersWithKeyWord(std::nullopt,
                                        [&](const PLQueryInfoControl::Builders& r) { rows = r; });
    os::MainQueue::async([weak, rows] {
      PLLoading::dismissLoadingHUD();
      auto self = weak.lock();
      if (!self) return;
      self->allDataArray_ = rows;
      self->dataArray_ = rows;
      self->tableView_->reloadData();
    });
  });
}

void PLBuilderSelectionsViewController::search(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  searchText_ = PLString::isNilOrEmpty(text) ? std::string() : text;
  if (searchText_.empty()) {
    dataArray_ = allDataArray_;
  } else {
    PLQueryInfoControl::Builders rows;
    if (queryInfoControl)
      queryInfoControl->qureyBuildersWithKeyWord(
          searchText_, [&](const PLQueryInfoControl::Builders& r) { rows = r; });
    dataArray_ = rows;
  }
  tableView_->reloadData();
}
