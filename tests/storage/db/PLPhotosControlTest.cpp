/*
 * Drives the photo store against a small batch database and a scripted storage server, checking
 * image files, photo rows and their flags together. SetUp builds the database by hand, closes it
 * and makes its batch the session's current one, and only then creates the store, which opens that
 * database itself. The tests change photos through the store, then look at the outcome with SQL on
 * the store's own connection and at paths under the Files folder.
 */
#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/PLPhotosControl.h"
#include "storage/db/PLUIPhotosControl.h"
#include "tests/support/foundation/ObjectStorageSession.h"

namespace {

// Keeps the arguments of each reload, so a test can count the calls and compare the images and
// type it was given.
class Receiver final : public PLUIPhotosControlDelegate {
 public:
  void reloadWithImages(const std::vector<ui::ImagePtr>& images, std::int64_t type) override {
    calls.emplace_back(images, type);
  }
  std::vector<std::pair<std::vector<ui::ImagePtr>, std::int64_t>> calls;
};

class PhotoStoreTest : public ObjectStorageSession {
 protected:
  static constexpr const char* kBatchKey = "outer/cka/db/7/b.db";

  void SetUp() override {
    ObjectStorageSession::SetUp();
    // The placeholder has to exist as a resource before a test reads a photo that is not on disk,
    // since that is what the store shows in its place.
    const auto placeholder = image(0.0)->pngData();
    os::fs::writeFileAtomically(os::fs::join(resources, "占位图.png"),
                                std::string(placeholder.begin(), placeholder.end()));
    const std::string path = os::fs::join(filesFolder(), kBatchKey);
    os::fs::createDirectories(os::fs::parent(path));
    PLDatabase db(path);
    ASSERT_TRUE(db.open());
    // Problem P owns a, b and c, with c already deleted, and Q owns d. The ids are left out, so
    // SQLite numbers the rows 1 to 4 in this order, and sorting by id later puts new photos last.
    ASSERT_TRUE(db.executeStatements(
        "CREATE TABLE cka_order_imgs (id INTEGER PRIMARY KEY, unid TEXT, order_unid TEXT, "
        "file_path TEXT,"
        " local_path TEXT, upflag INTEGER, is_deleted INTEGER, created_time INTEGER, batch_info_id "
        "INTEGER,"
        " last_modified_time INTEGER);"
        "INSERT INTO cka_order_imgs (unid, order_unid, file_path, upflag, is_deleted) VALUES"
        " ('a', 'P', 'outer/cka/problem/a.png', 4, 0), ('b', 'P', 'outer/cka/problem/b.png', 2, 0),"
        " ('c', 'P', 'outer/cka/problem/c.png', 4, 1), ('d', 'Q', 'outer/cka/problem/d.png', 2, 0);"
        "CREATE TABLE cka_batch_engineer_sys (id INTEGER, sign_path TEXT, local_sign_path TEXT, "
        "upflag INTEGER,"
        " sign_time INTEGER, sign_by_account_id INTEGER);"
        "INSERT INTO cka_batch_engineer_sys (id, sign_path) VALUES (5, 'outer/cka/sign/s5.png');"));
    // Closed before the store opens the same file, so that only the store's connection is in use
    // during a test.
    db.close();
    auto batch = PLUIBaseInfoModel::model();
    batch->ID = 7;
    // The key is stored here with a leading slash although the file was written under the key
    // without one; both must lead to the same file.
    batch->db_file = std::string("/") + kBatchKey;
    PLSingleton::shareInstance().setCurrentUIInfoModel(batch);
    PLSingleton::shareInstance().setOssToken(token());
    // Comes after the batch and token are set, because the call takes no arguments and can learn
    // the database only from the session.
    store_ = PLUIPhotosControl::modelControl();
    ASSERT_TRUE(store_->dbm());
  }

  static ui::ImagePtr image(double shade) {
    return ui::Image::filled(ui::Color::white(shade), {3, 2});
  }
  std::vector<os::Value> rows(const std::string& sql) {
    // A failed query looks the same as an empty one here, so a test should check the size before
    // it indexes a row.
    return store_->dbm()->queryRows(sql).value_or(std::vector<os::Value>{});
  }
  std::string file(const std::string& key) const { return os::fs::join(filesFolder(), key); }

