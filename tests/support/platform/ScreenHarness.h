#pragma once
// Drives views as a person would and reads what a person would see, with the platform's toolkit
// alone (screens of the system's own code use Harness, tests/support/ui/Harness.h). Each harness
// gives a test fresh process state (TestFixture::ProcessScope: a sandbox, virtual time, dropped
// completions failing the test; shared with the fixture when there is one), a 375 x 812 screen and
// a key window whose application delegate it is; its end resets the process. Touches are
// hit-tested: tapping a view that is hidden, transparent, disabled, covered or off screen fails
// the test with a message saying why. Finders look at visible views only, front-most first.
// Members are public so that fakes (a back-end, an object store) can be added beside the window.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/ui/ActivityViewController.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "tests/support/platform/TestFixture.h"

class ScreenHarness {
 public:
  ScreenHarness();
  virtual ~ScreenHarness();
  ScreenHarness(const ScreenHarness&) = delete;
  ScreenHarness& operator=(const ScreenHarness&) = delete;

 private:
  // First member: it outlives everything below until finish() ends it.
  TestFixture::ProcessScope process_;

 public:
  std::string sandboxRoot;
  std::shared_ptr<ui::Window> window;
  // The application delegate whose window is `window`; a test of the application's own delegate
  // replaces it.
  std::shared_ptr<ui::ApplicationDelegate> appDelegate;

  // The application's life cycle, delivered to the application's delegate as the system does,
  // each followed by a run of the main queue. launch() makes a delegate of the named class (class
  // registry) the application's delegate in place of the harness's and delivers the launch; the
  // harness's own window is hidden and `window` becomes the delegate's window when it has one.
  // Answers what the delegate's did-finish-launching answered.
  bool launch(const std::string& delegateClassName, const ui::LaunchOptions& options = {});
  void resignActive();
  void enterBackground();  // resigns first when active
  void enterForeground();  // and becomes active
  void terminateApplication();
  void memoryWarning();
  // An address the application is opened with (the open-URL call with options).
  bool openApplicationURL(const std::optional<std::string>& url, const os::Value& options = {});
  // A home-screen quick action; answers the value the delegate gave its completion (nullopt when
  // it called none).
  std::optional<bool> performShortcut(const std::optional<ui::ShortcutItem>& item);

  // Shows the controller as the key window's root and runs the main queue.
  void setRoot(std::shared_ptr<ui::ViewController> controller);
  // Runs what is ready on the main queue, including layout passes.
  void pump();
  // Moves virtual time forward, running timers and delayed blocks in order, then pumps.
  void advance(double seconds);

  // Touches. A person waits for what moves to come to rest before touching it: every touch below
  // first moves virtual time on while the application ignores touches (a screen sliding in or
  // out, a pop-up springing in) or a view under the finger is animated without allowing touches,
  // then lands. A tap lands on the centre of the view's visible part. A view the keyboard covers
  // wholly is reached as a person reaches it: 完成 on the keyboard's toolbar first (where there is
  // one), which ends the editing.
  void tap(const ui::View* view);
  void tap(const std::shared_ptr<ui::View>& view) { tap(view.get()); }
  // A tap at a point in the view's coordinates (hit-tested there).
  void tapAt(const ui::View* view, ui::Point local);
  // A tap at a window point at once, without waiting for anything to rest (the second tap of a
  // double tap): it goes to whatever the window's hit test finds there now, or nowhere while the
  // application ignores touches. Never fails the test; the screen shows what it reached.
  void tapNow(ui::Point windowPoint);
  // Holds a finger on the view for `seconds` of virtual time.
  void longPress(const ui::View* view, double seconds = 0.6);
  // A finger dragged in window coordinates over `seconds`, in `steps` moves; released at the end
  // unless `release` is false (then the touch is returned to end it later).
  std::shared_ptr<ui::Touch> drag(ui::Point from, ui::Point to, double seconds = 0.3,
                                  int steps = 10, bool release = true);
  void release(const std::shared_ptr<ui::Touch>& touch);
  // Two fingers moving apart or together around the view's centre by `scale`.
  void pinch(const ui::View* view, double scale);
  // Fingers moving at once, each along its own points in window coordinates: all touch down on
  // their first points together, then every finger moves to its next point in the same round
  // (a finger out of points rests), one round per `stepSeconds`, and all lift together.
  void strokes(const std::vector<std::vector<ui::Point>>& fingers, double stepSeconds = 0.02);
  void shake();

  // Text input. An input that is not editing yet is tapped first (hit-tested); one that then
  // does not start editing fails the test. Every character typed is one edit round (should
  // change, change, did change, notification).
  void type(ui::View* input, const std::string& text);
  // A composition of an input method: the marked text grows one character per round, with the
  // keyboard switched to `language`.
  void compose(ui::View* input, const std::string& marked, const std::string& language = "zh-Hans");
  // Commits the composition: the chosen text replaces the marked text in one round; without a
  // text the marked text is kept as it is.
  void commitComposition(ui::View* input, const std::optional<std::string>& chosen = std::nullopt);
  // Pastes the text (through the pasteboard) in one round.
  void paste(ui::View* input, const std::string& text);
  void deleteBackward(ui::View* input, int times = 1);
  // Puts the caret at a UTF-16 offset of the input (focusing it first), for edits mid-text.
  void placeCaret(ui::View* input, size_t utf16Offset);
  void pressReturn(ui::View* input);
  // Ends editing in the key window (forced), as a tap outside with a dismissing screen does.
  void endEditing();

