// The upload collections of check-acceptance and of the second line.
#include <gtest/gtest.h>

#include "storage/merge/PLRXDataUploadControl.h"
#include "storage/merge/PLUIDataUploadControl.h"
#include "tests/storage/merge/MergeFixture.h"

namespace {

// Gives the unids in list order with a space after each; "-" keeps a row without a unid visible.
template <typename R>
std::string unids(const std::vector<std::shared_ptr<R>>& rows) {
  std::string out;
  for (const auto& r : rows) out += r->unid.value_or("-") + " ";
  return out;
}

// Each test gets its own batch through open(). path_ is kept so that the tables can be read back
// apart from the control.
class CheckUploadTest : public MergeTest {
 protected:
  void open(const std::string& rows) {
    path_ = makeBatch(kCheckKey, kCheckSchema, rows);
    auto batch = PLUIBaseInfoModel::model();
    // This batch model carries its key in db_file, where the second line's building uses dbUrl.
    batch->db_file = kCheckKey;
    control_ = PLUIDataUploadControl::modelControl();
    control_->setCheckModel(batch);
    ASSERT_TRUE(control_->dbm());
  }

  std::string path_;
  std::shared_ptr<PLUIDataUploadControl> control_;
};

TEST_F(CheckUploadTest, CollectionTakesFlaggedRowsDeletedOnesIncludedAndTheirPhotos) {
  open(
      "INSERT INTO cka_order (id, unid, upflag, is_deleted) VALUES (1, 'o1', 2, 1), (2, 'o2', 4, "
      "0);"
      "INSERT INTO cka_order_imgs (unid, order_unid, upflag) VALUES ('p1', 'o1', 2), ('p2', 'o2', "
      "2);"
      "INSERT INTO cka_order_checklog (id, unid, upflag) VALUES (3, 'c1', 2);"
      "INSERT INTO cka_order_checklog_img (unid, checklog_unid, upflag) VALUES ('i1', 'c1', 2), "
      "('i2', 'c9', 2);"
      "INSERT INTO cka_batch_info (id, upflag) VALUES (9, 2);");
  control_->queryChangeInfo();
  // The list itself can be absent, so it is checked before it is dereferenced.
  ASSERT_TRUE(control_->cka_order());
  // o1 is deleted and still collected, because the server has to learn of the deletion. o2 is left
  // out for its flag 4.
  EXPECT_EQ(unids(*control_->cka_order()), "o1 ");
  // p2 is flagged too, but its problem o2 is not in the collection, so the photo stays behind.
  EXPECT_EQ(unids(control_->cka_order_imgs()), "p1 ");
  // i2 names the review c9, which has no row here.
  EXPECT_EQ(unids(control_->cka_order_checklog_img()), "i1 ");
  ASSERT_TRUE(control_->cka_batch_info());
  EXPECT_EQ(control_->cka_batch_info()->ID, 9);

  auto body = PLUIRequestModel::model();
  body->cka_order = control_->cka_order();
  body->cka_batch_info = control_->cka_batch_info();
  body->cka_order_imgs = control_->cka_order_imgs();
  const os::Value json = body->bodyDictionary();
  EXPECT_EQ(json["cka_order"][0]["unid"], "o1");
  EXPECT_EQ(json["cka_order"][0]["upflag"], 2);
  EXPECT_EQ(json["cka_batch_info"]["id"], 9);
  // The review c1 was collected but not copied into the body; a list that is not set leaves no key
  // at all, not even an empty one.
  EXPECT_FALSE(json.contains("cka_order_checklog"));
}

TEST_F(CheckUploadTest, AnswersClearAcceptedProblemsAndReviewsAndTellPartialUploads) {
  open(
      "INSERT INTO cka_order (id, unid, upflag) VALUES (1, 'o1', 2), (2, 'o2', 2), (0, 'o3', 2);"
      "INSERT INTO cka_order_checklog (id, unid, upflag) VALUES (3, 'c1', 2);");
  control_->queryChangeInfo();
  // Problem 2 is named by the text "2" and problem 1 by a number. The entry with id 0 is accepted
  // but names no single problem, as 0 only means that no server id was given yet.
  const os::Value reply = *os::parseJSON(R"({
    "cka_order": [{"id": 1, "result_code": 1}, {"id": "2", "result_code": 0, "result_msg": "bad"},
                  {"id": 0, "result_code": 1}],
    "cka_order_checklog": [{"id": 3, "result_code": 1}]
  })");
  EXPECT_TRUE(control_->saveAllUploadObjectsWithDictionary(reply));
  // A problem without a server id stays flagged; problems store flag 0 unchanged.
  EXPECT_EQ(tableJSON(path_, "cka_order", "unid, upflag"),
            R"([{"unid":"o1","upflag":0},{"unid":"o2","upflag":2},{"unid":"o3","upflag":2}])");
  // An accepted review goes to 0 as well, not to the 4 used by the second line.
  EXPECT_EQ(tableJSON(path_, "cka_order_checklog", "unid, upflag"),
            R"([{"unid":"c1","upflag":0}])");
  // The refused entry comes back whole, with its id still the text that the reply held, so its
  // message can be shown. A reply without a refusal gives an empty object.
  EXPECT_EQ(control_->uploadResult(reply),
            *os::parseJSON(R"({"id":"2","result_code":0,"result_msg":"bad"})"));
  EXPECT_EQ(control_->uploadResult(os::Value::object()), os::Value::object());
}

