// The tax-rate chooser: which capsule is marked, what each tap hands back, how it sits on the
// window and how it comes and goes.
#include "approvals/quote/PLSelectTaxRateView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "approvals/quote/PLSelectTaxRateViewCell.h"
#include "foundation/media/PLColor.h"
#include "platform/os/Log.h"
#include "platform/ui/Screen.h"
#include "tests/support/ui/Harness.h"
#include "ui/style/PLConstants.h"

namespace {

// A chooser opened over a plain screen, recording what it hands back.
struct Chooser {
  // The root screen is set and pumped here so the window is laid out before open() has the chooser
  // attach itself to it.
  Chooser() {
    h.setRoot(std::make_shared<ui::ViewController>());
    h.pump();
  }
  // The selected text and the block are set before show(), and the pump lets layout finish so that
  // cell() can find its capsules. The empty frame is deliberate input: the chooser takes its place
  // from the window, as the frame test below checks.
  void open(const std::string& selected = "") {
    view = PLSelectTaxRateView::initWithFrame(ui::Rect());
    view->setSelectedRate(selected);
    // The block keeps a pointer to this Chooser, so a Chooser must stay where it was built once
    // open() has run.
    view->setRateBlock([this](const std::string& rate) { results.push_back(rate); });
    view->show();
    h.pump();
  }
  // The cast is unchecked, but a null cell stays null through it, so a caller can test the result
  // before using it.
  PLSelectTaxRateViewCell* cell(int64_t item) {
    return static_cast<PLSelectTaxRateViewCell*>(
        view->itemView()->cellForItemAtIndexPath(ui::IndexPath::forItem(item, 0)));
  }
  bool onWindow() const { return view->superview() == h.window.get(); }

  // Declared first and so destroyed last: the chooser is released while the harness and its window
  // still exist.
  Harness h;
  std::shared_ptr<PLSelectTaxRateView> view;
  std::vector<std::string> results;
};

struct MarkCase {
  const char* selected;
  const char* marked;  // the capsule with the green look, "" for none
};

TEST(PLSelectTaxRateView, MarksOnlyTheRateEqualToTheSelectedText) {
  // The match is by text, not by number: "09" and "9.0" equal nine but mark nothing, while "9"
  // marks the capsule that reads "9%".
  for (const MarkCase c : {MarkCase{"9", "9%"}, MarkCase{"09", ""}, MarkCase{"9.0", ""},
                           MarkCase{"", ""}, MarkCase{"17", "17%"}}) {
    SCOPED_TRACE(c.selected);
    Chooser ch;
    ch.open(c.selected);
    std::vector<std::string> shown;
    for (int64_t i = 0; i < 10; ++i) {
      PLSelectTaxRateViewCell* cell = ch.cell(i);
      ASSERT_NE(cell, nullptr);
      ui::Label& label = cell->cellNameLab();
      shown.push_back(label.text());
      // With "" as the expected mark no label can match, so all ten capsules are expected in the
      // plain look.
      const bool marked = label.text() == c.marked;
      EXPECT_EQ(label.layer().borderColor(), PLColorFromHex(marked ? PLMainGreenHex : "#F0F0F0"))
          << label.text();
      EXPECT_EQ(label.backgroundColor(),
                marked ? PLColorFromHex(PLMainGreenHex).withAlpha(0.1) : PLColorFromHex(PLWhiteHex))
          << label.text();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0%", "3%", "5%", "6%", "9%", "10%", "11%", "13%",
                                               "16%", "17%"}));
  }
}

TEST(PLSelectTaxRateView, ATappedRateIsHandedBackAndClosesTheChooser) {
  for (const char* tapped : {"9", "13"}) {
    SCOPED_TRACE(tapped);
    Chooser ch;
    ch.open("9");
    const auto& rates = ch.view->datas();
    // The item number is the rate's position in datas(), which holds bare numbers without the
    // percent sign: "9" is item 4 and "13" is item 7.
    const auto item = std::find(rates.begin(), rates.end(), tapped) - rates.begin();
    ch.h.tapItem(ch.view->itemView(), ui::IndexPath::forItem(item, 0));
    // Checked before time moves on: the rate arrives with the tap, not after the fade. Tapping the
    // rate that is already selected reports it as well.
    EXPECT_EQ(ch.results, std::vector<std::string>{tapped});
    EXPECT_EQ(ch.view->selectedRate(), tapped);
    ch.h.advance(PLSelectTaxRateView::kFadeDuration);
    EXPECT_FALSE(ch.onWindow());
  }
}

TEST(PLSelectTaxRateView, TheDimmedAreaHandsBackNothingChosen) {
  Chooser ch;
  ch.open("9");
  ch.h.tap(ch.view->backView());
  // One call with an empty text, which sets this way out apart from dismiss(), where the block is
  // not called at all.
  EXPECT_EQ(ch.results, std::vector<std::string>{""});
  ch.h.advance(PLSelectTaxRateView::kFadeDuration);
  EXPECT_FALSE(ch.onWindow());
}

