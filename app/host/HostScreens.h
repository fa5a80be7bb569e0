#pragma once
// The page's screens menu: the built screens that no route of the application reaches, each
// created by its registered class name and given what its opener would give it, then pushed on
// the navigation stack on top (or presented in one of its own where none is shown or the entry
// asks for its own). A later
// screen of that kind adds one row to the table. A pop-up view that no screen shows has a row too:
// it is made and shown over the key window with demo content instead. Main thread only.
#include <functional>
#include <string>
#include <vector>

namespace ui {
class ViewController;
}  // namespace ui

struct HostScreen {
  std::string className;  // as registered in the class registry
  std::string caption;    // what the menu shows
  std::function<void(ui::ViewController&)> setUp;
  // Presented over the window in a stack of its own instead of pushed: for a screen that hides
  // the bar of the stack it is on, which keeps its bar (the screen's title and back item) while
  // the screen is its only one; that back item then dismisses the stack.
  bool ownStack = false;
};

class HostScreens final {
 public:
  static const std::vector<HostScreen>& entries();
  // Opens the entry of that class (of that caption too when one is given, since a class may have
  // several entries); "" when it was opened, else why not.
  static std::string open(const std::string& className, const std::string& caption = "");
  // Whether the entry is a pop-up view shown over the window rather than a pushed screen.
  static bool isPopup(const std::string& className);
  // The page's back tool, for a screen whose only way back is inside a web page the host does not
  // draw: the shown stack goes back one screen, or, at its first screen, the presented stack or
  // screen is dismissed. "" when done, else why not.
  static std::string back();
  // The controller a person sees: the last one presented, then down the shown children.
  static ui::ViewController* shownController();
};
