// The second-line problem form on a fixture batch, used as an inspector does in its three modes:
// the rows each mode shows, the checks and their order, the photo rule, what a submit writes
// (one transaction), "继续新增" and editing.
#include "inspection/rx/PLAddCheckProblemViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "storage/db/rx/PLHistoryManager.h"
#include "tests/inspection/rx/RXProblemScene.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/storage/FullDisk.h"
#include "ui/capture/PLWaterMarkCameraVC.h"

namespace {

using Texts = std::vector<std::string>;

// A room of batch 5 and a stored problem E1 of its standard with two stored photos.
constexpr const char* kStored =
    "INSERT INTO rx_cka_batch_check_order (batch_id, unid, room_id, room_name, major_name,"
    " item_name, standard_name, engineer_id, engineer_name, problem_description, remark,"
    " problem_category, order_status, created_time, upflag, is_deleted) VALUES ('5', 'E1', 'R1',"
    " '101室', '电气', '开关', '开关应灵活', '900', '李工', '开关松动', '紧固', 'B', '3', 1000, 4,"
    " 0);"
    "INSERT INTO rx_cka_batch_check_img (unid, relation_unid, img_url, local_url, upflag,"
    " is_deleted) VALUES ('PA', 'E1', 'outer/cka/rx/image/PA.png', 'outer/cka/rx/image/PA.png', 4,"
    " 0), ('PB', 'E1', 'outer/cka/rx/image/PB.png', 'outer/cka/rx/image/PB.png', 4, 0);";

// Drives the form through taps and typing, then reads the result back as toasts, alerts and table
// rows. The helpers below work on `form`, so open or openEdit has to run first.
struct FormScene : RXProblemScene {
  // The extra rows are SQL appended behind kItems, so they are in the batch file before a form
  // opens. isNeedImg is the batch's photo flag.
  explicit FormScene(std::int64_t isNeedImg = 0, const std::string& rows = "")
      : RXProblemScene(std::string(kItems) + rows, isNeedImg) {}

