// The room detail as a person uses it: the room and its owners, calling an owner, a failed load
// and its retry, the public accounts' codes in the pop-up, sharing a code, and the orders.
#include "property_files/PLPropertyDetailController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/media/PLQRCode.h"
#include "platform/device/ChatClient.h"
#include "platform/os/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLayout.h"
#include "property_files/PLPropertyAllReportsController.h"
#include "tests/property_files/PropertyFileScene.h"

namespace {

// Feeds the room detail screen made-up JSON replies and checks what it shows, dials, shares and
// passes on. detail() turns owners, public account codes and co-residents into the reply text, and
// the Detail scene registers that reply, opens room 9 and waits for the load. Each test then works
// through the screen's own buttons and reads the result from its views, from the opened URLs or
// from the shared chat client. The failure test builds its scene by hand, since its first answer
// has to be an error.
constexpr const char* kPath = "app/home/getRoomDetail";

using Owner = PropertyFileScene::Owner;
using Code = std::pair<std::string, std::string>;  // account name, content

// An owner with an empty phone gets no phoneNum key at all, which is the case the screen shows as
// "无". The lists are always present, empty or not. The qrContentUrl inside the room is the room's
// own code; those in qrInfo belong to the public accounts.
std::string detail(const std::vector<Owner>& owners, const std::vector<Code>& codes = {},
                   const std::vector<std::string>& together = {"同住甲", "同住乙"}) {
  os::Value ownerList = os::Value::array();
  for (const auto& [name, phone] : owners) {
    os::Value owner = {{"clientName", name}, {"clientType", 1}};
    if (!phone.empty()) owner["phoneNum"] = phone;
    ownerList.push_back(owner);
  }
  os::Value togetherList = os::Value::array();
  for (const auto& name : together) togetherList.push_back({{"clientName", name}});
  os::Value qrInfo = os::Value::array();
  for (const auto& [name, content] : codes)
    qrInfo.push_back({{"officialAccountsName", name}, {"qrContentUrl", content}});
  const os::Value room = {{"roomName", "示例花园1栋101"},
                          {"contractSignatureDate", "2023-05-01"},
                          {"launchDate", "2024-01-15"},
                          {"blrhDate", "2024-02-20"},
                          {"qrContentUrl", "https://demo.example/room/101"}};
  return os::Value{{"success", 1},
                   {"result",
                    {{"room", room},
                     {"ownerList", ownerList},
                     {"togetherList", togetherList},
                     {"qrInfo", qrInfo}}}}
      .dump();
}

// One owner for each phone case: 11 digits, 10 digits and none. The masking, dialling and order
// tests rely on this order, above all on the first owner having the full number.
const std::vector<Owner> kThreeOwners = {
    {"张三丰", "13812345678"}, {"李四", "1234567890"}, {"王五", ""}};

// The reply and roomID must be in place before push, because the screen loads on opening. The
// reply stays registered, so a later load of the same path gets the same room.
struct Detail : PropertyFileScene {
  explicit Detail(const std::string& reply) {
    h.backend.reply(kPath, reply);
    screen = std::make_shared<PLPropertyDetailController>();
    screen->roomID = 9;
    push(screen);
    settle();
  }
  // Reads the visible labels and buttons in subview order, so each owner gives a name followed by
  // a phone. Hidden views are skipped, and a button without a title counts as an empty string.
  std::vector<std::string> ownerTexts() {
    std::vector<std::string> out;
    for (const auto& view : screen->proprietorView()->subviews()) {
      if (!h.isVisible(view.get())) continue;
      if (auto* label = dynamic_cast<ui::Label*>(view.get())) out.push_back(label->text());
      if (auto* button = dynamic_cast<ui::Button*>(view.get()))
        out.push_back(button->currentTitle().value_or(""));
    }
    return out;
  }
  // Call this only while the pop-up is open, as codeView() is null otherwise.
  std::vector<std::string> shownNames() {
    std::vector<std::string> out;
    for (const auto& name : screen->codeView()->names()) out.push_back(name->text());
    return out;
  }
  // Does not check that something opened: with no codes in the reply, codeView() stays null, and
  // one test relies on that.
  void openCodes() {
    h.tap(screen->publicCodesButton());
    h.advance(0.5);
  }
  std::shared_ptr<PLPropertyDetailController> screen;
};

// Names hide their middle or last character: 张三丰 becomes 张*丰 and 李四 becomes 李*. An 11-digit phone
// keeps its first three and last four digits, while the 10-digit 1234567890 keeps only the first
// three and gets seven stars. With no owners the area still keeps a height of 20.
TEST(PLPropertyDetailController, TheRoomShowsItsDatesCoResidentsAndMaskedOwners) {
  struct Case {
    std::vector<Owner> owners;
    double height;
    std::vector<std::string> texts;
  };
  for (const Case& c :
       {Case{kThreeOwners, 72, {"张*丰", "138****5678", "李*", "123*******", "王*", "无"}},
        Case{{}, 20, {}}}) {
    SCOPED_TRACE(c.owners.size());
    Detail s(detail(c.owners));
    EXPECT_EQ(s.bodies(kPath), (std::vector<nlohmann::json>{{{"roomId", 9}}}));
    EXPECT_FALSE(s.loadingShown());
    EXPECT_TRUE(s.h.isVisible(s.screen->bgScrollView().get()));
    EXPECT_TRUE(s.h.isVisible(s.screen->allReportsView().get()));
    // The constraint's constant is what the screen sets and the frame is what layout made of it;
    // both are checked, so a competing constraint would show.
    EXPECT_EQ(s.screen->proprietorViewHeight()->constant(), c.height);
    EXPECT_EQ(s.screen->proprietorView()->frame().height(), c.height);
    EXPECT_EQ(s.ownerTexts(), c.texts);
    EXPECT_EQ(s.screen->roomContentLab()->text(), "示例花园1栋101");
    EXPECT_EQ(s.screen->signContractDateLab()->text(), "2023-05-01");
    EXPECT_EQ(s.screen->traditionDateLab()->text(), "2024-01-15");
    EXPECT_EQ(s.screen->factDateLab()->text(), "2024-02-20");
    EXPECT_EQ(s.screen->qrLivePeopleLab()->text(), "同住甲,同住乙");
    auto code = s.screen->qrLinkButton()->currentBackgroundImage();
    ASSERT_NE(code, nullptr);
    // The code is drawn as wide as the button, so it is not stretched to fit.
    EXPECT_EQ(code->size().width, s.screen->qrLinkButton()->frame().width());
  }
}

// Each caption's text ends clear of what it names on its line: the dates, the co-residents, the
// owners and the room's QR code.
TEST(PLPropertyDetailController, CaptionsKeepClearOfTheirValues) {
  Detail s(detail(kThreeOwners));
  const ui::View* values[] = {
      s.screen->proprietorView().get(),   s.screen->signContractDateLab().get(),
      s.screen->traditionDateLab().get(), s.screen->factDateLab().get(),
      s.screen->qrLivePeopleLab().get(),  s.screen->qrLinkButton().get()};
  for (const ui::View* value : values) {
    // Values and captions may have different parents, so both are converted to one common space
    // before they are compared.
    const ui::Rect at = value->convertRectTo(value->bounds(), nullptr);
    // The caption is found by position, not by its text: a non-empty label that ends no more than
    // a point past the value's left edge and whose top is less than a point from the value's top.
    auto* caption = s.h.find<ui::Label>([&](const ui::Label& l) {
      const ui::Rect box = l.convertRectTo(l.bounds(), nullptr);
      return !l.text().empty() && box.maxX() <= at.minX() + 1 &&
             std::fabs(box.minY() - at.minY()) < 1;
    });
    ASSERT_NE(caption, nullptr) << "no caption beside " << ui::toString(at);
    SCOPED_TRACE(caption->text());
    // A label's box can be wider than its words, so the end is the label's left edge plus the
    // measured text width. At least 8 points must remain before the value.
    const double end = caption->convertRectTo(caption->bounds(), nullptr).minX() +
                       ui::textWidth(caption->attributedText(), caption->effectiveFont());
    EXPECT_GE(at.minX() - end, 8);
  }
}

TEST(PLPropertyDetailController, OnlyAPhoneLongerThanTenCharactersIsCalled) {
  Detail s(detail(kThreeOwners));
  const auto& phones = s.screen->proprietorView()->phoneButtons();
  ASSERT_EQ(phones.size(), 3u);
  struct Case {
    size_t line;
    std::vector<std::string> opened;
  };
  // Nothing in the loop clears the list of opened URLs, so the line that does dial comes last. Ten
  // characters are refused and eleven are called, and the URL carries the full number, not the
  // masked text on the button.
  for (const Case& c : {Case{1, {}}, Case{2, {}}, Case{0, {"tel://13812345678"}}}) {
    SCOPED_TRACE(c.line);
    s.h.tap(phones[c.line]);
    s.h.pump();
    EXPECT_EQ(s.h.openedURLs(), c.opened);
  }
}

// The plain scene is used because Detail would register a good reply and open the screen at once.
// The one-time failure answers the first load and the standing reply answers the retry, which
// makes two requests in all.
TEST(PLPropertyDetailController, AFailedLoadHidesTheContentAndATapRetries) {
  PropertyFileScene s;
  s.h.backend.replyOnce(kPath, PropertyFileScene::answer(PropertyFileScene::failure("房间不存在")));
  s.h.backend.reply(kPath, detail(kThreeOwners));
  auto screen = std::make_shared<PLPropertyDetailController>();
  screen->roomID = 9;
  s.push(screen);
  s.settle();
  EXPECT_EQ(s.h.toast(), "房间不存在");
  EXPECT_FALSE(s.loadingShown());
  EXPECT_FALSE(s.h.isVisible(screen->bgScrollView().get()));
  EXPECT_FALSE(s.h.isVisible(screen->allReportsView().get()));
  auto empty = screen->noContentView();
  ASSERT_TRUE(s.h.isVisible(empty.get()));
  EXPECT_TRUE(empty->clicked() != nullptr);

  // The tap goes to the first subview of the empty view and must still reach the handler that
  // loads again.
  s.h.tap(empty->subviews().front());
  s.settle();
  EXPECT_EQ(s.h.backend.requests(kPath).size(), 2u);
  EXPECT_FALSE(s.h.isVisible(empty.get()));
  EXPECT_TRUE(s.h.isVisible(screen->bgScrollView().get()));
  EXPECT_EQ(screen->roomContentLab()->text(), "示例花园1栋101");
}

TEST(PLPropertyDetailController, ThePublicCodesPopUpShowsOneOrTwoCodes) {
  // The pop-up is 275 wide and 455 high. A single picture is therefore centred at x 137.5 and at y
  // 212.5, which is 15 above the middle.
  const ui::Rect popupFrame(0, 0, 375 - 100, 455);
  {
    SCOPED_TRACE("one code, centred");
    Detail s(detail(kThreeOwners, {{"服务号", "https://demo.example/a"}}));
    s.openCodes();
    auto view = s.screen->codeView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(s.h.isVisible(view.get()));
    EXPECT_EQ(view->bounds(), popupFrame);
    ASSERT_EQ(view->pictures().size(), 1u);
    const ui::Rect picture = view->pictures()[0]->frame();
    EXPECT_EQ(picture.width(), 166);
    EXPECT_DOUBLE_EQ(picture.midX(), popupFrame.width() / 2);
    EXPECT_DOUBLE_EQ(picture.midY(), popupFrame.height() / 2 - 15);
    EXPECT_NE(view->pictures()[0]->image()->name(), "占位图");
    EXPECT_EQ(s.shownNames(), std::vector<std::string>{"服务号"});
    // A tap anywhere closes it.
    s.h.tap(view);
    s.h.advance(0.5);
    EXPECT_EQ(s.screen->codeView(), nullptr);
  }
  {
    SCOPED_TRACE("two codes in order, a short content shows the placeholder");
    // The second content has only five characters. Its account is still listed with its name, but
    // the placeholder stands in for the code.
    Detail s(detail(kThreeOwners, {{"服务号", "https://demo.example/a"}, {"订阅号", "12345"}}));
    s.openCodes();
    auto view = s.screen->codeView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(s.shownNames(), (std::vector<std::string>{"服务号", "订阅号"}));
    EXPECT_EQ(view->pictures()[0]->frame().y(), 0);
    // Each picture has its name below it, and the second picture starts 62.5 points under the
    // first name.
    EXPECT_EQ(view->pictures()[1]->frame().y(), view->names()[0]->frame().maxY() + 62.5);
    EXPECT_EQ(view->pictures()[1]->image()->name(), "占位图");
  }
  {
    SCOPED_TRACE("no codes: nothing opens");
    Detail s(detail(kThreeOwners));
    s.openCodes();
    EXPECT_EQ(s.screen->codeView(), nullptr);
  }
}

// With four codes the pop-up shows two, picked when it opens, so the seed must be set right before
// each opening. Opening twice with one seed must give the same names in the same order.
TEST(PLPropertyDetailController, MoreThanTwoCodesShowTwoDifferentOnesPickedAtRandom) {
  Detail s(detail(kThreeOwners, {{"甲", "https://demo.example/1"},
                                 {"乙", "https://demo.example/2"},
                                 {"丙", "https://demo.example/3"},
                                 {"丁", "https://demo.example/4"}}));
  // Holds ordered pairs, so the same two names the other way round count as another pick. Twelve
  // seeds must give at least two different entries; a fixed choice would leave just one.
  std::set<std::vector<std::string>> seen;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    os::Random::seed(seed);
    s.openCodes();
    const auto names = s.shownNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(names[0], names[1]);
    seen.insert(names);
    // The pop-up has to be closed, with time for it to go, before the next opening.
    s.h.tap(s.screen->codeView());
    s.h.advance(0.5);
    // The same seed picks the same two again.
    os::Random::seed(seed);
    s.openCodes();
    EXPECT_EQ(s.shownNames(), names);
    s.h.tap(s.screen->codeView());
    s.h.advance(0.5);
  }
  EXPECT_GT(seen.size(), 1u) << "the picks do not depend on the random source";
}

