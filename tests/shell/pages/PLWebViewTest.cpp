/*
 * Runs the web component inside a real page container, with scripted web pages in place of the
 * network. A test scripts heights for some addresses or markup, shows a page that creates the
 * component with chosen attributes and events, and then moves virtual time to see which events
 * reach the page. An address with no script fails to load. Event names are read from the fixture's
 * log, while their values are read from the page instance, because the log keeps no parameters.
 */
#include "shell/pages/PLWebView.h"

#include <gtest/gtest.h>

#include "platform/device/LegacyWebView.h"
#include "platform/ui/NavigationController.h"
#include "shell/pages/PLWeexViewController.h"
#include "tests/shell/pages/PagesFixture.h"

namespace {

class PLWebViewTest : public PagesFixture {
 protected:
  // A page holding one web component with the attributes, listening to the events.
  std::shared_ptr<PLWebView> show(const os::Value& attributes,
                                  const std::vector<std::string>& events) {
    // The component is created by the page's builder, which runs while setRoot renders the page
    // and fills the local pointer. The result is null if the page did not render or the component
    // has another type. The main loop is not pumped here, so the load's events are still to come
    // when this returns.
    setUpRuntime();
    std::shared_ptr<PLWebView> web;
    bindRecordingPage("web.js", [&](os::ScriptPageInstance& page) {
      web = std::dynamic_pointer_cast<PLWebView>(
          page.createComponent("plWebView", attributes, events));
    });
    screen = std::make_shared<PLWeexViewController>("web.js");
    h->setRoot(std::make_shared<ui::NavigationController>(screen));
    // Drops the states recorded while the screen came up, so a test can expect an empty log until
    // the component sends something.
    log.clear();
    return web;
  }
  std::shared_ptr<PLWeexViewController> screen;
  // Picks the log lines that end in the type, whatever element sent them. For "5:pagefinish" (12
  // characters) and "pagefinish" (10) the comparison starts at position 2. A line has to be longer
  // than the type, which also keeps that position from going below zero.
  std::vector<std::string> events(const std::string& type) {
    std::vector<std::string> out;
    for (const auto& line : log)
      if (line.size() > type.size() &&
          line.compare(line.size() - type.size(), type.size(), type) == 0)
        out.push_back(line);
    return out;
  }
};

TEST_F(PLWebViewTest, HtmlWinsOverSrcAndEachFinishedLoadReportsTheHeightAFifthOfASecondLater) {
  // The markup itself is the key of its scripted page. The height of 640 belongs to the markup
  // alone, so seeing it shows that the markup was loaded and not the src.
  os::LegacyWebView::scriptPage("<h1>协议</h1>", {640, std::nullopt});
  os::LegacyWebView::scriptPage("https://pages.example/b", {900, std::nullopt});
  std::vector<os::Value> heights;
  auto web = show({{"htmlString", "<h1>协议</h1>"}, {"src", "https://pages.example/a"}},
                  {"pagestart", "pagefinish", "error"});
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->htmlString(), "<h1>协议</h1>");
  EXPECT_FALSE(web->src());
  auto page = screen->instance();
  ASSERT_NE(page, nullptr);
  auto finishes = [&] {
    std::vector<os::Value> out;
    for (const auto& e : page->receivedEvents())
      if (e.type == "pagefinish") out.push_back(e.params["webHeight"]);
    return out;
  };
  auto starts = [&] {
    std::vector<os::Value> out;
    for (const auto& e : page->receivedEvents())
      if (e.type == "pagestart") out.push_back(e.params["info"]);
    return out;
  };
  h->pump();
  EXPECT_EQ(starts(), (std::vector<os::Value>{"开始加载"}));
  // The two steps bracket the delay: nothing has finished after 0.15 s, and the height is there
  // after 0.25 s in all.
  h->advance(0.15);
  EXPECT_TRUE(finishes().empty());
  h->advance(0.1);
  EXPECT_EQ(finishes(), (std::vector<os::Value>{640.0}));

  // A later src takes over from the markup given at creation: the second height is that of the new
  // address, and a second start is reported.
  page->updateAttributes(web->ref(), {{"src", "https://pages.example/b"}});
  h->pump();
  h->advance(0.25);
  EXPECT_EQ(finishes(), (std::vector<os::Value>{640.0, 900.0}));
  EXPECT_EQ(web->src(), "https://pages.example/b");
  EXPECT_EQ(starts().size(), 2u);

  // This address has no scripted page, so the load ends in one error, and the count of finishes
  // stays at two.
  page->updateAttributes(web->ref(), {{"src", "https://nowhere.example/"}});
  h->pump();
  h->advance(0.25);
  std::vector<os::Value> errors;
  for (const auto& e : page->receivedEvents())
    if (e.type == "error") errors.push_back(e.params["error"]);
  EXPECT_EQ(errors, (std::vector<os::Value>{"加载失败"}));
  EXPECT_EQ(finishes().size(), 2u);
}

TEST_F(PLWebViewTest, APageThatDoesNotListenGetsNoEventsAndAGoneComponentNoLateFinish) {
  os::LegacyWebView::scriptPage("https://pages.example/a", {300, std::nullopt});
  // The component keeps one flag per event it can send. An event name it does not know sets none
  // of the three.
  auto web = show({{"src", "https://pages.example/a"}}, {"pagefinish", "somethingelse"});
  ASSERT_NE(web, nullptr);
  EXPECT_TRUE(web->finishLoadEvent());
  EXPECT_FALSE(web->startLoadEvent());
  EXPECT_FALSE(web->failLoadEvent());
  h->pump();
  EXPECT_TRUE(log.empty());  // no "pagestart"
  // The screen goes before the delayed finish: nothing fires.
  web.reset();
  // Both of the test's own pointers are dropped before the root is replaced, since either would
  // keep its object alive. The 0.3 s that follow go past the fifth of a second after which a
  // finish would be due.
  screen.reset();
  h->setRoot(std::make_shared<ui::ViewController>());
  h->advance(0.3);
  EXPECT_TRUE(events("pagefinish").empty());
}

}  // namespace
