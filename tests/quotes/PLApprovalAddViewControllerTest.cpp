// The quote editor driven as an engineer uses it against the fake back-end and object storage:
// the flow matched to the total, the four save kinds and their checks, proofs, the quotation page,
// the new quote's preselection, totals and the classification chooser over the screen.
#include "quotes/PLApprovalAddViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"
#include "platform/os/Bundle.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/ActivityViewController.h"
#include "quotes/PLApprovalEnterViewController.h"
#include "quotes/PLApprovalProcessTableViewCell.h"
#include "shell/web/PLWebViewController.h"
#include "tests/quotes/QuoteScreenScene.h"
#include "tests/support/foundation/StorageCredential.h"
#include "tests/support/platform/FakeObjectStorage.h"
#include "tests/support/platform/TestImages.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kDetail = "pc/cs/order/app/csOrderOfferDetail";
constexpr const char* kFlows = "pc/cs/order/app/queryFlowsByProject";
constexpr const char* kAdd = "pc/cs/order/app/csOrderOfferAdd";
constexpr const char* kClassify = "cs/task/getProjectClassify";
constexpr const char* kAgreement = "cs/task/getAgreementDetailList";

// The editor shows the name, while a save sends the accountId as approvePeople, so tests tap "甲"
// and then expect "A1".
os::Value person(const char* id, const char* name) {
  return os::Value{{"accountId", id}, {"name", name}};
}

// Bounds are decimal strings, as the total is, so a test can place an amount one cent past a
// bound. The list in people decides whether the approver is preset (one person) or has to be
// chosen (two).
os::Value node(const char* order, const char* min, const char* max, os::Value people) {
  return os::Value{{"orderBy", order},          {"nodeName", std::string("节点") + order},
                   {"approveRoleName", "经理"}, {"amountMin", min},
                   {"amountMax", max},          {"approvePeopleNameList", std::move(people)}};
}

// Three ranges, the third open above; every node offers two approvers.
os::Value rangedFlow() {
  // Neighbouring ranges share a bound on purpose. 1000 ends node 1 and starts node 2, and the
  // tests expect the upper end to be inclusive: 1000.00 goes to node 1, 1000.01 to node 2.
  const auto two = os::Value::array({person("A1", "甲"), person("A2", "乙")});
  return os::Value::array(
      {node("1", "0", "1000", two), node("2", "1000", "5000", two), node("3", "5000", "0", two)});
}

// The project's classifications as the server lists them, with no prices or ticks. The chooser
// test relies on "涂料" and "瓷砖" being the two parts here, in this order.
os::Value tree() {
  return os::Value::array(
      {os::Value{{"title", "墙面"},
                 {"key", "墙面"},
                 {"children", os::Value::array({os::Value{{"title", "涂料"}, {"key", "涂料"}},
                                                os::Value{{"title", "瓷砖"}, {"key", "瓷砖"}}})}}});
}

// Builds one classification with a ticked part for each price; std::nullopt makes a part that is
// chosen but not priced. The result is shared with the screen, so a test can change a price
// through its own pointer and call itemsSaved() to have the screen recalculate.
std::shared_ptr<PLEngineeringModel> chosen(std::vector<std::optional<std::string>> prices) {
  auto classification = PLEngineeringModel::model();
  classification->title = "墙面";
  classification->key = "墙面";
  int i = 0;
  for (const auto& price : prices) {
    auto sub = PLSubEngineeringModel::model();
    // Numbered names keep the parts distinct: two prices give "子项1" and "子项2".
    sub->title = sub->key = "子项" + std::to_string(++i);
    sub->isSelect = true;
    sub->priceTotal = price;
    classification->children.push_back(sub);
  }
  return classification;
}

// Sets up working answers for the calls the editor makes, so a test replaces just the answer it is
// about. Such a replacement has to come before the open method, because the screen asks for its
// data once it is pushed. The observer captures this, so a scene must stay where it was built.
struct AddScene : QuoteScreenScene {
  AddScene() {
    grantObjectStorage(h.backend, storage);
    // One endpoint ends in a slash and the other does not. The page address is expected with a
    // single slash before "h5" in both cases.
    os::Bundle::setConfigOverrides(
        {{"TestEndpoint", "https://test.example/"}, {"ProdEndpoint", "https://prod.example"}});
    h.backend.reply(kFlows, success(rangedFlow()));
    h.backend.reply(kClassify, success(tree()));
    h.backend.reply(kAgreement, success(os::Value::array()));
    h.backend.reply(kAdd, success("Q-NEW"));
    changes.observe(PLMissionSomethingChangedNotification,
                    [this](const os::Notification&) { ++changed; });
  }
  // The overrides are static and outlive the scene, so they are emptied here; otherwise the next
  // test would start with these endpoints.
  ~AddScene() { os::Bundle::setConfigOverrides(os::Value::object()); }

