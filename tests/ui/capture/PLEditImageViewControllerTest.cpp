/*
 * Taps, draws, types and drags in a running photo editor, then checks what it shows and what it
 * hands back. EditorScene wires the editor to a navigation stack, feeds it a photo as encoded
 * bytes and stores each result report in one list. Options are set on the editor before open()
 * pushes it, and gestures come after. Animated steps need the harness clock moved on before their
 * end state can be checked.
 */
#include "ui/capture/PLEditImageViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLStringDate.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// Screen size in points, from which the expected frames are worked out. A surface of 3:4 shape is
// 375 wide and 4 * 375 / 3 = 500 high, and centred it starts at (812 - 500) / 2 = 156.
constexpr double W = 375, H = 812;
const ui::Color kPhotoColour = ui::Color::rgba255(0, 200, 0);

// One report from the editor. An empty optional means the user left without saving, which differs
// from a list with no pictures in it.
struct Result {
  std::optional<std::vector<ui::ImagePtr>> images;
  bool saved;
};

// The result block captures this, so a scene must stay where it was built. Members are built in
// the order declared, so the harness exists before the controllers and outlives them.
struct EditorScene {
  explicit EditorScene(ui::Size photo = {750, 1000}, bool decodable = true) {
    // The photo is made at scale 1, so its size in points is also its size in pixels. The three
    // loose bytes are no image format and take the editor down its failed decoding path.
    h.setRoot(nav);
    editor->setOriginnalImage(decodable ? ui::Image::filled(kPhotoColour, photo, 1)->pngData()
                                        : os::Data{1, 2, 3});
    editor->setResultImage([this](const std::optional<std::vector<ui::ImagePtr>>& images,
                                  const os::Value& other, bool saved) {
      EXPECT_TRUE(other.is_null());
      results.push_back({images, saved});
    });
  }
  // Runs while the members still exist, so a pop or a sliding bar can finish with its controllers
  // alive.
  ~EditorScene() { h.advance(0.5); }
  void open() {
    nav->pushViewController(editor, false);
    h.pump();
  }
  ui::View& root() { return *editor->view(); }
  PLImageDrawer& drawer() { return *editor->imageDrawer(); }
  // One or more fingers dragged across the drawing surface (points in its coordinates).
  void draw(const std::vector<std::vector<ui::Point>>& fingers) {
    // The harness takes finger positions in window coordinates, hence the conversion with a null
    // target view. Each inner list remains one finger.
    std::vector<std::vector<ui::Point>> inWindow;
    for (const auto& f : fingers) {
      inWindow.emplace_back();
      for (auto p : f) inWindow.back().push_back(drawer().convertPointTo(p, nullptr));
    }
    h.strokes(inWindow);
  }
  // A new label goes to the end of the editor's list, so back() is the one just added. The
  // reference does not keep it alive: a test that removes the label holds a shared pointer as
  // well.
  PLDrawImageLabView& addLabel() {
    h.tap(h.button("文字"));
    return *editor->labItemsArrary().back();
  }
  void confirm(PLDrawImageLabView& label, const std::string& text) {
    h.tap(&label);
    h.pump();
    // Confirming writes to the label the editor has marked as tapped, so the mark is checked
    // before typing. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(editor->tapItemLab(), &label);
    if (!text.empty()) h.type(&editor->textKeyBoardView()->contentTextView(), text);
    h.tap(h.button("确定"));
    h.advance(0.5);
  }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::shared_ptr<PLEditImageViewController> editor = std::make_shared<PLEditImageViewController>();
  std::vector<Result> results;
};

