// The house sync manager sending the materials of online room-check batches with the real
// material task, against the fake back-end and the fake object-storage server: one step of a run
// fails, and the run must end with the failure toast, keep the batch offered for upload, hand over
// to the next waiting batch, and a later good sync must bring every material to the server,
// sending none again once the server confirmed it.
#include <algorithm>
#include <optional>
#include <set>

#include "tests/storage/sync/HouseSyncRunFixture.h"
#include "tests/storage/sync/MaterialBatchFixture.h"

namespace {

class MaterialSyncFaultTest : public HouseSyncRunTest {
 protected:
  // A changed online room-check batch with two materials whose files are still on the device.
  std::shared_ptr<PLBaseInfoModel> addBatch(const std::string& id) {
    makeBatch("db/" + id + ".db", materialBatchSql(id, 2));
    auto row = batchRow(id, PLListFlag::kChanged | PLListFlag::kDownloaded);
    row->isRemoteInspection = 1;
    listRow(row);
    return row;
  }
  // A post reply taking these materials.
  static FakeBackend::Reply taking(const std::vector<std::string>& unids) {
    os::Value taken = os::Value::array();
    for (const auto& unid : unids) taken.push_back({{"unid", unid}});
    return answer(os::toJSON(
        os::Value{{"success", 1}, {"result", {{"hi_online_inspect_room_materials", taken}}}}));
  }

  // The unids of the last post that named a material of batch `id`.
  std::set<std::string> lastPostOf(const std::string& id) const {
    std::set<std::string> last;
    for (const auto& request : backend.requests(kInsertPath)) {
      std::set<std::string> unids;
      const os::Value body = request.json();
      const os::Value& list = os::member(body, "hi_online_inspect_room_materials_list");
      if (!list.is_array()) continue;
      for (const auto& m : list) {
        const std::string unid = os::stringValue(os::member(m, "unid")).value_or("");
        if (unid.rfind(id + "m", 0) == 0) unids.insert(unid);
      }
      if (!unids.empty()) last = unids;
    }
    return last;
  }
};

// Batch "a" fails at one step with batch "b" waiting behind it; then "a" goes again.
TEST_F(MaterialSyncFaultTest, EachStepFails) {
  struct Case {
    const char* step;
    std::optional<Fault> fault;  // none: the post's reply takes only a's first material
    std::string at;              // back-end path; "" for a's second file
  };
  const Case cases[] = {
      {"credential, error status", Fault::Status, kCredentialPath},
      {"credential, refused connection", Fault::Refused, kCredentialPath},
      {"second file refused", Fault::Storage, ""},
      {"post, error status", Fault::Status, kInsertPath},
      {"post, time-out", Fault::TimeOut, kInsertPath},
      {"post, not a dictionary", Fault::NotDictionary, kInsertPath},
      {"post, one material not confirmed", std::nullopt, kInsertPath},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    const auto [a, b] = nextCase();
    const auto rowA = addBatch(a);
    addBatch(b);
    backend.reply(kInsertPath, taking({a + "m1", a + "m2", b + "m1", b + "m2"}));
    std::set<std::string> confirmed;  // a's materials the server took in the failing run
    std::optional<Injection> step;
    if (c.fault) {
      step = Injection{*c.fault, c.at.empty() ? materialKey(a, 2) : c.at};
      inject(*step);
    } else {
      backend.replyOnce(kInsertPath, taking({a + "m1"}));
      confirmed.insert(a + "m1");
    }

    runAll({a, b}, step ? &*step : nullptr);
    heal();
    EXPECT_EQ(ended(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(lastToastOf(a), "上传失败");
    EXPECT_NE(storedFlag(a) & PLListFlag::kChanged, 0);
    EXPECT_NE(rowA->upFlag() & PLListFlag::kChanged, 0);
    // The waiting batch had its turn (it fails too while every request is refused).
    EXPECT_EQ(lastToastOf(b), c.fault == Fault::Refused ? "上传失败" : "上传成功");

    runAll({a});
    EXPECT_EQ(lastToastOf(a), "上传成功");
    EXPECT_EQ(storedFlag(a), PLListFlag::kDownloaded);
    EXPECT_EQ(scalar(*rowA->path(), kMaterialFlagsQuery), "4:0 4:0");
    EXPECT_FALSE(manager_->isDataSyncing());
    // Every file is stored once; the last post named only what the server had not taken.
    std::set<std::string> rest;
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(storedPuts(server, materialKey(a, i)), 1) << i;
      const std::string unid = a + "m" + std::to_string(i);
      if (!confirmed.count(unid)) rest.insert(unid);
    }
    EXPECT_EQ(lastPostOf(a), rest);
  }
}

}  // namespace
