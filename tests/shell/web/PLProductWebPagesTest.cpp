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

}  // namespace