// Same pattern as the check tests, but accepted rows of the second line end at upflag 4 and
// verdicts are matched by unid.
class RXUploadTest : public MergeTest {
 protected:
  void open(const std::string& rows) {
    path_ = makeBatch(kRXKey, kRXSchema, rows);
    auto building = PLRXBaseInfoModel::model();
    building->dbUrl = kRXKey;
    control_ = PLRXDataUploadControl::modelControl();
    control_->setCheckModel(building);
    ASSERT_TRUE(control_->dbm());
  }

  std::string path_;
  std::shared_ptr<PLRXDataUploadControl> control_;
};

TEST_F(RXUploadTest, CollectionAndAnswers) {
  open(
      "INSERT INTO rx_cka_batch_check_order (unid, remark, upflag, is_deleted) VALUES"
      " ('o1', 'a', 2, 1), ('o2', 'b', 2, 0), ('o3', 'c', 4, 0);"
      "INSERT INTO rx_cka_batch_check_record (unid, upflag) VALUES ('r1', 2);"
      "INSERT INTO rx_cka_batch_check_img (unid, img_url, upflag) VALUES ('i1', '', 2);");
  control_->queryChangeInfo();
  // The deleted o1 is taken along with o2; only o3, at flag 4, is left out.
  EXPECT_EQ(unids(*control_->rx_cka_batch_check_order_list()), "o1 o2 ");
  EXPECT_TRUE(control_->needUpload());

  // Code 2 for o2 is no acceptance, so its flag stays. The last photo entry has no unid and
  // matches no row, but carries the refusal message.
  const os::Value reply = *os::parseJSON(R"({
    "rx_cka_batch_check_order": [{"unid": "o1", "resultCode": 1}, {"unid": "o2", "resultCode": 2}],
    "rx_cka_batch_check_record": [{"unid": "r1", "resultCode": 1}],
    "rx_cka_batch_check_img": [{"unid": "i1", "resultCode": 1}, {"id": 7, "resultCode": 0, "result_msg": "no"}]
  })");
  EXPECT_TRUE(control_->saveAllUploadObjectsWithDictionary(reply));
  // The deleted problem is confirmed like any other and stays deleted.
  EXPECT_EQ(tableJSON(path_, "rx_cka_batch_check_order", "unid, upflag, is_deleted"),
            R"([{"unid":"o1","upflag":4,"is_deleted":1},{"unid":"o2","upflag":2,"is_deleted":0},)"
            R"({"unid":"o3","upflag":4,"is_deleted":0}])");
  // The entry reported is the one with code 0 and a message, not that of o2, whose code is 2.
  EXPECT_EQ(control_->uploadResult(reply)["result_msg"], "no");
}

TEST_F(RXUploadTest, ARowChangedAfterTheCollectionKeepsItsFlag) {
  open(
      "INSERT INTO rx_cka_batch_check_order (unid, remark, upflag) VALUES ('o1', 'sent', 2), "
      "('o2', 'sent', 2);");
  // This has to run before the edits below: the collected rows are what the stored ones are
  // compared with when the verdicts arrive.
  control_->queryChangeInfo();
  // Edited on the device while the upload was on its way; o2 was deleted meanwhile.
  control_->dbm()->executeStatements(
      "UPDATE rx_cka_batch_check_order SET remark = 'newer' WHERE unid = 'o1';"
      "DELETE FROM rx_cka_batch_check_order WHERE unid = 'o2';");
  // Both verdicts accept, so the upload does not count as partial, even though neither row gets
  // marked.
  EXPECT_FALSE(control_->saveAllUploadObjectsWithDictionary(*os::parseJSON(
      R"({"rx_cka_batch_check_order": [{"unid": "o1", "resultCode": 1}, {"unid": "o2", "resultCode": 1}]})")));
  // o1 keeps flag 2 and its newer remark, so the next collection sends it again. o2 is not written
  // back from the collected copy.
  EXPECT_EQ(tableJSON(path_, "rx_cka_batch_check_order", "unid, remark, upflag"),
            R"([{"unid":"o1","remark":"newer","upflag":2}])");
}

