#include <gtest/gtest.h>

#include "foundation/net/PLRequestRootModel.h"
#include "foundation/net/PLRootModel.h"

namespace {

class RoomModel : public PLModel<RoomModel> {
 public:
  std::optional<std::string> ID;
  std::string roomName;

  static Fields fields() { return {PL_FIELD(ID, "id"), PL_FIELD(roomName)}; }
};

class SampleModel : public PLModel<SampleModel> {
 public:
  std::optional<std::string> ID;
  std::string text;
  std::optional<std::string> note;
  int64_t count = 0;
  int32_t small = 0;
  double rate = 0;
  bool flag = false;
  std::optional<int64_t> maybe;
  std::string descrip;
  std::string path;  // device-only
  std::shared_ptr<RoomModel> room;
  std::optional<RoomModel> home;
  std::optional<std::vector<std::shared_ptr<RoomModel>>> rooms;
  std::vector<RoomModel> plainRooms;
  os::Value tags;
  std::string status;
  int hookRuns = 0;
  os::Value converted;

  static Fields fields() {
    return {
        PL_FIELD(ID, "id"),
        PL_FIELD(text),
        PL_FIELD(note),
        PL_FIELD(count),
        PL_FIELD(small),
        PL_FIELD(rate),
        PL_FIELD(flag),
        PL_FIELD(maybe),
        PL_FIELD(descrip, "description"),
        PL_FIELD(path, PLIgnored),
        PL_FIELD(room),
        PL_FIELD(home),
        PL_FIELD(rooms),
        PL_FIELD(plainRooms),
        PL_FIELD(tags),
        PL_FIELD(status, &SampleModel::statusDidChange),
    };
  }

  // Like a record whose setter rewrites some values.
  void statusDidChange() {
    ++hookRuns;
    if (status == "old") status = "new";
  }

 protected:
  void didConvertFromDictionary(const os::Value& dictionary) override { converted = dictionary; }
};

class ListRequestModel : public PLModel<ListRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> name;
  std::optional<std::string> keyword;

  static Fields fields() { return {PL_FIELD(name), PL_FIELD(keyword)}; }
};

class DerivedListRequestModel : public PLModel<DerivedListRequestModel, ListRequestModel> {
 public:
  int64_t level = 2;

  static Fields fields() { return {PL_FIELD(level)}; }
};

os::Value json(const char* text) {
  return *os::parseJSON(text);
}

}  // namespace

TEST(PLRootModel, ModelAnswersTheReceivingClass) {
  std::shared_ptr<PLRootModel> base = DerivedListRequestModel::model();
  auto* derived = dynamic_cast<DerivedListRequestModel*>(base.get());
  ASSERT_NE(derived, nullptr);
  derived->name = "x";
  // Through the base pointer every level of the hierarchy is written, base fields first.
  EXPECT_EQ(base->toJSONString(),
            R"({"isPage":false,"pageSize":20,"pageNo":1,"name":"x","level":2})");
}

TEST(PLRootModel, RenamedIdReadsAndWritesUnderItsKey) {
  auto room = RoomModel::fromDictionary(json(R"({"id":7,"roomName":"101"})"));
  EXPECT_EQ(room->ID, "7");
  EXPECT_EQ(room->toDictionary(), json(R"({"id":"7","roomName":"101"})"));
  EXPECT_TRUE(room->valueForKey("id").is_null());  // by-name access uses the property name
  EXPECT_EQ(room->valueForKey("ID"), "7");
}

