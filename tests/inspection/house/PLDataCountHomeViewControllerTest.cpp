// The data board, opened from its storyboard and used as a person does: the batch it asks for,
// the figures it lays out, the tiles and chart segments it selects, the batch chooser and the
// answers it must not take.
#include "inspection/house/PLDataCountHomeViewController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/net/PLHTTPManager.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TextLayout.h"
#include "rectification/PLChooseBactchViewController.h"
#include "tests/rectification/OnlineScreenScene.h"
#include "ui/widgets/PLBatchListTableViewCell.h"

namespace {

constexpr const char* kReport = "app/hi/adjust/queryHiReport";
constexpr const char* kBatches = "app/hi/adjust/getDataBatchListNew";

// The result is pasted in as it stands, so it must be JSON text itself: "{}" gives
// {"success":1,"result":{}}.
std::string boardOk(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

// A delivery batch 5 with figures in every section.
const char* const kDeliveryReport = R"({
  "batchMap": {"batchId": 5, "batchName": "一期", "recordType": 3, "isOnline": 0},
  "delivery": {"deliveryNum": 6, "nonDeliveryNum": 4, "roomNum": 10, "deliveryRate": "60",
               "nonDeliveryRate": "40"},
  "defect": {"problemNum": 20, "sendSingleNum": 2, "afterRectificationNum": 4,
             "sendSingleRate": "10", "afterRectificationRate": "20", "defectRate": "2.0"},
  "noDefect": {"defectNum": 3, "noDefectNum": 7, "noDefectRate": "70", "defectRate": "30"},
  "responsibilityPartyList": [{"builderId": 1, "ranking": 2, "num": 5, "builderName": "乙"},
                              {"builderId": 2, "ranking": 1, "num": 9, "builderName": ""}]})";

// A test stores its defaults first, then calls open(), and after that uses the board through
// choose() and tapOnBoard(). The other helpers read board, which is empty until open() has run.
struct BoardScene : OnlineScreenScene {
  std::shared_ptr<PLDataCountHomeViewController> board;

  void open(const std::string& answer = boardOk(kDeliveryReport)) {
    // The answer has to be in place before the push, because showing the board is what sends the
    // first report request.
    h.backend.reply(kReport, answer);
    board = std::dynamic_pointer_cast<PLDataCountHomeViewController>(
        ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
            "PLDataCountHomeViewController"));
    ASSERT_NE(board, nullptr);
    push(board);
    settle();
  }
  // The bodies come in the order of sending, so the size also tells whether an action sent a
  // request at all.
  std::vector<os::Value> reportBodies() {
    std::vector<os::Value> out;
    for (const auto& request : h.backend.requests(kReport)) out.push_back(request.json());
    return out;
  }
  // Opens the chooser on the answer's batches and taps the row that shows the text.
  void choose(const char* batches, const std::string& row) {
    // The batch list is asked for when the title is tapped, so its answer is set before the tap.
    // Rows are found by their shown text, which joins the record type and the name: type 1 with 二期
    // reads "[工开] 二期".
    h.backend.reply(kBatches, boardOk(batches));
    h.tap(&board->batchTitleView());
    h.advance(0.6);
    settle();
    auto* chooser = dynamic_cast<PLChooseBactchViewController*>(nav->topViewController());
    ASSERT_NE(chooser, nullptr);
    auto& table = chooser->tableView();
    for (const auto& path : table.indexPathsForVisibleRows()) {
      auto* cell = dynamic_cast<PLBatchListTableViewCell*>(table.cellForRowAtIndexPath(path));
      if (!cell || cell->batchLabel().text() != row) continue;
      h.tapRow(&table, path);
      h.advance(0.6);
      settle();
      return;
    }
    FAIL() << row;
  }
  // Scrolls the board until the view is on screen, then taps it.
  void tapOnBoard(const std::shared_ptr<ui::View>& view) {
    // The nearest enclosing scroll view is moved without animation, so the view is already in its
    // final place when the tap is aimed at it.
    for (ui::View* v = view->superview(); v; v = v->superview()) {
      if (auto* scroll = dynamic_cast<ui::ScrollView*>(v)) {
        scroll->scrollRectToVisible(view->convertRectTo(view->bounds(), scroll), false);
        break;
      }
    }
    h.pump();
    h.tap(view);
  }
  // The bar marks the selected tile. Tags run from 0 to 11: 0 to 3 belong to the overall chart, 4
  // to 9 to the problem chart, 10 and 11 to the chart of homes with and without defects.
  bool barShown(int tag) { return !board->tile(tag).bar->isHidden(); }
  std::string rateText(int tag) { return board->tile(tag).rate->attributedText().string(); }
};