  // Batch 5 and room R1 are the ids kStored uses, so a stored problem belongs to this room. The
  // passed-standard test finds the same values in the saved record.
  static std::shared_ptr<PLRXCkaBatchRoom> room() {
    auto r = PLRXCkaBatchRoom::model();
    r->batch_id = "5";
    r->room_id = "R1";
    r->name = "101室";
    r->contract_house_id = "H9";
    return r;
  }
  // The code becomes check_status and so picks the mode. Category A is the risk the form shows
  // without a choice, and EQ1 is the part in brackets of "电气/开关(EQ1)".
  static std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> standard(const std::string& code) {
    auto s = PLRXCkaBatchPresetRoomStandardRelation::model();
    s->major_name = "电气";
    s->item_name = "开关";
    s->standard_name = "开关应灵活";
    s->problem_category = "A";
    s->check_way = "目测";
    s->check_scope_require = "全数";
    s->equipment_code = "EQ1";
    s->check_status = code;
    return s;
  }
  // No code: the area check's add button; "2" or "3": a standard's buttons.
  std::shared_ptr<PLAddCheckProblemViewController> open(const std::string& code = "") {
    // The models go in before the push, so the screen has them when it first appears. Without a
    // code no standard is set at all, which is what makes it the mode outside the standards.
    form = std::make_shared<PLAddCheckProblemViewController>();
    form->setRoomModel(room());
    if (!code.empty()) form->setStandardModel(standard(code));
    push(form);
    waitForLists();
    return form;
  }
  // Opens the form on the stored problem E1. The scene must be built with kStored, as at(0) throws
  // when the row is missing.
  std::shared_ptr<PLAddCheckProblemViewController> openEdit() {
    form = std::make_shared<PLAddCheckProblemViewController>();
    form->setRoomModel(room());
    auto order = PLRXCkaBatchCheckOrder::fromDictionary(
        rows("SELECT * FROM rx_cka_batch_check_order WHERE unid = 'E1'").at(0));
    // The standard is put together from the problem's own columns, so it has no equipment code or
    // check way. Status 3 marks it as failed, and a save then also writes a failed record for it.
    auto s = PLRXCkaBatchPresetRoomStandardRelation::model();
    s->major_name = order->major_name;
    s->item_name = order->item_name;
    s->standard_name = order->standard_name;
    s->problem_category = order->problem_category;
    s->check_status = "3";
    form->setStandardModel(s);
    form->setCheckOrderModel(order);
    push(form);
    waitForLists();
    return form;
  }
  // The disciplines and items arrive from background work. Waiting here keeps a later tap on the
  // content row from meeting a half-filled chooser, and the last pump brings the results onto the
  // screen.
  void waitForLists() {
    os::MainQueue::runUntil([&] { return !control->completeItem().empty(); });
    waitUntilQuiet();
    h.pump();
  }
  // The level must be one of the sheet's titles: A, B, C or "取消". The second advance lets the
  // sheet go away before the next tap.
  void pickRisk(const std::string& level) {
    h.tap(form->gradeView());
    h.advance(1);
    EXPECT_EQ(h.alertTitle(), "选择问题程度");
    EXPECT_EQ(h.alertActions(), (Texts{"A", "B", "C", "取消"}));
    h.tapAlert(level);
    h.advance(1);
  }
  // The text is entered on a screen of its own and reaches the form only through its save button.
  // It replaces what was there: in the edit test "开关松动" ends as exactly "开关脱落".
  void describe(const std::string& text) {
    h.tap(form->describeTextView());
    h.advance(1);
    auto* chooser = h.visibleControllerAs<PLDescribeChooseViewController>();
    ASSERT_NE(chooser, nullptr);
    h.type(&chooser->describeTextView()->textView(), text);
    h.tap(chooser->saveButton());
    h.advance(1);
  }
  // Finds the discipline by name but the item by its row, so itemRow depends on the order of the
  // fixture's items. In "土建", row 1 is "地面平整".
  void choose(const std::string& major, int itemRow) {
    h.tap(form->contentView());
    h.advance(1);
    auto* chooser = h.visibleControllerAs<PLChooiceContentViewController>();
    ASSERT_NE(chooser, nullptr);
    const auto& majors = chooser->dataAry();
    for (size_t i = 0; i < majors.size(); ++i)
      if (majors[i]->major_name == major) h.tapRow(chooser->leftTableV().get(), {0, int64_t(i)});
    // The right table has to show the items of the discipline just tapped before one of its rows
    // is tapped.
    h.pump();
    h.tapRow(chooser->rightTableV().get(), {0, itemRow});
    h.advance(1);
  }
  // The grid's last cell is the one that opens the camera. With two stored photos that is item 2,
  // behind the photos at 0 and 1.
  void takePhoto() {
    auto& grid = *form->probelmImageView();
    auto& collection = grid.colletionView();
    h.tapItem(&collection, {0, collection.numberOfItemsInSection(0) - 1});
    h.advance(0.6);
    auto* camera = h.visibleControllerAs<PLWaterMarkCameraVC>();
    ASSERT_NE(camera, nullptr);
    h.tap(camera->shutterButton());
    h.advance(0.6);
  }
  // Only pumps and does not advance the clock, so a toast or alert can be read directly after the
  // submit. Tests that submit again first advance by 3 to let the old toast go.
  void submit() {
    h.tap(form->checkButton());
    h.pump();
  }
  // Compares whole texts, so a label that merely contains the words does not count.
  bool shows(const std::string& text) {
    h.pump();
    const auto texts = h.visibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  std::string content() { return form->contentView()->rightLable().text(); }
  // Reads the whole table without a room or batch filter, so a test that expects it empty proves
  // that nothing at all was recorded.
  std::vector<os::Value> records() { return rows("SELECT * FROM rx_cka_batch_check_record"); }
  // Ordering by rowid gives the order of insertion, so orders()[0] is the problem submitted first.
  std::vector<os::Value> orders() {
    return rows("SELECT * FROM rx_cka_batch_check_order ORDER BY rowid");
  }
  // Deleted photos are returned too, with their is_deleted value, so a photo that was only marked
  // as deleted still shows up in a comparison.
  std::vector<os::Value> photos(const std::string& owner) {
    return rows(
        "SELECT unid, img_url, upflag, is_deleted FROM rx_cka_batch_check_img WHERE"
        " relation_unid = '" +
        owner + "' ORDER BY rowid");
  }

  // Holding the form here keeps it alive after it leaves the navigation stack, and the edit test
  // reads its model at that point.
  std::shared_ptr<PLAddCheckProblemViewController> form;
};

TEST(PLAddCheckProblemViewController, EachModeShowsItsRows) {
  struct Case {
    const char* code;
    const char* title;
    // Whether the note is shown that only problems outside the standards can be added.
    bool band;
    const char* content;
    bool standard;
    const char* risk;
    // Whether the two text views, describeTextView and titleTextView, are visible. A passed
    // standard hides both.
    bool texts;
    const char* photos;
  };
  // With a standard, content and risk are already filled from standard(). Only the passed mode
  // calls its photos optional, because the scene's photo flag is 0 here.
  const Case cases[] = {
      {"", "新增问题", true, "请选择", false, "请选择", true, "添加图片最多8张"},
      {"2", "查验合格", false, "电气/开关(EQ1)", true, "A", false, "添加图片最多8张(选填)"},
      {"3", "新增问题", false, "电气/开关(EQ1)", true, "A", true, "添加图片最多8张"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    FormScene s;
    s.open(c.code);
    EXPECT_EQ(s.form->title(), c.title);
    EXPECT_EQ(s.shows("仅支持新增检查标准外的问题"), c.band);
    EXPECT_EQ(s.content(), c.content);
    EXPECT_EQ(s.h.isVisible(s.form->standardView().get()), c.standard);
    EXPECT_EQ(s.form->gradeView()->rightLable().text(), c.risk);
    // !*c.code is true just for the empty code, so it stands for the mode outside the standards,
    // here and in the chooser check below.
    EXPECT_EQ(s.h.isVisible(&s.form->contentView()->nextImgView()), !*c.code);
    EXPECT_EQ(s.h.isVisible(s.form->describeTextView().get()), c.texts);
    EXPECT_EQ(s.h.isVisible(s.form->titleTextView().get()), c.texts);
    EXPECT_EQ(s.form->probelmImageView()->leftBoldLabel().text(), c.photos);
    EXPECT_EQ(s.shows("检查合格，通过"), std::string(c.code) == "2");
    EXPECT_EQ(s.shows("检查不合格，不通过"), std::string(c.code) == "3");
    // Only a problem outside the standards chooses its content.
    s.h.tap(s.form->contentView());
    s.h.advance(1);
    EXPECT_EQ(s.h.visibleControllerAs<PLChooiceContentViewController>() != nullptr, !*c.code);
  }
}

TEST(PLAddCheckProblemViewController, TheChecksComeInOrder) {
  {
    FormScene s;
    s.open();
    // Each step fills exactly the gap the previous toast named, so the next toast shows which
    // check follows. The first step does nothing and submits the untouched form.
    const std::vector<std::pair<std::function<void()>, std::string>> steps = {
        {[] {}, "请选择检查内容"},
        {[&] { s.choose("土建", 1); }, "请选择问题风险等级"},  // items: 墙面, 地面平整
        {[&] { s.pickRisk("B"); }, "请填写问题描述"},
        {[&] { s.describe("墙面空鼓"); }, "请上传图片"},
    };
    for (const auto& [step, toast] : steps) {
      step();
      s.submit();
      EXPECT_EQ(s.h.toast(), toast);
      // Lets the toast disappear, so the next round cannot read the old one.
      s.h.advance(3);
    }
    EXPECT_EQ(s.content(), "土建/地面平整");
    EXPECT_TRUE(s.orders().empty());
  }
  {
    FormScene s;
    // With a standard, content and risk are filled from the start, so the first complaint is
    // already the missing description.
    s.open("3");
    s.submit();
    EXPECT_EQ(s.h.toast(), "请填写问题描述");
    s.h.advance(3);
    s.describe("松动");
    s.submit();
    EXPECT_EQ(s.h.toast(), "请上传图片");
    EXPECT_TRUE(s.records().empty());
  }
}

// A passed standard needs photos only when the batch's flag is 1.
TEST(PLAddCheckProblemViewController, APassedStandardFollowsThePhotoFlag) {
  struct Case {
    std::int64_t flag;
    const char* title;
    bool saved;
  };
  // The title drops "(选填)" for 1 and for 2, but only 1 stops a submit without photos. With 2 the
  // form asks for photos and still saves.
  const Case cases[] = {
      {0, "添加图片最多8张(选填)", true},
      {1, "添加图片最多8张", false},
      {2, "添加图片最多8张", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    FormScene s(c.flag);
    s.open("2");
    EXPECT_EQ(s.form->probelmImageView()->leftBoldLabel().text(), c.title);
    s.submit();
    EXPECT_EQ(s.h.toast(), c.saved ? "保存成功" : "请上传图片");
    s.h.advance(1);
    // A saved pass leaves the form at once without asking anything, while a refused one stays on
    // top.
    EXPECT_EQ(s.top() == s.form.get(), !c.saved);
    // Has to be an ASSERT, since records()[0] is read below when the case was saved.
    ASSERT_EQ(s.records().size(), c.saved ? 1u : 0u);
    if (!c.saved) continue;
    const auto record = s.records()[0];
    // Most values come from room() and standard(). The engineer and company are in neither model:
    // 501, "张工" and 7 belong to the signed-in user.
    for (const auto& [column, value] :
         std::vector<std::pair<std::string, os::Value>>{{"batch_id", "5"},
                                                        {"room_id", "R1"},
                                                        {"room_name", "101室"},
                                                        {"major_name", "电气"},
                                                        {"item_name", "开关"},
                                                        {"standard_name", "开关应灵活"},
                                                        {"engineer_id", "501"},
                                                        {"engineer_name", "张工"},
                                                        {"company_id", "7"},
                                                        {"check_status", "2"},
                                                        {"check_way", "目测"},
                                                        {"problem_category", "A"},
                                                        {"check_scope_require", "全数"},
                                                        {"equipment_code", "EQ1"},
                                                        {"upflag", 2}})
      EXPECT_EQ(record[column], value) << column;
    // The record gets a new id of its own, so only its length can be checked.
    EXPECT_EQ(os::stringOr(record["unid"]).size(), 32u);
    // A pass writes a record but no problem.
    EXPECT_TRUE(s.orders().empty());
  }
}

// Fails the same standard twice from one form. The record describes the standard's state and
// exists once, while each submit adds a problem.
TEST(PLAddCheckProblemViewController, AFailedStandardTwiceGivesOneRecordAndTwoProblems) {
  FormScene s;
  s.open("3");
  for (const char* text : {"松动", "破损"}) {
    s.describe(text);
    s.takePhoto();
    s.submit();
    EXPECT_EQ(s.h.alertTitle(), "问题提交成功");
    EXPECT_EQ(s.h.alertMessage(), "当前查验问题已提交,是否继续新增问题?");
    EXPECT_EQ(s.h.alertActions(), (Texts{"返回", "继续新增"}));
    s.h.tapAlert("继续新增");
    s.h.advance(1);
    // remarks() is optional, so value_or accepts both an unset and an empty description as
    // cleared.
    EXPECT_EQ(s.form->describeTextView()->remarks().value_or(""), "");
    EXPECT_TRUE(s.form->probelmImageView()->photosArray().empty());
    // "继续新增" clears the entries but keeps the standard, so the next problem is filed against the
    // same one.
    EXPECT_EQ(s.content(), "电气/开关(EQ1)");
  }
  const auto records = s.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["check_status"], "3");
  const auto orders = s.orders();
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_NE(orders[0]["unid"], orders[1]["unid"]);
  EXPECT_EQ(orders[0]["problem_description"], "松动");
  EXPECT_EQ(orders[1]["problem_description"], "破损");
  for (const auto& order : orders) {
    EXPECT_EQ(order["order_status"], "1");
    EXPECT_EQ(order["standard_name"], "开关应灵活");
    EXPECT_EQ(order["upflag"], 2);
    // Photos hang on the problem by its unid. One each shows that the second submit did not carry
    // over the first one's photo.
    EXPECT_EQ(s.photos(os::stringOr(order["unid"])).size(), 1u);
  }
  // The record itself owns no photos, even though it is written in the same submit.
  EXPECT_TRUE(s.photos(os::stringOr(records[0]["unid"])).empty());
}

TEST(PLAddCheckProblemViewController, OutsideTheStandardsTheRecentChoiceIsFilledAgain) {
  FormScene s;
  // The recent choice is stored under the batch id, here 5, as "discipline/item". It has to be
  // there before the form opens, because the form fills its content row from it.
  PLHistoryManager::saveHistoryString("电气/开关", "5-majorItem", 5);
  s.open();
  EXPECT_EQ(s.content(), "电气/开关");
  s.pickRisk("C");
  s.describe("插座松动");
  s.takePhoto();
  s.submit();
  s.h.tapAlert("继续新增");
  s.h.advance(1);
  EXPECT_EQ(s.content(), "电气/开关");
  // The content is filled again after "继续新增", but the risk is not and must be chosen anew for each
  // problem.
  EXPECT_EQ(s.form->gradeView()->rightLable().text(), "请选择");
  // Description and photo are given, so the missing risk is the only thing left that can stop this
  // submit.
  s.describe("又一处");
  s.takePhoto();
  s.submit();
  EXPECT_EQ(s.h.toast(), "请选择问题风险等级");
  const auto orders = s.orders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_EQ(orders[0]["major_name"], "电气");
  EXPECT_EQ(orders[0]["problem_category"], "C");
  // Without a standard the column stays NULL rather than an empty text, and no check record is
  // written.
  EXPECT_TRUE(orders[0]["standard_name"].is_null());
  EXPECT_TRUE(s.records().empty());
  s.h.advance(3);
  // "返回" leaves the form.
  s.pickRisk("A");
  // The refused submit kept the description and the photo, so the risk alone completes the form.
  s.submit();
  s.h.tapAlert("返回");
  s.h.advance(1);
  EXPECT_NE(s.top(), s.form.get());
}

// An edit keeps the problem's identity, writes the current user and keeps the stored photos the
// grid still shows, loaded or not.
TEST(PLAddCheckProblemViewController, AnEditKeepsItsIdentityAndItsShownPhotos) {
  FormScene s(0, kStored);
  s.openEdit();
  EXPECT_EQ(s.form->title(), "编辑问题");
  // Opening the edit asks for both stored photos by their image path, in the order of their rows.
  EXPECT_EQ(s.requested, (Texts{"outer/cka/rx/image/PA.png", "outer/cka/rx/image/PB.png"}));
  ASSERT_EQ(s.form->probelmImageView()->photosArray().size(), 2u);
  s.describe("开关脱落");
  s.takePhoto();
  s.submit();
  s.h.advance(1);
  // An edit does not offer "继续新增": it saves and leaves the form straight away.
  EXPECT_EQ(s.h.alertTitle(), std::nullopt);
  EXPECT_NE(s.top(), s.form.get());
  const auto orders = s.orders();
  ASSERT_EQ(orders.size(), 1u);
  // The stored engineer was 900, "李工", and becomes the current user. The id, status 3 and
  // created_time 1000 stay, while upflag goes from the stored 4 to 2.
  for (const auto& [column, value] :
       std::vector<std::pair<std::string, os::Value>>{{"unid", "E1"},
                                                      {"order_status", "3"},
                                                      {"created_time", 1000},
                                                      {"engineer_id", "501"},
                                                      {"engineer_name", "张工"},
                                                      {"problem_description", "开关脱落"},
                                                      {"remark", "紧固"},
                                                      {"upflag", 2}})
    EXPECT_EQ(orders[0][column], value) << column;
  // The model the form holds carries the new text as well, not just the row in the table.
  EXPECT_EQ(s.form->checkOrderModel()->problem_description, "开关脱落");
  const auto photos = s.photos("E1");
  // Two stored photos plus the one just taken.
  ASSERT_EQ(photos.size(), 3u);
  // The texts are compared whole, so any change to a kept photo would show. Its upflag stays 4
  // although the problem's own went to 2.
  EXPECT_EQ(os::toJSON(os::Value(std::vector<os::Value>(photos.begin(), photos.begin() + 2))),
            R"([{"unid":"PA","img_url":"outer/cka/rx/image/PA.png","upflag":4,"is_deleted":0},)"
            R"({"unid":"PB","img_url":"outer/cka/rx/image/PB.png","upflag":4,"is_deleted":0}])");
  EXPECT_EQ(photos[2]["is_deleted"], 0);
  // The problem's standard gets its failed record.
  ASSERT_EQ(s.records().size(), 1u);
  EXPECT_EQ(s.records()[0]["check_status"], "3");
}

// A write that fails takes back everything of the submit: no record, no problem, the old photos;
// the form stays as it was, silently.
TEST(PLAddCheckProblemViewController, AFailedWriteLeavesNothingWritten) {
  FormScene s(0, kStored);
  // Both triggers refuse writes to the problem table only. Records and photos can still be
  // written, so a row left in those tables would show that the submit was not taken back as a
  // whole.
  s.run(
      "CREATE TRIGGER refuse BEFORE UPDATE ON rx_cka_batch_check_order BEGIN"
      " SELECT RAISE(ABORT, 'refused'); END;"
      "CREATE TRIGGER refuseNew BEFORE INSERT ON rx_cka_batch_check_order BEGIN"
      " SELECT RAISE(ABORT, 'refused'); END;");
  // Swallows the log lines the refused writes would otherwise print.
  os::setLogSink([](os::LogLevel, const std::string&) {});
  // Taken before any submit, so it holds just PA and PB and serves both the new problem and the
  // edit below.
  const std::string before =
      os::toJSON(os::Value(s.rows("SELECT * FROM rx_cka_batch_check_img ORDER BY rowid")));
  {
    s.open("3");
    s.describe("松动");
    s.takePhoto();
    s.submit();
    s.h.advance(1);
    EXPECT_EQ(s.h.alertTitle(), std::nullopt);
    EXPECT_EQ(s.h.toast(), "保存失败");
    EXPECT_EQ(s.top(), s.form.get());
    EXPECT_TRUE(s.records().empty());
    EXPECT_EQ(s.form->describeTextView()->remarks(), "松动");
    EXPECT_EQ(s.form->probelmImageView()->photosArray().size(), 1u);
  }
  // The refused form is still on top and has to go before the edit form is pushed.
  s.nav->popViewController(false);
  s.h.advance(1);
  {
    // Runs the same failure through the edit, where the problem row already exists and must keep
    // its old text.
    s.openEdit();
    s.takePhoto();
    s.submit();
    s.h.advance(1);
    EXPECT_EQ(s.top(), s.form.get());
    EXPECT_EQ(s.orders()[0]["problem_description"], "开关松动");
  }
  EXPECT_EQ(os::toJSON(os::Value(s.rows("SELECT * FROM rx_cka_batch_check_img ORDER BY rowid"))),
            before);
  // The photos taken in both rounds must not stay behind as files without a row.
  EXPECT_TRUE(
      os::fs::listDirectory(os::fs::join(PLCurrentUserFilesPath(), PLRXBatchControl::kPhotoFolder))
          .empty());
}

// A batch file that cannot be written (a full disk) fails the submit the same way: the form says
// so and keeps what was entered, and neither rows nor photo files are left.
TEST(PLAddCheckProblemViewController, ASubmitThatCannotBeStoredSaysSoAndKeepsTheForm) {
  // Declared before the scene, so it is destroyed after it and outlives the scene's database and
  // screens.
  FullDisk disk;
  FormScene s(0, kStored);
  const std::string before =
      os::toJSON(os::Value(s.rows("SELECT * FROM rx_cka_batch_check_img ORDER BY rowid")));
  s.open("3");
  s.describe("松动");
  s.takePhoto();
  // Filled only now: the fixture, the form and the photo need the disk to work, and the submit is
  // the first step that should fail.
  disk.fill(PLCurrentUserFilesPath());
  s.submit();
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "保存失败");
  s.h.advance(1);
  EXPECT_EQ(s.h.alertTitle(), std::nullopt);
  EXPECT_EQ(s.top(), s.form.get());
  EXPECT_TRUE(s.records().empty());
  // Description and photo are still in the form, so the user could submit again without entering
  // them anew.
  EXPECT_EQ(s.form->describeTextView()->remarks(), "松动");
  EXPECT_EQ(s.form->probelmImageView()->photosArray().size(), 1u);
  EXPECT_EQ(os::toJSON(os::Value(s.rows("SELECT * FROM rx_cka_batch_check_img ORDER BY rowid"))),
            before);
  EXPECT_TRUE(
      os::fs::listDirectory(os::fs::join(PLCurrentUserFilesPath(), PLRXBatchControl::kPhotoFolder))
          .empty());
}

}  // namespace
