/*
 * Shows a title and an image inside a control, choosing them, the title colour and the background
 * image from maps keyed by control state. The setters for these change a map and call refresh,
 * which copies the current state's values into the label and the image view; a state change takes
 * the same path. layoutSubviews places the two subviews by the insets and alignment, while the
 * background image has no view and is painted in draw.
 */
#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/GraphicsContext.h"

namespace ui {

Button::Button(ButtonType type) : type_(type) {
  // Both subviews must exist before refresh runs at the end, as it dereferences them.
  titleLabel_ = std::make_shared<Label>();
  titleLabel_->setFont(Font::systemFont(15));
  titleLabel_->setTextAlignment(TextAlignment::Center);
  titleLabel_->setHidden(true);
  imageView_ = std::make_shared<ImageView>();
  imageView_->setHidden(true);
  addSubview(imageView_);
  addSubview(titleLabel_);
  refresh();
}

Button::Button(ButtonType type, const Rect& frame) : Button(type) { setFrame(frame); }

// Tries the exact state bits, then Selected alone if that bit is set, then Normal. Selected plus
// highlighted without its own entry takes the Selected one, while highlighted alone goes straight
// to Normal. Nullopt means that none of these is set.
template <typename T>
std::optional<T> Button::lookup(const std::map<unsigned, T>& map, unsigned state) {
  auto it = map.find(state);
  if (it != map.end()) return it->second;
  if (state & StateSelected) {
    it = map.find(StateSelected);
    if (it != map.end()) return it->second;
  }
  it = map.find(StateNormal);
  if (it != map.end()) return it->second;
  return std::nullopt;
}

void Button::setTitle(const std::optional<std::string>& title, unsigned state) {
  // Clearing a title erases its entry instead of storing an empty one, so lookup can fall back
  // again.
  if (title)
    titles_[state] = title;
  else
    titles_.erase(state);
  refresh();
}

std::optional<std::string> Button::titleForState(unsigned state) const {
  auto v = lookup(titles_, state);
  // The map's values are themselves optional, so the outer layer, which says whether an entry was
  // found, is peeled off here.
  return v ? *v : std::nullopt;
}

void Button::setAttributedTitle(const std::optional<AttributedString>& title, unsigned state) {
  if (title)
    attributedTitles_[state] = title;
  else
    attributedTitles_.erase(state);
  refresh();
}

std::optional<AttributedString> Button::attributedTitleForState(unsigned state) const {
  auto v = lookup(attributedTitles_, state);
  return v ? *v : std::nullopt;
}

void Button::setTitleColor(Color color, unsigned state) {
  titleColors_[state] = color;
  refresh();
}

Color Button::titleColorForState(unsigned state) const {
  // Colours that were set win, including through the fallback: one colour set for Normal also
  // replaces the System type's disabled and highlighted looks below.
  if (auto c = lookup(titleColors_, state)) return *c;
  if (type_ == ButtonType::System) {
    // Tested before highlighted, so a button in both states looks disabled.
    if (state & StateDisabled) return Color::white(0.5, 0.5);
    if (state & StateHighlighted) return tintColor().withAlpha(0.2);
    return tintColor();
  }
  return Color::whiteColor();
}

void Button::setImage(ImagePtr image, unsigned state) {
  if (image)
    images_[state] = std::move(image);
  else
    images_.erase(state);
  refresh();
}

ImagePtr Button::imageForState(unsigned state) const { return lookup(images_, state).value_or(nullptr); }

void Button::setBackgroundImage(ImagePtr image, unsigned state) {
  if (image)
    backgroundImages_[state] = std::move(image);
  else
    backgroundImages_.erase(state);
  refresh();
}

ImagePtr Button::backgroundImageForState(unsigned state) const { return lookup(backgroundImages_, state).value_or(nullptr); }

std::optional<std::string> Button::currentTitle() const {
  // An attributed title takes precedence over a plain one, in the same order as in refresh.
  if (auto a = attributedTitleForState(state())) return a->string();
  return titleForState(state());
}
Color Button::currentTitleColor() const { return titleColorForState(state()); }
ImagePtr Button::currentImage() const { return imageForState(state()); }
ImagePtr Button::currentBackgroundImage() const { return backgroundImageForState(state()); }

void Button::setContentEdgeInsets(const EdgeInsets& in) {
  contentInsets_ = in;
  // Content insets are part of the intrinsic size, so that has to be measured again; the title and
  // image insets below are not, and need just a new layout.
  invalidateIntrinsicContentSize();
}
void Button::setTitleEdgeInsets(const EdgeInsets& in) {
  titleInsets_ = in;
  setNeedsLayout();
}
void Button::setImageEdgeInsets(const EdgeInsets& in) {
  imageInsets_ = in;
  setNeedsLayout();
}

void Button::stateDidChange() {
  // The label and image view are brought up to date before the base class handles the change.
  refresh();
  Control::stateDidChange();
}

void Button::refresh() {
  unsigned s = state();
  if (auto a = attributedTitleForState(s)) {
    titleLabel_->setAttributedText(*a);
  } else {
    titleLabel_->setText(titleForState(s).value_or(""));
  }
  titleLabel_->setTextColor(titleColorForState(s));
  // Reads the text back from the label, so it must follow the assignment above; this covers
  // attributed and plain titles alike.
  titleLabel_->setHidden(titleLabel_->text().empty());
  ImagePtr image = imageForState(s);
  imageView_->setImage(image);
  imageView_->setHidden(!image);
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

// Image and title stand side by side, so widths add up and the taller height counts: a 30 by 20
// image with a 50 by 18 title needs 80 by 20.
Size Button::contentSize() const {
  Size image = currentImage() ? currentImage()->size() : Size{};
  Size title = titleLabel_->text().empty() ? Size{} : titleLabel_->intrinsicContentSize();
  return {image.width + title.width, std::max(image.height, title.height)};
}

Size Button::intrinsicContentSize() const {
  Size c = contentSize();
  return {c.width + contentInsets_.left + contentInsets_.right, c.height + contentInsets_.top + contentInsets_.bottom};
}

// The proposed size is ignored; the button asks for its intrinsic size whatever is offered.
Size Button::sizeThatFits(Size) const { return intrinsicContentSize(); }

void Button::layoutSubviews() {
  Control::layoutSubviews();
  Rect content = bounds().inset(contentInsets_);
  Size image = currentImage() ? currentImage()->size() : Size{};
  // An image larger than the button is squeezed into it, as on a phone, rather than spilling out.
  image.width = std::min(image.width, std::max(0.0, content.width()));
  image.height = std::min(image.height, std::max(0.0, content.height()));
  Size title = titleLabel_->text().empty() ? Size{} : titleLabel_->intrinsicContentSize();
  // A title's insets take room beside it, as they do on a phone: a title that fits with them is
  // not cut by them. Insets that only move the title (one side the negative of the other) add none.
  const double titleSpace = titleLabel_->text().empty()
                                ? 0.0
                                : std::max(0.0, titleInsets_.left + titleInsets_.right);
  // The image has taken its width first and the title gets what is left. With content 100 wide, an
  // image of 20, a title of 60 and a left title inset of 10, the title's slot is min(70, 80) = 70.
  title.width = std::max(0.0, std::min(title.width + titleSpace, content.width() - image.width));
  title.height = std::min(title.height, std::max(content.height(), title.height));
  double total = image.width + title.width;
  // Centres the pair as one block; the switch moves it to an edge for the other alignments.
  double x0 = content.midX() - total / 2;
  switch (contentHorizontalAlignment()) {
    case ContentHorizontalAlignment::Left:
    case ContentHorizontalAlignment::Leading: x0 = content.minX(); break;
    case ContentHorizontalAlignment::Right:
    case ContentHorizontalAlignment::Trailing: x0 = content.maxX() - total; break;
    default: break;
  }
  auto y = [&](double h) {
    switch (contentVerticalAlignment()) {
      case ContentVerticalAlignment::Top: return content.minY();
      case ContentVerticalAlignment::Bottom: return content.maxY() - h;
      default: return content.midY() - h / 2;
    }
  };
  // Edge insets move the image and the title, as on a phone: each keeps its size and is aligned
  // as the button aligns its content inside its own rectangle moved in by the insets.
  auto place = [&](Rect r, const EdgeInsets& in, Size size) {
    // The size is kept, so insets shift rather than shrink: centred, left 10 with right -10 moves
    // the item by 10, and left 10 alone by 5. Aligned left, just the left inset matters
    // horizontally.
    Rect area = r.inset(in);
    double x = area.midX() - size.width / 2, y = area.midY() - size.height / 2;
    switch (contentHorizontalAlignment()) {
      case ContentHorizontalAlignment::Left:
      case ContentHorizontalAlignment::Leading:
        x = area.minX();
        break;
      case ContentHorizontalAlignment::Right:
      case ContentHorizontalAlignment::Trailing:
        x = area.maxX() - size.width;
        break;
      default:
        break;
    }
    switch (contentVerticalAlignment()) {
      case ContentVerticalAlignment::Top:
        y = area.minY();
        break;
      case ContentVerticalAlignment::Bottom:
        y = area.maxY() - size.height;
        break;
      default:
        break;
    }
    return Rect(x, y, size.width, size.height);
  };
  imageView_->setFrame(
      place(Rect(x0, y(image.height), image.width, image.height), imageInsets_, image));
  // The slot includes the room for the insets and the size passed leaves it out. In the example
  // above, the 70 wide slot loses 10 to the inset and the title gets its full 60.
  titleLabel_->setFrame(place(Rect(x0 + image.width, y(title.height), title.width, title.height),
                              titleInsets_,
                              {std::max(0.0, title.width - titleSpace), title.height}));
}

void Button::draw(GraphicsContext& ctx, const Rect&) const {
  // Stretched over the whole bounds, regardless of the content insets; without an image for the
  // state nothing is painted.
  if (ImagePtr bg = currentBackgroundImage()) ctx.drawImage(*bg, bounds());
}

}  // namespace ui
