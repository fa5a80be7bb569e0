#pragma once
// A button: a control with a title, title colour, image and background image per state, laid out
// as image then title inside the content insets. A state without its own value uses the
// selected value when selected, else the normal one. A system button tints its title; a custom
// one draws in white unless told otherwise.
#include <map>
#include <optional>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

namespace ui {

enum class ButtonType { Custom, System };

class Button : public Control {
 public:
  explicit Button(ButtonType type = ButtonType::Custom);
  Button(ButtonType type, const Rect& frame);
  static std::shared_ptr<Button> make(ButtonType type = ButtonType::Custom) { return std::make_shared<Button>(type); }

  ButtonType buttonType() const { return type_; }

  void setTitle(const std::optional<std::string>& title, unsigned state = StateNormal);
  std::optional<std::string> titleForState(unsigned state) const;
  void setAttributedTitle(const std::optional<AttributedString>& title, unsigned state = StateNormal);
  std::optional<AttributedString> attributedTitleForState(unsigned state) const;
  void setTitleColor(Color color, unsigned state = StateNormal);
  Color titleColorForState(unsigned state) const;
  void setImage(ImagePtr image, unsigned state = StateNormal);
  ImagePtr imageForState(unsigned state) const;
  void setBackgroundImage(ImagePtr image, unsigned state = StateNormal);
  ImagePtr backgroundImageForState(unsigned state) const;

  // Values for the current state.
  std::optional<std::string> currentTitle() const;
  Color currentTitleColor() const;
  ImagePtr currentImage() const;
  ImagePtr currentBackgroundImage() const;

  Label& titleLabel() const { return *titleLabel_; }
  ImageView& imageView() const { return *imageView_; }
  EdgeInsets contentEdgeInsets() const { return contentInsets_; }
  void setContentEdgeInsets(const EdgeInsets& in);
  EdgeInsets titleEdgeInsets() const { return titleInsets_; }
  void setTitleEdgeInsets(const EdgeInsets& in);
  EdgeInsets imageEdgeInsets() const { return imageInsets_; }
  void setImageEdgeInsets(const EdgeInsets& in);
  bool adjustsImageWhenHighlighted() const { return adjustsImageWhenHighlighted_; }
  void setAdjustsImageWhenHighlighted(bool on) { adjustsImageWhenHighlighted_ = on; }

  Size intrinsicContentSize() const override;
  Size sizeThatFits(Size size) const override;
  void layoutSubviews() override;
  void draw(GraphicsContext& ctx, const Rect& rect) const override;
  void tintColorDidChange() override { refresh(); }

 protected:
  void stateDidChange() override;

 private:
  template <typename T>
  static std::optional<T> lookup(const std::map<unsigned, T>& map, unsigned state);
  void refresh();
  Size contentSize() const;
  ButtonType type_;
  std::map<unsigned, std::optional<std::string>> titles_;
  std::map<unsigned, std::optional<AttributedString>> attributedTitles_;
  std::map<unsigned, Color> titleColors_;
  std::map<unsigned, ImagePtr> images_;
  std::map<unsigned, ImagePtr> backgroundImages_;
  std::shared_ptr<Label> titleLabel_;
  std::shared_ptr<ImageView> imageView_;
  EdgeInsets contentInsets_;
  EdgeInsets titleInsets_;
  EdgeInsets imageInsets_;
  bool adjustsImageWhenHighlighted_ = true;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace ui