  std::shared_ptr<PLUIPhotosControl> store_;
};

TEST_F(PhotoStoreTest, ReadingShowsThePlaceholderAndFetchesOnlyMissingKeys) {
  auto png = image(0.2)->pngData();
  // Photos 1 and 3 are on disk, while 2 exists only on the server and is the one that has to be
  // fetched.
  for (const char* key : {"outer/cka/problem/1.png", "outer/cka/problem/3.png"}) {
    os::fs::writeFileAtomically(file(key), std::string(png.begin(), png.end()));
  }
  server.putObject("outer/cka/problem/2.png", std::string(png.begin(), png.end()), "image/png");
  auto receiver = std::make_shared<Receiver>();
  store_->setDelegate(receiver);

  // A path with ".." is refused even where it would name a present file, and is not fetched.
  const auto images = store_->readPhotosByImagePathsArray(
      {"outer/cka/problem/1.png", "outer/cka/problem/2.png", "outer/cka/problem/3.png",
       "outer/cka/../cka/problem/1.png"},
      20);
  ASSERT_EQ(images.size(), 4u);
  EXPECT_TRUE(images[0] && images[2]);
  ASSERT_TRUE(images[1]);
  // The answer keeps one entry per path, in order. The missing photo and the refused path both
  // hold the placeholder.
  EXPECT_EQ(images[1], ui::Image::named(PLPhotoFilesControl::kPlaceholderImage));
  EXPECT_EQ(images[3], images[1]);

  waitFor([&] { return !receiver->calls.empty(); });
  ASSERT_EQ(receiver->calls.size(), 1u);
  // Four paths were asked for but the reload carries three images, and the 20 passed in comes back
  // as its type.
  EXPECT_EQ(receiver->calls[0].first.size(), 3u);
  EXPECT_EQ(receiver->calls[0].second, 20);
  std::vector<std::string> fetched;
  for (const auto& request : server.requests("GET")) fetched.push_back(request.key);
  EXPECT_EQ(fetched, (std::vector<std::string>{"outer/cka/problem/2.png"}));
  EXPECT_TRUE(os::fs::exists(file("outer/cka/problem/2.png")));
  EXPECT_TRUE(store_->readPhotosByImagePathsArray({}, 20).empty());
}

TEST_F(PhotoStoreTest, ReplacingTheProblemPhotosLeavesOldRowsMarked) {
  // Problem P had three rows: two new images leave five.
  EXPECT_TRUE(store_->unid("P", {image(0.1), image(0.9)}));
  const auto all = rows(
      "SELECT unid, file_path, local_path, upflag, is_deleted, batch_info_id FROM cka_order_imgs"
      " WHERE order_unid = 'P' ORDER BY id");
  ASSERT_EQ(all.size(), 5u);
  // Sorted by id, the first three are the old rows a, b and c. They are marked and not removed,
  // and even c, already deleted with flag 4, ends with flag 2.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(all[i]["is_deleted"], 1);
    EXPECT_EQ(all[i]["upflag"], 2);
  }
  for (int i = 3; i < 5; ++i) {
    const std::string unid = all[i]["unid"];
    // The new unid is 32 characters long and also names the image file, which ties the row to its
    // file.
    EXPECT_EQ(unid.size(), 32u);
    EXPECT_EQ(all[i]["file_path"], "outer/cka/problem/" + unid + ".png");
    EXPECT_EQ(all[i]["local_path"], all[i]["file_path"]);
    EXPECT_EQ(all[i]["upflag"], 2);
    EXPECT_EQ(all[i]["is_deleted"], 0);
    EXPECT_EQ(all[i]["batch_info_id"], 7);
    EXPECT_TRUE(ui::Image::fromFile(file(all[i]["file_path"])));
  }
  // The other problem's photo must not be touched by the replacement.
  EXPECT_EQ(rows("SELECT * FROM cka_order_imgs WHERE order_unid = 'Q' AND is_deleted = 0").size(),
            1u);

  // The reading side sees only the new photos.
  EXPECT_EQ(store_->queryImagePathsWithProblemUnid("P").size(), 2u);
  EXPECT_EQ(store_->queryUIImageModelsWithProblemUnid("P", 10).size(), 2u);
}

