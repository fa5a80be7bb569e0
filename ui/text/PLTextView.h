#pragma once
// The form row for a multi-line remark: a title line (bold left title, centred middle title, green
// text button on the right) over a text area with a grey placeholder, a length limit in UTF-16
// units and a counter that shows while the user types. It reports the total height it needs so
// that its owner can grow the row. Owners configure it once after creating it; its view tag tells
// several rows apart in the callbacks. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "ui/text/PLTintText.h"

// Every callback is optional: an unset one is skipped.
class PLTextViewDelegate {
 public:
  virtual ~PLTextViewDelegate() = default;
  // The needed total height changed by more than 2 points.
  std::function<void(double height, long tag)> plTextViewHeightChanged;
  std::function<void()> plTextViewRightButtonClicked;
  std::function<void(long tag)> plTextViewResignFirstResponderWithTag;
  std::function<void(long tag)> plTextViewDidChange;
  // `remarks` went from empty to not empty (true) or back (false).
  std::function<void(bool notEmpty)> plTextViewRemarksLenthChanged;
};

// Cuts a text to at most `limit` UTF-16 units without splitting a character: the longest prefix
// of whole composed characters within the limit.
std::string PLCutToWholeCharacters(const std::string& text, size_t limit);

class PLTextView : public ui::View {
 public:
  static constexpr const char* kDefaultPlaceholder = "请填写补充说明...";

  PLTextView();
  explicit PLTextView(const ui::Rect& frame);
  ~PLTextView() override;

  void configLeftTitle(const std::optional<std::string>& leftTitle,
                       const std::optional<std::string>& middleTitle,
                       const std::optional<std::string>& rightButtonTitle,
                       const std::optional<std::string>& placeHolder, size_t limitLength,
                       double totalHeight);

  void setPlTXDelegate(std::weak_ptr<PLTextViewDelegate> d) { delegate_ = std::move(d); }
  const std::optional<std::string>& remarks() const { return remarks_; }
  void setRemarks(const std::optional<std::string>& remarks);
  size_t maxNumber() const { return maxNumber_; }
  os::Range rightRange() const { return rightRange_; }
  double oldHeight() const { return oldHeight_; }
  double tvWidth() const { return tvWidth_; }
  void setTvWidth(double width) { tvWidth_ = width; }
  bool editAble() const { return editAble_; }
  void setEditAble(bool on);
  bool shouldBeRight() const { return shouldBeRight_; }
  void setShouldBeRight(bool on);
  bool shouldLimitTextHidden() const { return shouldLimitTextHidden_; }
  void setShouldLimitTextHidden(bool on);
  void setTextAlign(ui::TextAlignment alignment);
  void setTextViewFont(const ui::Font& font);
  void setAlertViewFont(const ui::Font& font);
  void setTextViewColor(ui::Color color);
  void setAlertViewColor(ui::Color color);
  void setKeyboardType(ui::KeyboardType type);

  void PLBecomePLFirstResponder();
  void PLResignPLFirstResponder();

  ui::Label& leftLabel() const { return *leftLabel_; }
  ui::Label& middleLabel() const { return *middleLabel_; }
  ui::Button& rightButton() const { return *rightButton_; }
  PLTintTextView& textView() const { return *textView_; }
  ui::TextView& alertView() const { return *alertView_; }
  ui::Label& textLimitLabel() const { return *textLimitLabel_; }
  const std::string& alertString() const { return alertString_; }

  void layoutSubviews() override;
  // With a fixed text area: the title line, the area and the counter's line below it.
  // A growing row reports its height to its owner instead.
  ui::Size sizeThatFits(ui::Size size) const override;

 private:
  class AreaDelegate;
  friend class AreaDelegate;

  // The title line, the gap under it, and the room the counter keeps below the text area.
  static constexpr double kTitleTop = 15;
  static constexpr double kTitleHeight = 20;
  static constexpr double kAreaGap = 6;
  static constexpr double kCounterSpace = 10;

  void build();
  double areaTop() const;
  void textDidChangeNotification();
  void cutToLimit();
  void updateTextViews();
  void heightShouldChangChecking(const std::optional<std::string>& text);
  void updateCounterText();
  bool shouldChangeText(os::Range range, const std::string& replacement);
  void didChangeText();
  void didBeginEditing();
  void shouldEndEditing();
  void didEndEditing();

  std::weak_ptr<PLTextViewDelegate> delegate_;
  std::shared_ptr<AreaDelegate> areaDelegate_;
  std::shared_ptr<ui::Label> leftLabel_;
  std::shared_ptr<ui::Label> middleLabel_;
  std::shared_ptr<ui::Button> rightButton_;
  std::shared_ptr<ui::TextView> alertView_;
  std::shared_ptr<PLTintTextView> textView_;
  std::shared_ptr<ui::Label> textLimitLabel_;
  os::ObserverBag observers_;

  std::optional<std::string> remarks_;
  std::string alertString_ = kDefaultPlaceholder;
  size_t maxNumber_ = 0;
  os::Range rightRange_;
  bool editAble_ = false;
  bool shouldBeRight_ = false;
  bool shouldLimitTextHidden_ = false;
  bool isFixedHeight_ = false;
  bool titleCollapsed_ = false;
  double fixedHeight_ = 0;
  double oldHeight_ = 80;
  double tvWidth_ = 0;
  ui::Font textViewFont_;
  ui::Font alertViewFont_;
};
