/*
 * Exercises the script runtime with small classes registered by name: a module that echoes, a
 * component that fires an event and a handler that records navigation. Names lead to classes
 * through the class registry, the plugin list tells the runtime which of them are modules, and
 * initEnvironment has to run before these can be called. Pages then reach operations by module and
 * operation name, and get results through callbacks that end unless kept alive. The last test
 * covers the conversion of script values to colours, truth values and texts.
 */
#include "platform/device/ScriptRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/ClassRegistry.h"
#include "tests/support/platform/TestFixture.h"

namespace {

// Echoes its first argument to its callback, which it keeps alive when asked.
class EchoModule final : public os::ScriptModule {
 public:
  // Scripts use only the part of a name before its first colon, so the first entry is called as
  // "echo". Arguments are found by position: value, keep-alive flag, callback.
  std::vector<ExportedOperation> exportedOperations() const override {
    return {{"echo:keepAlive:callback:",
             [](os::ScriptModule& self, const std::vector<os::ScriptArgument>& a) {
               auto& echo = static_cast<EchoModule&>(self);
               ++echo.calls;
               // Without a callback in the third place the call is still counted, but nothing is
               // sent back.
               if (auto cb = callbackArgument(a, 2))
                 (*cb)(valueArgument(a, 0), valueArgument(a, 1) == true);
             }},
            {"count", [](os::ScriptModule& self, const std::vector<os::ScriptArgument>& a) {
               // Passing false ends the callback, so it can deliver one count and no more.
               if (auto cb = callbackArgument(a, 0))
                 (*cb)(static_cast<EchoModule&>(self).calls, false);
             }}};
  }
  // Belongs to the object and not to the class, which lets a test see whether two pages share a
  // module object.
  int calls = 0;
};

// This name has to match the class name in the two plugin entries below, as that text is their
// only link to the class.
os::RegisterClass<EchoModule> gEcho("EchoModuleForTests");
os::ScriptRuntime::PluginRegistration gEchoPlugin("module", "echo", "EchoModuleForTests");
// The same class listed as a component. It must not turn up as a module, although it is one by
// type.
os::ScriptRuntime::PluginRegistration gOtherKind("component", "echoView", "EchoModuleForTests");

using ScriptRuntimeTest = TestFixture;

TEST_F(ScriptRuntimeTest, TheEnvironmentRegistersThePluginListsModules) {
  auto& runtime = os::ScriptRuntime::shared();
  // The plugin entries exist from program start, but the runtime takes them up only in
  // initEnvironment.
  EXPECT_FALSE(runtime.hasModule("echo"));
  runtime.initEnvironment();
  EXPECT_TRUE(runtime.hasModule("echo"));
  EXPECT_FALSE(runtime.hasModule("echoView"));
  // Operations are listed by their short names, with count ahead of echo although it is exported
  // second.
  EXPECT_EQ(runtime.operationsOf("echo"), (std::vector<std::string>{"count", "echo"}));
  // A name that no class is registered under is refused.
  EXPECT_FALSE(runtime.registerModuleClass("nothing", "NoSuchClass"));
}

TEST_F(ScriptRuntimeTest, PagesCallOperationsByTheirFirstNamePieceWithOneObjectPerPage) {
  auto& runtime = os::ScriptRuntime::shared();
  runtime.initEnvironment();
  std::vector<os::Value> results;
  auto callback =
      std::make_shared<os::ScriptCallback>([&](const os::Value& v, bool) { results.push_back(v); });
  // The flag is true here and false in the next call, so the same callback survives the first echo
  // and is ended by the second.
  EXPECT_TRUE(runtime.callModule("1", "echo", "echo", {os::Value("a"), os::Value(true), callback}));
  EXPECT_TRUE(
      runtime.callModule("1", "echo", "echo", {os::Value("b"), os::Value(false), callback}));
  // The callback has ended; a page hands a fresh one.
  EXPECT_TRUE(runtime.callModule("2", "echo", "count", {callback}));
  auto fresh =
      std::make_shared<os::ScriptCallback>([&](const os::Value& v, bool) { results.push_back(v); });
  EXPECT_TRUE(runtime.callModule("2", "echo", "count", {fresh}));
  // Page 1 gives "a" and "b". The first count call succeeds but its callback has ended, so it adds
  // nothing. The fresh one reports 0, because the two echo calls were counted on page 1's object.
  EXPECT_EQ(results, (std::vector<os::Value>{"a", "b", 0}));  // page 2 has its own object
  // The full exported name is not accepted in a call; only its first piece is.
  EXPECT_FALSE(runtime.callModule("1", "echo", "echo:keepAlive:callback:", {}));
  EXPECT_FALSE(runtime.callModule("1", "missing", "echo", {}));
  runtime.destroyInstance("1");
  EXPECT_EQ(runtime.moduleObject("1", "echo"), nullptr);
}

TEST_F(ScriptRuntimeTest, ACallbackEndsUnlessKeptAlive) {
  int calls = 0;
  os::ScriptCallback callback([&](const os::Value&, bool) { ++calls; });
  callback(os::Value(1), true);
  callback(os::Value(2), true);
  EXPECT_TRUE(callback.isAlive());
  // The call that passes false is still delivered and closes the callback afterwards. Of the four
  // calls, the first three are counted.
  callback(os::Value(3), false);
  callback(os::Value(4), true);
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(callback.isAlive());
}

}  // namespace