  // Lists. The row or item is scrolled into view first, as a person would, then tapped.
  void tapRow(ui::TableView* table, const ui::IndexPath& path);
  void tapItem(ui::CollectionView* collection, const ui::IndexPath& path);
  // A tap on the entry of the table's side index that shows the title (the first such entry).
  void tapSectionIndexTitle(ui::TableView* table, const std::string& title);

  // Pickers, turned as on the page: a finger drags the wheel a few rows at a time over its
  // column (hit-tested, as the screen finds the window under it) and lifts at rest; a wheel
  // further off is turned by the mouse wheel there. Each turn waits until the wheel settles.
  // turnWheel fails the test unless the wheel comes to rest on the row; pickDate turns the date
  // wheels to the date (seconds since 1970), or to the nearest one the picker's limits allow.
  void turnWheel(ui::PickerView* picker, int64_t row, int64_t component = 0);
  void pickDate(ui::DatePicker* picker, double date);
  // The mouse wheel (or a trackpad) at a screen point, moving content by `delta`, as the page
  // sends it: the window under the point gives it to what scrolls there; fails the test when
  // nothing takes it.
  void wheel(ui::Point screenPoint, ui::Point delta);

  // A finger put on the slider's thumb, moved in a few steps to where the thumb stands for
  // `value` and lifted there (hit-tested at the thumb); takes no virtual time.
  void dragSlider(ui::Slider* slider, double value);

  // Scrolling. A drag of the scroll view's content by `translation` (finger movement), from
  // where it fits on screen; without `fling` the finger stops before it lifts, so the content
  // rests where it was dragged (paging still snaps). Runs the deceleration to its end. The run
  // loop is in Tracking mode while the drag and deceleration last.
  void dragScrollView(ui::ScrollView* scrollView, ui::Point translation, bool fling = false);
  // Drags the content down past its pull-to-refresh header and lets go; fails unless the header
  // starts refreshing. Its refreshing block has run when this returns.
  void pullToRefresh(ui::ScrollView* scrollView);
  // Drags the content up to its end (and past it for a footer that needs pulling); fails unless
  // the load-more footer starts refreshing. Its block has run when this returns.
  void loadMore(ui::ScrollView* scrollView);

  // Finders (visible views only).
  // A text field by its placeholder, else by its text.
  ui::TextField* field(const std::string& placeholderOrText);
  ui::Button* button(const std::string& title);
  ui::Label* label(const std::string& text);
  ui::View* viewWithTag(long tag);
  template <typename T>
  T* find(const std::function<bool(const T&)>& match = nullptr) {
    auto all = findAll<T>(match);
    return all.empty() ? nullptr : all.front();
  }
  template <typename T>
  std::vector<T*> findAll(const std::function<bool(const T&)>& match = nullptr) {
    std::vector<T*> out;
    forEachVisible([&](ui::View& v) {
      auto* t = dynamic_cast<T*>(&v);
      if (t && (!match || match(*t))) out.push_back(t);
    });
    return out;
  }
  // Texts of the visible labels and buttons, front-most first.
  std::vector<std::string> visibleTexts();
  // On screen: in a window, neither it nor an ancestor hidden or transparent, and not wholly
  // outside the window or a clipping ancestor.
  bool isVisible(const ui::View* view) const;

  // The innermost controller shown (through navigation, tabs and presentations).
  ui::ViewController* visibleController();
  template <typename T>
  T* visibleControllerAs() {
    return dynamic_cast<T*>(visibleController());
  }

  // The share sheet shown now; nullptr when none is. Its items are activityItems().
  ui::ActivityViewController* shareSheet();
  // Picks an activity of the shown sheet (nullopt dismisses it), then advances virtual time by
  // 0.5 s so the sheet has gone and its completion has run.
  void chooseActivity(const std::optional<std::string>& activityType);

  // Alerts and action sheets presented now (the top one).
  std::optional<std::string> alertTitle();
  std::optional<std::string> alertMessage();
  std::vector<std::string> alertActions();
  // Taps the action's button, then advances virtual time by 0.5 s so the alert has gone and
  // its handler has run.
  void tapAlert(const std::string& title);

  const std::vector<std::string>& openedURLs() const {
    return ui::Application::shared().openedURLs();
  }
  bool terminated() const { return ui::Application::shared().wasTerminated(); }

  // A short description of a view for messages: class, text and frame in the window.
  static std::string describe(const ui::View* view);

 protected:
  // Drops the window and ends the process state; a derived harness calls it first thing in its
  // destructor, while the fakes it holds still run. Later calls do nothing.
  void finish();
  void forEachVisible(const std::function<void(ui::View&)>& visit);
  // Whether a touch at the window point would reach the view; the reason when not.
  std::optional<std::string> blockedReason(const ui::View* view, ui::Point windowPoint);
  // The text input of a view, made first responder (tapped) when it is not; nullptr on failure.
  ui::TextInput* focus(ui::View* view, const char* what);
  // Moves virtual time on until a new touch at the window point is no longer held back by
  // motion (see the touches above); fails the test when it never comes to rest.
  void waitUntilTouchable(ui::Point windowPoint);
  // The keyboard's 完成 when the keyboard covers the whole of the view's visible part.
  ui::Button* keyboardDoneCovering(const ui::View* view);
  // The visible part of a view in window coordinates.
  ui::Rect visibleRect(const ui::View* view) const;
  // Turns one wheel towards the row; false when a turn could not be made (the reason reported).
  bool turnWheelTowards(ui::PickerView* picker, int64_t row, int64_t component, const char* what);
};