TEST(PLRootModel, LenientConversionsIntoEachMemberType) {
  struct Case {
    const char* field;
    const char* input;     // JSON value under the field's key
    const char* expected;  // JSON value of the field afterwards (its default when refused)
  };
  const Case cases[] = {
      {"text", "12", R"("12")"},
      {"text", "-3.5", R"("-3.5")"},
      {"text", "true", R"("1")"},
      {"text", "[1]", R"("")"},  // wrong shape: default kept
      {"text", "null", R"("")"},
      {"note", "null", "null"},
      {"count", R"("42")", "42"},
      {"count", R"("1700000000123")", "1700000000123"},
      {"count", R"(" 12.9abc")", "12"},
      {"count", R"("abc")", "0"},
      {"count", "3.99", "3"},
      {"count", "true", "1"},
      {"count", R"({"a":1})", "0"},
      {"small", "99999999999", "2147483647"},  // clamped, not wrapped
      {"count", "18446744073709551615", "9223372036854775807"},
      {"count", "1e300", "9223372036854775807"},
      {"count", "-1e300", "-9223372036854775808"},
      {"rate", R"("2.5")", "2.5"},
      {"rate", "7", "7.0"},
      {"flag", R"("YES")", "true"},
      {"flag", R"("True")", "true"},
      {"flag", R"("no")", "false"},
      {"flag", R"("FALSE")", "false"},
      {"flag", R"("1")", "true"},
      {"flag", "0", "false"},
      {"flag", "2", "true"},
      {"maybe", R"("5")", "5"},
      {"maybe", R"([5])", "null"},
      {"tags", R"([1,"a",null])", R"([1,"a",null])"},
      {"room", R"("not a record")", "null"},
      {"rooms", R"({"id":1})", "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.input);
    os::Value in = os::Value::object();
    in[c.field] = json(c.input);
    auto m = SampleModel::fromDictionary(in);
    EXPECT_EQ(m->valueForKey(c.field), json(c.expected));
  }
}

TEST(PLRootModel, NestedRecordsAndArraysOfRecords) {
  auto m = SampleModel::fromDictionary(json(R"({
      "room": {"id": 1, "roomName": "A", "extra": true},
      "home": {"roomName": "H"},
      "rooms": [{"id": "2"}, 3, null, {"roomName": "C"}],
      "plainRooms": [{"roomName": "P"}],
      "unknown": 1})"));
  ASSERT_NE(m->room, nullptr);
  EXPECT_EQ(m->room->ID, "1");
  EXPECT_EQ(m->room->roomName, "A");
  ASSERT_TRUE(m->home);
  EXPECT_EQ(m->home->roomName, "H");
  ASSERT_TRUE(m->rooms);
  ASSERT_EQ(m->rooms->size(), 2u);  // the number and the null are not records
  EXPECT_EQ((*m->rooms)[0]->ID, "2");
  EXPECT_EQ((*m->rooms)[1]->roomName, "C");
  ASSERT_EQ(m->plainRooms.size(), 1u);

  os::Value d = m->toDictionary();
  EXPECT_EQ(d["room"], json(R"({"id":"1","roomName":"A"})"));
  EXPECT_EQ(d["rooms"], json(R"([{"id":"2","roomName":""},{"roomName":"C"}])"));
  EXPECT_EQ(d["plainRooms"], json(R"([{"roomName":"P"}])"));
  EXPECT_FALSE(d.contains("unknown"));
}

TEST(PLRootModel, FieldsWithoutValueWriteNoEntry) {
  SampleModel m;
  os::Value d = m.toDictionary();
  for (const char* absent : {"id", "note", "maybe", "room", "home", "rooms", "tags", "path"}) {
    EXPECT_FALSE(d.contains(absent)) << absent;
  }
  for (const char* present :
       {"text", "count", "rate", "flag", "description", "plainRooms", "status"}) {
    EXPECT_TRUE(d.contains(present)) << present;
  }
  m.rooms.emplace();  // an empty list that was set still travels
  EXPECT_EQ(m.toDictionary()["rooms"], os::Value::array());
}

TEST(PLRootModel, IgnoredFieldIsNeitherReadNorWrittenButReachableByName) {
  auto m = SampleModel::fromDictionary(json(R"({"path":"/x","description":"d"})"));
  EXPECT_EQ(m->path, "");
  EXPECT_EQ(m->descrip, "d");
  EXPECT_TRUE(m->setValueForKey("path", "/y"));
  EXPECT_EQ(m->path, "/y");
  EXPECT_EQ(m->valueForKey("path"), "/y");
  EXPECT_FALSE(m->toDictionary().contains("path"));
}

TEST(PLRootModel, SetterHookAndConversionHookRun) {
  auto m = SampleModel::fromDictionary(json(R"({"status":"old","count":1})"));
  EXPECT_EQ(m->status, "new");
  EXPECT_EQ(m->hookRuns, 1);
  EXPECT_EQ(m->converted, json(R"({"status":"old","count":1})"));

  auto untouched = SampleModel::fromDictionary(json(R"({"count":1})"));
  EXPECT_EQ(untouched->hookRuns, 0);

  EXPECT_TRUE(m->setValueForKey("status", "old"));
  EXPECT_EQ(m->status, "new");
  EXPECT_EQ(m->hookRuns, 2);
  EXPECT_FALSE(m->setValueForKey("status", os::Value::array()));  // refused: hook not run
  EXPECT_EQ(m->hookRuns, 2);
  EXPECT_FALSE(m->setValueForKey("noSuchField", 1));
}

TEST(PLRootModel, ByNameReachesEveryLevelOfTheHierarchy) {
  DerivedListRequestModel m;
  EXPECT_TRUE(m.setValueForKey("pageNo", "4"));
  EXPECT_TRUE(m.setValueForKey("keyword", 12));
  EXPECT_TRUE(m.setValueForKey("level", 5.0));
  EXPECT_EQ(m.pageNo, 4);
  EXPECT_EQ(m.keyword, "12");
  EXPECT_EQ(m.level, 5);
  EXPECT_EQ(m.valueForKey("isPage"), false);
}

TEST(PLRootModel, NonObjectInputGivesDefaultRecord) {
  for (const char* input : {"null", "[]", R"("text")", "3"}) {
    auto m = RoomModel::fromDictionary(json(input));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->toDictionary(), json(R"({"roomName":""})")) << input;
  }
  auto list = RoomModel::fromArray(json(R"([{"roomName":"a"}, 1, {"roomName":"b"}])"));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1]->roomName, "b");
  EXPECT_TRUE(RoomModel::fromArray(json(R"({"roomName":"a"})")).empty());
}

