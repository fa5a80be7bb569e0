/*
 * Builds one grid item once, then fills it again for each function item it is reused for. setModel
 * sets the icon, caption and badge and asks for a layout; layoutSubviews places them from the
 * cell's height and its position on the card. The one thing that outlives a call is the remote
 * icon load, which is cancelled before the cell shows another item.
 */
#include "workbench/PLWorkBenchCollectionViewCell.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Font.h"

namespace {
constexpr double kIconSide = 50;
constexpr double kBadgeSide = 20;
}  // namespace

PLWorkBenchCollectionViewCell::PLWorkBenchCollectionViewCell() {
  build();
}

PLWorkBenchCollectionViewCell::PLWorkBenchCollectionViewCell(const ui::Rect& frame)
    : ui::CollectionViewCell(frame) {
  build();
}

void PLWorkBenchCollectionViewCell::build() {
  OS_ASSERT_MAIN_THREAD();
  headImageV_ = std::make_shared<ui::ImageView>();
  contentView().addSubview(headImageV_);

  nameLabel_ = std::make_shared<ui::Label>();
  nameLabel_->setTextAlignment(ui::TextAlignment::Center);
  nameLabel_->setNumberOfLines(2);
  nameLabel_->setFont(ui::Font::named("PingFangSC-Regular", 13));
  contentView().addSubview(nameLabel_);

  iconView_ = std::make_shared<ui::View>(ui::Rect(0, 0, kBadgeSide, kBadgeSide));
  iconView_->layer().setCornerRadius(kBadgeSide / 2);
  contentView().addSubview(iconView_);

  bgCalayerView_ = ui::GradientLayer::make();
  bgCalayerView_->setFrame(ui::Rect(0, 0, kBadgeSide, kBadgeSide));
  bgCalayerView_->setCornerRadius(kBadgeSide / 2);
  bgCalayerView_->colors = {ui::Color::rgba255(255, 151, 135), ui::Color::rgba255(255, 117, 95)};
  bgCalayerView_->startPoint = {0, 0};
  bgCalayerView_->endPoint = {0, 1};
  bgCalayerView_->setBorderColor(ui::Color::whiteColor());
  bgCalayerView_->setBorderWidth(2);
  // The gradient goes in before the count label, so the text is drawn over it.
  iconView_->layer().addSublayer(bgCalayerView_);

  contentLab_ = std::make_shared<ui::Label>();
  contentLab_->setTextAlignment(ui::TextAlignment::Center);
  contentLab_->setTextColor(ui::Color::whiteColor());
  contentLab_->setFont(ui::Font::named("PingFangSC-Semibold", 10));
  iconView_->addSubview(contentLab_);
}

void PLWorkBenchCollectionViewCell::layoutSubviews() {
  ui::CollectionViewCell::layoutSubviews();
  const ui::Rect content = contentView().bounds();
  // In a cell 100 high the icon spans y 15 to 65 and the caption starts at 70. The badge then
  // stands at x 58, y 5, covering the icon's top right corner by 10 points each way.
  const ui::Rect icon(18, content.height() / 2 - 10 - kIconSide / 2, kIconSide, kIconSide);
  headImageV_->setFrame(icon);
  // The caption takes the width its text needs on one line, centred on the icon, even where
  // that is a little wider than the cell; but it stays on the card that holds the grid, which
  // clips it: a caption of the last column that would run past the card's edge moves in.
  ui::Rect card(-1e6, 0, 2e6, 0);
  if (const ui::View* grid = superview()) card = grid->convertRectTo(grid->bounds(), this);
  // A grid that has no width yet sets no limit to the caption.
  const double room = card.width() > 0 ? card.width() : 1e6;
  const ui::Size name = nameLabel_->sizeThatFits({room, 1e6});
  // Worked in the cell's coordinates: for a cell at x 230 in a grid 300 wide, the card runs from
  // -230 to 70. A caption 60 wide, centred on 43, would span 13 to 73, so it starts at 10 instead.
  // The max is applied last, so the left edge wins.
  const double x =
      std::max(card.minX(), std::min(icon.midX() - name.width / 2, card.maxX() - name.width));
  nameLabel_->setFrame(ui::Rect(x, icon.maxY() + 5, name.width, name.height));
  iconView_->setFrame(
      ui::Rect(icon.maxX() + 10 - kBadgeSide, icon.minY() - 10, kBadgeSide, kBadgeSide));
  contentLab_->setFrame(iconView_->bounds());
}

void PLWorkBenchCollectionViewCell::setFrame(const ui::Rect& frame) {
  // Compared before the base class stores the new frame; afterwards the two would be equal.
  const bool moved = frame.origin.x != this->frame().origin.x;
  ui::CollectionViewCell::setFrame(frame);
  if (moved) setNeedsLayout();
}

void PLWorkBenchCollectionViewCell::prepareForReuse() {
  ui::CollectionViewCell::prepareForReuse();
  if (iconLoad_) iconLoad_->cancel();
  iconLoad_.reset();
}

void PLWorkBenchCollectionViewCell::setModel(const PLAppFuncListModel& model) {
  OS_ASSERT_MAIN_THREAD();
  // A model can arrive without a reuse in between, and a late answer would put the earlier item's
  // icon on this one.
  if (iconLoad_) iconLoad_->cancel();
  iconLoad_.reset();
  if (model.image && !model.image->empty()) {
    headImageV_->setImage(ui::Image::named(*model.image));
  } else {
    // Cleared first, so the earlier item's icon does not stay while the remote one loads or when
    // the item has none.
    headImageV_->setImage(nullptr);
    if (model.funcIcon && !model.funcIcon->empty()) {
      std::weak_ptr<ui::ImageView> icon = headImageV_;
      iconLoad_ = os::RemoteImageLoader::shared().loadImage(
          *model.funcIcon, [icon](const std::shared_ptr<ui::Image>& image, const os::Data&,
                                  const std::optional<os::UrlError>&, bool) {
            if (auto view = icon.lock(); view && image) view->setImage(image);
          });
    }
  }
  nameLabel_->setText(model.funcName.value_or(""));
  // The badge's text stays as it was while the badge is hidden.
  if (os::textIntegerValue(model.numberTip.value_or("")) > 0) {
    contentLab_->setText(*model.numberTip);
    iconView_->setHidden(false);
  } else {
    iconView_->setHidden(true);
  }
  // The caption's frame is measured from its text, so a new text needs a layout even if the cell's
  // size is unchanged.
  setNeedsLayout();
}
