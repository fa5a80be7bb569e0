#include "foundation/net/PLHTTPManager.h"

#include <gtest/gtest.h>

#include "tests/foundation/net/NetTest.h"

namespace {

using HTTPManager = NetTest;

TEST_F(HTTPManager, BaseUrlFollowsPackageEnv) {
  const os::Value hosts = {{"DevEndpoint", "https://pre.example"},
                           {"TestEndpoint", "https://test.example"},
                           {"ProdEndpoint", "https://api.example/"}};
  struct Case {
    os::Value env;
    std::string base;
  };
  const Case cases[] = {
      {"dev", "https://pre.example/v1/"},           {"test", "https://test.example/outer/api/v1/"},
      {"prod", "https://api.example/api/v1/"},      {"staging", "https://api.example/api/v1/"},
      {os::Value(), "https://api.example/api/v1/"},
  };
  for (const auto& c : cases) {
    os::Value config = hosts;
    if (!c.env.is_null()) config["PackageEnv"] = c.env;
    EXPECT_EQ(PLHTTPManager::baseUrlForConfig(config), c.base) << c.env;
  }
}

TEST_F(HTTPManager, SharedManagerTakesItsBaseUrlFromTheConfigResource) {
  os::resetProcess();
  const std::string resources = os::fs::join(os::Sandbox::home(), "config-resources");
  os::plist::writeFile(os::fs::join(resources, "Config.plist"),
                       {{"PackageEnv", "test"}, {"TestEndpoint", "https://test.example"}});
  os::Bundle::setResourcesPath(resources);
  auto& manager = PLHTTPManager::shareManager();
  EXPECT_EQ(manager.baseUrl(), "https://test.example/outer/api/v1/");
  EXPECT_EQ(manager.timeoutInterval(), 60);
  manager.setBaseUrl("https://other.example/");
  EXPECT_EQ(PLHTTPManager::shareManager().baseUrl(), "https://other.example/");
  // A test package still knows where production is.
  os::plist::writeFile(os::fs::join(resources, "Config.plist"),
                       {{"PackageEnv", "test"},
                        {"TestEndpoint", "https://test.example"},
                        {"ProdEndpoint", "https://api.example"}});
  EXPECT_EQ(PLHTTPManager::productionBaseUrl(), "https://api.example/api/v1/");
}

TEST_F(HTTPManager, FormEncodingSortsNestsAndEscapes) {
  struct Case {
    os::Value parameters;
    std::string encoded;
  };
  const Case cases[] = {
      {{{"b", 2}, {"a", 1}, {"C", 3}}, "C=3&a=1&b=2"},
      {{{"user", {{"name", "x"}, {"age", 30}}}}, "user%5Bage%5D=30&user%5Bname%5D=x"},
      {{{"ids", {3, 1}}}, "ids%5B%5D=3&ids%5B%5D=1"},
      {{{"o", {{"list", {{{"k", "v"}}}}}}}, "o%5Blist%5D%5B%5D%5Bk%5D=v"},
      {{{"s", ":#[]@!$&'()*+,;="}}, "s=%3A%23%5B%5D%40%21%24%26%27%28%29%2A%2B%2C%3B%3D"},
      {{{"s", "a b/c?d-e_f.g~h%"}}, "s=a%20b/c?d-e_f.g~h%25"},
      {{{"名", "值"}}, "%E5%90%8D=%E5%80%BC"},
      {{{"t", true}, {"f", false}, {"d", 2.5}, {"w", 3.0}, {"n", nullptr}}, "d=2.5&f=0&n&t=1&w=3"},
      {{{"e", os::Value::object()}, {"l", os::Value::array()}}, ""},
      {os::Value::object(), ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PLHTTPManager::queryString(c.parameters), c.encoded) << c.parameters.dump();
}

TEST_F(HTTPManager, RequestsCarryParametersByMethodAndTheSharedHeaders) {
  auto& manager = PLHTTPManager::shareManager();
  manager.setTimeoutInterval(5);
  os::HttpHeaders fields;
  fields.set("reqid", "iOne0001");
  auto get = manager.requestWithMethod("GET", "https://h.example/x?pageNo=2", {{"a", 1}}, fields);
  EXPECT_EQ(get.url, "https://h.example/x?pageNo=2&a=1");
  EXPECT_EQ(get.body, "");
  EXPECT_EQ(get.timeoutInterval, 5);
  fields.set("reqid", "iTwo0002");
  auto post = manager.requestWithMethod("POST", "https://h.example/x", {{"a", 1}}, fields);
  EXPECT_EQ(post.url, "https://h.example/x");
  EXPECT_EQ(post.body, "a=1");
  EXPECT_EQ(post.headers.get("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(post.headers.get("reqid"), "iTwo0002");
  // The shared set keeps the last values written into it.
  auto plain = manager.requestWithMethod("GET", "https://h.example/y", os::Value::object());
  EXPECT_EQ(plain.url, "https://h.example/y");
  EXPECT_EQ(plain.headers.get("reqid"), "iTwo0002");
}

TEST_F(HTTPManager, AnswersAreValidatedByStatusAndContentType) {
  struct Case {
    int status;
    std::optional<std::string> contentType;
    std::string body;
    std::optional<std::int64_t> code;
  };
  const Case cases[] = {
      {200, "application/json", "{}", std::nullopt},
      {204, std::nullopt, "", std::nullopt},
      {299, "text/html; charset=utf-8", "x", std::nullopt},
      {200, "TEXT/PLAIN", "x", std::nullopt},
      {200, "text/javascript", "x", std::nullopt},
      {200, "text/json", "x", std::nullopt},
      {200, "application/octet-stream", "x", kPLCannotDecodeContentData},
      {200, std::nullopt, "x", kPLCannotDecodeContentData},
      {403, "application/json", "{}", os::UrlErrorCode::BadServerResponse},
      {302, "text/html", "", os::UrlErrorCode::BadServerResponse},
      {500, "application/octet-stream", "", os::UrlErrorCode::BadServerResponse},
  };
  for (const auto& c : cases) {
    os::UrlResponse response;
    response.statusCode = c.status;
    if (c.contentType) response.headers.set("Content-Type", *c.contentType);
    auto error = PLHTTPManager::validate(response, c.body);
    EXPECT_EQ(error ? std::optional<std::int64_t>(error->code) : std::nullopt, c.code)
        << c.status << " " << c.contentType.value_or("(none)");
  }
}

TEST_F(HTTPManager, ValidationFailuresKeepTheResponse) {
  FakeBackend::Reply forbidden;
  forbidden.status = 403;
  forbidden.headers = {{"reqid", "iSrv0403"}};
  backend.reply("deny", forbidden);
  bool done = false;
  PLHTTPManager::shareManager().dataTask(
      PLHTTPManager::shareManager().requestWithMethod("GET", backend.url("deny"),
                                                      os::Value::object()),
      [&](const std::optional<os::UrlResponse>& response, const std::string&,
          const std::optional<os::UrlError>& error) {
        EXPECT_TRUE(os::MainQueue::isMainThread());
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code, os::UrlErrorCode::BadServerResponse);
        EXPECT_EQ(error->localizedDescription, "Request failed: forbidden (403)");
        ASSERT_TRUE(response);
        EXPECT_EQ(response->statusCode, 403);
        EXPECT_EQ(response->headers.get("reqid"), "iSrv0403");
        done = true;
      });
  EXPECT_TRUE(pumpUntil([&] { return done; }));
}

}  // namespace
