#pragma once
// Table rows and section headers. A cell puts its content in its content view (which leaves
// room on the right for the accessory); the standard styles add a title, a detail text and an
// image, made on first use. A table view reuses cells by identifier: a cell that scrolls out of
// view is put aside and handed out again after prepareForReuse(). Main thread only.
#include <memory>
#include <string>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ReuseQueue.h"
#include "platform/ui/View.h"

namespace ui {

enum class TableViewCellStyle { Default, Value1, Value2, Subtitle };
enum class TableViewCellSelectionStyle { None, Blue, Gray, Default };
enum class TableViewCellAccessoryType {
  None,
  DisclosureIndicator,
  DetailDisclosureButton,
  Checkmark,
  DetailButton
};
enum class TableViewCellEditingStyle { None, Delete, Insert };

// The height a view needs at a width for its subviews to fit: their constraints are resolved at
// two heights; a subview that stretches with the container must get its natural height, one
// that hangs from the bottom must stay inside, any other must fit below the top.
double fittingHeight(View& container, double width);

class TableViewCell : public View {
 public:
  explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::Default,
                         std::string reuseIdentifier = "");
  ~TableViewCell() override;

  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  TableViewCellStyle style() const { return style_; }

  View& contentView() const { return *contentView_; }
  std::shared_ptr<View> contentViewPtr() const { return contentView_; }
  // The style's views, made on first use; the default style has no detail text.
  Label* textLabel();
  Label* detailTextLabel();
  ImageView* imageView();

  TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
  void setSelectionStyle(TableViewCellSelectionStyle s) { selectionStyle_ = s; }
  TableViewCellAccessoryType accessoryType() const { return accessoryType_; }
  void setAccessoryType(TableViewCellAccessoryType t);
  View* accessoryView() const { return accessoryView_.get(); }
  void setAccessoryView(std::shared_ptr<View> view);
  View* backgroundView() const { return backgroundView_.get(); }
  void setBackgroundView(std::shared_ptr<View> view);
  // Shown behind the content while selected or highlighted (unless the style is None).
  View* selectedBackgroundView() const { return selectedBackgroundView_.get(); }
  void setSelectedBackgroundView(std::shared_ptr<View> view);
  EdgeInsets separatorInset() const { return separatorInset_; }
  void setSeparatorInset(const EdgeInsets& in) { separatorInset_ = in; }

  bool isSelected() const { return selected_; }
  virtual void setSelected(bool selected, bool animated = false);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool highlighted, bool animated = false);
  bool isEditing() const { return editing_; }
  virtual void setEditing(bool editing, bool animated = false);

  // Called before a reused cell is handed out again: the default clears the standard views'
  // texts and images and the selection.
  virtual void prepareForReuse();
  // The row height this cell needs at the width (rows of automatic height): the content view's
  // fitting height, or 44 when its content does not say.
  virtual double heightForWidth(double width);

  void layoutSubviews() override;

 private:
  template <typename T>
  friend class ReuseQueue;
  void setReuseIdentifier(std::string id) { reuseIdentifier_ = std::move(id); }
  double accessoryWidth() const;
  void updateSelectionLook();

  TableViewCellStyle style_;
  std::string reuseIdentifier_;
  std::shared_ptr<View> contentView_;
  std::shared_ptr<Label> textLabel_;
  std::shared_ptr<Label> detailTextLabel_;
  std::shared_ptr<ImageView> imageView_;
  std::shared_ptr<View> accessoryView_;
  std::shared_ptr<View> backgroundView_;
  std::shared_ptr<View> selectedBackgroundView_;
  TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyle::Default;
  TableViewCellAccessoryType accessoryType_ = TableViewCellAccessoryType::None;
  EdgeInsets separatorInset_{0, 15, 0, 0};
  bool selected_ = false;
  bool highlighted_ = false;
  bool editing_ = false;
};

using TableViewCellPtr = std::shared_ptr<TableViewCell>;

// A reusable section header or footer with a content view and a title made on first use.
class TableViewHeaderFooterView : public View {
 public:
  explicit TableViewHeaderFooterView(std::string reuseIdentifier = "");

  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  View& contentView() const { return *contentView_; }
  Label* textLabel();
  Label* detailTextLabel();
  View* backgroundView() const { return backgroundView_.get(); }
  void setBackgroundView(std::shared_ptr<View> view);

  virtual void prepareForReuse() {}
  void layoutSubviews() override;

 private:
  template <typename T>
  friend class ReuseQueue;
  void setReuseIdentifier(std::string id) { reuseIdentifier_ = std::move(id); }
  std::string reuseIdentifier_;
  std::shared_ptr<View> contentView_;
  std::shared_ptr<Label> textLabel_;
  std::shared_ptr<Label> detailTextLabel_;
  std::shared_ptr<View> backgroundView_;
};

using TableViewHeaderFooterViewPtr = std::shared_ptr<TableViewHeaderFooterView>;

}  // namespace ui