// The five-character code is not usable for sharing, which leaves one, so no choice is offered.
// The request has to be a picture: not marked as text and without a web page address.
TEST(PLPropertyDetailController, SharingOneUsableCodeSendsItsImageAtOnce) {
  Detail s(detail(kThreeOwners, {{"短码", "abcde"}, {"服务号", "https://demo.example/a"}}));
  s.h.tap(s.screen->shareButton());
  s.h.pump();
  EXPECT_FALSE(s.h.alertTitle());
  const auto& sent = os::ChatClient::shared().requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].scene, 0);
  EXPECT_FALSE(sent[0].bText);
  EXPECT_FALSE(sent[0].webpageUrl);
  const auto picture = ui::Image::fromData(sent[0].imageData);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->size().width, 300);
  // The same content and size are drawn again and compared byte for byte as JPEG at quality 1.0,
  // which proves which of the two codes was sent.
  const auto expected = PLString::getQRCode("https://demo.example/a", ui::Size{300, 300});
  EXPECT_EQ(sent[0].imageData, expected->jpegData(1.0));
  // The size is checked first so that the indexing below stays in range. A PNG file begins with
  // the byte 0x89 followed by P, so the thumbnail is a PNG although the picture itself is a JPEG.
  ASSERT_GE(sent[0].thumbData.size(), 4u);
  EXPECT_EQ(sent[0].thumbData[0], 0x89);
  EXPECT_EQ(sent[0].thumbData[1], 'P');
}

