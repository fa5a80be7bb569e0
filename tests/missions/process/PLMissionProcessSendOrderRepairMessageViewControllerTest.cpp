// The letter detail as the mission detail opens it: its rows and their fallbacks, the attachment
// row that opens the page alone, and who may send the letter again.
#include "missions/process/PLMissionProcessSendOrderRepairMessageViewController.h"

#include <gtest/gtest.h>

#include "missions/process/PLMissionProcessPreviewLetterViewController.h"
#include "missions/process/PLMissionProcessSubmitLetterViewController.h"
#include "tests/missions/process/LetterScene.h"

namespace {

// Opens the screen from a JSON record, as its opener would, and gives access to single rows. A
// test calls open() first, since table() and cell() go through the screen it creates.
struct DetailScene : LetterScene {
  std::shared_ptr<PLMissionProcessSendOrderRepairMessageViewController> open(
      const std::string& record, bool mine = true) {
    screen = make<PLMissionProcessSendOrderRepairMessageViewController>(
        "MissionDetail", "PLMissionProcessSendOrderRepairMessageViewController");
    // Permission, its refusal text and the record are all set before push(), so the screen has
    // them when it first appears.
    screen->setIsMineAndOpen(mine);
    screen->setToastSting("不是您的任务");
    // The record goes through fromDictionary, so "{}" gives a model with its fields absent, which
    // is what the fallback case needs.
    screen->setModel(
        PLMissionActionSendOrderBuilderModel::fromDictionary(os::Value::parse(record)));
    push(screen);
    return screen;
  }
  ui::TableView& table() { return *screen->tableView(); }
  // Scrolls first and then pumps, because a table need not have a cell for a row outside its
  // visible area. The result is null when the row has no cell of this class.
  PLMissionDetailSendOrderMessageTableViewCell* cell(int64_t section, int64_t row) {
    table().scrollToRowAtIndexPath({section, row}, ui::TableViewScrollPosition::None, false);
    h.pump();
    return dynamic_cast<PLMissionDetailSendOrderMessageTableViewCell*>(
        table().cellForRowAtIndexPath({section, row}));
  }
  std::shared_ptr<PLMissionProcessSendOrderRepairMessageViewController> screen;
};

// Adjacent literals are joined into one string, so the comma at the end of a piece is part of the
// JSON and must stay when fields are added.
constexpr const char* kFull =
    R"({"createdTime":"2026-12-01 10:00","builderName":"甲建设","mnCode":"MN01","status":"已发送",)"
    R"("sendTime":"2026-12-02 09:00","createdName":"张三","maintenanceLeaderName":"李四",)"
    R"("emailRecipient":"a@x.cn","emailCC":"b@x.cn"})";

}  // namespace

TEST(PLMissionProcessSendOrderRepairMessageViewController, RowsShowTheRecordOrTheirFallbacks) {
  struct Case {
    const char* name;
    const char* record;
    std::vector<std::vector<std::string>> values;
  };
  // An absent value shows 生成中, except for the copy recipients, which show 无. The attachment's name
  // is the same in both cases because it does not come from the record.
  const Case cases[] = {
      {"full",
       kFull,
       {{"2026-12-01 10:00", "甲建设"},
        {"MN01", "已发送", "2026-12-02 09:00", "张三", "李四"},
        {"a@x.cn", "b@x.cn", "维修通知函"}}},
      {"empty",
       "{}",
       {{"生成中", "生成中"},
        {"生成中", "生成中", "生成中", "生成中", "生成中"},
        {"生成中", "无", "维修通知函"}}},
  };
  // The sizes of these lists, 2, 5 and 3, are also the expected row counts, so a new row needs its
  // title here and a value in both cases above.
  const std::vector<std::vector<std::string>> names = {
      {"创建时间", "责任方"},
      {"函件编号", "发函状态", "发函时间", "创建人", "维保对接人"},
      {"主送人", "抄送人", "附件"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DetailScene s;
    s.open(c.record);
    EXPECT_EQ(s.screen->title(), "维修通知函详情");
    ASSERT_EQ(s.table().numberOfSections(), 3);
    for (size_t section = 0; section < names.size(); ++section) {
      ASSERT_EQ(s.table().numberOfRowsInSection(static_cast<int64_t>(section)),
                static_cast<int64_t>(names[section].size()));
      for (size_t row = 0; row < names[section].size(); ++row) {
        auto* cell = s.cell(static_cast<int64_t>(section), static_cast<int64_t>(row));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->nameLabCell().text(), names[section][row]);
        EXPECT_EQ(cell->contentDetailLabCell().text(), c.values[section][row]);
        // The picture and the wider layout value of 60 belong to the last row of the last section;
        // the other rows have no picture and use 15.
        const bool attachment = section == 2 && row == 2;
        EXPECT_EQ(s.h.isVisible(&cell->detailImageView()), attachment);
        EXPECT_EQ(cell->cellDetailLayout(), attachment ? 60 : 15);
      }
    }
  }
}

