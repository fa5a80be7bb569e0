// The upload handle's signed links and the material names that name no file.
#include "storage/sync/PLCheckOnlineMaterialHandle.h"

#include <gtest/gtest.h>

#include "platform/os/Clock.h"
#include "platform/os/Sandbox.h"
#include "storage/sync/PLMaterialUploadTask.h"
#include "tests/storage/sync/SyncTaskFixture.h"
#include "tests/support/platform/Quiet.h"

namespace {

class CheckOnlineMaterialHandleTest : public SyncTaskTest {
 protected:
  struct Answer {
    std::optional<std::string> url;
    std::optional<PLOSSError> error;
  };
  // Every answer of one fetchOSSURL, once nothing more can come.
  std::vector<Answer> fetch(const std::string& key) {
    auto handle = PLCheckOnlineMaterialHandle::initWithMaterialControl(nullptr);
    std::vector<Answer> answers;
    handle->fetchOSSURL(key, [&](const auto& url, const auto& error) {
      answers.push_back({url, error});
    });
    os::MainQueue::runUntil([&] { return !answers.empty(); });
    EXPECT_TRUE(waitUntilQuiet());
    return answers;
  }
  // Every answer of one upload of the material, once nothing more can come.
  std::vector<std::optional<std::string>> upload(
      const std::shared_ptr<PLInspectMaterialModel>& material) {
    auto handle = PLCheckOnlineMaterialHandle::initWithMaterialControl(nullptr);
    std::vector<std::optional<std::string>> answers;
    std::mutex mutex;
    handle->uploadMaterialsWithMaterials({material}, [&](const auto& failure) {
      std::lock_guard<std::mutex> lock(mutex);
      answers.push_back(failure);
    });
    EXPECT_TRUE(waitUntilQuiet());
    std::lock_guard<std::mutex> lock(mutex);
    return answers;
  }
  static std::string queryValue(const std::string& url, const std::string& name) {
    const auto at = url.find(name + "=");
    if (at == std::string::npos) return "";
    const auto start = at + name.size() + 1;
    return url.substr(start, url.find('&', start) - start);
  }
};

TEST_F(CheckOnlineMaterialHandleTest, SignedLinkForTwoHours) {
  const std::string key = "new/onlineInspection/V1.mp4";
  server.putObject(key, "movie");
  const auto answers = fetch(key);
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_TRUE(answers[0].url);
  EXPECT_FALSE(answers[0].error);
  EXPECT_EQ(queryValue(*answers[0].url, "Expires"),
            std::to_string(static_cast<std::int64_t>(os::Clock::now()) + 7200));
  EXPECT_EQ(server.fetch(*answers[0].url).body, "movie");

  // A missing object: its look-up's error, no link.
  const auto missing = fetch("new/onlineInspection/none.mp4");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_FALSE(missing[0].url);
  ASSERT_TRUE(missing[0].error);
  EXPECT_EQ(missing[0].error->code, 404);
}

// A failed credential request still answers, once, without a link.
TEST_F(CheckOnlineMaterialHandleTest, FailedCredentialAnswersOnceWithAnError) {
  PLSingleton::shareInstance().setOssToken(nullptr);
  backend.reply(kCredentialPath, answer(R"({"success":0,"error":"凭证失效"})"));
  const auto answers = fetch("new/onlineInspection/V1.mp4");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_FALSE(answers[0].url);
  ASSERT_TRUE(answers[0].error);
  EXPECT_EQ(answers[0].error->message, "凭证失效");
  EXPECT_TRUE(server.requests().empty());
}

// A stored name that is no file of the materials folder fails as a missing file: nothing of the
// folder around it is sent.
TEST_F(CheckOnlineMaterialHandleTest, NamesOutsideTheFolderAreMissing) {
  os::fs::writeFileAtomically(os::fs::join(os::Sandbox::documents(), "secret.txt"), "secret");
  for (const std::string name : {"", ".", "..", "../secret.txt/.."}) {
    SCOPED_TRACE(name);
    auto material = PLInspectMaterialModel::model();
    material->unid = "m1";
    material->localUrl = name;
    material->approvalStatus = -1;
    const auto answers = upload(material);
    // The file's failure, then the end of the upload.
    EXPECT_EQ(answers,
              (std::vector<std::optional<std::string>>{"the local file is missing", std::nullopt}));
    EXPECT_TRUE(server.requests("PUT").empty());
    EXPECT_EQ(material->approvalStatus, -1);
    EXPECT_FALSE(material->materialsUrl);
  }
}

// A large video broken off during its upload goes on with the parts still missing.
TEST_F(CheckOnlineMaterialHandleTest, InterruptedUploadResumes) {
  const std::string name = "0A1B2C3D4E5F60718293A4B5C6D7E8F9.mp4";
  const std::string bytes(600 * 1024, 'v');  // three parts
  os::fs::writeFileAtomically(os::fs::join(PLSingleton::shareInstance().plMaterialPath(), name),
                              bytes);
  auto material = PLInspectMaterialModel::model();
  material->unid = "m1";
  material->localUrl = name;
  material->approvalStatus = -1;
  const std::string key = "new/onlineInspection/" + name;
  server.failPut(2, 500);
  auto answers = upload(material);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[0]);
  EXPECT_FALSE(server.object(key));
  EXPECT_EQ(material->approvalStatus, -1);

  EXPECT_EQ(upload(material), (std::vector<std::optional<std::string>>{std::nullopt}));
  ASSERT_TRUE(server.object(key));
  EXPECT_EQ(server.object(key)->bytes, bytes);
  EXPECT_EQ(material->materialsUrl, key);
  EXPECT_EQ(material->approvalStatus, 0);
  std::vector<std::string> parts;
  for (const auto& r : server.requests("PUT")) parts.push_back(r.query.at("partNumber"));
  EXPECT_EQ(parts, (std::vector<std::string>{"1", "2", "2", "3"}));
}

}  // namespace