// ---- pages, components, events, handlers ----

#include "platform/device/ScriptComponent.h"
#include "platform/device/ScriptConvert.h"
#include "platform/device/ScriptNavigator.h"
#include "platform/device/ScriptPageInstance.h"

namespace {

// Counts its loads and fires "loaded" with its "text" attribute when the view loads.
class LabelComponent final : public os::ScriptComponent {
 public:
  // Runs before viewDidLoad, which puts the stored text into its event.
  void initWithAttributes(const os::Value& a) override { text = os::scriptString(a["text"]); }
  void viewDidLoad() override {
    os::Value params = os::Value::object();
    params["text"] = text;
    fireEvent("loaded", params);
  }
  std::string text;
};
os::RegisterClass<LabelComponent> gLabel("LabelComponentForTests");

TEST_F(ScriptRuntimeTest, APageProgramBuildsItsRootViewAndComponentsAndGetsItsEvents) {
  auto& runtime = os::ScriptRuntime::shared();
  runtime.initEnvironment();
  // The class exists in the registry but is not a component, so registration fails and the name
  // stays free for the next line.
  EXPECT_FALSE(runtime.registerComponentClass("label", "EchoModuleForTests"));
  EXPECT_TRUE(runtime.registerComponentClass("label", "LabelComponentForTests"));
  EXPECT_EQ(runtime.componentClassName("label"), "LabelComponentForTests");
  EXPECT_TRUE(os::isScriptComponent(*runtime.makeComponent("label")));
  EXPECT_FALSE(os::isScriptModule(*runtime.makeComponent("label")));

  std::shared_ptr<os::ScriptComponent> made;
  // Binds a function to an address to play the part of the page's program. It runs when a page
  // renders that address, not here.
  runtime.bindPage("https://pages.example/a.js", [&](os::ScriptPageInstance& page) {
    made = page.createComponent("label", {{"text", "hi"}});
    // An unknown component type gives null and does not stop the rest of the program.
    EXPECT_EQ(page.createComponent("missing"), nullptr);
  });
  auto page = os::ScriptPageInstance::make();
  // Set before rendering, since the root view is expected to take over the page's frame.
  page->setFrame(ui::Rect(0, 0, 200, 300));
  std::vector<std::string> steps;
  std::shared_ptr<ui::View> created;
  page->onCreate = [&](const std::shared_ptr<ui::View>& v) {
    created = v;
    steps.push_back("created");
  };
  page->renderFinish = [&](const std::shared_ptr<ui::View>&) { steps.push_back("finished"); };
  page->onFailed = [&](const std::string&) { steps.push_back("failed"); };
  page->renderWithURL("https://pages.example/a.js");
  // No queue is pumped, so rendering is complete when renderWithURL returns, and creation is
  // reported before the finish.
  EXPECT_EQ(steps, (std::vector<std::string>{"created", "finished"}));
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->frame(), ui::Rect(0, 0, 200, 300));
  ASSERT_NE(made, nullptr);
  // createComponent has already placed the component's view under the root view; the page program
  // did not attach it.
  EXPECT_EQ(made->view()->superview(), created.get());
  // The event was fired while the component's view was loading, so the page has to accept events
  // during rendering.
  ASSERT_EQ(page->receivedEvents().size(), 1u);
  EXPECT_EQ(page->receivedEvents()[0].ref, made->ref());
  EXPECT_EQ(page->receivedEvents()[0].type, "loaded");
  EXPECT_EQ(page->receivedEvents()[0].params["text"], "hi");

