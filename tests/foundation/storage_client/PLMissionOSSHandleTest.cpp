#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "foundation/hooks/PLUIServices.h"
#include "foundation/media/PLImagesUtility.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "tests/support/foundation/ObjectStorageSession.h"
#include "tests/support/platform/TestImages.h"

namespace {

class MissionOSSHandle : public ObjectStorageSession {
 protected:
  void SetUp() override {
    ObjectStorageSession::SetUp();
    placeholder = testPicture(3, 3, false);
    auto png = placeholder->pngData();
    os::fs::writeFileAtomically(os::fs::join(resources, "占位图.png"),
                                std::string(png.begin(), png.end()));
    PLUIServices::install([this](const std::string& text) { toasts.push_back(text); }, nullptr);
    replyCredential();
    handle = std::make_shared<PLMissionOSSHandle>();
  }
  void TearDown() override {
    PLMissionOSSHandle::setDurationReader(nullptr);
    ObjectStorageSession::TearDown();
  }

  // Uploads and waits for the one answer.
  std::vector<bool> upload(const std::vector<ui::ImagePtr>& images, const std::string& path,
                           bool animation,
                           std::optional<std::vector<std::string>>* keysBeforeTransfer = nullptr) {
    std::vector<bool> answers;
    handle->uploadMissionImageToOSS(images, path, animation,
                                    [&](bool ok) { answers.push_back(ok); });
    if (keysBeforeTransfer) *keysBeforeTransfer = handle->ossSignArray();
    waitFor([&] { return !answers.empty(); });
    os::MainQueue::pump();
    return answers;
  }

