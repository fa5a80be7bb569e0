// The problem detail as a person uses it: what each state shows to inspectors and builders,
// passing a problem with and without recheck photos, and the values it shows.
#include "inspection/house/PLHouseProblemDetailController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/os/NotificationCenter.h"
#include "tests/inspection/house/ProblemListScene.h"
#include "tests/support/platform/TestImages.h"
#include "tests/support/storage/FullDisk.h"

namespace {

// Drives the detail screen by taps on top of the shared problem list scene, then checks both what
// the screen shows and what it wrote to hi_order and hi_order_img. The order matters: a test sets
// the permission and inserts its row before open(), because the detail is reached by tapping the
// first row of the list. The list pointer kept by open() lets a test check that a pass returns to
// that same controller. Rows are read back with plain SQL, so stored state is checked apart from
// the model in memory.
struct DetailControllerScene : ProblemListScene {
  void role(const char* permission) {
    PLSingleton::shareInstance().user()->storedPermission = permission;
  }
  // The problem's detail, opened from the room's problem list.
  PLHouseProblemDetailController& open() {
    list = &openList();
    tapRow(*list, 0);
    auto* detail = top<PLHouseProblemDetailController>();
    EXPECT_NE(detail, nullptr);
    return *detail;
  }
  // Walks from the view up through its superviews, since a button whose own hidden flag is clear
  // still cannot be seen inside a hidden bar.
  static bool visible(const ui::View& v) {
    for (const ui::View* p = &v; p; p = p->superview())
      if (p->isHidden()) return false;
    return true;
  }
  PLHouseProblemListViewController* list = nullptr;
};

TEST(PLHouseProblemDetailController, StateAndRoleDecideTheButtonsAndTheRecheckPhotos) {
  // The three button columns count only where bar is true, and recheckEditable only where recheck
  // is true; elsewhere their values are not compared.
  struct Case {
    const char* status;
    const char* permission;
    bool bar, bigPass, smallPass, close, recheck, recheckEditable;
  };
  // The status picks the layout and the permission decides on the pass: AP01 gets the big button
  // at ZT30 and the small one next to close at ZT20, while AP02 sees the bar in both states but
  // none of the three buttons.
  for (const auto& c : std::vector<Case>{
           {"ZT30", "AP01", true, true, false, false, true, true},
           {"ZT30", "AP07", true, false, false, false, false, true},
           {"ZT30", "AP02", true, false, false, false, false, true},
           {"ZT20", "AP01", true, false, true, true, false, false},
           {"ZT20", "AP02", true, false, false, false, false, false},
           {"ZT40", "AP01", false, false, false, false, true, false},
           {"ZT60", "AP01", false, false, false, false, false, false},
       }) {
    DetailControllerScene s;
    s.role(c.permission);
    s.rows({{"A", "1", 11, c.status, 100}});
    auto& d = s.open();
    const std::string what = std::string(c.status) + " " + c.permission;
    EXPECT_EQ(s.visible(d.bottomView()), c.bar) << what;
    if (c.bar) {
      EXPECT_EQ(s.visible(d.bigPassBtn()), c.bigPass) << what;
      EXPECT_EQ(s.visible(d.smallPassBtn()), c.smallPass) << what;
      EXPECT_EQ(s.visible(d.closeBtn()), c.close) << what;
    }
    EXPECT_EQ(s.visible(*d.recheckImgView()), c.recheck) << what;
    if (c.recheck) EXPECT_EQ(d.recheckImgView()->shouldUpFlags(), c.recheckEditable) << what;
  }
}

TEST(PLHouseProblemDetailController, PassingARectifiedProblemStoresTheRecheckPhotos) {
  DetailControllerScene s;
  s.role("AP01");
  s.rows({{"A", "1", 11, "ZT30", 100}});
  // This row already counts as a live photo of type 30, so a pass that merely added the two new
  // pictures would give 3 in the count below instead of 2.
  s.execute(
      "INSERT INTO hi_order_img (unid, order_unid, img_type, img_url, upflag, is_deleted) VALUES"
      " ('old', 'A', 30, 'old.jpg', 0, 0)");
  auto& d = s.open();
  d.recheckImgView()->setPhotosArray({testPicture(8, 8, false), testPicture(8, 8, true)});
  int posts = 0;
  // Declared after posts, so it is destroyed before the counter its callback refers to.
  os::ObserverBag observers;
  observers.observe("com.relRoomStatusChangeNotificationKey.notification.pelor",
                    [&](const os::Notification&) { ++posts; });
  s.h.tap(&d.bigPassBtn());
  s.h.advance(1);
  // In SQL a NULL is_deleted would not satisfy <> 1, so the new rows must carry a real value to be
  // counted.
  EXPECT_EQ(s.column("SELECT COUNT(*) FROM hi_order_img WHERE order_unid = 'A' AND img_type = 30"
                     " AND is_deleted <> 1"),
            "2");
  EXPECT_EQ(s.column("SELECT status FROM hi_order WHERE unid = 'A'"), "ZT40");
  EXPECT_EQ(s.column("SELECT upflag FROM hi_order WHERE unid = 'A'"), "2");
  EXPECT_EQ(s.column("SELECT recheck_engineer_id FROM hi_order WHERE unid = 'A'"), "501");
  EXPECT_EQ(posts, 1);
  // Compares addresses: the pass must go back to the list it came from, not open another one. That
  // list must also have counted again, as the problem was at ZT30 when it was first shown.
  EXPECT_EQ(s.top<PLHouseProblemListViewController>(), s.list);
  EXPECT_EQ(s.list->passLabel().text(), "已通过(1)");
}

TEST(PLHouseProblemDetailController, PassingAProblemToRectifyStoresNoPhotos) {
  DetailControllerScene s;
  s.role("AP01");
  s.rows({{"A", "1", 11, "ZT20", 100}});
  auto& d = s.open();
  s.h.tap(&d.smallPassBtn());
  s.h.advance(1);
  EXPECT_EQ(s.column("SELECT status FROM hi_order WHERE unid = 'A'"), "ZT40");
  // No filter on type or is_deleted here, so even a photo row marked as deleted would fail the
  // check.
  EXPECT_EQ(s.column("SELECT COUNT(*) FROM hi_order_img WHERE order_unid = 'A'"), "0");
}

TEST(PLHouseProblemDetailController, PassingKeepsAFinishedTimeAndMarksProblemsRecordedToday) {
  struct Case {
    const char* name;
    double acceptedAgo;  // seconds before now; negative: accepted_time 0
    // Zero stands for not finished yet and lets the pass write its own time; any other value has
    // to survive the pass.
    std::uint64_t finished;
    std::int64_t onsite;
  };
  for (const auto& c : std::vector<Case>{
           {"today", 60, 0, 1},
           {"yesterday", 86400, 0, 0},
           {"never", -1, 0, 0},
           {"finished before", 60, 1700000000000, 1},
       }) {
    DetailControllerScene s;
    s.role("AP01");
    // Noon in the device's zone, so an hour back stays on the same date.
    os::Clock::setVirtualNow(1767240000.0);
    // With noon as the current time, 60 seconds back is 11:59 on the same date and 86400 seconds
    // back is noon the day before, so only the first counts as recorded today.
    const double now = os::Clock::now();
    s.rows({{"A", "1", 11, "ZT20", 0}});
    const auto accepted =
        c.acceptedAgo < 0 ? 0 : static_cast<std::uint64_t>((now - c.acceptedAgo) * 1000);
    // The times are stored in milliseconds while the clock gives seconds, hence the factor of 1000
    // above. No WHERE is needed because the scene holds one problem.
    s.execute("UPDATE hi_order SET accepted_time = " + std::to_string(accepted) +
              ", finished_time = " + std::to_string(c.finished));
    auto& d = s.open();
    // Read after open() and before the tap, so neither time spent on opening nor the second
    // advanced afterwards enters the expected stamp.
    const auto passedAt = std::to_string(static_cast<std::uint64_t>(os::Clock::now() * 1000));
    s.h.tap(&d.smallPassBtn());
    s.h.advance(1);
    EXPECT_EQ(s.column("SELECT is_onsite_finished FROM hi_order"), std::to_string(c.onsite))
        << c.name;
    EXPECT_EQ(s.column("SELECT finished_time FROM hi_order"),
              c.finished ? std::to_string(c.finished) : passedAt)
        << c.name;
    // The recheck time is the moment of the pass in every case, even where an earlier
    // finished_time is kept.
    EXPECT_EQ(s.column("SELECT recheck_time FROM hi_order"), passedAt) << c.name;
  }
}

TEST(PLHouseProblemDetailController, ShowsTheValuesWithTheirFallbacks) {
  DetailControllerScene s;
  s.rows({{"A", "1", 11, "ZT40", 100}});
  // The title is the literal text '(null)', not an SQL NULL, and has to be treated as missing just
  // the same.
  s.execute(
      "UPDATE hi_order SET order_title = '(null)', remark = '', responsibility_party_id = 999,"
      " maintenance_party_id = 202");
  auto& d = s.open();
  std::vector<std::string> texts;
  for (const auto& label : d.labelArray()) texts.push_back(label->text());
  EXPECT_EQ(texts[0], "无");
  // Takes the expected text from the model's own helper, so this checks that the label uses it and
  // not the wording.
  EXPECT_EQ(texts[1], PLProblemlogModel::problemStatus("ZT40"));
  EXPECT_EQ(texts[3], "无");
  EXPECT_EQ(texts[4], "建工建设");
  EXPECT_EQ(texts[5], "未填写");
}

// A batch file that cannot be written (a full disk) fails the pass: the detail says so and stays,
// with its photos, and the problem the lists show keeps its state.
TEST(PLHouseProblemDetailController, APassThatCannotBeStoredSaysSoAndStays) {
  // Declared before the scene and therefore destroyed after it.
  FullDisk disk;
  DetailControllerScene s;
  s.role("AP01");
  s.rows({{"A", "1", 11, "ZT30", 100}});
  auto& d = s.open();
  d.recheckImgView()->setPhotosArray({testPicture(8, 8, false)});
  // A full copy of the model's fields, so that any value changed for the pass and not put back
  // shows up in the comparison at the end.
  const os::Value shown = d.problemlog->toDictionary();
  // Filled only once the detail is open and has its photo, so that the pass itself is what meets
  // the full disk.
  disk.fill(PLCurrentUserFilesPath());
  s.h.tap(&d.bigPassBtn());
  // Only a pump before the toast is read; the full second comes later and gives a wrong return to
  // the list time to happen.
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "保存失败");
  s.h.advance(1);
  EXPECT_EQ(s.top<PLHouseProblemDetailController>(), &d);
  EXPECT_EQ(s.column("SELECT status FROM hi_order WHERE unid = 'A'"), "ZT30");
  EXPECT_EQ(s.column("SELECT COUNT(*) FROM hi_order_img"), "0");
  EXPECT_EQ(d.problemlog->toDictionary(), shown);
  EXPECT_EQ(d.recheckImgView()->photosArray().size(), 1u);
}

}  // namespace
