// The filter option list, pushed or embedded, against the fake back-end: what each kind asks for,
// the earlier choice handed in again, select-all, confirm and the empty list.
#include "rectification/PLProblemRepairSiftContentViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "rectification/PLProblemReapirSiftContentCell.h"
#include "tests/rectification/OnlineScreenScene.h"

namespace {

using Items = PLProblemRepairSiftContentViewController::Items;

// The result goes in as raw JSON, so callers pass an object such as {}.
std::string siftOk(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

// Ids run from "1" to n and the first chosenFirst items are ticked: siftParts(3, 2) ticks "1" and
// "2". The items are shared pointers, so copying the list does not copy the ticks.
Items siftParts(int n, int chosenFirst = 0) {
  Items out;
  for (int i = 0; i < n; ++i) {
    auto item = std::make_shared<PLOnilineSiftCommonModel>();
    item->productId = std::to_string(i + 1);
    item->name = "部品" + std::to_string(i + 1);
    item->isSelect = i < chosenFirst;
    out.push_back(item);
  }
  return out;
}

// Records what the screen hands back: results gets one pair per confirm, submits counts the calls
// to the host's block.
struct SiftScene : OnlineScreenScene {
  std::shared_ptr<PLProblemRepairSiftContentViewController> screen;
  std::vector<std::pair<Items, Items>> results;
  int submits = 0;

  void role(const std::string& permission) {
    PLSingleton::shareInstance().user()->setPermission(permission);
  }
  void open(std::uint64_t type, Items last, const Items& all, bool embedded = false) {
    screen = PLProblemRepairSiftContentViewController::initWithLastSelectArray(
        std::move(last), all, [this](const Items& chosen, const Items& every) {
          results.push_back({chosen, every});
        });
    // Type, batch and embedding are set before the push, so that the first request can already
    // depend on them.
    screen->siftType = type;
    screen->batchId = 9;
    screen->isSubVC = embedded;
    // Set only when embedded, so submits stays 0 for a pushed list.
    if (embedded) screen->submitBlock = [this] { ++submits; };
    push(screen);
  }
  std::string allButton() {
    return screen->rightButton()->titleForState(ui::StateNormal).value_or("");
  }
  void tapRow(int64_t row) {
    h.tapRow(&screen->tableView(), ui::IndexPath::forRow(row, 0));
    h.pump();
  }
};

// Kind 2 sends a permission code, AP02 out of AP02AP07. Kind 1 sends a jurisdiction flag instead:
// "0" for AP02, "1" for AP05AP01.
TEST(PLProblemRepairSiftContentViewController, EachKindAsksWithItsOwnRoleField) {
  struct Case {
    std::uint64_t type;
    std::string permission;
    std::string path;
    std::string field;
    std::string value;
  };
  for (const auto& c : {
           Case{2, "AP02AP07", "app/hi/adjust/queryPosProductionListByBatchId", "permission",
                "AP02"},
           Case{1, "AP02", "app/hi/adjust/queryBuildingListByBatchId", "jurisdiction", "0"},
           Case{1, "AP05AP01", "app/hi/adjust/queryBuildingListByBatchId", "jurisdiction", "1"},
       }) {
    SCOPED_TRACE(c.path + " " + c.permission);
    SiftScene s;
    s.role(c.permission);
    // An empty result is enough, since only the request is checked.
    s.h.backend.reply(c.path, siftOk("{}"));
    s.open(c.type, {}, {});
    s.settle();
    const auto request = s.h.backend.lastRequest(c.path);
    ASSERT_TRUE(request);
    const auto body = os::parseJSON(request->body).value_or(os::Value());
    EXPECT_EQ(body.value(c.field, ""), c.value);
    EXPECT_EQ(body.value("batchId", 0), 9);
  }
}

// With the full list handed in, the screen has to show it without asking the server. No item
// starts ticked, so the ticks shown must come from the earlier choice: five of five offers 取消全选,
// two of five 全选.
TEST(PLProblemRepairSiftContentViewController, AnEarlierChoiceComesBackWithoutARequest) {
  struct Case {
    int chosen;
    std::string button;
  };
  for (const auto& c : {Case{5, "取消全选"}, Case{2, "全选"}}) {
    SCOPED_TRACE(c.chosen);
    SiftScene s;
    auto all = siftParts(5);
    Items last(all.begin(), all.begin() + c.chosen);
    // The earlier choice may come as other objects with the same ids.
    for (auto& item : last) item = PLOnilineSiftCommonModel::fromDictionary(item->toDictionary());
    s.open(2, last, all);
    EXPECT_TRUE(s.h.backend.requests().empty());
    EXPECT_EQ(s.allButton(), c.button);
    int shownChosen = 0;
    // Counts visible cells only, so all five rows have to fit on the screen.
    for (auto* cell : s.screen->tableView().visibleCells())
      shownChosen +=
          static_cast<PLProblemReapirSiftContentCell*>(cell)->selectButton().isSelected();
    EXPECT_EQ(shownChosen, c.chosen);
  }
}

// Starts with two of three ticked. Ticking the third turns the button to 取消全选, and unticking any
// row must turn it back.
TEST(PLProblemRepairSiftContentViewController, RowTapsAndSelectAllKeepTheButtonTrue) {
  SiftScene s;
  auto all = siftParts(3, 2);
  s.open(2, {all[0], all[1]}, all);
  s.tapRow(2);
  EXPECT_EQ(s.allButton(), "取消全选");
  s.tapRow(0);
  EXPECT_EQ(s.allButton(), "全选");
  s.h.tap(s.screen->rightButton());
  s.h.pump();
  EXPECT_EQ(s.allButton(), "取消全选");
  // The screen works on the same objects the test holds, so the ticks can be read directly from
  // all.
  EXPECT_TRUE(all[0]->isSelect && all[1]->isSelect && all[2]->isSelect);
  s.h.tap(s.screen->rightButton());
  s.h.pump();
  EXPECT_FALSE(all[0]->isSelect || all[1]->isSelect || all[2]->isSelect);
}

// Reset must empty the choice but not the list: confirm then returns no chosen items together with
// all three options.
TEST(PLProblemRepairSiftContentViewController, ConfirmHandsBackTheChoiceAndTheFullList) {
  for (const bool embedded : {false, true}) {
    SCOPED_TRACE(embedded);
    SiftScene s;
    auto all = siftParts(3, 3);
    s.open(2, all, all, embedded);
    s.h.tap(&s.screen->resetButton());
    s.h.pump();
    s.h.tap(&s.screen->confirmButton());
    s.h.advance(0.6);
    ASSERT_EQ(s.results.size(), 1u);
    EXPECT_TRUE(s.results[0].first.empty());
    // Compares shared pointers, so the very same objects must come back in the same order.
    EXPECT_EQ(s.results[0].second, all);
    // Embedded, the host closes the panel; pushed, the list goes back by itself.
    EXPECT_EQ(s.submits, embedded ? 1 : 0);
    EXPECT_EQ(s.nav->topViewController() == s.screen.get(), embedded);
    EXPECT_EQ(s.h.isVisible(&s.screen->projectView()), false);
  }
}

// An empty list and a refused request are different cases: the first shows a placeholder text, the
// second the server's own error message.
TEST(PLProblemRepairSiftContentViewController, AnEmptyOrFailedListSaysSo) {
  {
    SiftScene s;
    s.h.backend.reply("app/hi/adjust/queryBuilderListByBatchId", siftOk(R"({"builderList":[]})"));
    s.open(3, {}, {});
    s.settle();
    EXPECT_NE(s.h.label("暂无数据"), nullptr);
    EXPECT_NE(s.h.label("承建商选择"), nullptr);
  }
  {
    SiftScene s;
    s.h.backend.reply("app/hi/adjust/queryBuilderListByBatchId",
                      R"({"success":0,"error":"服务繁忙"})");
    s.open(3, {}, {});
    s.settle();
    EXPECT_EQ(s.h.toast(), "服务繁忙");
    // A failure must also end the loading state, or the screen would stay blocked.
    EXPECT_FALSE(s.loadingShown());
    EXPECT_TRUE(s.h.isVisible(s.screen->rightButton().get()));
  }
}

}  // namespace
