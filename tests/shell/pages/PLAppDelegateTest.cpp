/*
 * Checks how the page-script delegate turns two JSON registry lists, the settings and the page
 * files into registered modules and a root page. Test modules enter the class registry at program
 * start, and the lists then name them by class. A launch registers the entries with the script
 * runtime and forwards life-cycle calls to the module objects, which log them through a shared
 * pointer into the running test's vector. The lists, settings and pages therefore have to be
 * written before the delegate is created.
 */
#include "shell/pages/PLAppDelegate.h"

#include <gtest/gtest.h>

#include "platform/device/ScriptNavigator.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Sandbox.h"
#include "platform/ui/Application.h"
#include "shell/pages/PLWeexViewController.h"
#include "tests/shell/pages/PagesFixture.h"

namespace {

// The modules are created by class name without arguments and cannot be handed a log, so they find
// it here. It is null outside a test, and calls made then are not recorded.
std::vector<std::string>* gCalls = nullptr;

// A module that implements a few life-cycle calls and logs them under its class name.
template <const char* Name, bool Continues>
class LifeCycleModule final : public os::ScriptModule, public ui::ApplicationDelegate {
 public:
  // Only these four operations are set; the others stay empty, as in a module that does not
  // implement them.
  LifeCycleModule() {
    didFinishLaunchingWithOptions = [](ui::Application&, const ui::LaunchOptions&) {
      note("launch");
      return false;
    };
    applicationDidReceiveMemoryWarning = [](ui::Application&) { note("memory"); };
    openURLOptions = [](ui::Application&, const std::optional<std::string>& url, const os::Value&) {
      note("open " + url.value_or("nil"));
      return false;
    };
    continueUserActivity = [](ui::Application&, const ui::UserActivity&, RestorationHandler) {
      note("activity");
      // Fixed for each class at compile time, so one test class accepts activities and the other
      // declines them.
      return Continues;
    };
  }
  std::vector<ExportedOperation> exportedOperations() const override { return {}; }

 private:
  static void note(const std::string& what) {
    if (gCalls) gCalls->push_back(std::string(Name) + " " + what);
  }
};

// Named arrays, because a template argument of pointer type may not refer to a string literal.
constexpr char kAlpha[] = "AlphaModuleForTests";
constexpr char kBeta[] = "BetaModuleForTests";
// Registered during static initialisation, before any test runs. The name given here must be the
// one the registry lists use, or the entry finds no class.
os::RegisterClass<LifeCycleModule<kAlpha, true>> gAlpha(kAlpha);
os::RegisterClass<LifeCycleModule<kBeta, false>> gBeta(kBeta);

// Neither a module nor a component.
class PlainObjectForTests final : public os::Object {};
// The class can be found and created but has neither role, so an entry for it has to be told apart
// from one whose class does not exist.
os::RegisterClass<PlainObjectForTests> gPlain("PlainObjectForTests");

class PLAppDelegateTest : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    gCalls = &calls;
  }
  void TearDown() override {
    // Cleared before the base tear-down, so calls made during it are not logged and the pointer
    // does not outlive the vector it refers to.
    gCalls = nullptr;
    PagesFixture::TearDown();
  }
  // Calls the launch operation directly on the delegate, without the entry delegate in between.
  // The caller keeps the delegate and with it the window and modules.
  std::shared_ptr<PLAppDelegate> launch() {
    auto pages = std::make_shared<PLAppDelegate>();
    EXPECT_TRUE(pages->didFinishLaunchingWithOptions(ui::Application::shared(), {}));
    return pages;
  }
  // Gives nullopt when there is no window, no script navigation stack or no page in it, and also
  // when the page has no address. A test that must tell these apart checks the window separately.
  static std::optional<std::string> rootPage(const PLAppDelegate& pages) {
    if (!pages.window()) return std::nullopt;
    auto* stack = dynamic_cast<os::ScriptRootNavigationController*>(
        pages.window()->rootViewController().get());
    if (!stack || stack->viewControllers().empty()) return std::nullopt;
    // Relies on the first page of the root stack being a PLWeexViewController, since the cast
    // itself is not checked.
    return static_cast<PLWeexViewController&>(*stack->viewControllers().front()).sourceURL();
  }

  std::vector<std::string> calls;
};

