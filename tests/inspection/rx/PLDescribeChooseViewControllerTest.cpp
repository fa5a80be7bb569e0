// The description choice on a fixture batch: what a typed text lists from the device's history
// and the batch's phrases, saving, choosing and deleting.
#include "inspection/rx/PLDescribeChooseViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "inspection/rx/PLDescribeChooseTableViewCell.h"
#include "platform/os/Format.h"
#include "storage/db/rx/PLHistoryManager.h"
#include "tests/inspection/rx/RXProblemScene.h"

namespace {

using Texts = std::vector<std::string>;

// Twelve phrases holding 墙 and 裂 in order, the most used first from 墙裂1; and one that is also
// in the history.
std::string phrases() {
  std::string sql = "INSERT INTO cka_corpus (id, problem_desc, use_times, is_deleted) VALUES";
  for (int i = 1; i <= 12; ++i)
    sql += os::format("%@ (%d, '墙裂%d', %d, 0)", i == 1 ? "" : ",", i, i, 100 - i);
  return sql + ", (13, '墙面开裂', 500, 0), (14, '门窗', 1, 0);";
}

struct Recorder : PLDescribeChooseViewControllerDelegate {
  void chooiceDescribe(const std::string& text) override { chosen.push_back(text); }
  Texts chosen;
};

struct DescribeScene : RXProblemScene {
  explicit DescribeScene(const Texts& history = {}) : RXProblemScene(phrases()) {
    for (auto it = history.rbegin(); it != history.rend(); ++it)
      PLHistoryManager::saveHistoryString(*it, "decribe", 9999);
    screen = std::make_shared<PLDescribeChooseViewController>();
    screen->setDelegate(recorder);
    push(screen);
  }
  void type(const std::string& text) {
    h.type(&screen->describeTextView()->textView(), text);
    h.pump();
  }
  // The rows as shown, "H " for a history row (with its delete button), "C " for a phrase
  // (marked 智能推荐), sections apart by "|".
  Texts rows() {
    h.pump();
    Texts out;
    auto& table = *screen->tableView();
    for (int64_t section = 0; section < table.numberOfSections(); ++section) {
      if (section > 0) out.push_back("|");
      for (int64_t row = 0; row < table.numberOfRowsInSection(section); ++row) {
        auto* cell = dynamic_cast<PLDescribeChooseTableViewCell*>(
            table.cellForRowAtIndexPath({section, row}));
        if (!cell) {
          out.push_back("?");
          continue;
        }
        const bool phrase = !cell->detailLab().isHidden() && cell->deleteBtn().isHidden();
        out.push_back((phrase ? "C " : "H ") + cell->titleLab().text());
      }
    }
    return out;
  }
  Texts history() { return PLHistoryManager::readHistoryListForKey("decribe").value_or(Texts{}); }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<PLDescribeChooseViewController> screen;
};

TEST(PLDescribeChooseViewController, FirstUseShowsNoContentThenThePhrases) {
  DescribeScene s;
  EXPECT_TRUE(s.rows().empty());
  EXPECT_TRUE(s.h.isVisible(s.screen->noDataView().get()));
  EXPECT_NE(s.h.label("暂无内容"), nullptr);
  s.type("墙裂");
  EXPECT_FALSE(s.h.isVisible(s.screen->noDataView().get()));
  EXPECT_EQ(s.rows(), (Texts{"C 墙面开裂", "C 墙裂1", "C 墙裂2", "C 墙裂3", "C 墙裂4", "C 墙裂5",
                             "C 墙裂6", "C 墙裂7", "C 墙裂8", "C 墙裂9"}));
}

TEST(PLDescribeChooseViewController, MatchingHistoryThenPhrasesThenTheRest) {
  DescribeScene s({"门窗", "墙面开裂", "甲乙"});
  EXPECT_EQ(s.rows(), (Texts{"H 门窗", "H 墙面开裂", "H 甲乙"}));
  s.type("墙 裂");
  // 墙面开裂 is a phrase too: it stays in the history section only.
  EXPECT_EQ(s.rows(),
            (Texts{"H 墙面开裂", "|", "C 墙裂1", "C 墙裂2", "C 墙裂3", "C 墙裂4", "C 墙裂5",
                   "C 墙裂6", "C 墙裂7", "C 墙裂8", "C 墙裂9", "|", "H 门窗", "H 甲乙"}));
  s.type("x");
  EXPECT_EQ(s.rows(), (Texts{"H 门窗", "H 墙面开裂", "H 甲乙"}));
}

TEST(PLDescribeChooseViewController, SavingTheTypedText) {
  struct Case {
    const char* typed;
    const char* toast;
    Texts chosen;
  };
  const Case cases[] = {
      {"", "问题描述不能为空", {}},
      {" ", "", {" "}},
      {"门没关 ", "", {"门没关 "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    DescribeScene s({"旧的"});
    if (*c.typed) s.type(c.typed);
    s.h.tap(s.screen->saveButton());
    s.h.pump();
    EXPECT_EQ(s.h.toast(), c.toast);
    EXPECT_EQ(s.recorder->chosen, c.chosen);
    EXPECT_EQ(s.top() == s.screen.get(), c.chosen.empty());
    EXPECT_EQ(s.history().front(), c.chosen.empty() ? "旧的" : c.chosen.front());
  }
}

// The field holds at most 200 units: what is saved (handed back and kept first in the history)
// is what it shows, cut once and never inside a character, however the text came in.
TEST(PLDescribeChooseViewController, AnOverLongTextIsSavedAsShown) {
  auto repeat = [](const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
  };
  const std::string longText = "插座面板松动😀" + repeat("很长的描述", 40);
  struct Case {
    const char* what;
    std::function<void(DescribeScene&)> enter;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"a paste past the limit",
       [&](DescribeScene& s) { s.h.paste(&s.screen->describeTextView()->textView(), longText); },
       "插座面板松动😀" + repeat("很长的描述", 38) + "很长"},
      {"typed past the limit", [&](DescribeScene& s) { s.type(longText); },
       "插座面板松动😀" + repeat("很长的描述", 38) + "很长"},
      {"an emoji across the limit", [&](DescribeScene& s) { s.type(repeat("字", 199) + "😀"); },
       repeat("字", 199)},
      {"an emoji ending at the limit", [&](DescribeScene& s) { s.type(repeat("字", 198) + "😀x"); },
       repeat("字", 198) + "😀"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DescribeScene s;
    c.enter(s);
    s.h.pump();
    EXPECT_EQ(s.screen->describeTextView()->textView().text(), c.shown);
    s.h.tap(s.screen->saveButton());
    s.h.pump();
    EXPECT_EQ(s.recorder->chosen, Texts{c.shown});
    EXPECT_EQ(s.history().front(), c.shown);
  }
}

TEST(PLDescribeChooseViewController, ChoosingMovesATextFirstAndDeletingRemovesIt) {
  {
    DescribeScene s({"门窗", "墙面开裂", "甲乙"});
    s.h.tapRow(s.screen->tableView().get(), {0, 1});
    s.h.advance(1);
    EXPECT_EQ(s.recorder->chosen, Texts{"墙面开裂"});
    EXPECT_EQ(s.history(), (Texts{"墙面开裂", "门窗", "甲乙"}));
    EXPECT_NE(s.top(), s.screen.get());
  }
  {
    // A phrase is chosen like a history text and joins the history.
    DescribeScene s({"门窗"});
    s.type("裂12");
    ASSERT_EQ(s.rows(), (Texts{"C 墙裂12", "|", "H 门窗"}));
    s.h.tapRow(s.screen->tableView().get(), {0, 0});
    s.h.advance(1);
    EXPECT_EQ(s.recorder->chosen, Texts{"墙裂12"});
    EXPECT_EQ(s.history(), (Texts{"墙裂12", "门窗"}));
  }
  {
    DescribeScene s({"门窗", "墙面开裂"});
    s.type("门");
    ASSERT_EQ(s.rows(), (Texts{"H 门窗", "|", "H 墙面开裂"}));
    auto* cell = dynamic_cast<PLDescribeChooseTableViewCell*>(
        s.screen->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->titleLab().text(), "门窗");
    s.h.tap(&cell->deleteBtn());
    s.h.pump();
    EXPECT_EQ(s.history(), Texts{"墙面开裂"});
    // The emptied section stays until the text changes; then only the batch's phrase is left.
    EXPECT_EQ(s.rows(), (Texts{"|", "H 墙面开裂"}));
    s.type("窗");
    EXPECT_EQ(s.rows(), (Texts{"C 门窗", "|", "H 墙面开裂"}));
  }
}

}  // namespace

namespace {

// Typed one key at a time, as a person types: the list below reloads on every key, and the field
// in its header keeps the focus throughout.
TEST(PLDescribeChooseViewController, TheDescriptionKeepsEveryTypedLetter) {
  DescribeScene s({"门窗"});
  auto& field = s.screen->describeTextView()->textView();
  s.h.type(&field, "s");
  for (const char* key : {"w", "i", "t", "c", "h", " ", "c", "o", "v", "e", "r"}) {
    ASSERT_TRUE(field.isFirstResponder()) << "before " << key;
    s.type(key);
  }
  EXPECT_TRUE(field.isFirstResponder());
  EXPECT_EQ(s.screen->describeTextView()->remarks().value_or(""), "switch cover");
  EXPECT_EQ(field.text(), "switch cover");
}

}  // namespace
