// The earlier feedback against the fake back-end: the one page asked for, each row's state and
// time, the empty state and its retry, and the detail with or without photos and reply, whose
// reply box carries a notch that follows its size.
#include "account/PLFeedbackRecordViewController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "account/PLFeedbackRecordDefaultViewController.h"
#include "account/PLPersonalFeedbackRecordTableViewCell.h"
#include "foundation/media/PLColor.h"
#include "platform/os/Clock.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "tests/account/PersonalFixture.h"

namespace {

constexpr const char* kRecords = "app/home/queryFeedback";
// 2026-03-02 00:00:00 and 2026-03-03 09:30:00 in Shanghai.
constexpr std::int64_t kSent = 1772380800000;
// Milliseconds. The two values differ by 120600000, which is 33.5 hours: one full day and then
// 09:30.
constexpr std::int64_t kReplied = 1772501400000;

// Wraps the bare list in the success envelope, so that a test states just its records.
os::Value answer(const os::Value& list) {
  return {{"success", 1}, {"result", {{"feedbackList", list}}}};
}

// Reduces a path to its points for comparison. Only the first point of an element is read, which
// is enough for moves and straight lines but would not describe a curve. A close element adds no
// point and is reported through the flag.
std::vector<std::pair<double, double>> corners(const ui::BezierPath& path, bool& closed) {
  std::vector<std::pair<double, double>> points;
  closed = false;
  for (const auto& e : path.elements()) {
    if (e.kind == ui::BezierPath::Element::Kind::Close)
      closed = true;
    else
      points.emplace_back(e.p[0].x, e.p[0].y);
  }
  return points;
}

bool near(ui::Color a, ui::Color b) {
  // About 0.0059 per channel: a colour may be off by one step of 255 from rounding, but not by
  // two. Alpha is not compared.
  const double tolerance = 1.5 / 255;
  return std::abs(a.red() - b.red()) < tolerance && std::abs(a.green() - b.green()) < tolerance &&
         std::abs(a.blue() - b.blue()) < tolerance;
}

class FeedbackRecords : public PersonalFixture {
 protected:
  void SetUp() override {
    PersonalFixture::SetUp();
    // The expected times are Shanghai times. kSent is 16:00 UTC on 1 March, so another zone would
    // change the texts, even the day.
    os::Clock::setTimeZone("Asia/Shanghai");
    signIn(os::Value{{"accountId", "A1"}, {"name", "张三"}, {"permission", "AP01"}});
    addImage("pl_persional_fedback_type");
    addImage("no_feedback");
    // The detail's photos arrive when the test says.
    PLhandleImageView::setImageLoader(
        [this](
            const std::vector<std::string>& paths,
            std::function<void(const ui::ImagePtr&, int64_t, const std::optional<std::string>&)>) {
          // Records the paths and never calls the completion, so no image arrives and the layout
          // is checked without one.
          requestedPhotos = paths;
        });
  }
  void TearDown() override {
    // The loader is shared and captures this fixture; left in place, it would be called on a
    // destroyed object by a later test.
    PLhandleImageView::setImageLoader(nullptr);
    PersonalFixture::TearDown();
  }

  // Builds a new list screen on each call and lets its first load finish, so the reply has to be
  // scripted before calling this.
  PLFeedbackRecordViewController& open() {
    list = std::dynamic_pointer_cast<PLFeedbackRecordViewController>(
        ui::Storyboard::storyboardWithName("Personal")
            ->instantiateViewControllerWithIdentifier("PLFeedbackRecordViewController"));
    nav = std::make_shared<ui::NavigationController>(list);
    h->setRoot(nav);
    settle();
    return *list;
  }
  // Null for a row without a cell as well as for a cell of another class, so check the result
  // before using it.
  PLPersonalFeedbackRecordTableViewCell* row(int64_t index) {
    return dynamic_cast<PLPersonalFeedbackRecordTableViewCell*>(
        list->feedbackRecord().cellForRowAtIndexPath(ui::IndexPath::forRow(index, 0)));
  }
  int64_t rows() { return list->feedbackRecord().numberOfRowsInSection(0); }
  bool emptyStateShown() { return h->isVisible(list->noContentView().get()); }

  // Opens the detail of a record the list does not need to hold.
  PLFeedbackRecordDefaultViewController& detail(const os::Value& record) {
    // A plain screen lies underneath, so that the detail is pushed as it is in use and not shown
    // as a root.
    auto root = std::make_shared<ui::ViewController>();
    nav = std::make_shared<ui::NavigationController>(root);
    h->setRoot(nav);
    shown = std::make_shared<PLFeedbackRecordDefaultViewController>();
    shown->setFeedbackInformationModel(PLFeedbackListModel::fromDictionary(record));
    nav->pushViewController(shown, false);
    h->pump();
    return *shown;
  }