TEST(PLRootModel, CopiesAreIndependentRecords) {
  SampleModel a;
  a.room = std::make_shared<RoomModel>();
  a.text = "a";
  SampleModel b = a;
  b.text = "b";
  EXPECT_EQ(a.text, "a");
  EXPECT_EQ(b.toDictionary()["text"], "b");
}

TEST(PLRootModel, JSONTextAndDataAgree) {
  RoomModel room;
  room.ID = "9";
  room.roomName = "房间";
  EXPECT_EQ(room.toJSONString(), R"({"id":"9","roomName":"房间"})");
  os::Data data = room.toJSONData();
  EXPECT_EQ(std::string(data.begin(), data.end()), room.toJSONString());
}

TEST(PLRequestRootModel, DefaultsAndPagingKeysNeverInTheBody) {
  DerivedListRequestModel fresh;
  EXPECT_FALSE(fresh.isPage);
  EXPECT_EQ(fresh.pageNo, 1);
  EXPECT_EQ(fresh.pageSize, 20);

  ListRequestModel m;
  m.isPage = true;
  m.pageNo = 3;
  m.name = "x";
  EXPECT_EQ(m.bodyDictionary(), json(R"({"name":"x"})"));
  // Paging values read from a stored dictionary land in their fields.
  auto read = ListRequestModel::fromDictionary(json(R"({"isPage":"yes","pageNo":"2","name":"n"})"));
  EXPECT_TRUE(read->isPage);
  EXPECT_EQ(read->pageNo, 2);
  EXPECT_EQ(read->pageSize, 20);
}