TEST_F(PhotoStoreTest, KeptStoredPhotosStayAndOnlyTheImagesAfterThemAreWritten) {
  // An edit still shows a (its image may be a placeholder that never loaded) and dropped b.
  auto shown = image(0.0);
  auto added = image(0.7);
  // The third argument lists the stored photos to keep, and the images for them come first. With
  // one path kept, the first image is skipped and only the second is written.
  EXPECT_TRUE(store_->unid("P", {shown, added}, {"outer/cka/problem/a.png"}));
  const auto all = rows(
      "SELECT unid, upflag, is_deleted FROM cka_order_imgs"
      " WHERE order_unid = 'P' ORDER BY id");
  // The rows for a, b and c remain and one is new, so all[3] is the added photo.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0]["unid"], "a");
  // A kept row is left alone: it still has flag 4, while the dropped b is marked deleted with flag
  // 2.
  EXPECT_EQ(all[0]["upflag"], 4);
  EXPECT_EQ(all[0]["is_deleted"], 0);
  EXPECT_EQ(all[1]["unid"], "b");
  EXPECT_EQ(all[1]["upflag"], 2);
  EXPECT_EQ(all[1]["is_deleted"], 1);
  EXPECT_EQ(all[3]["upflag"], 2);
  EXPECT_EQ(all[3]["is_deleted"], 0);
  // The image shown for a was not saved under its path. Writing it could have put a placeholder in
  // place of the real photo.
  EXPECT_FALSE(os::fs::exists(file("outer/cka/problem/a.png")));
  EXPECT_EQ(
      store_->queryImagePathsWithProblemUnid("P"),
      (std::vector<std::string>{"outer/cka/problem/a.png",
                                "outer/cka/problem/" + os::stringOr(all[3]["unid"]) + ".png"}));
  EXPECT_TRUE(ui::Image::fromFile(file(store_->queryImagePathsWithProblemUnid("P")[1])));

  // Keeping every stored photo and adding none changes nothing.
  EXPECT_TRUE(store_->unid("P", {shown, image(0.3)}, store_->queryImagePathsWithProblemUnid("P")));
  EXPECT_EQ(rows("SELECT * FROM cka_order_imgs WHERE order_unid = 'P'").size(), 4u);
  // The one match is the photo added earlier; a still has flag 4, so keeping a photo does not
  // reset its flag.
  EXPECT_EQ(rows("SELECT * FROM cka_order_imgs WHERE upflag = 2 AND is_deleted = 0"
                 " AND order_unid = 'P'")
                .size(),
            1u);
}

TEST_F(PhotoStoreTest, ReplacingReviewPhotos) {
  const char* table = "cka_order_checklog_img";
  // SetUp does not create this table, so it is there only because opening the store added it to
  // the batch database.
  ASSERT_TRUE(store_->dbm()->tableExists(table));
  EXPECT_TRUE(store_->unid("R", table, {image(0.5)}));
  ASSERT_EQ(store_->queryImagePathsWithProblemCheckLogUnid("R").size(), 1u);
  // Counted after the first photo was written, so equality below means that no file was added and
  // that the old photo's file stays although its row is gone.
  const auto before = os::fs::listRecursive(filesFolder()).size();
  // No images: the review's rows go and nothing is written.
  EXPECT_TRUE(store_->unid("R", table, {}));
  EXPECT_TRUE(store_->queryImagePathsWithProblemCheckLogUnid("R").empty());
  EXPECT_EQ(os::fs::listRecursive(filesFolder()).size(), before);
}

TEST_F(PhotoStoreTest, FlagsOfExactlyTheNamedPhotos) {
  // Here b and d start at 2 while a and c are already at 4, so all four read 4 afterwards.
  store_->updateMaterialUpFlagTo(4, {"b", "d"});
  const auto flags = rows("SELECT unid, upflag FROM cka_order_imgs ORDER BY unid");
  EXPECT_EQ(
      os::toJSON(os::Value(flags)),
      R"([{"unid":"a","upflag":4},{"unid":"b","upflag":4},{"unid":"c","upflag":4},{"unid":"d","upflag":4}])");
  // The second entry is compared as a plain value and equals no unid, so only a changes.
  store_->updateMaterialUpFlagTo(2, {"a", "x' OR '1'='1"});
  EXPECT_EQ(rows("SELECT * FROM cka_order_imgs WHERE upflag = 2").size(), 1u);

  int calls = 0;
  store_->queryImageArray("2", [&](const PLUIPhotosControl::PhotoRows& photos) {
    ++calls;
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0]->unid, "a");
  });
  // Checked without waiting, so the completion has to run before queryImageArray returns.
  EXPECT_EQ(calls, 1);
}

