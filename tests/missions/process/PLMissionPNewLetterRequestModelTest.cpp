// The maintenance letter record and its contact rows: reading answers, putting rows back and what
// a body carries.
#include "missions/process/PLMissionPNewLetterRequestModel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/os/Value.h"

namespace {

nlohmann::json plain(const os::Value& v) {
  return nlohmann::json::parse(os::toJSON(v));
}

// The text must be valid JSON, as the result is dereferenced without a check.
os::Value parse(const char* json) {
  return *os::parseJSON(json);
}

}  // namespace

// Follows the contact rows through reading, putting back and clearing. The setter takes row
// objects or a parsed value and stores rows of its own in both cases.
TEST(PLMissionPNewLetterRequestModel, CopyToRowsAreFreshRowsWhereverTheyComeFrom) {
  auto letter = PLMissionPNewLetterRequestModel::fromDictionary(parse(R"({"contacterCcList": [
      {"id": 12, "name": "甲", "email": "a@x.cn"}, {"id": "13", "name": "乙", "isSelect": true}]})"));
  ASSERT_TRUE(letter->contacterCcList);
  // A copy of the list, not a reference: the setter below replaces the letter's list, and the old
  // rows are still needed for the comparison.
  auto rows = *letter->contacterCcList;
  ASSERT_EQ(rows.size(), 2u);
  // An id is read as a number from 12 as well as from "13", and a row without isSelect counts as
  // not ticked.
  EXPECT_EQ(rows[0]->id, 12);
  EXPECT_EQ(rows[0]->email, "a@x.cn");
  EXPECT_FALSE(rows[0]->isSelect);
  EXPECT_EQ(rows[1]->id, 13);
  EXPECT_TRUE(rows[1]->isSelect);

  // A screen puts the rows back with a new contact in front of them.
  auto added = PLNameSfidListModel::fromDictionary(parse(R"({"id": 99, "name": "丙"})"));
  added->isSelect = true;
  letter->setContacterCcList(PLMissionPNewLetterRequestModel::Rows{added, rows[0], rows[1]});
  ASSERT_EQ(letter->contacterCcList->size(), 3u);
  const auto& kept = *letter->contacterCcList;
  EXPECT_EQ(kept[0]->name, "丙");
  EXPECT_TRUE(kept[0]->isSelect);
  EXPECT_EQ(kept[1]->name, "甲");
  EXPECT_EQ(kept[2]->name, "乙");
  // Compares pointers, position by position. As the stored rows are separate objects, a later
  // change to a row the screen holds does not reach the letter.
  for (size_t i = 0; i < kept.size(); ++i)
    EXPECT_NE(kept[i], (std::vector{added, rows[0], rows[1]})[i]) << "a row of its own " << i;

  // Dictionaries go in as rows, leaving out what is not an object; anything else clears.
  letter->setContacterApproverList(parse(R"([{"name": "丁"}, 3, null])"));
  ASSERT_TRUE(letter->contacterApproverList);
  ASSERT_EQ(letter->contacterApproverList->size(), 1u);
  EXPECT_EQ((*letter->contacterApproverList)[0]->name, "丁");
  letter->setContacterApproverList(parse(R"({"name": "戊"})"));
  EXPECT_FALSE(letter->contacterApproverList);
}

// The field's type decides, not the JSON type: "801" becomes the number 801, while 5566, 77 and
// the 1 of isMnOpen become texts.
TEST(PLMissionPNewLetterRequestModel, NumbersAndTextsAreReadAsTheirFieldsSay) {
  auto letter = PLMissionPNewLetterRequestModel::fromDictionary(parse(
      R"({"builderId": 9101, "projectId": "801", "taskId": 5566, "mnCode": 77, "conent": "正文",
          "content": "ignored", "isMnOpen": 1, "contactList": [{"id": 1}]})"));
  EXPECT_EQ(letter->builderId, 9101);
  EXPECT_EQ(letter->projectId, 801);
  EXPECT_EQ(letter->taskId, "5566");
  EXPECT_EQ(letter->mnCode, "77");
  EXPECT_EQ(letter->conent, "正文");
  EXPECT_EQ(letter->isMnOpen, "1");
  // The body is written from the fields, so builderId goes out as a number and taskId as a string.
  // The key content has no field here and is lost, while contactList returns as it was read.
  const auto written = plain(letter->bodyDictionary());
  EXPECT_TRUE(written["builderId"].is_number());
  EXPECT_TRUE(written["taskId"].is_string());
  EXPECT_FALSE(written.contains("content"));
  EXPECT_EQ(written["contactList"], nlohmann::json::parse(R"([{"id": 1}])"));
}

TEST(PLMissionPNewLetterRequestModel, ABodyCarriesOnlyWhatIsSet) {
  auto letter = PLMissionPNewLetterRequestModel::model();
  letter->mnCode = "MN-1";
  EXPECT_EQ(plain(letter->bodyDictionary()), nlohmann::json({{"mnCode", "MN-1"}}));

  // Rows travel with their tick and their id, the fields they lack stay out.
  auto row = PLNameSfidListModel::model();
  row->email = "a@x.cn";
  row->isSelect = true;
  letter->setContacterCcList(PLMissionPNewLetterRequestModel::Rows{row});
  // The id goes out as 0 although it was not set, whereas the unset name leaves no key.
  EXPECT_EQ(plain(letter->bodyDictionary())["contacterCcList"],
            nlohmann::json::parse(R"([{"email": "a@x.cn", "isSelect": true, "id": 0}])"));
}