const char* const kTwoBatches = R"({"batchByAppAccount": [
  {"batchId": 5, "batchName": "一期", "recordType": 3},
  {"batchId": 6, "batchName": "二期", "recordType": 1}]})";

TEST(PLDataCountHomeViewController, WithoutAStoredChoiceTheServerPicksTheBatch) {
  BoardScene s;
  os::Value stored = os::Value::object();
  // The choice is stored under another account than the A1 this scene runs as, so the board must
  // not send it, and must leave it alone when it stores its own.
  stored["B2"] = os::Value::parse(R"({"batchId": 8, "batchTitle": "[交付] 八期"})");
  os::UserDefaults::standard().setObject(PLDataCountHomeViewController::kBatchDefaultsKey, stored);
  s.open();
  ASSERT_EQ(s.reportBodies().size(), 1u);
  EXPECT_FALSE(s.reportBodies()[0].contains("batchId"));
  EXPECT_EQ(s.board->titleLb().text(), "[交付] 一期");
  EXPECT_EQ(s.board->deliveryTitleLb().text(), "整体交付情况");
  EXPECT_EQ(s.board->tile(0).num->text(), "6套");
  EXPECT_EQ(s.rateText(0), "60%");
  EXPECT_EQ(s.board->defectHouseLb().text(), "户均缺陷数：2.0");
  // Rates the server left out read 0.
  EXPECT_EQ(s.rateText(6), "0%");
  EXPECT_EQ(s.rateText(2), "0%");

  // The builders by ranking; a nameless one shows 无.
  std::vector<std::string> rows;
  // Each builder adds three labels in a row: ranking, name and count. The answer lists ranking 2
  // first, so the expected order also shows the sorting.
  for (const auto& view : s.board->coordinateDefectView().subviews())
    if (auto* label = dynamic_cast<ui::Label*>(view.get())) rows.push_back(label->text());
  EXPECT_EQ(rows, (std::vector<std::string>{"1", "无", "9条", "2", "乙", "5条"}));
  // Two builders at 48 each and 20 more make 116.
  EXPECT_EQ(s.board->builderViewHeight(), 48 * 2 + 20);

  // This answer has no batchMap, so the title checked at the end can come from the choice alone.
  s.h.backend.reply(kReport, boardOk(R"({"defect": {"problemNum": 1}})"));
  s.choose(kTwoBatches, "[工开] 二期");
  const os::Value after =
      os::UserDefaults::standard().objectForKey(PLDataCountHomeViewController::kBatchDefaultsKey);
  // The new choice is added beside the other account's entry; writing a fresh dictionary would
  // lose B2.
  EXPECT_EQ(after["B2"], stored["B2"]);
  EXPECT_EQ(os::stringValue(after["A1"]["batchId"]), "6");
  EXPECT_EQ(os::stringValue(after["A1"]["batchTitle"]), "[工开] 二期");
  ASSERT_EQ(s.reportBodies().size(), 2u);
  EXPECT_EQ(os::stringValue(s.reportBodies()[1]["batchId"]), "6");
  EXPECT_EQ(s.board->titleLb().text(), "[工开] 二期");
}

TEST(PLDataCountHomeViewController, TheStoredChoiceOfTheAccountIsAskedFor) {
  BoardScene s;
  // Stored before open(), since the first request already has to carry the batch.
  os::UserDefaults::standard().setObject(
      PLDataCountHomeViewController::kBatchDefaultsKey,
      os::Value::parse(R"({"A1": {"batchId": 7, "batchTitle": "[工开] 七期"}})"));
  s.open(boardOk(R"({"defect": {"problemNum": 1}})"));
  ASSERT_EQ(s.reportBodies().size(), 1u);
  EXPECT_EQ(os::stringValue(s.reportBodies()[0]["batchId"]), "7");
  // No batchMap: the stored title stays.
  EXPECT_EQ(s.board->titleLb().text(), "[工开] 七期");
}

TEST(PLDataCountHomeViewController, ChoosingTheBatchShownSendsNothingAndKeepsTheSelection) {
  BoardScene s;
  s.open();
  // The selected tile serves as a trace: laying out the board anew would put the selection back,
  // so a bar that is still there shows that the figures were left alone.
  s.tapOnBoard(s.board->tile(1).view);
  ASSERT_TRUE(s.barShown(1));
  s.choose(kTwoBatches, "[交付] 一期");
  EXPECT_EQ(s.nav->topViewController(), s.board.get());
  EXPECT_EQ(s.reportBodies().size(), 1u);
  EXPECT_TRUE(s.barShown(1));
}