  // These keep the controllers alive for the test; open() and detail() replace them, so references
  // from an earlier call may no longer be valid.
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<PLFeedbackRecordViewController> list;
  std::shared_ptr<PLFeedbackRecordDefaultViewController> shown;
  std::vector<std::string> requestedPhotos;
};

TEST_F(FeedbackRecords, OnePageIsAskedForOnceAndEachRowShowsItsState) {
  h->backend.reply(kRecords,
                   answer({{{"content", "待处理"}, {"createdTime", kSent}, {"status", 0}},
                           {{"content", "没有时间"}, {"status", 1}},
                           {{"content", "已处理"}, {"createdTime", kSent}, {"status", 2}}}));
  open();
  auto requests = h->backend.requests(kRecords);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  // A single page of up to 100 records is requested; there is no second request for more.
  EXPECT_EQ(requests[0].query, "pageNo=1&pageSize=100");
  EXPECT_FALSE(emptyStateShown());
  ASSERT_EQ(rows(), 3);

  struct Case {
    const char* content;
    const char* time;
    const char* state;
    const char* hex;
  };
  // Matched to the scripted records by index, so both must keep the same order. Status 0 is
  // waiting, while 1 and 2 both count as answered. A record without a time shows 无, not a date
  // made from zero.
  const Case cases[] = {
      {"待处理", "2026-03-02 00:00:00", "待回复", "ff755f"},
      {"没有时间", "无", "已回复", "00ba91"},
      {"已处理", "2026-03-02 00:00:00", "已回复", "00ba91"},
  };
  for (int64_t i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.content);
    auto* cell = row(i);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->cellNameLab().text(), c.content);
    EXPECT_EQ(cell->cellTimeLab().text(), c.time);
    auto& state = cell->cellTypeBtn();
    EXPECT_EQ(state.currentTitle(), c.state);
    EXPECT_TRUE(near(state.currentTitleColor(), PLColorFromHex(c.hex)));
    auto icon = state.currentImage();
    ASSERT_NE(icon, nullptr);
    // Tinted where the icon is drawn (its middle; its corners are transparent).
    EXPECT_TRUE(near(icon->pixelAt(icon->pixelWidth() / 2, icon->pixelHeight() / 2),
                     PLColorFromHex(c.hex)));
    EXPECT_EQ(state.contentHorizontalAlignment(), ui::ContentHorizontalAlignment::Left);
  }

  // A row opens its record; coming back does not load again.
  h->tapRow(&list->feedbackRecord(), ui::IndexPath::forRow(2, 0));
  h->advance(0.6);
  auto* opened = dynamic_cast<PLFeedbackRecordDefaultViewController*>(nav->topViewController());
  ASSERT_NE(opened, nullptr);
  // Row 2 was tapped, so the detail has to hold the third record.
  EXPECT_EQ(opened->feedbackInformationModel(), list->persnonalHandel()->dataArrary()[2]);
  nav->popViewController(false);
  settle();
  // Still the one request from opening: a reload whenever the list appears would make it two.
  EXPECT_EQ(h->backend.requests(kRecords).size(), 1u);
}

TEST_F(FeedbackRecords, NoRecordsShowTheEmptyState) {
  // An empty list and a result that lacks the list altogether must look the same to the user.
  for (const os::Value& result :
       {os::Value{{"feedbackList", os::Value::array()}}, os::Value::object()}) {
    SCOPED_TRACE(result.dump());
    h->backend.reply(kRecords, os::Value{{"success", 1}, {"result", result}});
    open();
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(emptyStateShown());
    EXPECT_EQ(list->noContentView()->noContentRemark()->text(), "暂无反馈记录");
    auto image = list->noContentView()->noContentImgView()->image();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->name(), "no_feedback");
  }
}

TEST_F(FeedbackRecords, AFailedLoadRetriesFromATapOnTheEmptyState) {
  h->backend.reply(kRecords, R"({"success":0,"error":"网络不给力"})");
  open();
  // The toast carries the error text of the answer, while the list itself falls back to the same
  // empty state as a load without records.
  EXPECT_EQ(h->toast(), "网络不给力");
  EXPECT_TRUE(emptyStateShown());
  EXPECT_EQ(rows(), 0);

  // The new answer has to be in place before the tap, since the tap starts the second load.
  h->backend.reply(kRecords, answer({{{"content", "第一条"}}, {{"content", "第二条"}}}));
  h->tap(list->noContentView());
  settle();
  // The failed load and the retry: one tap sends one request.
  EXPECT_EQ(h->backend.requests(kRecords).size(), 2u);
  EXPECT_FALSE(emptyStateShown());
  EXPECT_EQ(rows(), 2);
}

