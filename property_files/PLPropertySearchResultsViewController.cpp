/*
 * Keeps the table's footer in step with the list: a no-data view while there are no rows, nothing
 * otherwise. Both setFilteredModelArray and viewDidLoad end in updateFooter, so the list may be
 * set before or after the view loads. Reloading the rows is left to the caller.
 */
#include "property_files/PLPropertySearchResultsViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/widgets/PLBatchListTableViewCell.h"

void PLPropertySearchResultsViewController::setFilteredModelArray(Rows rows) {
  OS_ASSERT_MAIN_THREAD();
  filteredModelArray_ = std::move(rows);
  // Before loading, updateFooter would reach for the table and the view's width and so force the
  // view to load early. viewDidLoad makes up for the skipped call.
  if (isViewLoaded()) updateFooter();
}

const std::shared_ptr<ui::View>& PLPropertySearchResultsViewController::noDataView() {
  if (noDataView_) return noDataView_;
  const double width = view()->bounds().width();
  // Sizes are read once, at first use, and then kept. On a 667-point screen the height is 547, so
  // the image is centred at y 223.5, ends at 281, and the text starts at 291.
  const double height = ui::Screen::main().bounds().height() - 64 - 56;
  noDataView_ = std::make_shared<ui::View>(ui::Rect(0, 0, width, height));
  noDataView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_siftResult"));
  image->setFrame(ui::Rect(0, 0, 200, 115));
  image->setCenter(ui::Point{width / 2, height / 2 - 50});
  noDataView_->addSubview(image);
  auto remark = std::make_shared<ui::Label>(ui::Rect(0, image->frame().maxY() + 10, width, 20));
  remark->setFont(ui::Font::named("PingFangSC-Regular", 14));
  remark->setTextColor(PLColorFromRGBA(153, 153, 153, 1));
  remark->setTextAlignment(ui::TextAlignment::Center);
  remark->setText(PLLocalizedText("pl_noDataView_mission_noDataAfterFliteringItems"));
  noDataView_->addSubview(remark);
  return noDataView_;
}

void PLPropertySearchResultsViewController::viewDidLoad() {
  ui::TableViewController::viewDidLoad();
  setAutomaticallyAdjustsScrollViewInsets(false);
  updateFooter();
}

void PLPropertySearchResultsViewController::updateFooter() {
  auto table = tableView();
  if (filteredModelArray_.empty()) {
    // The footer is touched only when it has to change, so repeated calls with an empty list do
    // not install the same view again.
    if (table->tableFooterView() != noDataView().get()) table->setTableFooterView(noDataView());
  } else if (table->tableFooterView()) {
    table->setTableFooterView(nullptr);
  }
}

int64_t PLPropertySearchResultsViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(filteredModelArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLPropertySearchResultsViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = PLBatchListTableViewCell::dequeueOrLoad(tableView);
  cell->imgView().setHidden(true);
  const auto row = static_cast<std::size_t>(indexPath.row);
  // The list can be replaced before the owner reloads the table, so a row may lie past its end.
  // Such a row, a null entry and a project without a name all show the "none" text.
  const auto model = row < filteredModelArray_.size() ? filteredModelArray_[row] : nullptr;
  cell->batchLabel().setText(PLStringOrDefault(model ? model->projectName : std::nullopt,
                                               PLLocalizedText("pl_common_None")));
  return cell;
}