TEST_F(PLAppDelegateTest, RegistersEachEntryUnderItsAliasByTheClassesRole) {
  // The first list mixes a module, a component, an entry without an alias, a class without a role,
  // an unknown class and an entry without a name. The second reuses PLAuthModule under two aliases
  // that the shell takes for itself.
  writeRegistry("InternalModules", R"([
    {"name":"PLAuthModule","alia":"auth","chinese_name":"会话","version_no":2},
    {"name":"PLWebView","alia":"web"},
    {"name":"BetaModuleForTests","alia":""},
    {"name":"PlainObjectForTests","alia":"plain"},
    {"name":"NoSuchClass","alia":"ghost"},
    {"alia":"nameless"}
  ])");
  writeRegistry("ExternalModules", R"([
    {"name":"PLAuthModule","alia":"navigator"},
    {"name":"AlphaModuleForTests","alia":"alpha"},
    {"name":"PLAuthModule","alia":"xog_weexState"}
  ])");
  auto pages = launch();
  auto& runtime = os::ScriptRuntime::shared();
  // Six entries from the first list and three from the second. The list keeps those that cannot be
  // registered as well; they drop out only at registration.
  EXPECT_EQ(pages->modulesList().size(), 9u);
  // The file has the number 2 here, which is kept as text.
  EXPECT_EQ(pages->modulesList()[0]->version_no, "2");
  EXPECT_EQ(pages->modulesList()[0]->chinese_name, "会话");

  struct Case {
    const char* name;
    std::optional<std::string> module;
    std::optional<std::string> component;
  };
  const Case cases[] = {
      {"auth", "PLAuthModule", std::nullopt},
      {"web", std::nullopt, "PLWebView"},
      {"alpha", "AlphaModuleForTests", std::nullopt},
      {"plain", std::nullopt, std::nullopt},
      {"ghost", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      // The shell's own come last and take their names over.
      {"navigator", "XOGPLWXNavigationModule", std::nullopt},
      {"xog_weexState", "XOGPLWXStateModule", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runtime.moduleClassName(c.name), c.module);
    EXPECT_EQ(runtime.componentClassName(c.name), c.component);
    // A component does not count as a module, so the alias "web" is false here although it is
    // registered.
    EXPECT_EQ(runtime.hasModule(c.name), c.module.has_value());
  }
  EXPECT_TRUE(runtime.hasModule("xog_updateModule"));  // the plug-in list's
  EXPECT_NE(runtime.navigationHandler(), nullptr);
  EXPECT_NE(runtime.imageLoader(), nullptr);
  EXPECT_EQ(runtime.appGroup(), "佩洛");
  EXPECT_EQ(runtime.appName(), "FieldService");
  EXPECT_EQ(runtime.appVersion(), "2.3.0");

  // The entry without an alias has its object and gets the forwarded calls, in class-name order.
  EXPECT_EQ(pages->classInfo().count("BetaModuleForTests"), 1u);
  // An unknown class leaves no object behind, not even an empty one, so forwarding has nothing to
  // skip over.
  EXPECT_EQ(pages->classInfo().count("NoSuchClass"), 0u);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"AlphaModuleForTests launch", "BetaModuleForTests launch"}));
  calls.clear();
  pages->applicationDidReceiveMemoryWarning(ui::Application::shared());
  EXPECT_EQ(calls,
            (std::vector<std::string>{"AlphaModuleForTests memory", "BetaModuleForTests memory"}));
}

TEST_F(PLAppDelegateTest, OpenedAddressesAndActivitiesReachTheModulesAsTheirAnswersSay) {
  // Beta is listed first on purpose: Alpha still gets the calls first, so the order follows the
  // class names and not the file.
  writeRegistry("ExternalModules", R"([{"name":"BetaModuleForTests","alia":""},
                                       {"name":"AlphaModuleForTests","alia":""}])");
  auto pages = launch();
  calls.clear();
  auto& app = ui::Application::shared();
  // Without an address the answer is NO and no module hears of it.
  EXPECT_FALSE(pages->openURLOptions(app, std::nullopt, os::Value()));
  EXPECT_TRUE(calls.empty());
  // Both modules return false, but an address that is present is answered with YES all the same,
  // and both are told of it.
  EXPECT_TRUE(pages->openURLOptions(app, std::string("pelor://x"), os::Value()));
  EXPECT_EQ(calls, (std::vector<std::string>{"AlphaModuleForTests open pelor://x",
                                             "BetaModuleForTests open pelor://x"}));
  calls.clear();
  // Alpha continues the activity, so Beta is not asked.
  EXPECT_TRUE(pages->continueUserActivity(app, ui::UserActivity{}, nullptr));
  EXPECT_EQ(calls, (std::vector<std::string>{"AlphaModuleForTests activity"}));
}

