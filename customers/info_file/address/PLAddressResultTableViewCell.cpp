/*
 * Draws one row of a path as two half-height line pieces, a dot over their meeting point and a
 * name to its right. All parts are built once in the constructor and follow the content view
 * through constraints, so the row needs no layout code. Splitting the line lets the owner hide the
 * upper or the lower half separately at the ends of a path.
 */
#include "customers/info_file/address/PLAddressResultTableViewCell.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kAddressResultDotSize = 16;
constexpr double kAddressResultLineLeft = 22.5;
constexpr double kAddressResultTitleGap = 6;
constexpr const char* kAddressResultLineHex = "#F0F0F0";

}  // namespace

PLAddressResultTableViewCell::PLAddressResultTableViewCell(ui::TableViewCellStyle style,
                                                           std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)) {
  setupSubviews();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
}

void PLAddressResultTableViewCell::setupSubviews() {
  ui::View& content = contentView();
  auto line = [] {
    auto view = std::make_shared<ui::View>();
    view->setBackgroundColor(PLColorFromHex(kAddressResultLineHex));
    return view;
  };
  lineTop_ = line();
  content.addSubview(lineTop_);
  // Each piece takes half of the row's height from its own edge, so the two meet in the middle at
  // whatever height the row has: in a row of 40 they are 20 each.
  lineTop_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(content);
    make.left().equalTo(content).offset(kAddressResultLineLeft);
    make.width().equalTo(1);
    make.height().equalTo(content).multipliedBy(0.5);
  });
  lineBottom_ = line();
  content.addSubview(lineBottom_);
  lineBottom_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.bottom().equalTo(content);
    make.left().equalTo(content).offset(kAddressResultLineLeft);
    make.width().equalTo(1);
    make.height().equalTo(content).multipliedBy(0.5);
  });

  // Added after both lines, so the dot is drawn over the place where they meet.
  pointImage_ = std::make_shared<ui::ImageView>(ui::Image::named("mission_gn_flag"));
  content.addSubview(pointImage_);
  pointImage_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(PLCommonMargin);
    make.centerY().equalTo(content);
    make.size().equalTo(ui::Size{kAddressResultDotSize, kAddressResultDotSize});
  });

  titleLabel_ = std::make_shared<ui::Label>();
  titleLabel_->setTextColor(ui::Color::black());
  titleLabel_->setFont(PLRegularFont(14));
  content.addSubview(titleLabel_);
  titleLabel_->makeConstraints([&](ui::ConstraintMaker& make) {
    // Measured from the dot's right edge, so the dot has to be in the view tree before the title
    // is constrained.
    make.left().equalTo(pointImage_->rightAnchor()).offset(kAddressResultTitleGap);
    make.centerY().equalTo(content);
    make.right().equalTo(content).offset(-PLCommonMargin);
  });
}