TEST_F(PhotoStoreTest, SavingFiles) {
  const std::string folder = file("outer/cka/problem");
  // No unid: nothing written, still YES.
  EXPECT_TRUE(store_->savePhotos({image(0.3)}, std::nullopt, {"x.png"}));
  EXPECT_FALSE(os::fs::exists(os::fs::join(folder, "x.png")));
  // More images than names: only the named ones.
  EXPECT_TRUE(store_->savePhotos({image(0.3), image(0.4), image(0.5)}, "P", {"x.png", "y.png"}));
  EXPECT_EQ(os::fs::listDirectory(folder), (std::vector<std::string>{"x.png", "y.png"}));
  // A name leaving the folder is not written, and the answer says so.
  EXPECT_FALSE(store_->savePhotos({image(0.3), image(0.4)}, "P", {"z.png", "../../escape.png"}));
  EXPECT_FALSE(os::fs::exists(file("outer/escape.png")));
  // Leaves x.png alone in the folder, so the count of 2 further down is x.png plus one file for
  // the repeated data.
  os::fs::removeItem(os::fs::join(folder, "y.png"));
  os::fs::removeItem(os::fs::join(folder, "z.png"));

  // The same completion photo twice is one file named by its digest.
  const os::Data data = {1, 2, 3};
  EXPECT_TRUE(store_->saveDonePhotos({data, data}, "P"));
  // The name depends only on the bytes, so equal data ends up in the same file.
  EXPECT_TRUE(os::fs::exists(os::fs::join(folder, "IM_5289df737df57326fcdd22597afb1fac.png")));
  EXPECT_EQ(os::fs::listDirectory(folder).size(), 2u);
  std::vector<std::string> written;
  // The first item was saved by the call before and is not reported again; only the two-byte item
  // is new.
  EXPECT_TRUE(store_->saveDonePhotos({data, {4, 5}}, "P", &written));
  EXPECT_EQ(written.size(), 1u) << "only the new file is reported";

  // Signatures: a path that leaves the Files folder is refused.
  auto house = PLPhotosControl::modelControl();
  EXPECT_TRUE(house->saveReceptionPhoto(image(0.1), "new/houseInspection/sign/r.png"));
  EXPECT_TRUE(ui::Image::fromFile(file("new/houseInspection/sign/r.png")));
  EXPECT_FALSE(house->saveDeliveryPhoto(image(0.1), "../DBs/x.png"));
  // With no image there is nothing to save, so the answer is true even for the path refused just
  // above.
  EXPECT_TRUE(house->saveDeliveryPhoto(nullptr, "../DBs/x.png"));
}

TEST_F(PhotoStoreTest, SigningAnEngineerRow) {
  auto row = PLCkaBatchEngineerSysModel::model();
  row->ID = 5;
  row->sign_path = "outer/cka/sign/s5.png";
  // The row passed in is updated in place and handed back, so the checks below read the caller's
  // own object.
  EXPECT_EQ(store_->engineerSysModel(row, image(0.7)), row);
  EXPECT_EQ(row->local_sign_path, "outer/cka/sign/s5.png");
  EXPECT_EQ(row->upFlag(), 2);
  EXPECT_GT(row->sign_time, 0);
  // The row's fields are set when the call returns, but saving may still be queued. Draining the
  // global queue makes the file and the table ready to read.
  os::DispatchQueue::global()->drain();
  EXPECT_TRUE(ui::Image::fromFile(file("outer/cka/sign/s5.png")));
  const auto stored =
      rows("SELECT local_sign_path, upflag FROM cka_batch_engineer_sys WHERE id = 5");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]["local_sign_path"], "outer/cka/sign/s5.png");
  EXPECT_EQ(stored[0]["upflag"], 2);
}

}  // namespace
