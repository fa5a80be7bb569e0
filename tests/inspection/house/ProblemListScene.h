#pragma once
// A room with problems in every state for the problem list, its filter panel and the problem
// detail: rows with their position, part, state and recording time, the list opened from the
// room detail as a person opens it, and reads of what the batch database holds afterwards.
#include <memory>
#include <string>
#include <vector>

#include "inspection/house/PLHousePositionCollectionViewCell.h"
#include "inspection/house/PLHouseProblemListCell.h"
#include "inspection/house/PLHouseProblemListViewController.h"
#include "platform/os/Format.h"
#include "tests/inspection/house/RoomScene.h"

struct ProblemRow {
  const char* unid;
  const char* position;
  std::int64_t part;
  const char* status;
  std::int64_t accepted;  // seconds; stored as milliseconds
};

struct ProblemListScene : RoomScene {
  void rows(const std::vector<ProblemRow>& list) {
    for (const auto& r : list)
      execute(os::format(
          "INSERT INTO hi_order (unid, batch_id, room_id, inspection_room_id, position_id,"
          " pos_production_id, status, order_title, accepted_time, responsibility_party_id,"
          " finished_time, fixed_finished_time, upflag, is_deleted) VALUES ('%@', 1, 2002, 2, '%@',"
          " %ld, '%@', '%@', %ld, 0, 0, 0, 0, 0)",
          r.unid, r.position, r.part, r.status, r.unid, r.accepted * 1000));
  }
  // The room detail, then its problem list for all positions or for the position's tile.
  PLHouseProblemListViewController& openList(const std::string& tileName = "",
                                             std::int64_t recordType = 2) {
    openDetail(recordType);
    if (tileName.empty()) {
      h.tap(detail->missionListButton());
    } else {
      auto& grid = *detail->positionCollectionView();
      const auto& positions = detail->positionDataSource();
      for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i]->name.value_or("") == tileName)
          h.tap(static_cast<PLHousePositionCollectionViewCell*>(
                    grid.cellForItemAtIndexPath(ui::IndexPath::forItem(static_cast<int64_t>(i), 0)))
                    ->lookInfoButton());
    }
    h.advance(1);
    auto* list = top<PLHouseProblemListViewController>();
    EXPECT_NE(list, nullptr);
    return *list;
  }
  // The titles (here the unids) of the problem rows on screen, top to bottom.
  std::vector<std::string> shown(PLHouseProblemListViewController& list) {
    std::vector<std::string> out;
    auto& table = *list.tableView();
    table.layoutIfNeeded();
    for (int64_t r = 0; r < table.numberOfRowsInSection(0); r += 2) {
      table.scrollToRowAtIndexPath(ui::IndexPath::forRow(r, 0), ui::TableViewScrollPosition::None,
                                   false);
      table.layoutIfNeeded();
      if (auto* cell = dynamic_cast<PLHouseProblemListCell*>(
              table.cellForRowAtIndexPath(ui::IndexPath::forRow(r, 0))))
        out.push_back(cell->titleLb().text());
    }
    return out;
  }
  void tapRow(PLHouseProblemListViewController& list, std::size_t problem) {
    const auto path = ui::IndexPath::forRow(static_cast<int64_t>(problem * 2), 0);
    list.tableView()->scrollToRowAtIndexPath(path, ui::TableViewScrollPosition::None, false);
    h.pump();
    h.tapRow(list.tableView().get(), path);
    h.advance(1);
  }
  std::string column(const std::string& sql) {
    PLDatabase db(path);
    EXPECT_TRUE(db.open());
    auto result = db.executeQuery(sql);
    return result.next() ? os::stringOr(result.resultDictionary().begin().value(), "") : "(none)";
  }
};