TEST(PLDataCountHomeViewController, TheRecordTypeShapesTheSections) {
  struct Case {
    const char* name;
    const char* answer;
    // Whether tiles 2 and 3 and the section of homes with defects are shown. Tiles and segments
    // need not match in number: a delivery batch shows a third tile, but its overall chart has two
    // segments.
    bool third, fourth, houses;
    size_t overallSegments;
    double overallHeight;
    const char* title;
  };
  const Case cases[] = {
      {"simulated acceptance",
       R"({"batchMap": {"batchId": 1, "batchName": "A", "recordType": 2},
           "simulation": {"YZ10": 1, "YZ10Rate": "25", "YZ40": 3, "YZ40Rate": "75"}})",
       true, true, false, 4, 451, "整体验收情况"},
      {"site opening",
       R"({"batchMap": {"batchId": 1, "batchName": "A", "recordType": 1},
           "reception": {"receptionRate": "50", "nonReceptionRate": "50"}})",
       false, false, true, 2, 395, "整体接待情况"},
      {"delivery",
       R"({"batchMap": {"batchId": 1, "batchName": "A", "recordType": 3},
           "delivery": {"deliveryRate": "60", "nonDeliveryRate": "40"}})",
       true, false, true, 2, 395, "整体交付情况"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoardScene s;
    s.open(boardOk(c.answer));
    EXPECT_EQ(!s.board->tile(2).view->isHidden(), c.third);
    EXPECT_EQ(!s.board->tile(3).view->isHidden(), c.fourth);
    EXPECT_EQ(!s.board->view3().isHidden(), c.houses);
    // The simulated acceptance answer gives two of its four rates and still yields four segments,
    // so a rate left out keeps its place in the chart.
    EXPECT_EQ(s.board->pieChartView1().ratios().size(), c.overallSegments);
    EXPECT_EQ(s.board->wholeDeliveryViewHeight(), c.overallHeight);
    EXPECT_EQ(s.board->deliveryTitleLb().text(), c.title);
  }
}

TEST(PLDataCountHomeViewController, AnOnlineBatchHidesToDispatchAndShiftsTheProblemSegments) {
  BoardScene s;
  s.open(boardOk(R"({"batchMap": {"batchId": 1, "batchName": "A", "recordType": 3, "isOnline": 1},
    "defect": {"afterRectificationRate": "20", "hasTheRectificationRate": "20",
               "alreadyPassedRate": "20", "haveBeenVoidedRate": "20",
               "abnormalClosingRate": "20"}})"));
  EXPECT_FALSE(s.h.isVisible(s.board->tile(4).view.get()));
  auto& chart = s.board->pieChartView2();
  // With tile 4 hidden the chart starts at tile 5, so a segment's index is the tag less 5 instead
  // of less 4. Tapping tile 5 must therefore select segment 0, and segment 1 must light tile 6.
  ASSERT_EQ(chart.ratios().size(), 5u);

  s.tapOnBoard(s.board->tile(5).view);
  EXPECT_TRUE(s.barShown(5));
  EXPECT_EQ(s.board->defectSelectIndex(), 0);
  EXPECT_EQ(chart.biggestIndex(), 0);

  // The second segment (20 % to 40 % of the turn) is the to-recheck tile.
  const double turn = 0.3 * 2 * M_PI;
  const ui::Rect b = chart.bounds();
  s.h.tapAt(&chart, ui::Point{b.midX() + 66 * std::sin(turn), b.midY() - 66 * std::cos(turn)});
  EXPECT_TRUE(s.barShown(6));
  EXPECT_FALSE(s.barShown(5));
  EXPECT_EQ(s.board->defectSelectIndex(), 1);
}

TEST(PLDataCountHomeViewController, AllZeroRatesGiveTheEmptyRingButTheCountsShow) {
  BoardScene s;
  s.open(boardOk(R"({"batchMap": {"batchId": 1, "batchName": "A", "recordType": 3},
    "noDefect": {"defectNum": 2, "noDefectNum": 0, "defectRate": "0", "noDefectRate": "0"}})"));
  // Whether the ring is empty goes by the rates, not the counts: both rates are 0 here although
  // one count is 2.
  EXPECT_TRUE(s.board->pieChartView3().isThereNoData());
  EXPECT_EQ(s.board->tile(11).num->text(), "2套");
}

