/*
 * Stacks a bar chart item from the bottom up: name, bar, ring marker, value bubble, each placed
 * relative to the one before. A slice comes in through showSlice or setCellModel, and configure
 * turns it into texts and a bar height. Since the marker and the bubble hang on the bar's top,
 * changing that one height moves them too.
 */
#include "analytics/PLHomePocketZChartCollectionViewCell.h"

#include "platform/os/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "ui/style/PLConstants.h"

namespace {

// Height in points of a bar whose share equals the slice's maxPercent.
constexpr double kFullBarHeight = 200;

}  // namespace

PLHomePocketZChartCollectionViewCell::PLHomePocketZChartCollectionViewCell(const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
  ui::View& content = contentView();
  botomContentLab_ = std::make_shared<ui::Label>();
  botomContentLab_->setFont(PLFont(PLFontNameType::regular, 12));
  botomContentLab_->setTextAlignment(ui::TextAlignment::Center);
  content.addSubview(botomContentLab_);
  botomContentLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(content);
    make.bottom().equalTo(content);
    make.height().equalTo(16);
  });

  cellChartView_ = std::make_shared<PLHomePocketChartLineView>();
  content.addSubview(cellChartView_);
  cellChartView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*botomContentLab_);
    make.bottom().equalTo(botomContentLab_->topAnchor()).offset(-4);
    make.width().equalTo(12);
  });
  // Kept as a member because configure changes its constant for each slice; 100 is only the height
  // until then.
  barHeight_ = cellChartView_->heightAnchor().equalToConstant(100);
  barHeight_->setActive(true);

  pointView_ = std::make_shared<PLPointCircularView>(ui::Rect(0, 0, 20, 20));
  pointView_->setHidden(true);
  content.addSubview(pointView_);
  pointView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{20, 20});
    make.centerX().equalTo(*cellChartView_);
    // Half the marker's height of 20, so that its centre sits on the bar's top edge.
    make.top().equalTo(cellChartView_->topAnchor()).offset(-10);
  });

  itemPointView_ = std::make_shared<PLPocketZChartTipView>(ui::Rect(0, 0, 82, 29));
  itemPointView_->setHidden(true);
  content.addSubview(itemPointView_);
  // No width is set here. Above the bar's top, marker and bubble need 10 + 4 + 29 = 43 points.
  itemPointView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*pointView_);
    make.height().equalTo(29);
    make.bottom().equalTo(pointView_->topAnchor()).offset(-4);
  });
}

void PLHomePocketZChartCollectionViewCell::setCellModel(
    std::shared_ptr<PLHomeCirclePieModel> model) {
  cellModel_ = std::move(model);
  // Without a slice the name, bubble text and bar height stay as they were.
  if (cellModel_) configure(*cellModel_);
}

// valuePercent is a fraction while maxPercent is in percent, hence the factor 100: a share of
// 0.352 on an axis up to 40 gives 0.352 * 100 / 40 * 200 = 176 points. The bubble uses the same
// factor and shows the owners without decimals.
void PLHomePocketZChartCollectionViewCell::configure(const PLHomeCirclePieModel& model) {
  botomContentLab_->setText(model.pieName);
  itemPointView_->setTipText(os::format("%.1f%%(%.f人)",
                                        static_cast<double>(model.valuePercent * 100),
                                        static_cast<double>(model.valueNumber)));
  // An axis top of 0 would divide by zero: the bar is then empty.
  const float height =
      model.maxPercent > 0 ? model.valuePercent * 100 / model.maxPercent * kFullBarHeight : 0;
  barHeight_->setConstant(height);
  // The bar's rounded outline is built in its layoutSubviews, so a new height needs a new layout
  // pass there.
  cellChartView_->setNeedsLayout();
}

void PLHomePocketZChartCollectionViewCell::showSlice(std::shared_ptr<PLHomeCirclePieModel> slice,
                                                     bool marked) {
  // Has to be settled before the next line, which moves the slice away and leaves the pointer
  // null.
  marked = marked && slice && slice->valueNumber > 0;
  setCellModel(std::move(slice));
  pointView_->setHidden(!marked);
  itemPointView_->setHidden(!marked);
}

void PLPocketZAddBarChartCaption(ui::View& chart, ui::View& above, const std::string& text,
                                 double gap) {
  auto caption = std::make_shared<ui::Label>();
  caption->setFont(PLFont(PLFontNameType::regular, 12));
  caption->setText(text);
  chart.addSubview(caption);
  caption->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(above.bottomAnchor()).offset(gap);
    make.centerX().equalTo(chart);
  });
  auto icon = std::make_shared<ui::ImageView>(ui::Image::named("flag_gn_16_16"));
  chart.addSubview(icon);
  icon->makeConstraints([&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{16, 16});
    make.centerY().equalTo(*caption);
    // The icon hangs on the caption's left edge, so the text alone is centred in the chart, not
    // the pair.
    make.right().equalTo(caption->leftAnchor());
  });
}
