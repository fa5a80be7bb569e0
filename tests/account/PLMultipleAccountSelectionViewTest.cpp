// The account chooser over a screen: its card, its list and the three ways out.
#include "account/PLMultipleAccountSelectionView.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/account/SignInResources.h"
#include "tests/support/ui/Harness.h"

namespace {

std::vector<std::shared_ptr<PLUserModel>> accounts(int n) {
  std::vector<std::shared_ptr<PLUserModel>> out;
  for (int i = 0; i < n; ++i) {
    auto user = std::make_shared<PLUserModel>();
    user->loginName = "account" + std::to_string(i);
    user->phone = "1380000000" + std::to_string(i);
    out.push_back(user);
  }
  return out;
}

struct Chooser {
  explicit Chooser(int n) {
    h.setRoot(std::make_shared<ui::ViewController>());
    view = PLMultipleAccountSelectionView::multipleAccountSelectionViewWithAccounts(accounts(n));
    view->show([this](std::int64_t index) { chosen.push_back(index); });
    h.advance(0.3);
  }
  bool shown() { return shows(h, "请选择登录账号"); }

  Harness h;
  std::shared_ptr<PLMultipleAccountSelectionView> view;
  std::vector<std::int64_t> chosen;
};

TEST(PLMultipleAccountSelectionView, TheCardShowsUpToFiveRowsAndScrollsTheRest) {
  struct Case {
    int accounts;
    double height;
    bool scrolls;
  };
  for (const Case& c : {Case{2, 193, false}, Case{5, 325, false}, Case{7, 325, true}}) {
    SCOPED_TRACE(c.accounts);
    Chooser s(c.accounts);
    EXPECT_EQ(s.view->frame(), ui::Rect(37.5, (812 - c.height) / 2, 300, c.height));
    EXPECT_EQ(s.view->transform(), ui::AffineTransform());  // the swell is over
    auto& list = s.view->tableView();
    EXPECT_EQ(list.isScrollEnabled(), c.scrolls);
    EXPECT_TRUE(shows(s.h, "account0"));
    EXPECT_TRUE(shows(s.h, "13800000000"));
    EXPECT_NE(s.h.button("取消"), nullptr);
    if (c.scrolls) {
      EXPECT_FALSE(shows(s.h, "account6"));  // below the visible five
      s.h.tapRow(&list, {0, 6});
      EXPECT_EQ(s.chosen, std::vector<std::int64_t>{6});
    }
  }
}

TEST(PLMultipleAccountSelectionView, ARowReportsItsIndexCancelReportsMinusOneAndTheShadeNothing) {
  {
    Chooser s(3);
    s.h.tapRow(&s.view->tableView(), {0, 1});
    EXPECT_EQ(s.chosen, std::vector<std::int64_t>{1});
    EXPECT_FALSE(s.shown());
  }
  {
    Chooser s(3);
    s.h.tap(s.h.button("取消"));
    EXPECT_EQ(s.chosen, std::vector<std::int64_t>{-1});
    EXPECT_FALSE(s.shown());
  }
  {
    Chooser s(3);
    s.h.tapAt(s.view->shadeView().get(), {10, 10});
    EXPECT_TRUE(s.chosen.empty());
    EXPECT_FALSE(s.shown());
    EXPECT_EQ(s.view->shadeView()->superview(), nullptr);
  }
}

TEST(PLMultipleAccountSelectionView, WithoutABlockARowDoesNothingButCancelStillCloses) {
  Harness h;
  h.setRoot(std::make_shared<ui::ViewController>());
  auto view = PLMultipleAccountSelectionView::multipleAccountSelectionViewWithAccounts(accounts(2));
  view->show(nullptr);
  h.advance(0.3);
  h.tapRow(&view->tableView(), {0, 0});
  EXPECT_TRUE(shows(h, "请选择登录账号"));
  h.tap(h.button("取消"));
  EXPECT_FALSE(shows(h, "请选择登录账号"));
}

}  // namespace