TEST(PLEditImageViewController, TheOpenedPhotoIsFittedIntoTheBox) {
  struct Case {
    ui::Size photo;
    ui::Size fitted;
  };
  // 812 * 460 / 667 is 560, so the box is 375 by 560. A 750 by 1000 photo shrinks to 375 by 500,
  // and a 375 by 1120 one to 187.5 by 560. A photo smaller than the box loses its proportions.
  const double boxH = H * 460 / 667;
  const Case cases[] = {
      {{750, 1000}, {375, 500}},         // wider share: fitted to the width
      {{375, 2 * boxH}, {187.5, boxH}},  // taller share: fitted to the height
      {{100, 100}, {375, boxH}},         // smaller: stretched to the whole box
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ui::toString(c.photo));
    EditorScene s(c.photo);
    s.open();
    auto image = s.drawer().image();
    ASSERT_NE(image, nullptr);
    // Within the rounding of the photo's whole pixels.
    EXPECT_NEAR(image->size().width, c.fitted.width, 0.5);
    EXPECT_NEAR(image->size().height, c.fitted.height, 0.5);
    EXPECT_EQ(image->scale(), ui::Screen::main().scale());
  }
}

TEST(PLEditImageViewController, AnUnchangedSaveReturnsTheSurfaceAtTheScreenScale) {
  EditorScene s;
  s.open();
  EXPECT_EQ(s.drawer().frame(), (ui::Rect{0, (H - 4 * W / 3) / 2, W, 4 * W / 3}));
  s.h.tap(s.h.button("保存"));
  // The report arrives during the tap itself, before the clock moves. Only the pop back to the
  // first screen needs the later half second.
  ASSERT_EQ(s.results.size(), 1u);
  EXPECT_TRUE(s.results[0].saved);
  ASSERT_TRUE(s.results[0].images);
  ASSERT_EQ(s.results[0].images->size(), 1u);
  const auto& shot = *s.results[0].images->front();
  const double k = ui::Screen::main().scale();
  EXPECT_EQ(shot.scale(), 1);
  // The picture has scale 1, so the screen's density goes into its pixel count: at a density of 3,
  // the 375 by 500 surface would give 1125 by 1500 pixels.
  EXPECT_EQ(shot.pixelWidth(), int(W * k));
  EXPECT_EQ(shot.pixelHeight(), int(4 * W / 3 * k));
  EXPECT_EQ(shot.pixelAt(shot.pixelWidth() / 2, shot.pixelHeight() / 3), kPhotoColour);
  s.h.advance(0.5);
  EXPECT_EQ(s.nav->viewControllers().size(), 1u);
}

TEST(PLEditImageViewController, AnUndecodablePhotoStillSavesTheSurfacesFrame) {
  EditorScene s({1, 1}, false);
  s.open();
  EXPECT_EQ(s.drawer().image(), nullptr);
  s.h.tap(s.h.button("保存"));
  ASSERT_EQ(s.results.size(), 1u);
  // With no image to size it, the surface still has the full screen width, so saving yields a
  // picture rather than nothing.
  EXPECT_EQ(s.results[0].images->front()->pixelWidth(), int(W * ui::Screen::main().scale()));
}

TEST(PLEditImageViewController, StrokesTakeTheColourTheyBeganWithAndTwoFingersDrawNothing) {
  EditorScene s;
  s.open();
  EXPECT_TRUE(s.editor->redButton()->isSelected());
  EXPECT_FALSE(s.editor->blueButton()->isSelected());
  s.draw({{{50, 50}, {80, 90}, {120, 130}}, {{250, 50}, {280, 90}, {320, 130}}});
  EXPECT_TRUE(s.drawer().lines().empty());

  s.draw({{{50, 50}, {80, 90}, {120, 130}}});
  ASSERT_EQ(s.drawer().lines().size(), 1u);
  // The choice selected at the start, redButton, draws in #5298ef, and blueButton draws in
  // #fc5959. Both pairs are fixed by this test.
  EXPECT_EQ(s.drawer().lines()[0]->strokeColor, PLColorFromHex("#5298ef"));
  EXPECT_EQ(s.drawer().lines()[0]->lineWidth, 2.0);

  s.h.tap(s.editor->blueButton());
  s.h.pump();
  EXPECT_TRUE(s.editor->blueButton()->isSelected());
  EXPECT_FALSE(s.editor->redButton()->isSelected());
  s.draw({{{50, 200}, {150, 220}}});
  ASSERT_EQ(s.drawer().lines().size(), 2u);
  // Read again after the switch: the colour is stored with each line, so a new choice must not
  // repaint older strokes.
  EXPECT_EQ(s.drawer().lines()[0]->strokeColor, PLColorFromHex("#5298ef"));
  EXPECT_EQ(s.drawer().lines()[1]->strokeColor, PLColorFromHex("#fc5959"));
}

