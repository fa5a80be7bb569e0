/*
 * Shows one worker as three labels over a stack of star bars and writes changes on those bars back
 * into the rating records. setModel fills the labels and hands the worker's records to
 * setEvaluateInfos, which decides whether the present bars stay or buildStarsView makes new ones.
 * Each bar carries the index of its record as its tag, and starRateViewScorePercentDidChange uses
 * that tag to find the record again. The records are shared pointers, so a new score is visible to
 * every other holder without being copied back.
 */
#include "missions/process/PLMissionProcessReportJudgeCell.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterNib<PLMissionProcessReportJudgeCell> PLMissionProcessReportJudgeCellNib(
    PLMissionProcessReportJudgeCell::kIdentifier);

constexpr double kStarSize = 32;
constexpr double kStarSpacing = 2;
constexpr double kStarsLeft = 120;

std::shared_ptr<ui::Label> detailLabel(double size, const char* color) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(size));
  label->setTextColor(PLColorFromHex(color));
  return label;
}

// Whole stars of a stored score, 0 to 5 ("3.5" gives 3; "" and other texts 0).
double wholeStars(const std::optional<std::string>& score) {
  const double value = score ? os::textDoubleValue(*score) : 0;
  // The clamp comes after the floor, so a value of 7 gives 5 and -1 gives 0.
  return std::clamp(std::floor(value), 0.0, 5.0);
}

}  // namespace

PLMissionProcessReportJudgeCell::PLMissionProcessReportJudgeCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  engineerName_ = detailLabel(16, "#333333");
  phoneLable_ = detailLabel(14, "#666666");
  companyLable_ = detailLabel(13, "#999999");
  for (const auto& label : {engineerName_, phoneLable_, companyLable_})
    contentView().addSubview(label);
}

PLMissionProcessReportJudgeCell::~PLMissionProcessReportJudgeCell() = default;

void PLMissionProcessReportJudgeCell::setModel(
    std::shared_ptr<PLMissionMaintenanceWokersModel> model) {
  OS_ASSERT_MAIN_THREAD();
  model_ = std::move(model);
  // A null model empties the labels and passes on an empty list, so a cell that is used again
  // shows nothing of its former worker.
  engineerName_->setText(model_ ? model_->name.value_or("") : "");
  phoneLable_->setText(model_ ? model_->phone.value_or("") : "");
  companyLable_->setText(model_ ? model_->companyName.value_or("") : "");
  setEvaluateInfos(model_ && model_->starArray ? *model_->starArray : Ratings());
}

void PLMissionProcessReportJudgeCell::setEvaluateInfos(Ratings ratings) {
  OS_ASSERT_MAIN_THREAD();
  // The same records (by identity) keep their bars, with what the user set on them.
  const std::set<PLMissionWorkerLatitudeModel*> shown = [&] {
    std::set<PLMissionWorkerLatitudeModel*> out;
    for (const auto& r : evaluateInfos_) out.insert(r.get());
    return out;
  }();
  std::set<PLMissionWorkerLatitudeModel*> given;
  for (const auto& r : ratings) given.insert(r.get());
  // The tags of the old bars index the old list, so the bars must go before that list is replaced.
  // An empty new list differs from a filled old one and ends here too, which leaves starsView_
  // null.
  if (!evaluateInfos_.empty() && shown != given && starsView_) {
    starsView_->removeFromSuperview();
    starsView_.reset();
  }
  evaluateInfos_ = std::move(ratings);
  if (evaluateInfos_.empty()) return;
  if (!starsView_) starsView_ = buildStarsView();
  if (starsView_->superview() != &contentView()) contentView().addSubview(starsView_);
  setNeedsLayout();
}

std::shared_ptr<ui::View> PLMissionProcessReportJudgeCell::buildStarsView() {
  auto container = std::make_shared<ui::View>();
  auto me = self<PLMissionProcessReportJudgeCell>();
  for (size_t i = 0; i < evaluateInfos_.size(); ++i) {
    const double top = kLineHeight * static_cast<double>(i) + kLinesTop;
    auto name = detailLabel(14, "#666666");
    name->setText(evaluateInfos_[i]->name.value_or(""));
    name->setFrame({15, top, kStarsLeft - 20, kStarSize});
    container->addSubview(name);
    const double width = 5 * (kStarSize + kStarSpacing);
    auto stars = std::make_shared<PLCWStarRateView>(ui::Rect(kStarsLeft, top, width, kStarSize));
    stars->setTag(static_cast<long>(i));
    stars->buildDataAndUI({kStarSize, kStarSize}, "mission_star_lighted", "mission_star_unlighted",
                          kStarSpacing);
    // The cell owns the container and, through it, the bars; a strong reference back to the cell
    // would form a cycle.
    stars->setDelegate(std::weak_ptr<CWStarRateViewDelegate>(me));
    container->addSubview(stars);
    // The bar takes a fraction of five stars: a stored "3.5" counts as 3 and is set as 0.6.
    stars->setScorePercent(wholeStars(evaluateInfos_[i]->scoreValue) / 5);
  }
  return container;
}

void PLMissionProcessReportJudgeCell::layoutSubviews() {
  ui::TableViewCell::layoutSubviews();
  const double width = contentView().bounds().width();
  engineerName_->setFrame({15, 10, width / 2 - 15, 22});
  phoneLable_->setFrame({width / 2, 10, width / 2 - 15, 22});
  companyLable_->setFrame({15, 38, width - 30, 18});
  if (starsView_)
    starsView_->setFrame({0, kDetailsHeight, width,
                          kLineHeight * static_cast<double>(evaluateInfos_.size()) + kLinesTop});
}

// ---- reactions ----

void PLMissionProcessReportJudgeCell::starRateViewScorePercentDidChange(PLCWStarRateView& view,
                                                                        double newScorePercent) {
  OS_ASSERT_MAIN_THREAD();
  // A negative tag becomes a very large index here, so the range test below rejects it as well.
  const auto index = static_cast<size_t>(view.tag());
  if (index >= evaluateInfos_.size()) return;
  const auto& rating = evaluateInfos_[index];
  // The small addend keeps a product just under a whole number, such as 2.9999999999999996, from
  // being floored to 2. A fraction of 0.8 is stored as "4".
  rating->scoreValue = std::to_string(static_cast<int>(std::floor(newScorePercent * 5 + 1e-9)));
  if (didChangeStarRate_) didChangeStarRate_(rating);
}
