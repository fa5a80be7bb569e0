/*
 * Builds the photo editor's interface in code, registers it as a nib, and has loadView load it and
 * connect its parts by identifier. viewDidLoad then fills in the photo, remark, first colour and
 * text bar. Tapping a label stores it in tapItemLab_ and opens the bar, whose confirmation writes
 * the text back to that label. Keyboard notices change barBelow_, which placeBar turns into the
 * bar's position. Saving drops unedited labels, takes a snapshot of the drawing surface's area and
 * passes it to resultImage_ before leaving.
 */
#include "ui/capture/PLEditImageViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/media/PLImage.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

namespace {

// Shown on a new label, taken out by editLabel before the user types, and put back by confirmLabel
// when the text is empty.
constexpr const char* kLabelPlaceholder = "请输入备注信息";
// The leave and save buttons share one handler, backViewOrSaveImage, which tells them apart by
// these tags.
constexpr long kLeaveTag = 5;
constexpr long kSaveTag = 6;

ui::Color firstColour() {
  return PLColorFromHex("#5298ef");
}
ui::Color secondColour() {
  return PLColorFromHex("#fc5959");
}

std::shared_ptr<ui::Button> menuButton(const std::string& title, const std::string& id, long tag) {
  auto button = ui::Button::make(ui::ButtonType::Custom);
  if (!title.empty()) button->setTitle(title, ui::StateNormal);
  button->setTitleColor(ui::Color::whiteColor(), ui::StateNormal);
  button->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 15));
  button->setAccessibilityIdentifier(id);
  button->setTag(tag);
  return button;
}

// The interface file: a black root with the drawing surface, the remark label over its lower
// left, the leave and save buttons above it and the menu (colours, text, undo) below it.
ui::Nib::Objects editorInterface() {
  const double W = ui::Screen::main().bounds().width();
  const double H = ui::Screen::main().bounds().height();
  auto root = std::make_shared<ui::View>(ui::Rect{0, 0, W, H});
  root->setBackgroundColor(ui::Color::black());

  auto drawer = std::make_shared<PLImageDrawer>();
  drawer->setAccessibilityIdentifier("imageDrawer");
  drawer->setContentMode(ui::ContentMode::ScaleAspectFit);
  root->addSubview(drawer);
  drawer->leftAnchor().equalTo(root->leftAnchor())->setActive(true);
  drawer->rightAnchor().equalTo(root->rightAnchor())->setActive(true);
  // This height and the top below are starting values: viewDidLoad finds both constraints by their
  // identifiers and gives them new constants.
  auto height = drawer->heightAnchor().equalToConstant(H * 460 / 667);
  height->setActive(true);
  auto top = drawer->topAnchor().equalTo(root->topAnchor(), 64);
  top->setActive(true);
  height->setIdentifier("drawImageHeight");
  top->setIdentifier("drawImageTop");

  auto remark = std::make_shared<ui::Label>();
  remark->setAccessibilityIdentifier("remarkLab");
  remark->setFont(PLFontNamed("PingFangSC-Regular", 12));
  remark->setTextColor(ui::Color::whiteColor());
  remark->setBackgroundColor(ui::Color(0, 0, 0, 0.4));
  root->addSubview(remark);
  remark->leftAnchor().equalTo(drawer->leftAnchor(), 10)->setActive(true);
  remark->bottomAnchor().equalTo(drawer->bottomAnchor(), -10)->setActive(true);

  auto leave = menuButton("取消", "leave", kLeaveTag);
  leave->setFrame({10, 54, 60, 40});
  root->addSubview(leave);
  auto save = menuButton("保存", "save", kSaveTag);
  save->setFrame({W - 70, 54, 60, 40});
  root->addSubview(save);

  auto menu = std::make_shared<ui::View>(ui::Rect{0, H - 100, W, 60});
  menu->setAccessibilityIdentifier("menuView");
  const double slot = W / 4;
  // selectColorAction takes tag 0 for firstColour and any other for secondColour, so each button's
  // tag has to match its background.
  auto red = menuButton("", "redButton", 0);
  red->setBackgroundColor(firstColour());
  auto blue = menuButton("", "blueButton", 1);
  blue->setBackgroundColor(secondColour());
  auto text = menuButton("文字", "addTextLab", 0);
  auto undo = menuButton("撤销", "lastNextStep", 0);
  // The index runs on through both loops, giving the four buttons one equal slot each, centred in
  // it. At W = 400 a slot is 100 and the left edges are 35, 135, 220 and 320.
  int i = 0;
  for (const auto& b : {red, blue}) {
    b->setFrame({slot * i++ + (slot - 30) / 2, 15, 30, 30});
    b->layer().setCornerRadius(15);
    menu->addSubview(b);
  }
  for (const auto& b : {text, undo}) {
    b->setFrame({slot * i++ + (slot - 60) / 2, 10, 60, 40});
    menu->addSubview(b);
  }
  root->addSubview(menu);
  return {root};
}