TEST(PLEditImageViewController, UndoRemovesTheLabelsFirstAndThenTheStrokes) {
  EditorScene s;
  s.open();
  s.draw({{{50, 50}, {150, 150}}});
  s.addLabel();
  s.addLabel();
  s.h.tap(s.h.button("撤销"));
  // One undo clears both labels together and leaves the stroke for the next undo. An empty list
  // alone would not show that the views have left the screen, so the visible texts are searched
  // too.
  EXPECT_TRUE(s.editor->labItemsArrary().empty());
  const auto texts = s.h.visibleTexts();
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "请输入备注信息"), texts.end());
  EXPECT_EQ(s.drawer().lines().size(), 1u);
  s.h.tap(s.h.button("撤销"));
  EXPECT_TRUE(s.drawer().lines().empty());
}

TEST(PLEditImageViewController, OnlyConfirmedLabelsAreSavedAndAnEmptyTextKeepsThePlaceholder) {
  EditorScene s;
  s.open();
  auto& dropped = s.addLabel();
  // Saving takes the unconfirmed label out of the editor's list, and this pointer keeps it alive
  // for the superview check.
  auto keepDropped = dropped.self<PLDrawImageLabView>();
  auto& empty = s.addLabel();
  s.confirm(empty, "");
  // Confirming marks a label as edited even when nothing was typed. That mark decides what is
  // saved, so two of the three labels remain.
  EXPECT_TRUE(empty.isEdited());
  EXPECT_EQ(empty.contentLab().text(), "请输入备注信息");
  auto& named = s.addLabel();
  s.confirm(named, "裂缝");
  EXPECT_EQ(named.contentLab().text(), "裂缝");

  s.h.tap(s.h.button("保存"));
  EXPECT_EQ(keepDropped->superview(), nullptr);
  ASSERT_EQ(s.editor->labItemsArrary().size(), 2u);
  for (const auto& label : s.editor->labItemsArrary()) {
    EXPECT_NE(label->superview(), nullptr);
    EXPECT_TRUE(label->btnHidde().isHidden());
  }
}

TEST(PLEditImageViewController, EditingMovesTheBarAboveTheKeyboardAndBack) {
  EditorScene s;
  s.open();
  // The keyboard manager is shared by the whole application. The editor turns it off while open
  // and must turn it on again when leaving, as checked at the end.
  EXPECT_FALSE(ui::KeyboardManager::shared().enable);
  EXPECT_FALSE(ui::KeyboardManager::shared().enableAutoToolbar);
  auto* bar = s.editor->textKeyBoardView();
  EXPECT_EQ(bar->frame().maxY(), H + 40);
  auto& label = s.addLabel();
  s.h.tap(&label);
  s.h.pump();
  EXPECT_EQ(bar->textRemark(), "");  // the placeholder text is not offered for editing
  EXPECT_EQ(bar->frame().maxY(), H - ui::Keyboard::shared().height());
  s.h.type(&bar->contentTextView(), "漏水");
  s.h.tap(s.h.button("确定"));
  s.h.advance(0.5);
  // The bar's lower edge rests 42 points below the screen after use, against 40 before its first
  // use.
  EXPECT_EQ(bar->frame().maxY(), H + 42);
  EXPECT_EQ(bar->textRemark(), "");

  s.h.tap(s.h.button("取消"));
  s.h.advance(0.5);
  // Cancel leaves without calling the result block at all, unlike popWhereFrom(), which reports
  // once with no images.
  EXPECT_TRUE(s.results.empty());
  EXPECT_TRUE(ui::KeyboardManager::shared().enable);
  EXPECT_TRUE(ui::KeyboardManager::shared().enableAutoToolbar);
  EXPECT_FALSE(s.nav->isNavigationBarHidden());
}

