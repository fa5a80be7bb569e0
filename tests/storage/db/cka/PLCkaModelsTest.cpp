/*
 * Checks the lookups that turn stored status codes into display texts and stage numbers, and how
 * model rows read their upload flag. The lookups are static and need no database, so tables of
 * input and expected output cover them, including unknown and absent codes. The flag test explains
 * why batch rows and problem rows are saved under different rules.
 */
#include <gtest/gtest.h>

#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "storage/db/cka/PLCkaOrderModel.h"

namespace {

TEST(PLCkaBatchInfoModel, StatusTextAndStageOfEveryCode) {
  struct Case {
    std::optional<std::string> code;
    const char* text;
    std::int64_t step;
  };
  // Codes are matched exactly, so lower-case cbzt01 falls to the default text and stage 0. CBZT05
  // and CBZT06 share one text and differ in stage, 3 and 4.
  const Case cases[] = {
      {"CBZT01", "初验", 1}, {"CBZT02", "复验", 2},   {"CBZT03", "初验", 1},
      {"CBZT04", "初验", 1}, {"CBZT05", "备忘", 3},   {"CBZT06", "备忘", 4},
      {"", "更新中", 0},     {"cbzt01", "更新中", 0}, {std::nullopt, "更新中", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code.value_or("nil"));
    EXPECT_EQ(PLCkaBatchInfoModel::problemStatus(c.code), c.text);
    EXPECT_EQ(PLCkaBatchInfoModel::problemStep(c.code), c.step);
  }
}

TEST(PLCkaBatchInfoModel, ApprovalText) {
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {"0", "未提交"}, {"1", "审批中"}, {"2", "已通过"}, {"3", "更新中"}, {std::nullopt, "更新中"}};
  for (const auto& [code, text] : cases)
    EXPECT_EQ(PLCkaBatchInfoModel::problemK2Status(code), text) << code.value_or("nil");
}

TEST(PLCkaBatchInfoModel, ScopeLines) {
  using Line = std::string (*)(const std::optional<std::string>&);
  const std::pair<Line, const char*> lines[] = {
      {PLCkaBatchInfoModel::contain_barn_remark, "地库"},
      {PLCkaBatchInfoModel::contain_water_pump_room_remark, "二次加压水泵房"},
      {PLCkaBatchInfoModel::contain_fire_pump_room_remark, "消防水泵房"},
      {PLCkaBatchInfoModel::contain_substation_remark, "自维变电所"},
      {PLCkaBatchInfoModel::contain_height_water_box_remark, "高位水箱房"},
  };
  // "0" gives the negative sentence, while 2 counts as contained just like 1. An absent value
  // gives no line at all, not even the line break.
  for (const auto& [line, place] : lines) {
    SCOPED_TRACE(place);
    EXPECT_EQ(line("0"), std::string("本批次查验范围不包含") + place + "\n");
    EXPECT_EQ(line("1"), std::string("本批次查验范围包含") + place + "\n");
    EXPECT_EQ(line("2"), std::string("本批次查验范围包含") + place + "\n");
    EXPECT_EQ(line(""), std::string("本批次查验范围包含") + place + "\n");
    EXPECT_EQ(line(std::nullopt), "");
  }
}

TEST(PLCkaBatchSysModel, StageOfASystem) {
  struct Case {
    std::int64_t checkStatus;
    std::optional<std::string> batchStatus;
    const char* title;
    std::int64_t step;
  };
  // The order of the rules matters: status 9 means stage 4, but with CBZT03 the batch decides and
  // the stage is 1. With CBZT02, status 5 is still stage 2 and status 6 is already stage 3.
  const Case cases[] = {
      // The batch's initial check wins over any check status.
      {9, "CBZT03", "初验", 1},
      {11, "CBZT04", "初验", 1},
      // Re-check until the system reaches the memo, and at 11.
      {5, "CBZT02", "复验", 2},
      {11, "CBZT02", "复验", 2},
      {0, "CBZT02", "复验", 2},
      // Memo stages, whatever the batch status.
      {6, "CBZT02", "备忘确认", 3},
      {7, "CBZT02", "备忘确认", 3},
      {8, "CBZT05", "备忘确认", 3},
      {9, "CBZT02", "备忘销项", 4},
      {9, std::nullopt, "备忘销项", 4},
      // Any other check status outside those: the title of the initial check, stage 3.
      {10, "CBZT02", "初验", 3},
      {11, "CBZT05", "初验", 3},
      {3, "CBZT06", "初验", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.checkStatus) + " " + c.batchStatus.value_or("nil"));
    EXPECT_EQ(PLCkaBatchSysModel::stepTitle(c.checkStatus, c.batchStatus), c.title);
    EXPECT_EQ(PLCkaBatchSysModel::stepNum(c.checkStatus, c.batchStatus), c.step);
  }
}

TEST(PLCkaOrderModel, ReviewStatusText) {
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {"1", "未完成"}, {"2", "已完成"}, {"0", "未复核"},
      {"", "未复核"},  {"3", "未复核"}, {std::nullopt, "未复核"}};
  for (const auto& [status, text] : cases)
    EXPECT_EQ(PLCkaOrderModel::problemStatus(status), text) << status.value_or("nil");
}

TEST(PLCkaRowModels, UploadFlagOfARowReadFromItsTable) {
  const os::Value row = {{"id", 9}, {"upflag", 2}, {"status", "CBZT02"}};
  // Batch-side rows do not see the column "upflag": they hold 0 and write the flag as "upFlag".
  auto batch = PLCkaBatchInfoModel::fromDictionary(row);
  EXPECT_EQ(batch->upFlag(), 0);
  EXPECT_EQ(batch->ID, 9);
  // The stored 2 is lost on reading, so an update must not take this 0 for the row's real flag.
  EXPECT_EQ(os::toJSON(batch->toDictionary()["upFlag"]), "0");
  // Problems and reviews read their flag, 0 included.
  for (std::int64_t flag : {0, 2}) {
    // Trying both values shows that the flag is really read and is not a fixed default.
    const os::Value stored = {{"unid", "U"}, {"upflag", flag}};
    EXPECT_EQ(PLCkaOrderModel::fromDictionary(stored)->upFlag(), flag);
    EXPECT_EQ(PLCkaOrderCheckLogModel::fromDictionary(stored)->upFlag(), flag);
  }
}

}  // namespace