TEST(PLSelectTaxRateView, TheOwnersDismissTellsNobody) {
  Chooser ch;
  ch.open("9");
  ch.view->dismiss();
  ch.h.advance(PLSelectTaxRateView::kFadeDuration);
  EXPECT_TRUE(ch.results.empty());
  EXPECT_FALSE(ch.onWindow());
}

// Ten capsules leave nine gaps between two margins of 15. At 375 that gives (375 - 30 - 400) / 9,
// about -6.1, so neighbours overlap; at 430 they just touch. From 570 on the larger capsule is
// used.
struct WidthCase {
  ui::Size screen;
  ui::Size item;
  double gap;
};

TEST(PLSelectTaxRateView, CapsulesFillTheWindowWidth) {
  for (const WidthCase c : {
           WidthCase{{375, 812}, {40, 28}, (375.0 - 30 - 400) / 9},
           WidthCase{{430, 932}, {40, 28}, 0},
           WidthCase{{569, 900}, {40, 28}, (569.0 - 30 - 400) / 9},
           WidthCase{{570, 900}, {50, 32}, (570.0 - 30 - 500) / 9},
           // Landscape with the notch at the side: the safe area's 44 on both sides is left out.
           WidthCase{{812, 375}, {50, 32}, (812.0 - 88 - 30 - 500) / 9},
       }) {
    SCOPED_TRACE(ui::toString(c.screen));
    Chooser ch;
    // The new size has to be pumped through before open(), so that the chooser measures the
    // resized window.
    ui::Screen::main().setSize(c.screen);
    ch.h.pump();
    ch.open();
    ui::CollectionView* row = ch.view->itemView();
    const auto first = row->layoutAttributesForItemAtIndexPath(ui::IndexPath::forItem(0, 0));
    const auto second = row->layoutAttributesForItemAtIndexPath(ui::IndexPath::forItem(1, 0));
    const auto last = row->layoutAttributesForItemAtIndexPath(ui::IndexPath::forItem(9, 0));
    ASSERT_TRUE(first && second && last);
    EXPECT_EQ(first->frame.size, c.item);
    EXPECT_DOUBLE_EQ(first->frame.x(), 15);
    EXPECT_NEAR(second->frame.x() - first->frame.maxX(), c.gap, 1e-9);
    // In landscape the row is 812 - 88 = 724 wide, so its last capsule ends at 709.
    EXPECT_NEAR(last->frame.maxX(), row->bounds().width() - 15, 1e-9);
    // The capsule is the whole item.
    EXPECT_EQ(ch.cell(0)->cellNameLab().frame().size, c.item);
  }
}

TEST(PLSelectTaxRateView, HangsBelowTheSafeAreaTopAndFadesInAndOut) {
  Chooser ch;
  ch.open();
  const ui::Rect frame = ch.view->convertRectTo(ch.view->bounds(), nullptr);
  // 44 and 34 are the safe area at top and bottom and 72 is the chooser's own offset, which gives
  // a top of 116 and a height of 662.
  EXPECT_EQ(frame, ui::Rect(0, 44 + 72, 375, 812 - 44 - 72 - 34));
  EXPECT_EQ(ch.view->itemView()->frame(), ui::Rect(0, 0, 375, 64));
  EXPECT_EQ(ch.view->backView()->frame(), ui::Rect(0, 64, 375, frame.height() - 64));
  // The alphas already hold their final values although the fade has only begun; the layer's
  // opacity animation shows the change over time.
  EXPECT_DOUBLE_EQ(ch.view->backView()->alpha(), 0.4);
  EXPECT_DOUBLE_EQ(ch.view->itemView()->alpha(), 1);
  auto fade = ch.view->backView()->layer().animationForKey("opacity");
  ASSERT_NE(fade, nullptr);
  EXPECT_DOUBLE_EQ(fade->duration, 0.2);
  EXPECT_TRUE(ch.h.isVisible(ch.view.get()));

  ch.view->dismiss();
  // At 0.19 s the alpha reads 0 but the view is still attached, since it leaves the window when
  // the 0.2 s fade ends. The next step reaches 0.21 s.
  ch.h.advance(0.19);
  EXPECT_TRUE(ch.onWindow());
  EXPECT_DOUBLE_EQ(ch.view->backView()->alpha(), 0);
  ch.h.advance(0.02);
  EXPECT_FALSE(ch.onWindow());
}

TEST(PLSelectTaxRateView, SaysGoodbyeOnRelease) {
  std::vector<std::string> lines;
  os::setLogLevel(os::LogLevel::Debug);
  os::setLogSink([&](os::LogLevel, const std::string& line) { lines.push_back(line); });
  {
    Chooser ch;
    ch.open();
    ch.view->dismiss();
    ch.h.advance(PLSelectTaxRateView::kFadeDuration);
    ASSERT_FALSE(ch.onWindow());
    // Once the window has let go, this is the last reference the test holds, so the reset destroys
    // the chooser and its farewell line is logged.
    ch.view.reset();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "弹框离去了"), lines.end());
  }
  os::setLogSink(nullptr);
  os::setLogLevel(os::LogLevel::Info);
}

}  // namespace
