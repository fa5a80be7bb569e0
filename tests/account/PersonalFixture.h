#pragma once
// What the personal-centre screens' tests share: the application's resources (texts, settings), a
// harness against the fake back-end, a signed-in user with a session token, and a wait for the
// requests in flight.
#include <gtest/gtest.h>

#include <string>

#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLTokenModel.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UrlSession.h"
#include "platform/ui/Image.h"
#include "tests/account/SignInResources.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"

class PersonalFixture : public SignInFixture {
 protected:
  static constexpr const char* kToken = "tok-personal-7f3a";

  // Stores the user info as a sign-in leaves it and puts the token in memory and the keychain.
  static void signIn(const os::Value& info) {
    auto& session = PLSingleton::shareInstance();
    session.saveUserInfo(info);
    session.setUserToken(kToken);
    session.saveUserToken(os::Value{{"usertoken", kToken}});
    session.infoQueue()->drain();
  }
  // A user of one organisation ("C7", "甲物业") with a name and a phone number.
  static os::Value staffMember() {
    return {{"accountId", "A1"},
            {"name", "张三"},
            {"phone", "13812345678"},
            {"enterpriseId", "8801"},
            {"companyStructures", {{{"companyCode", "C7"}, {"companyName", "甲物业"}}}}};
  }
  static std::shared_ptr<PLUserModel> user() { return PLSingleton::shareInstance().user(); }
  static os::Value storedUserInfo() {
    os::Value info;
    PLSingleton::shareInstance().infoQueue()->drain();
    PLSingleton::shareInstance().userInfo([&](const os::Value& v) { info = v; });
    return info;
  }

  // Waits until every request sent so far has been answered and handled, the work it started on
  // other queues (decoding a fetched picture) included.
  void settle() {
    for (int round = 0; round < 3; ++round) {
      ASSERT_TRUE(waitUntilQuiet());
      h->advance(0.3);
    }
  }

  // Points every object-storage client at the server and has the back-end hand out a credential
  // it accepts.
  void grantObjectStorage(const FakeObjectStorage& storage) {
    ::grantObjectStorage(h->backend, storage);
  }

  // An image resource of that name, so that screens showing it can be told apart.
  void addImage(const std::string& name) {
    auto image = ui::Image::filled(ui::Color::redColor(), {2, 2}, 2);
    const std::string path = resources->path + "/images/" + name + "@2x.png";
    std::filesystem::create_directories(resources->path + "/images");
    const os::Data png = image->pngData();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
};