TEST_F(FeedbackRecords, TheDetailShowsPhotosAndReplyOnlyWhenThereAreSome) {
  struct Case {
    const char* name;
    bool photos;
    bool reply;
  };
  const Case cases[] = {
      {"text only", false, false},
      {"photos", true, false},
      {"reply", false, true},
      {"photos and reply", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The second and fourth cases ask for the same photos. Without this, the fourth could pass on
    // the paths left by the second.
    requestedPhotos.clear();
    os::Value record{{"content", "门禁坏了"}, {"createdTime", kSent}, {"status", c.reply ? 1 : 0}};
    if (c.photos)
      record["imgList"] = {"new/engineer/feedback/A.png", "new/engineer/feedback/B.png"};
    if (c.reply) {
      record["reply"] = "已安排师傅上门";
      record["replyTime"] = kReplied;
    }
    auto& screen = detail(record);
    EXPECT_EQ(screen.feedbackTimeLab().text(), "2026-03-02 00:00:00");
    EXPECT_EQ(screen.stateButton().currentTitle(), c.reply ? "已回复" : "待回复");
    EXPECT_EQ(screen.feedbackContentLab().remarks(), "门禁坏了");
    EXPECT_FALSE(screen.feedbackContentLab().textView().isUserInteractionEnabled());

    // A part that has nothing to show is not created at all: its accessor gives null instead of a
    // hidden view.
    ASSERT_EQ(screen.imgBgView() != nullptr, c.photos);
    ASSERT_EQ(screen.replyBGView() != nullptr, c.reply);
    // Runs down the card as the lower edge of the last part seen. If the text ends at 100 and
    // photos and reply are 60 and 50 high, the photos span 100 to 160, the reply 168 to 218, and
    // the card ends at 228.
    double bottom = screen.feedbackContentLab().frame().maxY();
    if (c.photos) {
      EXPECT_TRUE(h->isVisible(screen.imgBgView()));
      EXPECT_EQ(requestedPhotos, (std::vector<std::string>{"new/engineer/feedback/A.png",
                                                           "new/engineer/feedback/B.png"}));
      EXPECT_DOUBLE_EQ(screen.imgBgView()->frame().minY(), bottom);
      bottom = screen.imgBgView()->frame().maxY();
    }
    if (c.reply) {
      EXPECT_TRUE(h->isVisible(screen.replyBGView()));
      EXPECT_EQ(screen.feedbackWriteBack()->text(), "已安排师傅上门");
      EXPECT_EQ(screen.botomTimeLab()->text(), "2026-03-03 09:30:00");
      // The reply keeps a gap of 8 to whatever is above it, be it text or photos; the photos have
      // no gap.
      EXPECT_DOUBLE_EQ(screen.replyBGView()->frame().minY(), bottom + 8);
      bottom = screen.replyBGView()->frame().maxY();
    }
    // The card ends with the last part shown.
    EXPECT_DOUBLE_EQ(screen.bgView().frame().maxY(), bottom + 10);
  }
}

TEST_F(FeedbackRecords, TheReplyBoxIsNotchedToItsSizeAtEveryLayout) {
  bool closed = false;
  // The body of the box starts at y 7. The notch rises from x 23 to its tip at (30, 0) and returns
  // at x 37, so it is 14 wide and 7 high whatever the size of the box.
  EXPECT_EQ(corners(PLFeedbackReplyBoxPath({300, 100}), closed),
            (std::vector<std::pair<double, double>>{
                {0, 7}, {23, 7}, {30, 0}, {37, 7}, {300, 7}, {300, 100}, {0, 100}}));
  EXPECT_TRUE(closed);

  auto& screen = detail({{"content", "门禁坏了"}, {"reply", "已处理"}, {"status", 1}});
  // Fetches box and mask anew on each call, so it also holds if a layout pass replaces the mask. A
  // failed assertion leaves only this lambda.
  auto check = [&] {
    auto* box = screen.replyBGView();
    ASSERT_NE(box, nullptr);
    auto* mask = screen.replyBGMaskLayer();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(box->layer().mask().get(), mask);
    EXPECT_EQ(mask->fillColor, ui::Color::whiteColor());
    ASSERT_TRUE(mask->path.has_value());
    const ui::Size size = box->bounds().size;
    // The right foot of the notch is at x 37; a narrower box could not hold it.
    EXPECT_GT(size.width, 37);
    bool maskClosed = false;
    // The mask must equal the path for the current bounds, so one kept from an earlier size fails
    // here.
    EXPECT_EQ(corners(*mask->path, maskClosed), corners(PLFeedbackReplyBoxPath(size), closed));
  };
  check();
  const double before = screen.replyBGView()->bounds().width();
  // A narrower screen gives a narrower box and a mask to match.
  auto frame = screen.view()->frame();
  // The side margins are fixed, so the box has to lose the full 75, as checked below.
  frame.size.width -= 75;
  screen.view()->setFrame(frame);
  // Runs the layout at once; the mask is compared right after it.
  screen.view()->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(screen.replyBGView()->bounds().width(), before - 75);
  check();
}

}  // namespace