TEST_F(PLAppDelegateTest, ABrokenOrMissingRegistryFileContributesNothingWhileTheOtherIsRead) {
  struct Case {
    std::optional<std::string> internal;  // nullopt: no file
    std::optional<std::string> external;
    std::vector<std::string> names;
  };
  // The first file is not JSON, the second is valid JSON but an object where a list is needed, and
  // the third case lacks a file. In each, the other file's entries still arrive; in the last there
  // are none at all. An entry without an alias is listed too.
  const Case cases[] = {
      {"{not json", R"([{"name":"PLWebView","alia":"web"}])", {"PLWebView"}},
      {R"({"name":"PLAuthModule"})", R"([{"name":"PLWebView"}])", {"PLWebView"}},
      {R"([{"name":"PLAuthModule","alia":"auth"}])", std::nullopt, {"PLAuthModule"}},
      {std::nullopt, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    for (const auto& [file, text] :
         {std::pair{"InternalModules", c.internal}, std::pair{"ExternalModules", c.external}}) {
      // The files outlive a case, so one that is absent in the next case has to be removed, not
      // just left unwritten.
      const std::string path = os::fs::join(bundle, std::string(file) + ".json");
      if (text)
        os::fs::writeFileAtomically(path, *text);
      else
        os::fs::removeItem(path);
    }
    // No launch is needed; the list is available from a newly made delegate.
    PLAppDelegate pages;
    std::vector<std::string> names;
    for (const auto& m : pages.modulesList()) names.push_back(m->name.value_or("-"));
    EXPECT_EQ(names, c.names) << c.internal.value_or("none");
  }
  // No path and a missing file both give no result at all, which differs from an empty list.
  EXPECT_FALSE(PLAppDelegate::modulesWithFilePath(std::nullopt));
  EXPECT_FALSE(PLAppDelegate::modulesWithFilePath(os::fs::join(bundle, "missing.json")));
}

TEST_F(PLAppDelegateTest, TheRootPageComesFromTheDebugServerThePatchedFolderOrTheBundle) {
  const std::string local = os::fs::join(os::Sandbox::home(), "Documents/dist/index.js");
  const std::string bundled = os::fs::join(bundle, "dist/index.js");
  // The bundled page exists in all the cases of the table, so where the patched one is shown, it
  // is by preference and not for want of another.
  os::fs::writeFileAtomically(bundled, "bundled page");
  struct Case {
    const char* what;
    const char* packageEnv;
    os::Value debugEnv;
    bool patched;
    std::optional<std::string> page;
  };
  // The remote address is used only in a development build with the setting 3, as number or text,
  // and then even over a patched page. With 2, or in production, the patched page comes first and
  // the bundled one is used when there is none.
  const Case cases[] = {
      {"development build on the remote page", "dev", 3, true,
       std::string("http://192.168.1.5:8081/index.js")},
      {"development build, local page", "dev", 2, true, "file://" + local},
      {"a text 3 counts too", "dev", "3", false, std::string("http://192.168.1.5:8081/index.js")},
      {"production ignores the debug setting", "prod", 3, true, "file://" + local},
      {"fresh install", "prod", 3, false, "file://" + bundled},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The settings have to be written before the delegate is created below.
    config["PackageEnv"] = c.packageEnv;
    config["DEV_DEBUG_ENV"] = c.debugEnv;
    config["DEBUG_REMOTE_PATH"] = "http://192.168.1.5:8081/index.js";
    writeConfig();
    if (c.patched)
      os::fs::writeFileAtomically(local, "patched page");
    else
      os::fs::removeItem(os::fs::join(os::Sandbox::home(), "Documents/dist"));
    PLAppDelegate pages;
    // Called directly instead of through a launch, because a launch copies the bundled pages into
    // the patched folder and the fresh-install case could then not occur.
    pages.setWindowRootVC();
    EXPECT_EQ(rootPage(pages), c.page);
    ASSERT_NE(pages.window(), nullptr);
    EXPECT_EQ(pages.window()->backgroundColor(), ui::Color::whiteColor());
  }
  // Neither file: a container without an address.
  os::fs::removeItem(bundled);
  // The last case of the table left no patched folder, so with the bundled page removed as well
  // there is no file to show.
  config["PackageEnv"] = "prod";
  writeConfig();
  PLAppDelegate pages;
  pages.setWindowRootVC();
  EXPECT_EQ(rootPage(pages), std::nullopt);
}

TEST_F(PLAppDelegateTest, AfterLaunchTheWindowShowsThePatchedRootPageWithoutTheNavigationBar) {
  os::fs::writeFileAtomically(os::fs::join(bundle, "dist/index.js"), "bundled page");
  const std::string local = os::fs::join(os::Sandbox::home(), "Documents/dist/index.js");
  // Bound to the patched folder's address before the launch, although only the bundled page exists
  // so far; the launch has to create the copy.
  bindRecordingPage("file://" + local);
  auto pages = launch();
  // The launch brought the page folder in step with the build: the page is the folder's copy.
  EXPECT_TRUE(os::fs::exists(local));
  EXPECT_EQ(rootPage(*pages), "file://" + local);

  auto window = pages->window();
  // The launch alone does not show the window, so the test does, and the pump lets the page
  // appear.
  window->makeKeyAndVisible();
  h->pump();
  auto* stack = static_cast<ui::NavigationController*>(window->rootViewController().get());
  EXPECT_TRUE(stack->isNavigationBarHidden());
  // Exactly one: launching and then showing the window must not render the page twice.
  EXPECT_EQ(renders, 1);
}

}  // namespace