  std::vector<std::string> toasts;
  ui::ImagePtr placeholder;
  std::shared_ptr<PLMissionOSSHandle> handle;
};

TEST_F(MissionOSSHandle, UploadFillsTheListOfItsPathBeforeAnyTransfer) {
  std::optional<std::vector<std::string>> before;
  auto images = {testPicture(20, 20, false), testPicture(30, 30, false),
                 testPicture(900, 900, true)};
  EXPECT_EQ(upload(images, "new/engineer/head", true, &before), std::vector<bool>{true});
  ASSERT_TRUE(before);
  ASSERT_EQ(before->size(), 3u);
  const std::regex form("new/engineer/head/[0-9A-F]{32}\\.png");
  for (const auto& key : *before) {
    EXPECT_TRUE(std::regex_match(key, form)) << key;
    auto stored = server.object(key);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(isJpegData(stored->bytes));
    EXPECT_LE(stored->bytes.size(), 512000u);
  }
  EXPECT_EQ(handle->ossSignArray(), before);
  EXPECT_TRUE(toasts.empty());

  // A path outside the table still uploads; no list changes.
  EXPECT_EQ(upload({testPicture(10, 10, false)}, "new/elsewhere", true), std::vector<bool>{true});
  EXPECT_EQ(handle->ossSignArray(), before);
  EXPECT_FALSE(handle->ossImageArray());
  EXPECT_EQ(server.requests("PUT").size(), 4u);
}

TEST_F(MissionOSSHandle, AFailedImageAnswersNoOnceAndEmptiesTheList) {
  for (bool animation : {true, false}) {
    SCOPED_TRACE(animation);
    toasts.clear();
    server.failPut(2, 500);
    auto images = {testPicture(10, 10, false), testPicture(11, 11, false),
                   testPicture(12, 12, false)};
    EXPECT_EQ(upload(images, "new/customerService/progressReport/img", animation),
              std::vector<bool>{false});
    EXPECT_FALSE(handle->ossImageArray());
    EXPECT_EQ(toasts,
              animation ? std::vector<std::string>{"图片上传失败"} : std::vector<std::string>{});
  }

  toasts.clear();
  backend.reply("uaa/app/base/auth/getOssAccessToken", R"({"success":0,"error":"无权限"})");
  PLSingleton::shareInstance().setOssToken(nullptr);
  EXPECT_EQ(upload({testPicture(10, 10, false)}, "new/customerService/notDeal", true),
            std::vector<bool>{false});
  EXPECT_FALSE(handle->ossNotDealArray());
  EXPECT_EQ(toasts, std::vector<std::string>{"图片上传失败，原因无权限"});

  // Nothing to upload still answers.
  EXPECT_EQ(upload({}, "new/snatch", true), std::vector<bool>{true});
}

TEST_F(MissionOSSHandle, DisplayFetchesOnlyWhatIsMissingAndKeepsIt) {
  auto red = testPicture(40, 20, false);
  auto png = testPicture(700, 350, false)->pngData();
  PLImagesUtility::writeImageToDiskWithImages({red, red},
                                              {"new/info/0001.png", "new/info/0003.png"}, "A1");
  server.putObject("new/info/0002.png", std::string(png.begin(), png.end()));
  server.putObject("new/info/0004.png", std::string(png.begin(), png.end()));
  const std::vector<std::string> keys{"new/info/0001.png", "new/info/0002.png", "new/info/0003.png",
                                      "new/info/0004.png"};

  std::vector<std::vector<ui::ImagePtr>> calls;
  PLMissionOSSHandle::downloadMissionImageFromOSSByPath(
      keys, [&](const std::vector<ui::ImagePtr>& images) { calls.push_back(images); },
      [&](const std::optional<std::string>&) { ADD_FAILURE() << "no failure expected"; });
  waitFor([&] { return !calls.empty(); });
  os::MainQueue::pump();
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_EQ(calls[0].size(), 4u);
  EXPECT_EQ(calls[0][0]->pixelWidth(), 40);
  EXPECT_EQ(calls[0][1]->pixelWidth(), 600);  // fetched resized
  EXPECT_EQ(calls[0][3]->pixelWidth(), 600);
  std::set<std::string> fetched;
  for (const auto& r : server.requests("GET")) fetched.insert(r.key);
  EXPECT_EQ(fetched, (std::set<std::string>{"new/info/0002.png", "new/info/0004.png"}));
  EXPECT_EQ(server.requests("GET").size(), 2u);

  // Everything is local now: answered at once, nothing fetched.
  server.clearRequests();
  calls.clear();
  PLMissionOSSHandle::downloadMissionImageFromOSSByPath(
      keys, [&](const auto& images) { calls.push_back(images); }, nullptr);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(server.requests().empty());

  // A key that cannot be fetched answers once more and shows the placeholder.
  calls.clear();
  PLMissionOSSHandle::downloadMissionImageFromOSSByPath(
      {"new/info/0001.png", "new/info/gone.png"},
      [&](const auto& images) { calls.push_back(images); }, nullptr);
  waitFor([&] { return calls.size() == 2; });
  ASSERT_EQ(calls[1].size(), 2u);
  EXPECT_EQ(calls[1][1]->pixels(), placeholder->pixels());
}

TEST_F(MissionOSSHandle, LocalImagesUseThePlaceholderForWhatIsMissing) {
  auto image = testPicture(9, 9, false);
  PLImagesUtility::writeImageToDiskWithImages({image}, {"new/x/0001.png"}, "A1");
  os::fs::writeFileAtomically(os::fs::join(filesFolder(), "new/x/broken.png"), "not an image");
  auto shown = PLMissionOSSHandle::catchLocalImagesToShowWithPaths(
      {"new/x/0001.png", "new/x/none.png", "new/x/broken.png"}, "");
  ASSERT_EQ(shown.size(), 2u);  // the undecodable file gives no entry
  EXPECT_EQ(shown[0]->pixelWidth(), 9);
  EXPECT_EQ(shown[1]->pixels(), placeholder->pixels());
}

TEST_F(MissionOSSHandle, BusinessPathOfAKey) {
  struct Case {
    const char* text;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {"new/customerService/progressReport/sign/AB.png", "new/customerService/progressReport/sign"},
      {"x/new/snatch/1.png", "new/snatch"},
      {"new/customerService/progressReport/approveImg/1.png",
       "new/customerService/progressReport/approveImg"},
      {"new/houseInspection/problem/1.png", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PLMissionOSSHandle::returnLoaclPathByPath(c.text), c.path) << c.text;
}

TEST_F(MissionOSSHandle, RecordingDetailsAndDurations) {
  const std::string base = "new/customerService/progressReport/audio/";
  server.putObject(base + "r1.aac", std::string(1572864, 'a'));
  server.putObject(base + "r2.aac", "short");
  PLMissionOSSHandle::setDurationReader([&](const std::string& url) -> std::uint64_t {
    if (url.find("r1.aac") != std::string::npos) return 187;
    if (url.find("r2.aac") != std::string::npos) return 754;
    return 0;
  });
  std::vector<std::shared_ptr<PLVidioMessagesModel>> models;
  std::vector<std::string> failures;
  handle->downloadVidoInfosFromOSSByPath(
      {base + "r1.aac", base + "gone.aac", base + "r2.aac"},
      [&](const auto& list) { models = list; },
      [&](const std::optional<std::string>& text) { failures.push_back(text.value_or("")); });
  waitFor([&] { return !models.empty(); });
  EXPECT_EQ(failures, std::vector<std::string>{"音频获取失败"});
  ASSERT_EQ(models.size(), 3u);
  std::map<std::string, std::shared_ptr<PLVidioMessagesModel>> byName;
  for (const auto& m : models) byName[m->name] = m;
  EXPECT_EQ(byName["r1"]->timeString, "03'07\"");
  EXPECT_EQ(byName["r1"]->time, 187u);
  EXPECT_EQ(byName["r1"]->Size, "1.50M");
  EXPECT_EQ(byName["r1"]->Key, base + "r1.aac");
  EXPECT_FALSE(byName["r1"]->url.empty());
  EXPECT_EQ(byName["r1"]->LastModified.size(), 19u);  // yyyy-MM-dd HH:mm:ss
  EXPECT_EQ(byName["r2"]->timeString, "12'34\"");
  EXPECT_EQ(byName["r2"]->Size, "0.00M");
  EXPECT_TRUE(byName["gone"]->url.empty());
  EXPECT_EQ(byName["gone"]->timeString, "00'00\"");

  std::vector<std::shared_ptr<PLVidioMessagesModel>> one{std::make_shared<PLVidioMessagesModel>()};
  one[0]->url = "https://example.invalid/r1.aac?x";
  PLMissionOSSHandle::setDurationReader([](const std::string&) -> std::uint64_t { return 45; });
  handle->toGetTimeAndSizesOfVidios(one, [](const auto&) {});
  EXPECT_EQ(one[0]->timeString, "00'45\"");

  models.clear();
  handle->downloadVidoInfosFromOSSByPath(
      {}, [&](const auto& list) { models = list; }, nullptr);
  os::MainQueue::pump();
  EXPECT_TRUE(models.empty());
}

}  // namespace