  // An event can also be sent from outside, addressed by instance id and element ref. The result
  // tells whether a page took it.
  EXPECT_TRUE(runtime.fireEvent(page->instanceId(), os::ScriptPageInstance::kRootRef, "tap"));
  EXPECT_EQ(page->receivedEvents().back().type, "tap");
  // A destroyed page drops its events and module objects; an unbound address fails.
  page->destroy();
  EXPECT_FALSE(runtime.fireEvent(page->instanceId(), os::ScriptPageInstance::kRootRef, "tap"));
  auto other = os::ScriptPageInstance::make();
  // The first page object is still around, and its id must not be handed out again even though it
  // was destroyed.
  EXPECT_NE(other->instanceId(), page->instanceId());
  other->onFailed = [&](const std::string&) { steps.push_back("failed"); };
  other->renderWithURL("https://pages.example/none.js");
  EXPECT_EQ(steps.back(), "failed");
}

// Records what the navigator hands it.
class RecordingHandler final : public os::ScriptNavigationHandler {
 public:
  ui::NavigationController* navigationControllerOfContainer(const os::ContainerPtr&) override {
    // The container is left out of account; the tests look only at the log.
    return nullptr;
  }
  void pushViewControllerWithParam(const os::Value& p, os::ScriptNavigationCompletion done,
                                   const os::ContainerPtr&) override {
    log.push_back("push " + p.dump());
    // Completes at once, so the script's callback has its result by the time callModule returns.
    done(os::ScriptNavigationResult::Success, os::Value());
  }
  void popViewControllerWithParam(const os::Value& p, os::ScriptNavigationCompletion done,
                                  const os::ContainerPtr&) override {
    log.push_back("pop " + p.dump());
    done(os::ScriptNavigationResult::Success, os::Value());
  }
  void popToRootViewControllerWithParam(const os::Value&, os::ScriptNavigationCompletion,
                                        const os::ContainerPtr&) override {}
  void setNavigationBarHidden(bool hidden, bool animated, const os::ContainerPtr&) override {
    // Writes two digits, the first for hidden and the second for animated.
    log.push_back(std::string("hidden ") + (hidden ? "1" : "0") + (animated ? "1" : "0"));
  }
  void setNavigationBackgroundColor(const std::optional<ui::Color>& color,
                                    const os::ContainerPtr&) override {
    // Only an exact red is told apart; any other colour, or none, is logged as "colour".
    log.push_back(color && *color == ui::Color::rgba255(255, 0, 0) ? "red" : "colour");
  }
  void setNavigationItemWithParam(const os::Value& p, int position,
                                  os::ScriptNavigationCompletion done,
                                  const os::ContainerPtr&) override {
    // The position tells the sides of the bar apart: 1 for the right item here and 2 for the left
    // one in the clear call.
    log.push_back("set " + std::to_string(position) + " " + p.dump());
    done(os::ScriptNavigationResult::Success, os::Value());
  }
  void clearNavigationItemWithParam(const os::Value&, int position,
                                    os::ScriptNavigationCompletion done,
                                    const os::ContainerPtr&) override {
    log.push_back("clear " + std::to_string(position));
    done(os::ScriptNavigationResult::Success, os::Value());
  }
  std::vector<std::string> log;
};

