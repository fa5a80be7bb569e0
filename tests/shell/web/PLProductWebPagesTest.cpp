#include "shell/web/PLProductWebPages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/os/Bundle.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class BundleAddresses : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    bundle = sandboxRoot() + "/App.app";
    os::Bundle::setResourcesPath(bundle);
  }
  void TearDown() override {
    os::Bundle::setResourcesPath("");
    TestFixture::TearDown();
  }
  std::string bundle;
};

// The bundle's folder is not a page: however it is spelled, neither a path nor an address naming
// it is taken as a bundle file, while the files and folders under it still are.
TEST_F(BundleAddresses, TheBundleFolderItselfIsNotABundleFile) {
  struct Case {
    std::string path;  // given to PLBundleFileURL
    std::string url;   // given to PLIsBundleFileURL
    bool inside;
  };
  const Case cases[] = {
      {".", "file://" + bundle, false},
      {"./", "file://" + bundle + "/", false},
      {"p2/..", "file://" + bundle + "/p2/..", false},
      {"p2/../", "file://" + bundle + "/.", false},
      {bundle, "file://" + bundle + "/p2/..?a=b#c", false},
      {bundle + "/", "file://" + bundle + "/./web/../#top", false},
      {bundle + "/web/..", "file://" + bundle + "/web/../.", false},
      {"web/index.html", "file://" + bundle + "/web/index.html", true},
      {"web/", "file://" + bundle + "/web/?x=1", true},
      {"p2/../web/index.html", "file://" + bundle + "/p2/../web/index.html#a", true},
  };
  for (const auto& c : cases) {
    const auto made = PLBundleFileURL(c.path);
    EXPECT_EQ(made.has_value(), c.inside) << c.path;
    if (made) EXPECT_TRUE(PLIsBundleFileURL(*made)) << *made;
    EXPECT_EQ(PLIsBundleFileURL(c.url), c.inside) << c.url;
  }
}

// The session goes to the origin a browser would load the address from: the product's hosts over
// HTTPS on their own port, never a host hidden behind "\" or another port of a product host.
class ProductHosts : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    os::Bundle::setConfigOverrides(
        {{"ProductWebHosts", os::Value::array({"backend.invalid", "pages.backend.invalid:8443"})}});
  }
  void TearDown() override {
    os::Bundle::setConfigOverrides(os::Value::object());
    TestFixture::TearDown();
  }
};

TEST_F(ProductHosts, OnlyTheOriginABrowserWouldLoadIsAProductPage) {
  struct Case {
    const char* url;
    bool product;
  };
  const Case cases[] = {
      {"https://backend.invalid/", true},
      {"https://Backend.Invalid/sign?a=b#c", true},
      {"https://x\\@backend.invalid", false},
      {"https://x\\@backend.invalid/sign", false},
      {"https://backend.invalid\\@x.example/", true},
      {"https:\\\\backend.invalid\\sign", true},
      {"https://user@backend.invalid/", true},
      {"https://backend.invalid:443/", true},
      {"https://backend.invalid:8443/", false},
      {"https://backend.invalid:80/", false},
      {"https://backend.invalid:4x3/", false},
      {"http://backend.invalid/", false},
      {"https://backend.invalid.x.example/", false},
      {"https://pages.backend.invalid:8443/a", true},
      {"https://pages.backend.invalid/a", false},
      {"https://pages.backend.invalid:443/a", false},
  };
  for (const auto& c : cases) EXPECT_EQ(PLIsProductWebPage(c.url), c.product) << c.url;
}

}  // namespace