// The variable is there for its initialiser, which runs at static initialisation and so makes the
// name known before loadView asks for it.
[[maybe_unused]] const bool registered = [] {
  ui::registerPermanentNib("PLEditImageViewController", editorInterface);
  return true;
}();

// findView gives a plain pointer, so the superview is asked for the shared one. The result is null
// when the identifier is not found, belongs to the root without a superview, or marks a view of
// another type.
template <typename T>
std::shared_ptr<T> outlet(const ui::View& root, const std::string& id) {
  ui::View* found =
      root.findView([&](const ui::View& v) { return v.accessibilityIdentifier() == id; });
  return found && found->superview()
             ? std::dynamic_pointer_cast<T>(found->superview()->subviewPtr(found))
             : nullptr;
}

ui::ConstraintPtr constraintNamed(const ui::View& view, const std::string& id) {
  for (const auto& c : view.constraints())
    if (c->identifier() == id) return c;
  return nullptr;
}

}  // namespace

PLEditImageViewController::PLEditImageViewController() = default;

PLEditImageViewController::~PLEditImageViewController() = default;

// ---- building the view ----

void PLEditImageViewController::loadView() {
  auto root = ui::Nib::loadFirst<ui::View>("PLEditImageViewController");
  // On this path the outlets stay null, which is why the later methods test them before use.
  if (!root) {
    PLRootBackViewController::loadView();
    return;
  }
  setView(root);
  imageDrawer_ = outlet<PLImageDrawer>(*root, "imageDrawer");
  redButton_ = outlet<ui::Button>(*root, "redButton");
  blueButton_ = outlet<ui::Button>(*root, "blueButton");
  menuView_ = outlet<ui::View>(*root, "menuView");
  remarkLab_ = outlet<ui::Label>(*root, "remarkLab");
  if (imageDrawer_) {
    drawImageHeight_ = constraintNamed(*imageDrawer_, "drawImageHeight");
    drawImageTop_ = constraintNamed(*imageDrawer_, "drawImageTop");
  }
  // The controller owns the view and so its buttons; a strong pointer in their actions would form
  // a cycle and keep all of them alive.
  std::weak_ptr<PLEditImageViewController> weak = weakSelf<PLEditImageViewController>();
  auto bind = [&](const std::string& id,
                  std::function<void(PLEditImageViewController&, ui::Control&)> action) {
    if (auto button = outlet<ui::Button>(*root, id))
      button->addAction(
          [weak, action](ui::Control& sender) {
            if (auto self = weak.lock()) action(*self, sender);
          },
          ui::TouchUpInside);
  };
  bind("addTextLab", [](PLEditImageViewController& s, ui::Control&) { s.addTextLab(); });
  bind("lastNextStep", [](PLEditImageViewController& s, ui::Control&) { s.lastNextStep(); });
  for (const char* id : {"redButton", "blueButton"})
    bind(id,
         [](PLEditImageViewController& s, ui::Control& sender) { s.selectColorAction(sender); });
  for (const char* id : {"leave", "save"})
    bind(id,
         [](PLEditImageViewController& s, ui::Control& sender) { s.backViewOrSaveImage(sender); });
}

void PLEditImageViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  std::weak_ptr<PLEditImageViewController> weak = weakSelf<PLEditImageViewController>();
  // The notice is handled in a later turn of the main queue, so the controller is looked up again
  // there and may be gone by then.
  keyboard_.observe(ui::kKeyboardWillShowNotification, [weak](const os::Notification& note) {
    os::MainQueue::async([weak, note] {
      if (auto self = weak.lock()) self->keyboardWillShow(note);
    });
  });
  keyboard_.observe(ui::kKeyboardWillHideNotification, [weak](const os::Notification&) {
    os::MainQueue::async([weak] {
      if (auto self = weak.lock()) self->keyboardWillHide();
    });
  });
  initBarButtonWithTitle("图片编辑");
  if (menuView_) menuView_->setHidden(editMenuHidden_);

  if (remarkLab_) {
    // One time string serves both texts below.
    const std::string now = PLString::getCurrentTimeWithFormatterString("yyyy-MM-dd HH:mm:ss");
    auto style = [&](const std::string& text) {
      remarkLab_->setNumberOfLines(0);
      remarkLab_->layer().setCornerRadius(5);
      remarkLab_->setClipsToBounds(true);
      remarkLab_->setText(text);
    };
    if (!PLString::isNilOrEmpty(houseInformationStr_)) {
      auto user = PLSingleton::shareInstance().user();
      style(os::format("  %@ \n  %@\n  录入人:%@", now, *houseInformationStr_,
                       user ? user->name : std::nullopt));
    }
    // Comes second on purpose: a remark that is not empty replaces the house information set
    // above.
    if (remarkStr_ && !remarkStr_->empty()) style(os::format("  %@ \n  %@", now, *remarkStr_));
  }

  const double W = ui::Screen::main().bounds().width(), H = ui::Screen::main().bounds().height();
  if (imageDrawer_) {
    imageDrawer_->setClipsToBounds(false);
    fitPhoto();
    // The surface becomes a 3 to 4 area across the full width, centred vertically. On a 375 by 667
    // screen it is 500 high and starts at 83.5.
    if (drawImageHeight_) drawImageHeight_->setConstant(4 * W / 3);
    if (drawImageTop_) drawImageTop_->setConstant((H - 4 * W / 3) / 2);
    imageDrawer_->setLineWidth(2.0);
  }
  applyColour(true);
  // The first call to textKeyBoardView creates the bar; placeBar does nothing until it exists, so
  // it has to come after.
  view()->addSubview(textKeyBoardView()->self<PLTextInputKeyboardView>());
  placeBar();
}

// Creates the bar on first use, with its confirmation leading to confirmLabel. Callers can rely on
// a pointer that is not null.
PLTextInputKeyboardView* PLEditImageViewController::textKeyBoardView() {
  if (!textKeyBoardView_) {
    textKeyBoardView_ = std::make_shared<PLTextInputKeyboardView>();
    textKeyBoardView_->setTextPalceholder("请输入备注...");
    std::weak_ptr<PLEditImageViewController> weak = weakSelf<PLEditImageViewController>();
    textKeyBoardView_->setDidSuccessReturn([weak] {
      if (auto self = weak.lock()) self->confirmLabel();
    });
  }
  return textKeyBoardView_.get();
}

// Shrinks a photo larger than the box by the side that exceeds it more, keeping its proportions.
// On a 375 by 667 screen the box is 375 by 460; a 3000 by 4000 photo has ratios 8 and about 8.7,
// so the height decides and the result is 345 by 460. Data that does not decode leaves the
// surface's image as it was.
void PLEditImageViewController::fitPhoto() {
  const double W = ui::Screen::main().bounds().width(), H = ui::Screen::main().bounds().height();
  auto photo = ui::Image::fromData(originnalImage_);
  if (!photo) return;
  const double boxW = W, boxH = H * 460 / 667;
  const ui::Size s = photo->size();
  const double rw = s.width / boxW, rh = s.height / boxH;
  ui::Size fitted{boxW, boxH};
  if (rw > 1 || rh > 1)
    fitted = rw <= rh ? ui::Size{s.width / rh, boxH} : ui::Size{boxW, s.height / rw};
  imageDrawer_->setImage(PLImage::redraw(*photo, fitted, ui::Screen::main().scale()));
}

void PLEditImageViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(true, animated);
  view()->setBackgroundColor(ui::Color::black());
  // This screen moves its own text bar with the keyboard, so the shared manager must not shift the
  // view as well.
  ui::KeyboardManager::shared().enable = false;
  ui::KeyboardManager::shared().enableAutoToolbar = false;
}

void PLEditImageViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  // The manager is shared with other screens, so what viewWillAppear switched off is switched on
  // again here.
  ui::KeyboardManager::shared().enable = true;
  ui::KeyboardManager::shared().enableAutoToolbar = true;
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

// barBelow_ is how far the bar's bottom lies below the view's; negative values lift it. In a view
// 667 high, a bar of 50 over a keyboard of 300 has its top at 667 - 300 - 50 = 317.
void PLEditImageViewController::placeBar() {
  if (!textKeyBoardView_) return;
  const ui::Rect b = view()->bounds();
  const double h = textKeyBoardView_->bounds().height();
  textKeyBoardView_->setFrame({0, b.maxY() + barBelow_ - h, b.width(), h});
}

// ---- reactions ----

void PLEditImageViewController::applyColour(bool first) {
  if (redButton_) redButton_->setSelected(first);
  if (blueButton_) blueButton_->setSelected(!first);
  if (imageDrawer_) imageDrawer_->setLineColor(first ? firstColour() : secondColour());
}