  // As the processing screen opens it: the chosen classifications, no names.
  void openChosen(std::vector<std::shared_ptr<PLEngineeringModel>> rows) {
    // The rows and ids must be in place before the push, which starts the requests waited for
    // below.
    screen->engineeringArray = std::move(rows);
    screen->projectId = "P1";
    screen->orderId = "O1";
    push(screen);
    settle(kClassify, 1);
    settle(kFlows, 1);
  }
  // As the mission detail opens a new quote.
  void openNew(const char* position = "墙面", const char* part = "涂料") {
    // With a position and a part given, the screen also asks for agreement prices, so this waits
    // for that request where openChosen() waits for the classifications.
    screen->projectId = "P1";
    screen->orderId = "O1";
    screen->positionName = position;
    screen->posProductionName = part;
    screen->problemName = "墙面开裂";
    push(screen);
    settle(kAgreement, 1);
    settle(kFlows, 1);
  }
  // Opens the quote Q1 from a stored detail. With editAgain the screen treats it as the start of a
  // new quote, and a later save then carries an empty id instead of Q1.
  void openStored(const os::Value& stored, bool editAgain = false) {
    h.backend.reply(kDetail, success(stored));
    screen->isNeedOffer = true;
    screen->isEditAgain = editAgain;
    screen->approvalId = "Q1";
    screen->projectId = "P1";
    screen->orderId = "O1";
    push(screen);
    settle(kFlows, 1);
    h.advance(1.1);
  }
  // What the item entry does after its save.
  void itemsSaved() {
    os::NotificationCenter::defaultCenter().post(PLMissionApprovalChangedNotification);
    h.pump();
  }
  // The orderBy values of the nodes matched to the current total, in the order the screen holds
  // them. A node without one shows up as an empty string rather than being skipped.
  std::vector<std::string> takenOrders() {
    std::vector<std::string> out;
    for (const auto& n : screen->approvalManArray()) out.push_back(n->orderBy.value_or(""));
    return out;
  }
  // Taps and waits until the save was sent or stopped with a toast (proofs go up first).
  void tapBottom(const char* title) {
    // The submit button carries the total in an attributed title, such as "总报价￥30.30\n提交报价", so
    // its caption is searched for inside that text. Plain titles must match in full.
    auto* button = h.find<ui::Button>([&](const ui::Button& b) {
      const auto attributed = b.attributedTitleForState(ui::StateNormal);
      return b.titleForState(ui::StateNormal) == title ||
             (attributed && attributed->string().find(title) != std::string::npos);
    });
    ASSERT_TRUE(button) << title;
    // The count is taken before the tap, so settleSave() can tell this save from earlier ones in
    // the same test.
    const size_t before = h.backend.requests(kAdd).size();
    h.tap(button);
    settleSave(before);
  }
  void tapNavItem(long tag) {
    const size_t before = h.backend.requests(kAdd).size();
    for (const auto& item : screen->navigationItem().rightBarButtonItems())
      if (item->tag() == tag) h.tap(item->view());
    settleSave(before);
  }
  // A save ends either in a new request or in a toast that stopped it, so both end the wait. A
  // toast still showing from an earlier step would end it too, which is why a test may need to let
  // time pass first. A fatal assertion here leaves this helper but not the calling test.
  void settleSave(size_t before) {
    ASSERT_TRUE(os::MainQueue::runUntil(
        [&] { return h.backend.requests(kAdd).size() > before || h.toastVisible(); }));
    ASSERT_TRUE(waitUntilQuiet(h.backend));
    h.advance(0.5);
  }
  // Gives a null value when nothing was sent. Since a null value contains no keys, a check that a
  // key is absent would pass for the wrong reason; tests that depend on this first assert
  // is_object().
  os::Value sent() {
    const auto request = h.backend.lastRequest(kAdd);
    return request ? request->json() : os::Value();
  }
  // The unparsed body, for checking how a number was written, which is lost once the JSON has been
  // parsed.
  std::string sentText() {
    const auto request = h.backend.lastRequest(kAdd);
    return request ? request->body : "";
  }
  // The row of the flow section at `row`.
  PLApprovalProcessTableViewCell* flowCell(int64_t row) {
    auto& table = screen->tableView();
    // The flow is the last section whatever number of classifications stands above it, so its
    // index is counted from the end. The scroll comes first because a table has cells just for
    // rows near the visible area.
    const auto path = ui::IndexPath::forRow(row, table.numberOfSections() - 1);
    table.scrollToRowAtIndexPath(path, ui::TableViewScrollPosition::Middle, false);
    h.pump();
    return dynamic_cast<PLApprovalProcessTableViewCell*>(table.cellForRowAtIndexPath(path));
  }
  // Goes the whole way through the approver screen: tap the row, tap the name, and check that the
  // editor is on top again. The name must be offered by the node in that row.
  void chooseApprover(int64_t row, const std::string& name) {
    auto& table = screen->tableView();
    h.tapRow(&table, ui::IndexPath::forRow(row, table.numberOfSections() - 1));
    h.advance(0.5);
    auto* chooser = dynamic_cast<PLMissionEnginnerSelectionViewController*>(top());
    ASSERT_TRUE(chooser);
    auto* label = h.label(name);
    ASSERT_TRUE(label) << name;
    h.tap(label);
    h.advance(0.5);
    ASSERT_EQ(top(), screen.get());
  }