TEST_F(RXUploadTest, PhotosAreConfirmedByTheirObjectKeyWhileUnchanged) {
  open(
      "INSERT INTO rx_cka_batch_check_img (unid, img_url, upflag, is_deleted) VALUES"
      " ('i1', 'k/a.png', 2, 0), ('i2', 'k/a.png', 2, 1), ('i3', 'k/b.png', 2, 0),"
      " ('i4', 'k/a.png', 2, 0), ('i5', 'k/a.png', 4, 0);");
  control_->queryChangeInfo();
  // Deleted on the device after the collection: that change still has to go up.
  control_->dbm()->executeStatements(
      "UPDATE rx_cka_batch_check_img SET is_deleted = 1 WHERE unid = 'i4'");
  // i1 and i2 share the key and are unchanged since the collection; i2 was already deleted then,
  // so its deletion is part of what was sent. i3 has another key.
  control_->updateDbImageDatasWithImagePaths("k/a.png");
  EXPECT_EQ(tableJSON(path_, "rx_cka_batch_check_img", "unid, upflag, is_deleted"),
            R"([{"unid":"i1","upflag":4,"is_deleted":0},{"unid":"i2","upflag":4,"is_deleted":1},)"
            R"({"unid":"i3","upflag":2,"is_deleted":0},{"unid":"i4","upflag":2,"is_deleted":1},)"
            R"({"unid":"i5","upflag":4,"is_deleted":0}])");
  // Index 2 is i3: the collection holds i1 to i4 in table order, without i5. This call confirms
  // that one row, and i4 keeps its flag.
  control_->updateOrderImageModelState(control_->rx_cka_batch_check_img_list()[2]);
  EXPECT_EQ(tableJSON(path_, "rx_cka_batch_check_img", "upflag"),
            R"([{"upflag":4},{"upflag":4},{"upflag":4},{"upflag":2},{"upflag":4}])");
}

TEST_F(RXUploadTest, AMoveWithoutASourceSucceedsAndOtherwiseMakesTheFolder) {
  const std::string from = pathInDocuments("photo.png");
  const std::string to = os::fs::join(root_, "Documents/new/deep/photo.png");
  std::string error;
  // A missing path on either side means there is nothing to move, which counts as success.
  EXPECT_TRUE(PLRXDataUploadControl::moveFileAtPath(std::nullopt, to, &error));
  EXPECT_TRUE(PLRXDataUploadControl::moveFileAtPath(from, std::nullopt, &error));
  EXPECT_TRUE(PLRXDataUploadControl::moveFileAtPath(from, to, &error));  // no source
  // The folder is made only when there is a file to put in it, so a move with nothing to do leaves
  // no empty folders.
  EXPECT_FALSE(os::fs::exists(os::fs::parent(to)));

  ASSERT_TRUE(os::fs::writeFileAtomically(from, "png"));
  EXPECT_TRUE(PLRXDataUploadControl::moveFileAtPath(from, to, &error));
  EXPECT_EQ(os::fs::readFile(to), "png");
  EXPECT_FALSE(os::fs::exists(from));

  // The target's folder cannot be made where a file lies.
  ASSERT_TRUE(os::fs::writeFileAtomically(from, "png"));
  // Depends on the move above: `to` is now a file, so it cannot serve as the folder of inside.png.
  // The source must survive the failure, or the photo would be lost.
  EXPECT_FALSE(PLRXDataUploadControl::moveFileAtPath(from, os::fs::join(to, "inside.png"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(os::fs::exists(from));
}

TEST_F(RXUploadTest, TheUploadBodyCarriesIdsAsTextsAndNoPathChoice) {
  auto body = PLRXRequestModel::model();
  body->requsteTpye = 2;
  body->batch_id = "5";
  body->building_id = "6";
  body->project_id = "50";
  // An empty list that is set goes out as [], unlike one that was never set, which is left out.
  body->rx_cka_batch_check_order_list.emplace();
  // requsteTpye was set to 2 but must not appear. Comparing the text also fixes the key order:
  // project_id comes before building_id although it was set after it.
  EXPECT_EQ(
      os::toJSON(body->bodyDictionary()),
      R"({"batch_id":"5","project_id":"50","building_id":"6","rx_cka_batch_check_order_list":[]})");
}

}  // namespace