TEST(PLDataCountHomeViewController, AFailureOffersTheRetry) {
  BoardScene s;
  s.open(R"({"success":0,"error":"查询失败"})");
  EXPECT_EQ(s.h.toast(), "查询失败");
  ASSERT_TRUE(s.h.isVisible(s.board->errorView().get()));
  // The title must take taps after a failure, or the person could not leave a batch whose report
  // doesn't load.
  EXPECT_TRUE(s.board->batchTitleView().isUserInteractionEnabled());
  // The good answer replaces the failing one before the retry is tapped; the two requests counted
  // below are the failed one and the retry.
  s.h.backend.reply(kReport, boardOk(kDeliveryReport));
  s.h.tap(s.board->errorView());
  s.settle();
  EXPECT_EQ(s.reportBodies().size(), 2u);
  EXPECT_FALSE(s.h.isVisible(s.board->errorView().get()));
  EXPECT_EQ(s.board->titleLb().text(), "[交付] 一期");
}

TEST(PLDataCountHomeViewController, AnEmptyResultShowsNoData) {
  BoardScene s;
  s.open(boardOk("{}"));
  // A successful answer without figures has a view of its own, apart from the error view that
  // offers the retry.
  EXPECT_TRUE(s.h.isVisible(s.board->noAllDataView().get()));
  EXPECT_TRUE(s.board->batchTitleView().isUserInteractionEnabled());
}

TEST(PLDataCountHomeViewController, AnEarlierBatchsLateAnswerChangesNothing) {
  BoardScene s;
  s.open();
  // A request layer slower to give up than the board.
  struct SlowRequests {
    // Initialised before the constructor body runs, so it keeps the old interval. The manager is
    // shared by the whole program, and the destructor puts the interval back even when an ASSERT
    // leaves the test early.
    double before = PLHTTPManager::shareManager().timeoutInterval();
    SlowRequests() {
      // Twice the board's patience, so that it is the board that stops waiting first, while the
      // request is still open and can be answered later.
      PLHTTPManager::shareManager().setTimeoutInterval(
          2 * PLDataCountHomeViewController::kAnswerPatience);
    }
    ~SlowRequests() { PLHTTPManager::shareManager().setTimeoutInterval(before); }
  } slow;
  // The count of 99 and the name 二期 appear nowhere in the delivery report, so either would show
  // that the late answer got through.
  FakeBackend::Reply late;
  late.body = boardOk(R"({"batchMap": {"batchId": 6, "batchName": "二期", "recordType": 1},
                          "delivery": {"deliveryNum": 99}})");
  // Holds back one answer; requests after it get the ordinary reply. The returned handle releases
  // the held answer further down.
  const auto held = s.h.backend.holdOnce(kReport, late);
  s.choose(kTwoBatches, "[工开] 二期");
  // The clock is moved on only once the request has reached the backend, so the wait that runs out
  // is the one for this answer.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }, 10));
  EXPECT_FALSE(s.board->batchTitleView().isUserInteractionEnabled());
  // Nothing came: the board stops waiting and the title takes taps again.
  s.h.advance(PLDataCountHomeViewController::kAnswerPatience);
  ASSERT_TRUE(s.board->batchTitleView().isUserInteractionEnabled());
  EXPECT_TRUE(s.h.isVisible(s.board->errorView().get()));

  s.h.backend.reply(kReport, boardOk(kDeliveryReport));
  s.choose(kTwoBatches, "[交付] 一期");
  EXPECT_EQ(s.board->titleLb().text(), "[交付] 一期");
  // By now the board shows batch 5 again. The answer for batch 6 may change neither title nor
  // figures, and may not raise a toast either.
  s.h.backend.release(held);
  s.settle();
  EXPECT_EQ(s.board->titleLb().text(), "[交付] 一期");
  EXPECT_EQ(s.board->tile(0).num->text(), "6套");
  EXPECT_EQ(s.h.toast(), "");
}

}  // namespace