void PLEditImageViewController::selectColorAction(const ui::View& sender) {
  OS_ASSERT_MAIN_THREAD();
  // The tag is read now because the sender is just a reference and may not outlive this call,
  // while the colour is applied later.
  const bool first = sender.tag() == 0;
  std::weak_ptr<PLEditImageViewController> weak = weakSelf<PLEditImageViewController>();
  os::MainQueue::async([weak, first] {
    if (auto self = weak.lock()) self->applyColour(first);
  });
}

void PLEditImageViewController::addTextLab() {
  OS_ASSERT_MAIN_THREAD();
  auto label = std::make_shared<PLDrawImageLabView>();
  std::weak_ptr<PLEditImageViewController> weak = weakSelf<PLEditImageViewController>();
  label->setDidCloseItem([weak](PLDrawImageLabView& item) {
    if (auto self = weak.lock()) self->closeLabel(item);
  });
  label->contentLab().setText(kLabelPlaceholder);
  view()->addSubview(label);
  // The new label went on top of everything, so the bar is raised again to stay above it.
  view()->bringSubviewToFront(textKeyBoardView());
  labItemsArrary_.push_back(label);
  // The label owns its recognisers, so their handlers hold it weakly to avoid a cycle.
  std::weak_ptr<PLDrawImageLabView> item = label;
  label->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak, item](ui::GestureRecognizer&) {
        auto self = weak.lock();
        auto target = item.lock();
        if (self && target) self->editLabel(*target);
      }));
  label->addGestureRecognizer(
      std::make_shared<ui::PanGestureRecognizer>([weak, item](ui::GestureRecognizer& g) {
        auto self = weak.lock();
        auto target = item.lock();
        if (self && target) self->moveLabel(*target, static_cast<ui::PanGestureRecognizer&>(g));
      }));
  placeLabel(*label);
}

// A new label goes to the view's centre, one already placed keeps its centre; at most half the
// view wide.
void PLEditImageViewController::placeLabel(PLDrawImageLabView& label) {
  const ui::Rect b = view()->bounds();
  const ui::Size size = label.fittingSize(b.width() / 2);
  // A centre at the origin is taken to mean not placed yet. The size is changed through the
  // bounds, so a label that was moved grows or shrinks evenly around the spot it was given.
  const ui::Point offset =
      label.center() == ui::Point{} ? ui::Point{} : label.center() - b.center();
  label.setBounds({0, 0, size.width, size.height});
  label.setCenter(b.center() + offset);
  label.layoutIfNeeded();
}

// The finger's position becomes the label's centre, and a step that would cross a limit is dropped
// whole, leaving the label where it last was. The right side may overhang by 10: a label 100 wide
// in a view of 375 accepts x from 50 to 335. Vertically the drawing surface is the limit, since
// saving captures just its frame.
void PLEditImageViewController::moveLabel(PLDrawImageLabView& label,
                                          ui::PanGestureRecognizer& pan) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Point p = pan.locationIn(view().get());
  const ui::Size s = label.bounds().size;
  const ui::Rect surface = imageDrawer_ ? imageDrawer_->frame() : view()->bounds();
  if (p.x + s.width / 2 - 10 <= view()->bounds().width() && p.y + s.height / 2 <= surface.maxY() &&
      p.x - s.width / 2 >= 0 && p.y - s.height / 2 >= surface.minY())
    label.setCenter(p);
  pan.setTranslation({0, 0}, view().get());
}

void PLEditImageViewController::editLabel(PLDrawImageLabView& label) {
  OS_ASSERT_MAIN_THREAD();
  // Set before the bar opens, as confirmLabel finds its target only through this member.
  tapItemLab_ = label.self<PLDrawImageLabView>();
  std::string text = label.contentLab().text();
  const std::string placeholder = kLabelPlaceholder;
  // Each pass removes one occurrence, so the loop ends, and an untouched label opens with an empty
  // field.
  for (size_t at; (at = text.find(placeholder)) != std::string::npos;)
    text.erase(at, placeholder.size());
  textKeyBoardView()->setTextRemark(text);
  textKeyBoardView()->inputViewBecomeFirstResponder(true);
}

void PLEditImageViewController::confirmLabel() {
  OS_ASSERT_MAIN_THREAD();
  view()->endEditing(true);
  if (!tapItemLab_) return;
  // The bar still has its text here although editing has ended: keyboardWillHide empties it only
  // when its later animation completes.
  tapItemLab_->contentLab().setText(
      PLStringOrDefault(textKeyBoardView()->textRemark(), kLabelPlaceholder));
  // The mark decides whether the label survives saving.
  tapItemLab_->setIsEdited(true);
  // New text needs a new size, while the centre is kept.
  placeLabel(*tapItemLab_);
  tapItemLab_.reset();
}

