#pragma once
// What the mission filters ask of the list screen that owns them. The list screens implement it;
// a screen that does not counts as showing its done page.
class MissionListScreen {
 public:
  virtual ~MissionListScreen() = default;
  // Whether the to-do page is the one shown now (the list's navigation bar's isTodo).
  virtual bool isTodo() const = 0;
};