namespace {

// Every tile shows its caption and count whole, clear of its rate, and a legend mark of its
// chart segment's colour, in each record type and in an online batch.
TEST(PLDataCountHomeViewController, TilesShowTheirTextsWholeAndALegendOfTheirSegmentsColour) {
  // A fragment without outer braces: each case puts it after its own sections and closes the
  // object. The rate 33.33 is the longest text here and the hardest to fit.
  const char* const kProblems = R"("defect": {"sendSingleNum": 1, "sendSingleRate": "10",
      "afterRectificationRate": "20", "hasTheRectificationRate": "20", "alreadyPassedRate": "20",
      "haveBeenVoidedRate": "10", "abnormalClosingNum": 12, "abnormalClosingRate": "33.33"})";
  struct Case {
    const char* name;
    std::string answer;
    int problemOffset;  // the tag of the problem chart's first segment
  };
  const Case cases[] = {
      {"simulated acceptance",
       std::string(R"({"batchMap": {"batchId": 1, "batchName": "A", "recordType": 2},
           "simulation": {"YZ10": 1, "YZ10Rate": "25", "YZ20Rate": "25", "YZ30Rate": "25",
                          "YZ40": 3, "YZ40Rate": "25"},)") +
           kProblems + "}",
       4},
      {"site opening",
       std::string(R"({"batchMap": {"batchId": 1, "batchName": "A", "recordType": 1},
           "reception": {"receptionRate": "50", "nonReceptionRate": "50"},
           "flawReception": {"noFlawReceptionRate": "50", "flawReceptionRate": "50"},)") +
           kProblems + "}",
       4},
      {"online delivery",
       std::string(R"({"batchMap": {"batchId": 1, "batchName": "A", "recordType": 3, "isOnline": 1},
           "delivery": {"deliveryRate": "60", "nonDeliveryRate": "40"},
           "noDefect": {"noDefectRate": "70", "defectRate": "30"},)") +
           kProblems + "}",
       5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoardScene s;
    s.open(boardOk(c.answer));
    for (int tag = 0; tag < 12; ++tag) {
      const auto& tile = s.board->tile(tag);
      // Tiles hidden by the record type or the online batch are skipped. This also keeps the
      // segment below from going negative: tag 4 in an online batch would give 4 - 5 = -1.
      if (!s.h.isVisible(tile.view.get())) continue;
      SCOPED_TRACE(tile.caption->text());
      for (const ui::Label* label : {tile.caption.get(), tile.num.get()}) {
        EXPECT_LE(ui::textWidth(label->text(), label->font()), label->frame().width());
        EXPECT_FALSE(label->frame().intersects(tile.rate->frame()));
        EXPECT_LE(label->frame().maxX(), tile.view->bounds().width());
      }
      EXPECT_LE(tile.rate->frame().maxX(), tile.view->bounds().width());
      // The rate, in its large figures, is drawn whole too.
      EXPECT_LE(ui::textWidth(tile.rate->attributedText(), tile.rate->font()),
                tile.rate->frame().width())
          << tile.rate->text();
      EXPECT_EQ(tile.rate->displayedText(), tile.rate->text());
      EXPECT_LE(tile.rate->frame().maxY(), tile.view->bounds().height());

      const PLHousePieChartView& chart = tag <= 3    ? s.board->pieChartView1()
                                         : tag >= 10 ? s.board->pieChartView3()
                                                     : s.board->pieChartView2();
      // Turns the tag into an index within its own chart: tag 11 is segment 1 of the third chart,
      // and tag 7 is segment 3 of the problem chart, or segment 2 in an online batch.
      const int segment = tag <= 3 ? tag : tag >= 10 ? tag - 10 : tag - c.problemOffset;
      // A tile may have no segment, like the third one of a delivery batch, whose overall chart
      // has two; there is no colour to compare then.
      if (segment >= static_cast<int>(chart.gras().size())) continue;
      // A selected tile may show its highlighted picture, so the one on screen is read.
      const auto& picture =
          tile.icon->isHighlighted() ? tile.icon->highlightedImage() : tile.icon->image();
      ASSERT_NE(picture, nullptr);
      // The centre is sampled in pixels, not points, and lies away from the mark's edge, where the
      // colour may blend with the background.
      const ui::Color mark =
          picture->pixelAt(picture->pixelWidth() / 2, picture->pixelHeight() / 2);
      const ui::Color colour = chart.gras()[static_cast<size_t>(segment)]->colors.at(1);
      // Colours drawn into a picture are rounded to its pixel depth; at 8 bits a step is about
      // 0.004, well within 0.01.
      EXPECT_NEAR(mark.red(), colour.red(), 0.01);
      EXPECT_NEAR(mark.green(), colour.green(), 0.01);
      EXPECT_NEAR(mark.blue(), colour.blue(), 0.01);
    }
  }
}

}  // namespace