// The choice lists only the usable codes, in the order of the reply, with cancel at the end. The
// short code stands between the other two on purpose: picking the second entry must send the
// second usable code, not the second one in the reply.
TEST(PLPropertyDetailController, TwoUsableCodesOfferAChoiceAndNoneSharesNothing) {
  {
    Detail s(detail(kThreeOwners, {{"服务号", "https://demo.example/a"},
                                   {"短码", "abc"},
                                   {"订阅号", "https://demo.example/b"}}));
    s.h.tap(s.screen->shareButton());
    s.h.advance(0.5);
    EXPECT_EQ(s.h.alertTitle(), "请选择公众号");
    EXPECT_EQ(s.h.alertActions(), (std::vector<std::string>{"服务号", "订阅号", "取消"}));
    s.h.tapAlert("订阅号");
    const auto& sent = os::ChatClient::shared().requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].imageData,
              PLString::getQRCode("https://demo.example/b", ui::Size{300, 300})->jpegData(1.0));
  }
  {
    Detail s(detail(kThreeOwners, {{"短码", "abcde"}}));
    s.h.tap(s.screen->shareButton());
    s.h.advance(0.5);
    EXPECT_FALSE(s.h.alertTitle());
    // The block above sent a request through the same shared client, so this relies on a new scene
    // starting with an empty list.
    EXPECT_TRUE(os::ChatClient::shared().requests().empty());
  }
}

// The first owner's number is passed on unmasked. Without owners the orders screen gets no phone
// at all, not an empty string.
TEST(PLPropertyDetailController, TheOrdersButtonPassesTheRoomAndTheFirstOwnersPhone) {
  struct Case {
    std::vector<Owner> owners;
    std::optional<std::string> phone;
  };
  for (const Case& c : {Case{kThreeOwners, "13812345678"}, Case{{}, std::nullopt}}) {
    SCOPED_TRACE(c.owners.size());
    Detail s(detail(c.owners));
    // The orders screen loads both lists as it opens, so their replies must be registered before
    // the tap. Empty lists are enough, since only the values handed over are checked.
    s.h.backend.reply("cs/task/getRoomOrder", R"({"success":1,"result":{"resultList":[]}})");
    s.h.backend.reply("cs/task/getOwnerOrder", R"({"success":1,"result":{"resultList":[]}})");
    s.h.tap(s.screen->allReportsButton());
    s.settle();
    s.h.advance(0.5);
    auto* orders = s.h.visibleControllerAs<PLPropertyAllReportsController>();
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->roomID, 9);
    EXPECT_EQ(orders->phoneNumber, c.phone);
  }
}

}  // namespace
