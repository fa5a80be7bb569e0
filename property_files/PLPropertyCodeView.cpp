/*
 * Turns an array of entries into one or two QR pictures with names under them, built once when the
 * view is made. The make function constructs the view and then runs setupUI, which settles the
 * entries in shown_ and places each one through addEntry; the constructor alone leaves the view
 * empty. The lists shown_, pictures_ and names_ fill in the same order, so one index means the
 * same entry in all three.
 */
#include "property_files/PLPropertyCodeView.h"

#include "foundation/media/PLColor.h"
#include "foundation/media/PLQRCode.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Random.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Font.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"

namespace {

constexpr double kNameGap = 10;
constexpr double kNameHeight = 20;
// Between the first name and the second picture.
constexpr double kEntryGap = 62.5;

}  // namespace

std::shared_ptr<PLPropertyCodeView> PLPropertyCodeView::make(const ui::Rect& frame,
                                                             os::Value contents,
                                                             SelectBlock selectBlock) {
  auto view =
      std::make_shared<PLPropertyCodeView>(frame, std::move(contents), std::move(selectBlock));
  view->setupUI();
  return view;
}

PLPropertyCodeView::PLPropertyCodeView(const ui::Rect& frame, os::Value contents,
                                       SelectBlock selectBlock)
    : ui::View(frame), contentArray_(std::move(contents)), selectBlock_(std::move(selectBlock)) {}

void PLPropertyCodeView::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  setBackgroundColor(ui::Color::clear());
  setUserInteractionEnabled(true);
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
      [weak = weakSelf<PLPropertyCodeView>()](ui::GestureRecognizer&) {
        // This strong reference lasts through the call, so the view stays alive while the block
        // dismisses the pop-up holding it.
        auto view = weak.lock();
        if (!view || !view->selectBlock_) return;
        auto block = view->selectBlock_;
        block(-1);
      }));

  std::vector<os::Value> entries;
  if (contentArray_.is_array())
    for (const auto& entry : contentArray_) entries.push_back(entry);
  if (entries.size() > 2) {
    // Two different codes: the first among all, the second among the rest.
    const size_t first = os::Random::uniform(entries.size());
    // Drawn from one fewer and moved past the first pick, so no retry is needed: with 4 entries
    // and first = 1, a draw of 0 stays 0, 1 becomes 2 and 2 becomes 3.
    size_t second = os::Random::uniform(entries.size() - 1);
    if (second >= first) ++second;
    entries = {entries[first], entries[second]};
  }
  shown_ = entries;

  if (shown_.size() == 1) {
    // The 15 is half of the name's gap and height (10 + 20), which centres picture and name
    // together: in a height of 455 the picture starts at 129.5 and the name ends at 325.5, leaving
    // 129.5 below.
    const double centreY = bounds().height() / 2 - 15;
    addEntry(shown_[0], centreY - kPictureSide / 2);
  } else if (shown_.size() == 2) {
    addEntry(shown_[0], 0);
    // The second entry hangs from the first name, which ends at 196, so its picture starts at
    // 258.5 and its name ends at 454.5.
    addEntry(shown_[1], names_.back()->frame().maxY() + kEntryGap);
  }
}

void PLPropertyCodeView::addEntry(const os::Value& entry, double pictureY) {
  auto picture = std::make_shared<ui::ImageView>(ui::Image::named("占位图"));
  const std::string content = os::stringValue(os::member(entry, "url")).value_or("");
  if (os::utf16Length(content) > 5) {
    // If no code can be made, the placeholder stays.
    if (auto code = PLString::getQRCode(content, ui::Size{200, 200})) picture->setImage(code);
  }
  picture->setFrame(
      ui::Rect((bounds().width() - kPictureSide) / 2, pictureY, kPictureSide, kPictureSide));
  addSubview(picture);
  pictures_.push_back(picture);

  auto name = std::make_shared<ui::Label>(ui::Rect(
      picture->frame().x(), picture->frame().maxY() + kNameGap, kPictureSide, kNameHeight));
  name->setTextAlignment(ui::TextAlignment::Center);
  name->setTextColor(ui::Color::whiteColor());
  name->setFont(ui::Font::named("PingFangSC-Regular", 14));
  name->setText(os::stringValue(os::member(entry, "title")).value_or(""));
  addSubview(name);
  names_.push_back(name);
}
