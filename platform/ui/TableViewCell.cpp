#include "platform/ui/TableViewCell.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Fitting.h"

namespace ui {

namespace {

constexpr double kMargin = 15;
constexpr double kDefaultRowHeight = 44;

std::shared_ptr<Label> makeLabel(double size, Color color) {
  auto l = std::make_shared<Label>();
  l->setFont(Font::systemFont(size));
  l->setTextColor(color);
  l->setBackgroundColor(Color::clear());
  return l;
}

}  // namespace

double fittingHeight(View& container, double width) {
  return fittingExtent(container, false, width);
}

// ---- TableViewCell ----

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : View(Rect(0, 0, 320, kDefaultRowHeight)),
      style_(style),
      reuseIdentifier_(std::move(reuseIdentifier)) {
  setBackgroundColor(Color::whiteColor());
  contentView_ = std::make_shared<View>(bounds());
  contentView_->setBackgroundColor(Color::clear());
  contentView_->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
  addSubview(contentView_);
}

TableViewCell::~TableViewCell() = default;

Label* TableViewCell::textLabel() {
  if (!textLabel_) {
    textLabel_ = makeLabel(17, Color::black());
    if (style_ == TableViewCellStyle::Value2) {
      textLabel_->setFont(Font::boldSystemFont(12));
      textLabel_->setTextColor(Color::systemBlue());
      textLabel_->setTextAlignment(TextAlignment::Right);
    }
    contentView_->addSubview(textLabel_);
    setNeedsLayout();
  }
  return textLabel_.get();
}

Label* TableViewCell::detailTextLabel() {
  if (style_ == TableViewCellStyle::Default) return nullptr;
  if (!detailTextLabel_) {
    switch (style_) {
      case TableViewCellStyle::Value1:
        detailTextLabel_ = makeLabel(17, Color::gray());
        detailTextLabel_->setTextAlignment(TextAlignment::Right);
        break;
      case TableViewCellStyle::Subtitle:
        detailTextLabel_ = makeLabel(12, Color::black());
        break;
      default:
        detailTextLabel_ = makeLabel(12, Color::black());
        break;
    }
    contentView_->addSubview(detailTextLabel_);
    setNeedsLayout();
  }
  return detailTextLabel_.get();
}

ImageView* TableViewCell::imageView() {
  if (!imageView_) {
    imageView_ = std::make_shared<ImageView>();
    contentView_->addSubview(imageView_);
    setNeedsLayout();
  }
  return imageView_.get();
}

void TableViewCell::setAccessoryType(TableViewCellAccessoryType t) {
  accessoryType_ = t;
  setNeedsLayout();
}

void TableViewCell::setAccessoryView(std::shared_ptr<View> view) {
  if (accessoryView_) accessoryView_->removeFromSuperview();
  accessoryView_ = std::move(view);
  if (accessoryView_) addSubview(accessoryView_);
  setNeedsLayout();
}

void TableViewCell::setBackgroundView(std::shared_ptr<View> view) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(view);
  if (backgroundView_) insertSubview(backgroundView_, 0);
  setNeedsLayout();
}

void TableViewCell::setSelectedBackgroundView(std::shared_ptr<View> view) {
  if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
  selectedBackgroundView_ = std::move(view);
  if (selectedBackgroundView_) {
    insertSubview(selectedBackgroundView_, backgroundView_ ? 1 : 0);
    selectedBackgroundView_->setFrame(bounds());
  }
  updateSelectionLook();
}

void TableViewCell::updateSelectionLook() {
  if (!selectedBackgroundView_) return;
  bool show = (selected_ || highlighted_) && selectionStyle_ != TableViewCellSelectionStyle::None;
  selectedBackgroundView_->setHidden(!show);
}

void TableViewCell::setSelected(bool selected, bool) {
  selected_ = selected;
  updateSelectionLook();
}

void TableViewCell::setHighlighted(bool highlighted, bool) {
  highlighted_ = highlighted;
  updateSelectionLook();
}

void TableViewCell::setEditing(bool editing, bool) {
  editing_ = editing;
  setNeedsLayout();
}

void TableViewCell::prepareForReuse() {
  if (textLabel_) textLabel_->setText("");
  if (detailTextLabel_) detailTextLabel_->setText("");
  if (imageView_) imageView_->setImage(nullptr);
  setSelected(false);
  setHighlighted(false);
}

double TableViewCell::accessoryWidth() const {
  if (accessoryView_) return accessoryView_->frame().width() + 2 * kMargin;
  return accessoryType_ == TableViewCellAccessoryType::None ? 0 : 38;
}

