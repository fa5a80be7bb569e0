/*
 * Checks how batches and records turn into object keys to download and into upload pairs of key
 * and local path. Small helpers build rows with just the field under test, and keysOf reduces
 * pairs to their keys while checking the local half. The tests cover the order of the results, the
 * values that name no file and the keys that are refused, including how a refusal is logged.
 */
#include "storage/transfer/PLOSSPrefixsManger.h"

#include "platform/os/Log.h"
#include "tests/storage/transfer/TransferFixture.h"

namespace {

// The defaults reappear in the expected folders: building 12 and batch 345 give 12_345, and the
// project gives Project/p9. A test overrides only the building or the database key.
std::shared_ptr<PLBaseInfoModel> houseBatch(std::int64_t building = 12,
                                            std::optional<std::string> dbUrl = "/db/b1.db") {
  auto batch = PLBaseInfoModel::model();
  batch->building = building;
  batch->batchId = 345;
  batch->projectId = "p9";
  batch->dbUrl = std::move(dbUrl);
  return batch;
}

// Works for any row type with a signed_file_url, here reception and delivery rows. An empty
// optional stands for a column without a value.
template <typename Row>
std::shared_ptr<Row> signedRow(std::optional<std::string> key) {
  auto row = Row::model();
  row->signed_file_url = std::move(key);
  return row;
}

// Besides collecting keys, checks that each local path is the Files folder joined with the key, so
// tests that compare keys check both halves of a pair.
std::vector<std::string> keysOf(const PLOSSPrefixsManger::Pairs& pairs) {
  std::vector<std::string> keys;
  for (const auto& pair : pairs) {
    const std::string key = pair[kPLUploadPathKey];
    const std::string local = pair[kPLTempleLocalPathKey];
    EXPECT_EQ(local, os::fs::join(PLCurrentUserFilesPath(), key));
    keys.push_back(key);
  }
  return keys;
}

using Strings = std::vector<std::string>;
using PrefixTest = TransferTest;

TEST_F(PrefixTest, FolderListsOfABatch) {
  // The slash in front of the stored database key is dropped. The files-only list further down
  // leaves out the database and also Problem_Log_POST, which makes four entries instead of six.
  EXPECT_EQ(PLOSSPrefixsManger::firstDownLoadPrefixs(houseBatch()),
            (Strings{"db/b1.db", "Project/p9/Residence_Design", "Problem_Log_PRE/12_345",
                     "Problem_Log_POST/12_345", "Building/12/House_Inspection/345/Reception_Info",
                     "Building/12/House_Inspection/345/Delivery_info"}));
  EXPECT_EQ(PLOSSPrefixsManger::firstDownLoadDBPrefix(houseBatch()), "db/b1.db");
  EXPECT_EQ(PLOSSPrefixsManger::firstDownLoadFilesPrefix(houseBatch()),
            (Strings{"Project/p9/Residence_Design", "Problem_Log_PRE/12_345",
                     "Building/12/House_Inspection/345/Reception_Info",
                     "Building/12/House_Inspection/345/Delivery_info"}));

  // Building 0: nothing, whatever else the batch holds.
  EXPECT_TRUE(PLOSSPrefixsManger::firstDownLoadPrefixs(houseBatch(0)).empty());
  EXPECT_TRUE(PLOSSPrefixsManger::firstDownLoadFilesPrefix(houseBatch(0)).empty());
  EXPECT_EQ(PLOSSPrefixsManger::firstDownLoadDBPrefix(houseBatch(0)), "");
  // No database key: the empty entry, which would name the whole Files folder, is left out.
  const auto withoutKey = PLOSSPrefixsManger::firstDownLoadPrefixs(houseBatch(12, std::nullopt));
  // Six entries less the database key. An assert rather than an expect, because front() on an
  // empty vector is undefined.
  ASSERT_EQ(withoutKey.size(), 5u);
  EXPECT_EQ(withoutKey.front(), "Project/p9/Residence_Design");
}

TEST_F(PrefixTest, DownloadKeysOfChangedRecords) {
  // The log row gives no key, and three of the five reception rows hold no usable one. Reception
  // keys come before delivery keys, each in the order given.
  const auto keys = PLOSSPrefixsManger::updateDownLoadPrefixs(
      houseBatch(), {PLProblemlogModel::model()},
      {signedRow<PLReceptioninfoModel>("r/1.png"), signedRow<PLReceptioninfoModel>("(null)"),
       signedRow<PLReceptioninfoModel>(""), signedRow<PLReceptioninfoModel>(std::nullopt),
       signedRow<PLReceptioninfoModel>("r/2.png")},
      {signedRow<PLDeliveryModel>("d/1.png")});
  EXPECT_EQ(keys, (Strings{"r/1.png", "r/2.png", "d/1.png"}));
  // Without a batch there is no key, even though the row has one. The check and second-line
  // uploads below do accept a null batch.
  EXPECT_TRUE(PLOSSPrefixsManger::updateDownLoadPrefixs(
                  nullptr, {}, {signedRow<PLReceptioninfoModel>("r/1.png")}, {})
                  .empty());
}

TEST_F(PrefixTest, HouseUploadPairsGroupedByLogAndKind) {
  // Rows are mixed so that table order cannot pass for the right order. L1 gets its kind 10 rows
  // (ids 2, 4) and then kind 30 (id 1), although id 1 comes first in the table; L2 follows with
  // ids 3, 6 and 5. Row 8 differs in upflag, 4 instead of 2, and is left out.
  makeDatabase("db/b1.db",
               "CREATE TABLE hi_order_img (id INTEGER, unid TEXT, order_unid TEXT, img_type "
               "INTEGER, img_url TEXT,"
               " upflag INTEGER, is_deleted INTEGER, last_modified_time INTEGER);"
               "INSERT INTO hi_order_img VALUES (1, 'a', 'L1', 30, 'p/L1-30.png', 2, 0, 0);"
               "INSERT INTO hi_order_img VALUES (2, 'b', 'L1', 10, 'p/L1-10a.png', 2, 0, 0);"
               "INSERT INTO hi_order_img VALUES (3, 'c', 'L2', 10, '/p/L2-10a.png', 2, 0, 0);"
               "INSERT INTO hi_order_img VALUES (4, 'd', 'L1', 10, 'p/L1-10b.png', 2, 0, 0);"
               "INSERT INTO hi_order_img VALUES (5, 'e', 'L2', 30, 'p/L2-30.png', 2, 0, 0);"
               "INSERT INTO hi_order_img VALUES (6, 'f', 'L2', 10, 'p/L2-10b.png', 2, 0, 0);"
               "INSERT INTO hi_order_img VALUES (7, 'g', 'L2', 10, '../../escape.png', 2, 0, 0);"
               "INSERT INTO hi_order_img VALUES (8, 'h', 'L1', 10, 'p/sent.png', 4, 0, 0);");
  // Only unid is set, since that is what order_unid in the image rows refers to.
  auto log = [](const std::string& unid) {
    auto row = PLProblemlogModel::model();
    row->unid = unid;
    return row;
  };
  // Photos of the logs come first, then reception signatures, then delivery signatures.
  const auto pairs = PLOSSPrefixsManger::uploadPrefixs(
      houseBatch(), {log("L1"), log("L2")},
      {signedRow<PLReceptioninfoModel>("r/1.png"), signedRow<PLReceptioninfoModel>("(null)")},
      {signedRow<PLDeliveryModel>(""), signedRow<PLDeliveryModel>("d/1.png")});
  // The ".." key gives no pair; a leading "/" is not part of the object key.
  EXPECT_EQ(keysOf(pairs), (Strings{"p/L1-10a.png", "p/L1-10b.png", "p/L1-30.png", "p/L2-10a.png",
                                    "p/L2-10b.png", "p/L2-30.png", "r/1.png", "d/1.png"}));
}

TEST_F(PrefixTest, CheckAcceptanceAndSecondLinePairs) {
  auto photo = [](std::optional<std::string> path) {
    auto row = PLUIPhotosModel::model();
    row->file_path = std::move(path);
    return row;
  };
  auto review = [](std::optional<std::string> url) {
    auto row = PLCkaOrderChecklogImgModel::model();
    row->img_url = std::move(url);
    return row;
  };
  auto rx = [](std::optional<std::string> url) {
    auto row = PLRXCkaBatchCheckImg::model();
    row->img_url = std::move(url);
    return row;
  };
  // Photos come before review images, and rows without a usable path are skipped without
  // disturbing the order.
  EXPECT_EQ(keysOf(PLOSSPrefixsManger::uploadUIPrefixs(
                nullptr, {photo("c/1.png"), photo(std::nullopt), photo("c/2.png")},
                {review("(null)"), review("c/3.png")})),
            (Strings{"c/1.png", "c/2.png", "c/3.png"}));
  // The explicit length 9 keeps the zero byte inside the string; without it the key would end at
  // "x/a" and look valid. A key with a zero byte gives no pair.
  EXPECT_EQ(keysOf(PLOSSPrefixsManger::uploadRXPrefixs(
                nullptr, {rx("x/1.png"), rx(""), rx(std::string("x/a\0b.png", 9))})),
            (Strings{"x/1.png"}));
}

// A refused key is logged as it is: a "%" in it is text, not a directive of the log line.
TEST_F(PrefixTest, ARefusedKeyIsLoggedAsItIs) {
  std::vector<std::string> lines;
  os::setLogSink([&](os::LogLevel, const std::string& line) { lines.push_back(line); });
  // Each key climbs out of the folder, so it is refused, and each carries sequences that a format
  // string would act on.
  const Strings keys = {"../a%@b", "../%d%%", "/../%s%@%@"};
  for (const auto& key : keys) {
    SCOPED_TRACE(key);
    // Leaves just the current key's output, so the comparison also proves that one refusal writes
    // exactly one line.
    lines.clear();
    EXPECT_TRUE(PLOSSPrefixsManger::uploadPrefixs(houseBatch(), {},
                                                  {signedRow<PLReceptioninfoModel>(key)}, {})
                    .empty());
    EXPECT_EQ(lines, (Strings{"upload pair refused for key \"" + key + "\""}));
  }
  // The sink holds a reference to the local vector and has to be removed before that goes away.
  // The checks above are expects, which do not return early, so this line is reached after a
  // failed one too.
  os::setLogSink(nullptr);
}

}  // namespace