  FakeObjectStorage storage;
  os::ObserverBag changes;
  // Counts the change notifications, by which a test sees that a save succeeded (1) or failed (0).
  int changed = 0;
  // The scene holds its own reference, so the editor can still be inspected after it has been
  // popped.
  std::shared_ptr<PLApprovalAddViewController> screen =
      std::make_shared<PLApprovalAddViewController>();
};

}  // namespace

TEST(PLApprovalAddViewController, TheTotalTakesTheNodesWhoseRangeHoldsItExactly) {
  struct Case {
    const char* total;
    std::vector<std::string> taken;
  };
  const Case cases[] = {
      {"0.00", {"1", "4"}},    {"1000.00", {"1", "4"}}, {"1000.01", {"2", "4"}},
      {"5000.00", {"2", "4"}}, {"5000.01", {"3", "4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total);
    AddScene s;
    auto flow = rangedFlow();
    // A node with both bounds "0" has no range to miss, so node 4 is expected next to the matching
    // ranged node at each total in the table.
    flow.push_back(node("4", "0", "0", os::Value::array({person("B1", "丙")})));
    s.h.backend.reply(kFlows, success(flow));
    s.openChosen({chosen({c.total})});
    s.itemsSaved();
    EXPECT_EQ(s.screen->total(), c.total);
    EXPECT_EQ(s.takenOrders(), c.taken);
    EXPECT_EQ(s.h.toast(), "");
  }
}

// The quote moves from node 2 to node 1 by a price change alone: 2000.00 and 3000.00 lie in node
// 2, 10.00 in node 1. A choice between two people must survive a recalculation, while a sole
// approver is filled in without a tap.
TEST(PLApprovalAddViewController, LoneApproversAreSetAndChosenOnesKeptWhileTheirNodeStays) {
  AddScene s;
  auto flow = os::Value::array(
      {node("1", "0", "1000", os::Value::array({person("L1", "独")})),
       node("2", "1000", "0", os::Value::array({person("A1", "甲"), person("A2", "乙")}))});
  s.h.backend.reply(kFlows, success(flow));
  auto quote = chosen({"2000.00"});
  s.openChosen({quote});
  s.itemsSaved();
  ASSERT_EQ(s.takenOrders(), std::vector<std::string>{"2"});
  EXPECT_EQ(s.flowCell(0)->engineerLab().text(), "请选择审批人");
  s.chooseApprover(0, "乙");
  EXPECT_EQ(s.flowCell(0)->engineerLab().text(), "乙");
  // A new price within the same range keeps the choice.
  quote->children[0]->priceTotal = "3000.00";
  s.itemsSaved();
  EXPECT_EQ(s.screen->approvalManArray().at(0)->approvePeople, "A2");
  // The lone approver is set again even after it was cleared.
  quote->children[0]->priceTotal = "10.00";
  s.itemsSaved();
  ASSERT_EQ(s.takenOrders(), std::vector<std::string>{"1"});
  // Clears the value behind the screen's back, so the next recalculation has to set it anew
  // instead of keeping what it found.
  s.screen->approvalManArray()[0]->approvePeople.reset();
  s.itemsSaved();
  EXPECT_EQ(s.screen->approvalManArray()[0]->approvePeople, "L1");
  EXPECT_EQ(s.flowCell(0)->engineerLab().text(), "独");
}

TEST(PLApprovalAddViewController, NoNodeForAPricedQuoteAsksForAFlow) {
  AddScene s;
  s.h.backend.reply(kFlows,
                    success(os::Value::array({node("1", "0", "1000", os::Value::array())})));
  // 2000.00 lies above 1000, the upper bound of the one node on offer, so no node is left to take
  // it.
  s.openChosen({chosen({"2000.00"})});
  s.itemsSaved();
  EXPECT_TRUE(s.screen->approvalManArray().empty());
  EXPECT_EQ(s.h.toast(), "请联系管理员配置金额区间审批流程");
}

TEST(PLApprovalAddViewController, SubmitChecksComeInOrderAndADraftRunsNone) {
  // A new quote without classifications takes node 1 for the amount 0, without an approver.
  AddScene s;
  s.openChosen({});
  ASSERT_EQ(s.takenOrders(), std::vector<std::string>{"1"});
  s.tapBottom("提交报价");
  EXPECT_EQ(s.h.toast(), "请选择审批人");
  EXPECT_TRUE(s.h.backend.requests(kAdd).empty());

  // The approver is still missing here, the same state that stopped the submit, yet the draft goes
  // through.
  s.tapBottom("暂存");
  const auto body = s.sent();
  ASSERT_TRUE(body.is_object());
  EXPECT_EQ(body.value("status", ""), "1");
  // A quote that was never saved sends no id at all, and without pictures the proofs key is absent
  // too, rather than empty.
  EXPECT_FALSE(body.contains("id"));
  EXPECT_EQ(body.value("orderId", ""), "O1");
  EXPECT_EQ(body.value("offerDetailJson", ""), "[]");
  EXPECT_FALSE(body.contains("approveCredentials"));
  EXPECT_EQ(s.changed, 1);
  EXPECT_EQ(s.top(), s.root.get());
}

TEST(PLApprovalAddViewController, ASubmitCarriesTheExactPriceTreeProofsAndNodes) {
  AddScene s;
  // 12000.00 + 345.67 = 12345.67, which lies above 5000 and so takes node 3 alone.
  s.openChosen({chosen({"12000.00", "345.67"})});
  s.itemsSaved();
  s.chooseApprover(0, "甲");
  s.screen->approveImageView().setPhotosArray({testPicture(20, 20, false)});
  s.tapBottom("提交报价");
  const auto puts = s.storage.requests("PUT");
  ASSERT_EQ(puts.size(), 1u);
  // The object gets a fresh name of 32 upper-case hex digits in the proofs folder. The save must
  // then name this same key, which means the upload has to finish before the save is sent.
  EXPECT_TRUE(std::regex_match(
      puts[0].key, std::regex("new/customerService/progressReport/approveImg/[0-9A-F]{32}\\.png")));
  const auto body = s.sent();
  ASSERT_TRUE(body.is_object());
  EXPECT_EQ(body.value("status", ""), "2");
  // Looks at the raw text to see that the price goes out as a JSON number with exactly these
  // digits, neither quoted nor with a rounding tail.
  EXPECT_NE(s.sentText().find("\"price\":12345.67"), std::string::npos) << s.sentText();
  EXPECT_EQ(body.value("approveCredentials", ""), puts[0].key);
  // The tree travels as a string that itself holds JSON, so it takes a second parse to read it
  // back.
  EXPECT_EQ(body.value("offerDetailJson", ""),
            PLEngineeringModel::offerDetailJson(s.screen->filteredArray()));
  const auto tree = PLEngineeringModel::treeFromOfferDetailJson(body.value("offerDetailJson", ""));
  ASSERT_EQ(tree.size(), 1u);
  EXPECT_EQ(tree[0]->children.size(), 2u);
  ASSERT_EQ(body["approveRecordList"].size(), 1u);
  EXPECT_EQ(body["approveRecordList"][0].value("orderBy", ""), "3");
  EXPECT_EQ(body["approveRecordList"][0].value("approveOrder", ""), "3");
  EXPECT_EQ(body["approveRecordList"][0].value("approvePeople", ""), "A1");
  EXPECT_EQ(s.changed, 1);
  EXPECT_EQ(s.top(), s.root.get());
}

// Both failures must leave the editor open with its content. An upload that fails ends the save
// before the quote request, since that request would lack the key of the picture.
TEST(PLApprovalAddViewController, AFailedUploadSendsNothingAndAFailedSaveStays) {
  AddScene s;
  s.openChosen({chosen({"10.00"})});
  s.screen->approveImageView().setPhotosArray({testPicture(20, 20, false)});
  s.storage.failPut(1, 500);
  s.tapBottom("暂存");
  EXPECT_EQ(s.h.toast(), "图片上传失败，请重试");
  EXPECT_TRUE(s.h.backend.requests(kAdd).empty());

  // Leaving with a draft stays when the save fails.
  s.h.backend.reply(kAdd, R"({"success":0,"error":"保存失败"})");
  s.tapBack(*s.screen);
  // Lets the upload toast run out. If it were still visible, settleSave() would take it for the
  // outcome of the second save.
  s.h.advance(5);
  s.h.tapAlert("暂存并退出");
  // The count to exceed is 0, because the failed upload kept the first save from being sent.
  s.settleSave(0);
  EXPECT_EQ(s.h.toast(), "保存失败");
  EXPECT_EQ(s.top(), s.screen.get());
  EXPECT_EQ(s.changed, 0);
}

TEST(PLApprovalAddViewController, PreviewAndShareSaveADraftThenOpenThePageOfTheChosenHost) {
  AddScene s;
  s.openChosen({chosen({"10.00"})});
  s.tapNavItem(PLApprovalAddViewController::kPreview);
  // The quote is new, so this first draft goes out without an id; the page can be addressed just
  // because the answer "Q-NEW" supplies one.
  EXPECT_FALSE(s.sent().contains("id"));
  EXPECT_EQ(s.sent().value("status", ""), "1");
  auto* page = dynamic_cast<PLWebViewController*>(s.top());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->URLString(), "https://test.example/h5/quotationList?offerId=Q-NEW");
  EXPECT_EQ(s.changed, 1);
  s.nav->popViewController(false);
  s.h.advance(0.5);

  // The second save updates the same quote; sharing offers the text and the address.
  s.tapNavItem(PLApprovalAddViewController::kShare);
  EXPECT_EQ(s.sent().value("id", ""), "Q-NEW");
  auto* sheet = s.h.shareSheet();
  ASSERT_TRUE(sheet);
  ASSERT_EQ(sheet->activityItems().size(), 2u);
  EXPECT_EQ(sheet->activityItems()[0].text, "生成了一份报价清单,邀请您查看");
  EXPECT_EQ(sheet->activityItems()[1].url, "https://test.example/h5/quotationList?offerId=Q-NEW");

  // Against the production back-end the page comes from the production host.
  const std::string root = s.h.backend.baseUrl().substr(0, s.h.backend.baseUrl().size() - 8);
  // The quote is already saved and keeps its id, so with the settings swapped just the host part
  // of the address may change.
  os::Bundle::setConfigOverrides(
      {{"ProdEndpoint", root}, {"TestEndpoint", "https://test.example"}});
  EXPECT_EQ(s.screen->quotationAddress(), root + "/h5/quotationList?offerId=Q-NEW");
}

// A loaded proof is uploaded again under a new key, while one that failed to load has no picture
// to upload and must keep its old key. Without that, saving after a bad download would lose the
// proof. The order of the keys stays that of the pictures.
TEST(PLApprovalAddViewController, AStoredProofThatNeverLoadedGoesOutUnderItsStoredKey) {
  AddScene s;
  s.storage.putObject("proof/a.png", [] {
    const auto bytes = testPicture(20, 20, false)->jpegData(0.9);
    return std::string(bytes.begin(), bytes.end());
  }());
  s.storage.failKey("proof/b.png", 404);
  auto quote = chosen({"10.00"});
  s.openStored({{"id", "Q1"},
                {"status", "1"},
                {"price", "10.00"},
                {"approveCredentials", "proof/a.png,proof/b.png"},
                {"offerDetailJson", PLEngineeringModel::offerDetailJson({quote})}});
  ASSERT_EQ(s.screen->approveImageView().paths().size(), 2u);
  // The grid shows its placeholder picture until a proof's image arrives.
  const auto& photos = s.screen->approveImageView().photosArray();
  // Saving before the first image arrives would leave both proofs on their placeholders, and the
  // expected single upload would not happen.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return photos.at(0)->name() != "占位图"; }));
  EXPECT_EQ(photos.at(1)->name(), "占位图");
  s.tapBottom("暂存");
  const auto puts = s.storage.requests("PUT");
  ASSERT_EQ(puts.size(), 1u);
  EXPECT_EQ(s.sent().value("approveCredentials", ""), puts[0].key + ",proof/b.png");
  EXPECT_EQ(s.sent().value("id", ""), "Q1");
}

// The stored record is tied to its node by approveOrder "2", which equals the node's orderBy. That
// restores "乙" without a tap, where a fresh quote would ask for a choice.
TEST(PLApprovalAddViewController, AStoredQuoteBringsBackItsFlowChoicesAndADisagreedOneBecomesNew) {
  AddScene s;
  s.openStored(
      {{"id", "Q1"},
       {"status", "2"},
       {"approveStatus", "1"},
       {"price", "2000"},
       {"offerDetailJson", PLEngineeringModel::offerDetailJson({chosen({"2000.00"})})},
       {"orderOfferApproveRecords",
        os::Value::array({os::Value{
            {"approveOrder", "2"}, {"approvePeople", "A2"}, {"approvePeopleName", "乙"}}})}},
      true);
  ASSERT_EQ(s.takenOrders(), std::vector<std::string>{"2"});
  EXPECT_EQ(s.flowCell(0)->engineerLab().text(), "乙");
  EXPECT_EQ(s.screen->total(), "2000.00");
  s.tapBottom("提交报价");
  // The default "-" tells a missing id from an empty one: the key must be present and hold "".
  EXPECT_EQ(s.sent().value("id", "-"), "");
  EXPECT_EQ(s.sent().value("status", ""), "2");
}

// A part with an agreement price of zero counts as priced and shows "0.00元". With no agreement
// items the price stays unset and the row asks for it, so zero and unset must not be mixed up.
TEST(PLApprovalAddViewController, ANewQuotePreselectsTheMissionsPartPricedFromTheAgreement) {
  struct Case {
    const char* what;
    os::Value agreement;
    const char* row;
  };
  auto group = [](const char* price, const char* labour) {
    return os::Value::array(
        {os::Value{{"title", "组"},
                   {"children", os::Value::array({os::Value{{"id", "a1"},
                                                            {"sumUnitPrice", price},
                                                            {"laborContainMaterialCost", labour},
                                                            {"defaultCount", "1"},
                                                            {"engineeringAmount", "1"}}})}}});
  };
  const Case cases[] = {
      {"priced", group("10.10", "0"), "10.10元"},
      {"free", group("0", "0"), "0.00元"},
      {"no agreement items", os::Value::array(), "填写报价"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AddScene s;
    // The agreement answer is replaced before openNew(), which sends that request.
    s.h.backend.reply(kAgreement, success(c.agreement));
    // The mission's position is missing from the project's classifications.
    s.openNew("阳台", "栏杆");
    const auto& quote = s.screen->filteredArray();
    ASSERT_EQ(quote.size(), 1u);
    EXPECT_EQ(quote[0]->title, "阳台");
    ASSERT_EQ(quote[0]->children.size(), 1u);
    EXPECT_EQ(quote[0]->children[0]->title, "栏杆");
    EXPECT_TRUE(quote[0]->children[0]->isSelect);
    EXPECT_TRUE(s.shows(c.row));
    EXPECT_TRUE(s.shows("    阳台(1)"));
    const auto asked = s.h.backend.lastRequest(kAgreement)->json();
    EXPECT_EQ(asked.value("projectClassifyNames", ""), "阳台");
    EXPECT_EQ(asked.value("subClassifyNames", ""), "栏杆");
    EXPECT_EQ(asked.value("repairTitle", ""), "墙面开裂");
    // The chooser's source gained the position in front.
    ASSERT_TRUE(s.screen->engineeringDic().is_array());
    EXPECT_EQ(s.screen->engineeringDic()[0].value("title", ""), "阳台");
  }
}

TEST(PLApprovalAddViewController, TotalsAddTheChosenPricesExactly) {
  AddScene s;
  auto quote = chosen({"10.10", "20.20", std::nullopt});
  // The third part has a price but no tick, so it must stay out of the sum: 10.10 + 20.20 = 30.30,
  // not 130.29.
  quote->children[2]->isSelect = false;
  quote->children[2]->priceTotal = "99.99";
  s.openChosen({quote});
  s.itemsSaved();
  EXPECT_EQ(s.screen->total(), "30.30");
  EXPECT_TRUE(s.screen->allTotalCalculation());
  EXPECT_EQ(s.screen->saveBtn().attributedTitleForState(ui::StateNormal)->string(),
            "总报价￥30.30\n提交报价");
  // An unpriced chosen part stops a submit.
  quote->children[1]->priceTotal.reset();
  s.itemsSaved();
  EXPECT_FALSE(s.screen->allTotalCalculation());
  // With an approver chosen, the missing price is what is left to stop the submit.
  s.chooseApprover(0, "甲");
  s.tapBottom("提交报价");
  EXPECT_EQ(s.h.toast(), "请填写完整报价");
  EXPECT_TRUE(s.h.backend.requests(kAdd).empty());
}

TEST(PLApprovalAddViewController, AStoredTreeThatIsNotJSONGivesNoSections) {
  AddScene s;
  s.openStored({{"id", "Q1"}, {"status", "1"}, {"offerDetailJson", "{not json"}});
  EXPECT_TRUE(s.screen->filteredArray().empty());
  // Two sections remain when there are no classifications, the last being the flow. The unreadable
  // tree costs its own sections, not the rest of the screen.
  EXPECT_EQ(s.screen->tableView().numberOfSections(), 2);
}

TEST(PLApprovalAddViewController,
     TheChooserKeepsSavedItemsWarnsOnUntickAndConfirmCanEmptyTheQuote) {
  AddScene s;
  auto saved = chosen({"10.00"});
  // The saved part takes a name from tree(), as the chooser has to find it there to carry over its
  // price and tick.
  saved->children[0]->title = saved->children[0]->key = "涂料";
  s.openStored({{"id", "Q1"},
                {"status", "1"},
                {"offerDetailJson", PLEngineeringModel::offerDetailJson({saved})}});
  s.h.tap(s.h.button("编辑工程类型"));
  s.h.advance(0.5);
  auto chooser = s.screen->classifyView();
  ASSERT_TRUE(chooser);
  ASSERT_TRUE(s.h.viewWithTag(PLApprovalAddViewController::kOverlayTag));
  // The saved part stands in the fresh tree with its price.
  const auto& subs = chooser->dataAry().at(0)->children;
  ASSERT_EQ(subs.size(), 2u);
  EXPECT_EQ(subs[0]->priceTotal, "10.00");
  EXPECT_TRUE(subs[0]->isSelect);

  auto& right = chooser->rightTableView();
  s.h.tapRow(&right, ui::IndexPath::forRow(0, 0));
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "取消勾选确认后不可撤回，需手动重新填写!");
  s.h.advance(5);
  // These two taps tick the part and untick it again. The warning must not come back the second
  // time, and the part ends up unticked, so the confirm below has nothing left to keep.
  s.h.tapRow(&right, ui::IndexPath::forRow(0, 0));
  s.h.tapRow(&right, ui::IndexPath::forRow(0, 0));
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "");

  s.h.tap(s.h.button("确定"));
  s.h.advance(0.5);
  EXPECT_TRUE(s.screen->filteredArray().empty());
  EXPECT_FALSE(s.screen->classifyView());
  EXPECT_FALSE(s.h.viewWithTag(PLApprovalAddViewController::kOverlayTag));
  EXPECT_EQ(s.screen->tableView().numberOfSections(), 2);
}