double TableViewCell::heightForWidth(double width) {
  double h = fittingHeight(*contentView_, std::max(0.0, width - accessoryWidth()));
  return h > 0 ? h : kDefaultRowHeight;
}

void TableViewCell::layoutSubviews() {
  Rect b = bounds();
  double accessory = accessoryWidth();
  contentView_->setFrame(Rect(0, 0, std::max(0.0, b.width() - accessory), b.height()));
  if (accessoryView_) {
    Rect f = accessoryView_->frame();
    accessoryView_->setFrame(Rect(b.width() - kMargin - f.width(), (b.height() - f.height()) / 2,
                                  f.width(), f.height()));
  }
  if (backgroundView_) backgroundView_->setFrame(b);
  if (selectedBackgroundView_) selectedBackgroundView_->setFrame(b);

  // The standard views of the style, unless constraints place them.
  Rect c = contentView_->bounds();
  double x = kMargin;
  if (imageView_ && imageView_->image() && imageView_->constraints().empty()) {
    Size s = imageView_->image()->size();
    imageView_->setFrame(Rect(kMargin, (c.height() - s.height) / 2, s.width, s.height));
    x = kMargin + s.width + kMargin;
  }
  double w = std::max(0.0, c.width() - x - kMargin);
  auto free = [](const std::shared_ptr<Label>& l) { return l && l->constraints().empty(); };
  switch (style_) {
    case TableViewCellStyle::Default:
      if (free(textLabel_)) textLabel_->setFrame(Rect(x, 0, w, c.height()));
      break;
    case TableViewCellStyle::Value1:
      if (free(textLabel_)) textLabel_->setFrame(Rect(x, 0, w, c.height()));
      if (free(detailTextLabel_)) detailTextLabel_->setFrame(Rect(x, 0, w, c.height()));
      break;
    case TableViewCellStyle::Value2: {
      double titleWidth = std::min(w, 67.0);
      if (free(textLabel_)) textLabel_->setFrame(Rect(x, 0, titleWidth, c.height()));
      if (free(detailTextLabel_))
        detailTextLabel_->setFrame(
            Rect(x + titleWidth + 6, 0, std::max(0.0, w - titleWidth - 6), c.height()));
      break;
    }
    case TableViewCellStyle::Subtitle: {
      double th = textLabel_ ? std::ceil(textLabel_->font().lineHeight()) : 0;
      double dh = detailTextLabel_ ? std::ceil(detailTextLabel_->font().lineHeight()) : 0;
      double top = (c.height() - th - dh) / 2;
      if (free(textLabel_)) textLabel_->setFrame(Rect(x, top, w, th));
      if (free(detailTextLabel_)) detailTextLabel_->setFrame(Rect(x, top + th, w, dh));
      break;
    }
  }
  View::layoutSubviews();
}

// ---- TableViewHeaderFooterView ----

TableViewHeaderFooterView::TableViewHeaderFooterView(std::string reuseIdentifier)
    : View(Rect(0, 0, 320, 28)), reuseIdentifier_(std::move(reuseIdentifier)) {
  contentView_ = std::make_shared<View>(bounds());
  contentView_->setBackgroundColor(Color::clear());
  contentView_->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
  addSubview(contentView_);
}

Label* TableViewHeaderFooterView::textLabel() {
  if (!textLabel_) {
    textLabel_ = makeLabel(13, Color::gray());
    contentView_->addSubview(textLabel_);
    setNeedsLayout();
  }
  return textLabel_.get();
}

Label* TableViewHeaderFooterView::detailTextLabel() {
  if (!detailTextLabel_) {
    detailTextLabel_ = makeLabel(12, Color::gray());
    contentView_->addSubview(detailTextLabel_);
    setNeedsLayout();
  }
  return detailTextLabel_.get();
}

void TableViewHeaderFooterView::setBackgroundView(std::shared_ptr<View> view) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(view);
  if (backgroundView_) insertSubview(backgroundView_, 0);
  setNeedsLayout();
}

void TableViewHeaderFooterView::layoutSubviews() {
  Rect b = bounds();
  contentView_->setFrame(b);
  if (backgroundView_) backgroundView_->setFrame(b);
  if (textLabel_ && textLabel_->constraints().empty())
    textLabel_->setFrame(Rect(kMargin, 0, std::max(0.0, b.width() - 2 * kMargin), b.height()));
  View::layoutSubviews();
}

}  // namespace ui
