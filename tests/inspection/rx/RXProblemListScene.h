#pragma once
// A problem list of room R1 pushed as the area check would show it, with the filter bar worked
// by taps: a column's options, choosing one by its text, the cards shown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inspection/rx/PLCheckProblemTableViewCell.h"
#include "inspection/rx/PLRXProblemListViewController.h"
#include "tests/inspection/rx/RXRoomScene.h"

template <typename Screen>
struct RXProblemListScene : RXRoomScene {
  using RXRoomScene::RXRoomScene;
  using Texts = std::vector<std::string>;

  std::shared_ptr<Screen> open() {
    list = std::make_shared<Screen>();
    list->setRoomModel(room());
    list->setTitleHeight(0);
    push(list);
    return list;
  }
  // Opens the column and answers the options it offers (the list stays open).
  Texts options(int64_t column) {
    h.tap(list->menu()->titleItem(column));
    h.pump();
    return list->menu()->sections()[static_cast<size_t>(column)].options;
  }
  void choose(int64_t column, const std::string& option) {
    const Texts offered = options(column);
    for (size_t i = 0; i < offered.size(); ++i) {
      if (offered[i] != option) continue;
      h.tapRow(list->menu()->optionsTable(), {0, static_cast<int64_t>(i)});
      h.pump();
      return;
    }
    ADD_FAILURE() << "no option " << option;
  }
  // The unids of the problems shown.
  Texts shown() {
    Texts out;
    for (const auto& p : list->screenDataArray()) out.push_back(p->unid.value_or(""));
    return out;
  }
  PLCheckProblemTableViewCell* card(int64_t row) {
    return dynamic_cast<PLCheckProblemTableViewCell*>(
        list->tableView()->cellForRowAtIndexPath({0, row}));
  }

  std::shared_ptr<Screen> list;
};