void PLEditImageViewController::closeLabel(PLDrawImageLabView& label) {
  OS_ASSERT_MAIN_THREAD();
  view()->endEditing(true);
  // The view and the list both let go of the label below, so this holds it until the last
  // comparison.
  auto keep = label.self<PLDrawImageLabView>();
  label.removeFromSuperview();
  labItemsArrary_.erase(std::remove(labItemsArrary_.begin(), labItemsArrary_.end(), keep),
                        labItemsArrary_.end());
  // Otherwise a later confirmation would write into a label that is no longer on screen.
  if (tapItemLab_ == keep) tapItemLab_.reset();
}

void PLEditImageViewController::keyboardWillShow(const os::Notification& note) {
  const double duration = note.userInfo.value(ui::kKeyboardAnimationDurationUserInfoKey, 0.25);
  const ui::Rect end = ui::Keyboard::rectFromValue(
      note.userInfo.value(ui::kKeyboardFrameEndUserInfoKey, os::Value()));
  // Negative, so that the bar's bottom lands on the keyboard's upper edge.
  barBelow_ = -end.height();
  std::weak_ptr<PLEditImageViewController> weak = weakSelf<PLEditImageViewController>();
  ui::View::animate(duration, [weak] {
    if (auto self = weak.lock()) self->placeBar();
  });
}

void PLEditImageViewController::keyboardWillHide() {
  // Puts the bar's bottom 42 below the view's: a bar of exactly that height then starts at the
  // view's lower edge, out of sight.
  barBelow_ = 42;
  std::weak_ptr<PLEditImageViewController> weak = weakSelf<PLEditImageViewController>();
  ui::View::animate(
      0.3,
      [weak] {
        if (auto self = weak.lock()) self->placeBar();
      },
      [weak](bool) {
        if (auto self = weak.lock()) {
          self->textKeyBoardView()->setTextRemark("");
          // The emptied bar is lower; its bottom stays where it was put.
          self->placeBar();
        }
      });
}

// Works in two stages: while there are labels, one press removes all of them and leaves the
// drawing alone; with none left, it clears the drawing surface. The edit target is dropped with
// the labels.
void PLEditImageViewController::lastNextStep() {
  OS_ASSERT_MAIN_THREAD();
  if (!labItemsArrary_.empty()) {
    for (auto& label : labItemsArrary_) label->removeFromSuperview();
    labItemsArrary_.clear();
    tapItemLab_.reset();
    return;
  }
  if (imageDrawer_) imageDrawer_->clearScreen();
}

void PLEditImageViewController::backViewOrSaveImage(const ui::View& sender) {
  OS_ASSERT_MAIN_THREAD();
  // Popping or the callback may release the controller's last owner while this method still uses
  // it.
  auto keep = shared_from_this();
  view()->endEditing(true);
  if (sender.tag() == kLeaveTag) {
    if (auto* nav = navigationController()) nav->popViewController(true);
    return;
  }
  // The close buttons would otherwise show in the saved picture.
  for (auto& label : labItemsArrary_) label->setHiddenOrShow(true);
  std::vector<std::shared_ptr<PLDrawImageLabView>> kept;
  // A label that was never confirmed still shows its placeholder, so it is taken off before the
  // snapshot.
  for (auto& label : labItemsArrary_) {
    if (label->isEdited())
      kept.push_back(label);
    else
      label->removeFromSuperview();
  }
  labItemsArrary_ = kept;
  // Layout has to settle first, because the snapshot's area is read from the surface's frame.
  view()->layoutIfNeeded();
  const ui::Rect frame = imageDrawer_ ? imageDrawer_->frame() : view()->bounds();
  auto snapshot = PLImage::normalSnapShotImage(*view(), frame);
  // The result goes out before the pop, while this screen is still in place.
  if (resultImage_) resultImage_(std::vector<ui::ImagePtr>{snapshot}, os::Value(), true);
  if (auto* nav = navigationController()) nav->popViewController(true);
}

// Unlike the leave button, this way out calls resultImage_, with no images and false, so the
// receiver learns that nothing was saved.
void PLEditImageViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  auto keep = shared_from_this();
  if (resultImage_) resultImage_(std::nullopt, os::Value(), false);
  if (auto* nav = navigationController()) nav->popViewController(true);
}
