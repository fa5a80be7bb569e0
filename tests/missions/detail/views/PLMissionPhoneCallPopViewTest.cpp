// The phone-call pop-up: a room with several numbers switches it to those numbers, one number
// goes straight to the caller, a room without a phone only says so.
#include "missions/detail/views/PLMissionPhoneCallPopView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "missions/detail/views/PLMissionPhonePopCell.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// The owner's name is derived from the room's, so "1-101" gives "1-101业主" and a row can be matched
// to its room. An empty phone and std::nullopt stay distinct in the model.
std::shared_ptr<PLMessageAndPhoneCallModel> room(const char* name,
                                                 std::optional<std::string> phone) {
  auto model = PLMessageAndPhoneCallModel::model();
  model->roomFullName = name;
  model->ownerName = std::string(name) + "业主";
  model->contactPhone = std::move(phone);
  return model;
}

struct PopViewScene : WidgetScene {
  PopViewScene() {
    pop->setFrame(ui::Rect(20, 100, 335, 400));
    // Rows 0 to 3 stand for the four kinds of phone value: several numbers joined by commas, one
    // number, an empty text and no value. The tests address them by these indexes.
    pop->setRoomArray({room("1-101", "13800000001,13800000002,13800000003"),
                       room("1-102", "13900000000"), room("1-103", ""),
                       room("1-104", std::nullopt)});
    // The block holds this scene's address, so the scene must stay where it was built for as long
    // as the pop-up can call it.
    pop->setPhoneGot([this](const std::string& phone) { got.push_back(phone); });
    show(pop);
  }
  void tapRow(std::int64_t row) {
    h.tapRow(&pop->tableView(), ui::IndexPath::forRow(row, 0));
    h.pump();
  }
  // Looks the cell up anew at each call, because a tap may switch the list from rooms to numbers.
  // The row must have a cell, as the pointer is dereferenced unchecked, and a cell of another
  // class makes the reference cast throw.
  PLMissionPhonePopCell& cell(std::int64_t row) {
    return dynamic_cast<PLMissionPhonePopCell&>(
        *pop->tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0)));
  }

  // Declared below the constructor that uses it, yet ready in time: default member initialisers
  // run before the constructor's body.
  std::shared_ptr<PLMissionPhoneCallPopView> pop = std::make_shared<PLMissionPhoneCallPopView>();
  std::vector<std::string> got;
};

TEST(PLMissionPhoneCallPopView, ARoomWithSeveralNumbersSwitchesToTheNumbers) {
  PopViewScene scene;
  auto& pop = *scene.pop;
  EXPECT_EQ(pop.titleLabel().text(), "选择联系人");
  EXPECT_EQ(pop.rowH(), 56);
  EXPECT_EQ(scene.cell(0).roomFulllNameLable().text(), "1-101");
  EXPECT_EQ(scene.cell(0).nameLable().text(), "1-101业主");
  EXPECT_TRUE(scene.cell(0).phoneNumberLbael().isHidden());

  // The room's phone text is split at its commas into phoneArray. Holding numbers is what changes
  // the title, the row height and the label each cell shows. Nothing is passed to the block yet.
  scene.tapRow(0);
  EXPECT_TRUE(scene.got.empty());
  EXPECT_EQ(pop.phoneArray(),
            (std::vector<std::string>{"13800000001", "13800000002", "13800000003"}));
  EXPECT_EQ(pop.titleLabel().text(), "选择拨打的号码");
  EXPECT_EQ(pop.rowH(), 48);
  EXPECT_EQ(pop.tableView().numberOfRowsInSection(0), 3);
  EXPECT_FALSE(scene.cell(2).phoneNumberLbael().isHidden());
  EXPECT_EQ(scene.cell(2).phoneNumberLbael().text(), "13800000003");
  EXPECT_TRUE(scene.cell(2).roomFulllNameLable().isHidden());

  // The same kind of tap now picks a number: row 1 is the second entry of phoneArray, not room
  // 1-102.
  scene.tapRow(1);
  EXPECT_EQ(scene.got, std::vector<std::string>{"13800000002"});

  // New rooms do not leave the numbers while numbers are held.
  pop.setRoomArray({room("2-201", "1")});
  EXPECT_EQ(pop.tableView().numberOfRowsInSection(0), 3);
}

TEST(PLMissionPhoneCallPopView, OneNumberGoesStraightToTheCaller) {
  PopViewScene scene;
  scene.tapRow(1);
  EXPECT_EQ(scene.got, std::vector<std::string>{"13900000000"});
  // A single number is not stored, so the pop-up stays in its room state.
  EXPECT_TRUE(scene.pop->phoneArray().empty());
}

TEST(PLMissionPhoneCallPopView, ARoomWithoutAPhoneSaysSoAndKeepsTheRooms) {
  for (std::int64_t row : {2, 3}) {
    SCOPED_TRACE(row);
    // A fresh scene for each row, so that the toast and the unchanged list result from this one
    // tap.
    PopViewScene scene;
    scene.tapRow(row);
    EXPECT_EQ(scene.h.toast(), "该联系人暂无电话，请选择其他联系人");
    EXPECT_TRUE(scene.got.empty());
    EXPECT_TRUE(scene.pop->phoneArray().empty());
    EXPECT_EQ(scene.pop->tableView().numberOfRowsInSection(0), 4);
    EXPECT_EQ(scene.pop->rowH(), 56);
  }
}

TEST(PLMissionPhoneCallPopView, WithoutABlockTapsChooseNothing) {
  PopViewScene scene;
  // Drops the recorder, so got stays empty whatever happens. What counts is that the taps get
  // through without a block and that the room still opens its numbers.
  scene.pop->setPhoneGot(nullptr);
  scene.tapRow(1);  // one number: nowhere to go
  scene.tapRow(0);
  scene.tapRow(0);  // a number
  EXPECT_TRUE(scene.got.empty());
  // Row 0 was tapped twice, first as a room and then as a number. Choosing a number does not clear
  // the numbers held.
  EXPECT_EQ(scene.pop->phoneArray().size(), 3u);
}

}  // namespace