TEST(PLEditImageViewController, ALabelIsDraggedOnlyWithinTheSurfaceAndTheLeftEdge) {
  struct Case {
    double dx, dy;  // from the screen's centre
    bool follows;
  };
  // A first scene only measures the label and the surface, because the limits below depend on both
  // sizes.
  EditorScene probe;
  probe.open();
  const ui::Size size = probe.addLabel().bounds().size;
  const ui::Rect surface = probe.drawer().frame();
  const ui::Point c{W / 2, H / 2};
  // The offsets move the label's centre. For the case above the surface, the centre lands at minY
  // + height / 2 - 4, which puts the label's top edge at 156 - 4 = 152, just outside.
  const Case cases[] = {
      {0, 60, true},
      {W / 2 - size.width / 2 + 10, 0, true},  // overhangs the right edge by 10
      {W / 2 - size.width / 2 + 14, 0, false},
      {-(W / 2 - size.width / 2), 0, true},  // flush with the left edge
      {-(W / 2 - size.width / 2) - 4, 0, false},
      {0, surface.minY() + size.height / 2 - c.y - 4, false},  // above the surface
      {0, surface.maxY() - size.height / 2 - c.y + 4, false},  // below it
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(ui::toString(ui::Point{cs.dx, cs.dy}));
    EditorScene s;
    s.open();
    auto& label = s.addLabel();
    const ui::Point to{c.x + cs.dx, c.y + cs.dy};
    s.h.drag(label.convertPointTo(label.bounds().center(), nullptr), to, 0.3, 1);
    if (cs.follows) {
      EXPECT_EQ(label.center(), to);
    } else {
      // A refused drag leaves the label at its starting centre; it is not pulled back to the
      // nearest allowed place.
      EXPECT_EQ(label.center(), c);
    }
  }
}

TEST(PLEditImageViewController, TheCloseButtonRemovesItsLabel) {
  EditorScene s;
  s.open();
  auto& label = s.addLabel();
  auto keep = label.self<PLDrawImageLabView>();
  s.h.tap(&label.btnHidde());
  EXPECT_EQ(keep->superview(), nullptr);
  EXPECT_TRUE(s.editor->labItemsArrary().empty());
}

TEST(PLEditImageViewController, LeavingByTheBackActionReportsNoImages) {
  EditorScene s;
  s.open();
  s.editor->popWhereFrom();
  s.h.advance(0.5);
  ASSERT_EQ(s.results.size(), 1u);
  EXPECT_FALSE(s.results[0].images);
  EXPECT_FALSE(s.results[0].saved);
}

TEST(PLEditImageViewController, TheRemarkLabelShowsTheHouseOrTheRemark) {
  struct Case {
    std::optional<std::string> house, remark;
    std::string after;
  };
  const Case cases[] = {
      {"2栋", std::nullopt, "  2栋\n  录入人:李四"},
      {"2栋", "补拍", "  补拍"},
      {std::nullopt, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    EditorScene s;
    auto user = std::make_shared<PLUserModel>();
    user->name = "李四";
    // The house text ends with the signed-in user's name, so the user must be in place before the
    // view is opened.
    PLSingleton::shareInstance().setUser(user);
    s.editor->setHouseInformationStr(c.house);
    s.editor->setRemarkStr(c.remark);
    s.open();
    // The label's time was fixed during open(), so this reading has to fall within the same
    // second.
    const std::string now = PLString::getCurrentTimeWithFormatterString("yyyy-MM-dd HH:mm:ss");
    // With neither house nor remark the label is empty, without even the time. Otherwise the time
    // line comes first, and a remark replaces both the house and the user line.
    EXPECT_EQ(s.editor->remarkLab()->text(), c.after.empty() ? "" : "  " + now + " \n" + c.after);
  }
}

TEST(PLEditImageViewController, TheMenuCanBeHidden) {
  EditorScene s;
  s.editor->setEditMenuHidden(true);
  s.open();
  EXPECT_FALSE(s.h.isVisible(s.editor->menuView()));
}

}  // namespace