TEST_F(ScriptRuntimeTest, TheNavigatorHandsItsOperationsToTheNavigationHandlerForThePagesScreen) {
  auto& runtime = os::ScriptRuntime::shared();
  runtime.initEnvironment();
  auto handler = std::make_shared<RecordingHandler>();
  runtime.setNavigationHandler(handler);
  auto screen = std::make_shared<ui::ViewController>();
  auto page = os::ScriptPageInstance::make();
  page->setViewController(screen);
  std::vector<os::Value> results;
  // Makes a new callback for each call, because one that has ended would drop later results. They
  // append to the same list, so results keep the order of the calls.
  auto cb = [&] {
    return std::make_shared<os::ScriptCallback>(
        [&](const os::Value& v, bool) { results.push_back(v); });
  };
  const std::string id = page->instanceId();
  page->callModule("navigator", "push", {os::Value{{"url", "a.js"}}, cb()});
  page->callModule("navigator", "setNavBarRightItem", {os::Value{{"title", "t"}}, cb()});
  page->callModule("navigator", "clearNavBarLeftItem", {os::Value::object(), cb()});
  page->callModule("navigator", "setNavBarBackgroundColor",
                   {os::Value{{"backgroundColor", "#f00"}}, cb()});
  page->callModule("navigator", "setNavBarBackgroundColor",
                   {os::Value{{"backgroundColor", "nonsense"}}, cb()});
  page->callModule("navigator", "setNavBarHidden", {os::Value{{"hidden", "true"}}, cb()});
  // Six calls leave five entries, since the unreadable colour never gets to the handler. Push
  // parameters pass through unchanged, while the item's gain the page's instance id. The text
  // "true" is read as a truth value, and the bar change is animated although the script did not
  // ask for it.
  EXPECT_EQ(handler->log,
            (std::vector<std::string>{"push {\"url\":\"a.js\"}",
                                      "set 1 {\"title\":\"t\",\"instanceId\":\"" + id + "\"}",
                                      "clear 2", "red", "hidden 11"}));
  // One result for each call, the bad colour included: it is reported to the script as
  // "param_error".
  EXPECT_EQ(results, (std::vector<os::Value>{"success", "success", "success", "success",
                                             "param_error", "success"}));
  // Without a screen nothing reaches the handler.
  screen.reset();
  // The page does not keep its screen alive: the pointer reset above was the one that owned it.
  // Clearing the log leaves room for only what pop might add.
  handler->log.clear();
  page->callModule("navigator", "pop", {os::Value::object(), cb()});
  EXPECT_TRUE(handler->log.empty());
}

TEST(ScriptConvert, ReadsColoursTruthValuesAndTexts) {
  struct ColourCase {
    os::Value value;
    std::optional<ui::Color> colour;
  };
  // Short hex digits are doubled, so f becomes ff, or 255. In the eight digit form the last pair
  // is the opacity: 80 is 128, hence 128/255. Names ignore case. A wrong digit, a wrong number of
  // digits or components, or a plain number gives no colour.
  const ColourCase colours[] = {
      {"#fff", ui::Color::rgba255(255, 255, 255)},
      {"#00BA91", ui::Color::rgba255(0, 186, 145)},
      {"#00ba9180", ui::Color::rgba255(0, 186, 145, 128 / 255.0)},
      {"rgb(1, 2, 3)", ui::Color::rgba255(1, 2, 3)},
      {"rgba(1,2,3,0.5)", ui::Color::rgba255(1, 2, 3, 0.5)},
      {"Black", ui::Color::black()},
      {"#ggg", std::nullopt},
      {"#12345", std::nullopt},
      {"rgb(1,2)", std::nullopt},
      {"", std::nullopt},
      {12, std::nullopt},
  };
  for (const auto& c : colours) EXPECT_EQ(os::scriptColor(c.value), c.colour) << c.value.dump();

  struct BoolCase {
    os::Value value;
    bool truth;
  };
  // Texts are compared without regard to case, and a missing value counts as false.
  const BoolCase truths[] = {{true, true},   {"true", true},      {"YES", true}, {1, true},
                             {false, false}, {"FALSE", false},    {"0", false},  {"", false},
                             {0, false},     {os::Value(), false}};
  for (const auto& c : truths) EXPECT_EQ(os::scriptBool(c.value), c.truth) << c.value.dump();
  EXPECT_EQ(os::scriptString(12), "12");
  EXPECT_EQ(os::scriptString(true), "true");
  // An array has no text form here and gives an empty text, not a dump of its contents.
  EXPECT_EQ(os::scriptString(os::Value::array()), "");
}

}  // namespace
