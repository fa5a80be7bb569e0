#pragma once
// The title-view bar of the mission list screen: the to-do and done tabs (101, 102) with an
// underline that follows the pages, a search button (103) and, for some roles, a new-mission
// button (104). It acts on nothing itself: it publishes the tag of the tapped control in
// choosedTag and the screen decides. A second tap on the selected tab publishes nothing. Main
// thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"

class PLMissionListNavView : public ui::View {
 public:
  enum Tag : std::uint64_t { ToDo = 101, HaveDone = 102, Search = 103, NewMission = 104 };
  static constexpr double kTabWidth = 50;
  static constexpr double kHeight = 44;

  // Builds the controls and selects the to-do tab as a tap would: isTodo, choosedTag 101.
  PLMissionListNavView();
  explicit PLMissionListNavView(const ui::Rect& frame);

  bool isTodo() const { return isTodo_; }
  std::uint64_t choosedTag() const { return choosedTag_; }
  std::int64_t oldTag() const { return oldTag_; }
  // Observes choosedTag: the block gets the current value at once, then every publication.
  void observeChoosedTag(std::function<void(std::uint64_t tag)> block);
  // Selects a tab for a page reached by swiping, without publishing.
  void makeChoosedTagChangedWithoutRACWorked(std::uint64_t tag);
  // Moves the underline to the to-do tab's centre plus fraction x 100.
  void makeLineChangedPositinWithScrollView(double fraction);

  ui::Button& todo() const { return *todo_; }
  ui::Button& haveDone() const { return *haveDone_; }
  ui::Button& searchButton() const { return *search_; }
  // nullptr for roles without it.
  ui::Button* addButton() const { return add_.get(); }
  ui::View& line() const { return *line_; }

  // The tap of any control.
  void click(ui::Button& sender);
  void layoutSubviews() override;

 private:
  void changedStyle(std::uint64_t tag);
  void publish(std::uint64_t tag);

  std::shared_ptr<ui::Button> todo_;
  std::shared_ptr<ui::Button> haveDone_;
  std::shared_ptr<ui::Button> search_;
  std::shared_ptr<ui::Button> add_;
  std::shared_ptr<ui::View> line_;
  bool isTodo_ = false;
  std::uint64_t choosedTag_ = 0;
  std::int64_t oldTag_ = 0;
  double lineFraction_ = 0;
  std::vector<std::function<void(std::uint64_t)>> observers_;
};
