// The mission list record: status and type codes for codes and labels, and its JSON keys.
#include "missions/list/records/PLMissionListModel.h"

#include <gtest/gtest.h>

#include "platform/os/Value.h"

namespace {

std::optional<std::string> text(const char* s) {
  return s ? std::optional<std::string>(s) : std::nullopt;
}

}  // namespace

TEST(PLMissionListModel, StatusLabelsBecomeTheirCodes) {
  struct Case {
    const char* given;
    const char* stored;  // nullptr: nil
  };
  const Case cases[] = {
      {"维修完成", "RZ90"},  // the label RZ31 shares goes to RZ90
      {"RZ31", "RZ31"},
      {"RZ90", "RZ90"},
      {"实施中", "RZ30"},
      {"待受理", "RZ09"},
      {"待回复", "RZ10"},
      {"待派单", "RZ20"},
      {"已完成", "RZ40"},
      {"已评价", "RZ50"},
      {"非正常关闭", "RZ60"},
      {"被退回", "RZ70"},
      {"RZ40", "RZ40"},
      {"待报价", "待报价"},  // known only as a label of RZ21: kept as it came
      {"RZ22", "RZ22"},
      {"", ""},
      {nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given ? c.given : "(nil)");
    PLMissionListModel model;
    model.orderStatus = "RZ10";
    model.setOrderStatus(text(c.given));
    EXPECT_EQ(model.orderStatus, text(c.stored));

    // The mapper goes through the same rule.
    os::Value json = os::Value::object();
    json["orderStatus"] = c.given ? os::Value(c.given) : os::Value();
    EXPECT_EQ(PLMissionListModel::fromDictionary(json)->orderStatus, text(c.stored));
  }
}

TEST(PLMissionListModel, TypesDefaultToRepair) {
  struct Case {
    const char* given;
    const char* stored;
  };
  const Case cases[] = {
      {nullptr, "RL13"}, {"", "RL13"},     {"RL13", "RL13"},     {"维修", "RL13"},
      {"保修", "RL13"},  {"RL14", "RL13"}, {"服务请求", "RL15"}, {"RL15", "RL15"},
      {"咨询", "RL11"},  {"RL11", "RL11"}, {"投诉", "RL12"},     {"RL12", "RL12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given ? c.given : "(nil)");
    PLMissionListModel model;
    model.setOrderType(text(c.given));
    EXPECT_EQ(model.orderType, text(c.stored));

    os::Value json = os::Value::object();
    json["orderType"] = c.given ? os::Value(c.given) : os::Value();
    EXPECT_EQ(PLMissionListModel::fromDictionary(json)->orderType, text(c.stored));
  }
  // A reply without the key leaves the type unset.
  EXPECT_EQ(PLMissionListModel::fromDictionary(os::Value::object())->orderType, std::nullopt);
}

TEST(PLMissionListModel, ReadsItsIdFromLowerCaseIdAndItsRoomsAsRecords) {
  const auto model = PLMissionListModel::fromDictionary(*os::parseJSON(R"({
    "id": 123, "orderId": "M1",
    "roomList": [{"roomName": "A", "roomNo": "101"}, {"roomName": "B", "id": 5}]})"));
  EXPECT_EQ(model->Id, 123);
  EXPECT_EQ(model->orderId, "M1");
  ASSERT_TRUE(model->roomList);
  ASSERT_EQ(model->roomList->size(), 2u);
  EXPECT_EQ((*model->roomList)[0]->roomNo, "101");
  EXPECT_EQ((*model->roomList)[1]->roomName, "B");
  EXPECT_EQ((*model->roomList)[1]->Id, 5);
  EXPECT_EQ(model->toDictionary()["id"], 123);

  // "Id" is not the key of Id.
  EXPECT_EQ(PLMissionListModel::fromDictionary(*os::parseJSON(R"({"Id": 9})"))->Id, std::nullopt);
}