TEST(PLMissionProcessSendOrderRepairMessageViewController, OnlyTheAttachmentOpensThePageAlone) {
  DetailScene s;
  s.h.backend.reply(LetterScene::kView, LetterScene::ok(R"({"viewUrl":"","hasSign":"1"})"));
  s.open(kFull);
  // Called for its scrolling; the cell is not used. The row has to be in view for the tap to reach
  // it.
  s.cell(1, 0);
  s.h.tapRow(&s.table(), {1, 0});
  // Leaves time for a screen to be pushed, so that one opened wrongly would be on top by the next
  // check.
  s.h.advance(0.6);
  EXPECT_EQ(s.top(), s.screen.get());
  s.cell(2, 2);
  s.h.tapRow(&s.table(), {2, 2});
  s.h.advance(0.6);
  // The cast gives null if the detail screen is still on top, which the ASSERT below reports.
  auto* preview = dynamic_cast<PLMissionProcessPreviewLetterViewController*>(s.top());
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->mnCode(), "MN01");
  EXPECT_TRUE(preview->shouldBottomButtomHidden());
  s.settle();
  // The page reaches down over the buttons, so none can be tapped.
  EXPECT_GE(preview->previewView().frame().maxY(), preview->nextBtn().frame().maxY());
}

TEST(PLMissionProcessSendOrderRepairMessageViewController, ResendFollowsPermissionAndNumber) {
  struct Case {
    const char* name;
    bool mine;
    const char* record;
    const char* toast;  // "" opens the send screen
  };
  // The cases differ from the allowed one in a single condition. The first has a full record, so
  // permission alone stops it; the second has permission but no mnCode, so the number alone stops
  // it.
  const Case cases[] = {
      {"not allowed", false, kFull, "不是您的任务"},
      {"no number", true, R"({"builderName":"甲建设"})", "维修通知函code为空，不能重发"},
      {"allowed", true, kFull, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DetailScene s;
    s.h.backend.reply(LetterScene::kGetEmail, LetterScene::ok("{}"));
    s.open(c.record, c.mine);
    s.h.tap(&s.screen->resendButton());
    s.h.advance(0.6);
    auto* send = dynamic_cast<PLMissionProcessSubmitLetterViewController*>(s.top());
    // Tests the first character: an empty string begins with the terminating zero, which sends the
    // case on to the checks of the opened screen.
    if (*c.toast) {
      EXPECT_EQ(s.h.toast(), c.toast);
      EXPECT_EQ(send, nullptr);
      continue;
    }
    ASSERT_NE(send, nullptr);
    EXPECT_EQ(send->mnCode(), "MN01");
    EXPECT_TRUE(send->isSendLetterAgain());
    s.settle();
    // The send screen asks for the addresses under the number handed to it, so this proves that
    // mnCode reached the request and not just the property.
    EXPECT_EQ(s.h.backend.lastRequest(LetterScene::kGetEmail)->query, "mnCode=MN01");
  }
}
