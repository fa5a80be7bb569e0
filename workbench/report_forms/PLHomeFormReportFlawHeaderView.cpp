/*
 * Lays out a ranking's section header once, at construction, with a fixed icon and a title label
 * that stays empty until the owner sets its text.
 */
#include "workbench/report_forms/PLHomeFormReportFlawHeaderView.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

PLHomeFormReportFlawHeaderView::PLHomeFormReportFlawHeaderView(const std::string& reuseIdentifier)
    : ui::TableViewHeaderFooterView(reuseIdentifier) {
  ui::View& content = contentView();
  content.setBackgroundColor(ui::Color::whiteColor());
  auto strip = std::make_shared<ui::View>(ui::Rect(0, 0, ui::Screen::main().bounds().width(), 10));
  strip->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  content.addSubview(strip);
  leftCircleView_ = std::make_shared<ui::ImageView>(ui::Image::named("flag_gn_16_16"));
  content.addSubview(leftCircleView_);
  leftCircleView_->makeConstraints([&](ui::ConstraintMaker& make) {
    // Measured from the strip's bottom at 10, this puts the icon's top at 28.5 and its centre at
    // 36.5. The title, centred on the icon and 23 high, then runs from 25 to 48.
    make.top().equalTo(strip->bottomAnchor()).offset(18.5);
    make.left().equalTo(content).offset(15);
    make.size().equalTo(ui::Size{16, 16});
  });
  headerLab_ = std::make_shared<ui::Label>();
  headerLab_->setFont(PLSemiboldFont(16));
  content.addSubview(headerLab_);
  headerLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(leftCircleView_->rightAnchor());
    make.centerY().equalTo(leftCircleView_->centerYAnchor());
    make.height().equalTo(23);
  });
}
