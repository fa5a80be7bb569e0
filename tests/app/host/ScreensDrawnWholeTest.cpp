// Every screen the host's page reaches is drawn whole: each workbench function of the demo
// account (and the workbench again on the way back from it, scrolled where it was left), each
// entry of the page's screens menu and the screens the browser test walks through.
// Over the view tree of the window, after each screen has loaded its demo answers:
// - a single-line label shows its whole text (its text is no wider than the label), except a few
//   reviewed cuts that the screens mean;
// - a single-line text is not clipped in height by an enclosing view;
// - the texts of sibling views do not overlap;
// - a picture lies within the view that holds it;
// - no layer that draws by its bounds (a gradient, a fill, a border, a picture) is 0 wide or high
//   on a visible view;
// - at full scroll the end of a scroll view's content is not left under a bar drawn over it;
// - laying the screen out a second time moves no view (layout is stable);
// - each page of a paging scroll view holds its content inside its own bounds;
// - no view with a text or a picture is of no or negative size while shown;
// - a scroll view at rest rests inside its content;
// - a label whose text needs more lines than it shows ends its last line in "…";
// - a label of several lines shows all of its lines, and an empty field its whole hint;
// - a text or a picture is not clipped by an enclosing view that clips, across or up and down
//   (a scroll view clips only along a way it does not scroll);
// - any two texts on the screen at once, or a text and a picture or a control drawn as a box, do
//   not overlap, in whichever parts of the tree they are, unless a view drawn between them covers
//   the first or the text lies wholly on the picture or control;
// - no edge drawn in a picture runs through a text laid on it;
// - what is drawn of a text, a picture or a control lies on the screen;
// - a row of a list shows a text or a picture.
// The home page's own data screens (opened from its tiles) are checked as well.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "account/PLLoginViewController.h"
#include "app/host/DemoServers.h"
#include "app/host/HostScreens.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Control.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Window.h"
#include "shell/tabs/PLTabBarController.h"
#include "tests/app/host/HostScene.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"
#include "workbench/PLWorkBenchViewController.h"

namespace {

using ui::Rect;

// What the screens mean: a long name in a title of fixed width ends in "…" on a phone too, a
// picture the screen sets beyond its button. Each entry: screen | rule | the view as the check
// names it.
const std::set<std::string> kIntendedCuts = {
    // The web screen's back button insets its arrow 4 points past its left edge.
    "承接查验看板 | picture outside its parent | ui::ImageView \"icon_blackback\"",
    "数据罗盘 | picture outside its parent | ui::ImageView \"icon_blackback\"",
    // A row's title anchor is 0 wide so that its picture never shows: it only centres the title.
    "Order pool with grab countdowns | text or picture of no size | ui::ImageView "
    "\"house_repairlist\"",
    // The role names under the name on the personal page show at most four lines.
    "tab 2 | lines cut | ui::Label \"工程师*",
};

// EXPECTED FAILURES: faults this check finds that are still open, each left to its screen's own
// mend. An entry is a finding as reported (screen | rule | view); remove it when its screen is
// mended, so that the check guards the screen again.
const std::set<std::string> kKnownFaults = {};

// Whether a list names the finding: exactly, or by its beginning for an entry ending in "*" (a
// text that changes, a countdown).
bool listed(const std::set<std::string>& list, const std::string& finding) {
  for (const auto& entry : list) {
    if (entry == finding) return true;
    if (!entry.empty() && entry.back() == '*' &&
        finding.compare(0, entry.size() - 1, entry, 0, entry.size() - 1) == 0)
      return true;
  }
  return false;
}

constexpr double kSlack = 0.5;  // points: rounding of frames

bool hiddenOrTransparent(const ui::View& v) {
  for (const ui::View* p = &v; p; p = p->superview())
    if (p->isHidden() || p->alpha() < 0.01) return true;
  return false;
}

// The part of the window a view may show in: the window cut by every clipping ancestor.
Rect shownArea(const ui::View& v) {
  Rect r = v.window()->bounds();
  for (const ui::View* p = v.superview(); p; p = p->superview())
    if (p->clipsToBounds()) r = r.intersection(p->convertRectTo(p->bounds(), nullptr));
  return r;
}

// On screen: shown, and at least partly inside the shown area (a view of no size counts by its
// place).
bool onScreen(const ui::View& v) {
  if (!v.window() || hiddenOrTransparent(v)) return false;
  Rect r = v.convertRectTo(v.bounds(), nullptr);
  Rect probe(r.minX(), r.minY(), std::max(r.width(), 1.0), std::max(r.height(), 1.0));
  Rect in = probe.intersection(shownArea(v));
  return !in.isNull() && in.width() > 0 && in.height() > 0;
}

std::string describe(const ui::View& v) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(v).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : typeid(v).name();
  std::free(demangled);
  if (auto* l = dynamic_cast<const ui::Label*>(&v); l && !l->text().empty())
    return name + " \"" + l->text() + "\"";
  if (auto* b = dynamic_cast<const ui::Button*>(&v); b && !b->titleLabel().text().empty())
    return name + " \"" + b->titleLabel().text() + "\"";
  if (auto* i = dynamic_cast<const ui::ImageView*>(&v);
      i && i->image() && !i->image()->name().empty())
    return name + " \"" + i->image()->name() + "\"";
  if (v.superview()) return name + " in " + describe(*v.superview());
  return name;
}

// The box a label's text covers, in the label's own coordinates.
Rect textBox(const ui::Label& l) {
  const Rect line = l.textRect();
  double width = 0;
  if (l.numberOfLines() == 1) {
    width = std::min(ui::textWidth(l.attributedText(), l.effectiveFont()), l.bounds().width());
  } else {
    for (const auto& row : l.textLayout().lines) width = std::max(width, row.width);
    width = std::min(width, l.bounds().width());
  }
  double x = line.minX();
  switch (l.textAlignment()) {
    case ui::TextAlignment::Center:
      x += (line.width() - width) / 2;
      break;
    case ui::TextAlignment::Right:
      x += line.width() - width;
      break;
    default:
      break;
  }
  return Rect(x, line.minY(), width, line.height());
}

// The label a view shows its text in, when it has one: itself, or a button's title; of any size.
const ui::Label* shownTextIgnoringSize(const ui::View& v) {
  const ui::Label* l = dynamic_cast<const ui::Label*>(&v);
  if (auto* b = dynamic_cast<const ui::Button*>(&v)) l = &b->titleLabel();
  if (!l || l->text().empty() || !l->window() || hiddenOrTransparent(*l)) return nullptr;
  return l;
}

// The label a view shows its text in, when it has one and it has room.
const ui::Label* shownText(const ui::View& v) {
  const ui::Label* l = shownTextIgnoringSize(v);
  if (!l || l->bounds().width() <= 0 || l->bounds().height() <= 0) return nullptr;
  return l;
}

bool drawsByBounds(const ui::Layer& layer) {
  return dynamic_cast<const ui::GradientLayer*>(&layer) || layer.contents() ||
         (layer.backgroundColor() && layer.backgroundColor().alpha() > 0) ||
         layer.borderWidth() > 0;
}

class TreeCheck {
 public:
  explicit TreeCheck(std::string screen) : screen_(std::move(screen)) {}

  std::vector<std::string> run(ui::Window& window) {
    checkLayoutStable(window);
    order_.clear();
    collect(window);
    for (ui::View* v : order_) {
      if (!onScreen(*v)) continue;
      checkLabel(*v);
      checkLines(*v);
      checkSize(*v);
      checkSiblings(*v);
      checkPicture(*v);
      checkLayers(*v);
      if (auto* s = dynamic_cast<ui::ScrollView*>(v)) {
        checkScrollEnd(*s);
        checkResting(*s);
        checkPages(*s);
      }
      checkClipped(*v);
      checkLinesShown(*v);
      checkHint(*v);
      checkOnTheScreen(*v);
      checkBlankRow(*v);
    }
    checkAcross();
    return findings_;
  }

 private:
  void collect(ui::View& v) {
    order_.push_back(&v);
    for (const auto& s : v.subviews()) collect(*s);
    last_[&v] = order_.size() - 1;
  }

  // Every view laid out once more, as a phone may at any time: a layout that reads back what it
  // set (a frame grown by its own insets, an offset taken from a moving ancestor) moves views.
  void checkLayoutStable(ui::Window& window) {
    std::vector<std::pair<std::shared_ptr<ui::View>, Rect>> before;
    std::function<void(const std::shared_ptr<ui::View>&)> keep = [&](const auto& v) {
      before.emplace_back(v, v->frame());
      for (const auto& s : v->subviews()) keep(s);
    };
    for (const auto& s : window.subviews()) keep(s);
    for (const auto& [v, frame] : before) v->setNeedsLayout();
    window.layoutIfNeeded();
    for (const auto& [v, frame] : before) {
      if (!v->window() || !onScreen(*v)) continue;
      const Rect now = v->frame();
      if (std::fabs(now.x() - frame.x()) > kSlack || std::fabs(now.y() - frame.y()) > kSlack ||
          std::fabs(now.width() - frame.width()) > kSlack ||
          std::fabs(now.height() - frame.height()) > kSlack)
        report("moved by a second layout", *v,
               " " + ui::toString(frame) + " -> " + ui::toString(now));
    }
  }

  void report(const std::string& rule, const ui::View& v, const std::string& detail = "") {
    const std::string finding = screen_ + " | " + rule + " | " + describe(v);
    if (listed(kIntendedCuts, finding)) return;
    if (listed(kKnownFaults, finding)) {
      std::cout << "known fault: " << finding << detail << "\n";  // for trimming the list
      return;
    }
    if (std::find(findings_.begin(), findings_.end(), finding + detail) == findings_.end())
      findings_.push_back(finding + detail);
  }

  static std::string at(const ui::View& v) {
    return " (at " + ui::toString(v.convertRectTo(v.bounds(), nullptr)) + ")";
  }

  void checkLabel(const ui::View& v) {
    auto* l = dynamic_cast<const ui::Label*>(&v);
    if (!l || l->text().empty() || l->numberOfLines() != 1) return;
    const double width = ui::textWidth(l->attributedText(), l->effectiveFont());
    if (width > l->bounds().width() + 0.01)
      report(
          "text cut", *l,
          " (" + std::to_string(width) + " wide in " + std::to_string(l->bounds().width()) + ")");
    if (l->bounds().height() <= 0) return;
    // The whole line shows unless an enclosing view other than a scroll view clips it.
    const Rect line = l->convertRectTo(l->textRect(), nullptr);
    for (const ui::View* p = l->superview(); p; p = p->superview()) {
      if (!p->clipsToBounds() || dynamic_cast<const ui::ScrollView*>(p)) continue;
      const Rect clip = p->convertRectTo(p->bounds(), nullptr);
      if (line.minY() < clip.minY() - kSlack || line.maxY() > clip.maxY() + kSlack) {
        report("text cut in height", *l, " by " + describe(*p) + at(*l));
        return;
      }
    }
  }

  // A label of several lines shows as many as its height and its line count allow; a text that
  // needs more ends the last one shown in "…", as a phone shortens it.
  void checkLines(const ui::View& v) {
    auto* l = dynamic_cast<const ui::Label*>(&v);
    if (!l || l->text().empty() || l->numberOfLines() == 1 || l->bounds().height() <= 0) return;
    if (l->lineBreakMode() != ui::LineBreakMode::TruncatingTail) return;
    const auto whole = ui::layoutText(l->attributedText(), l->effectiveFont(), l->bounds().width());
    if (whole.lines.empty()) return;
    size_t room = 0;  // the lines the label's height holds whole
    for (const auto& line : whole.lines)
      if (line.y + line.height <= l->bounds().height() + kSlack) ++room;
    if (l->numberOfLines() > 0) room = std::min(room, size_t(l->numberOfLines()));
    if (room == 0 || whole.lines.size() <= room) return;
    const std::string shown = l->displayedText();
    const std::string ellipsis = "…";
    if (shown.size() < ellipsis.size() ||
        shown.compare(shown.size() - ellipsis.size(), ellipsis.size(), ellipsis) != 0)
      report("lines cut without an ellipsis", *l,
             " (" + std::to_string(whole.lines.size()) + " lines, room for " +
                 std::to_string(room) + ")");
  }

  // A text or a picture in a view of no size is not seen; a negative size is a layout that ran
  // out of room.
  void checkSize(const ui::View& v) {
    const bool holdsText = shownTextIgnoringSize(v) != nullptr;
    auto* picture = dynamic_cast<const ui::ImageView*>(&v);
    if (!holdsText && !(picture && picture->image())) return;
    const Rect f = v.frame();
    if (f.width() <= 0 || f.height() <= 0)
      report("text or picture of no size", v, " " + ui::toString(f));
  }

  // A scroll view that no finger moves rests with its offset inside its content and insets.
  void checkResting(const ui::ScrollView& s) {
    if (s.isDragging() || s.isDecelerating()) return;
    const ui::EdgeInsets in = s.adjustedContentInset();
    const ui::Point at = s.contentOffset();
    const double maxX = std::max(-in.left, s.contentSize().width + in.right - s.bounds().width());
    const double maxY = std::max(-in.top, s.contentSize().height + in.bottom - s.bounds().height());
    if (at.x < -in.left - kSlack || at.x > maxX + kSlack || at.y < -in.top - kSlack ||
        at.y > maxY + kSlack)
      report("resting outside its content", s,
             " (offset " + std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
  }

  // Each page of a paging scroll view lays its content out inside its own width.
  void checkPages(const ui::ScrollView& s) {
    if (!s.isPagingEnabled()) return;
    for (const auto& page : s.subviews()) {
      if (page->isHidden() || page->bounds().width() <= 0) continue;
      for (const auto& kid : page->subviews()) {
        if (kid->isHidden()) continue;
        const Rect f = kid->frame();
        if (f.minX() < -kSlack || f.maxX() > page->bounds().width() + kSlack)
          report("content outside its page", *kid,
                 " " + ui::toString(f) + " in " + ui::toString(page->bounds()));
      }
    }
  }

  // A text or a picture shows whole inside every enclosing view that clips it, across as well as
  // up and down; a scroll view hides only what is scrolled away, along the way it scrolls.
  void checkClipped(const ui::View& v) {
    const ui::Label* l = shownText(v);
    const bool text = l && l == &v;
    auto* picture = dynamic_cast<const ui::ImageView*>(&v);
    if (!text && !(picture && picture->image() && !v.bounds().isEmpty())) return;
    const Rect box =
        text ? l->convertRectTo(textBox(*l), nullptr) : v.convertRectTo(v.bounds(), nullptr);
    const bool lines = !text || l->numberOfLines() != 1;  // one line: the height rule tells
    // Past a scroll view that scrolls one way, what is cut that way is scrolled away.
    bool scrollsAcross = false, scrollsDown = false;
    for (const ui::View* p = v.superview(); p; p = p->superview()) {
      bool across = !scrollsAcross, down = lines && !scrollsDown;
      if (auto* s = dynamic_cast<const ui::ScrollView*>(p)) {
        const ui::EdgeInsets in = s->adjustedContentInset();
        const bool wide =
            s->contentSize().width + in.left + in.right > s->bounds().width() + kSlack;
        const bool tall =
            s->contentSize().height + in.top + in.bottom > s->bounds().height() + kSlack;
        across = across && !wide;
        down = down && !tall;
        scrollsAcross = scrollsAcross || wide;
        scrollsDown = scrollsDown || tall;
      }
      if (!p->clipsToBounds()) continue;
      const Rect clip = p->convertRectTo(p->bounds(), nullptr);
      if ((across && (box.minX() < clip.minX() - kSlack || box.maxX() > clip.maxX() + kSlack)) ||
          (down && (box.minY() < clip.minY() - kSlack || box.maxY() > clip.maxY() + kSlack))) {
        report(text ? "text clipped" : "picture clipped", v, " by " + describe(*p) + at(v));
        return;
      }
    }
  }

  // A label of several lines shows all of its text: the lines it needs fit its line limit and its
  // height, or it is cut (with or without its "…").
  void checkLinesShown(const ui::View& v) {
    auto* l = dynamic_cast<const ui::Label*>(&v);
    if (!l || l->text().empty() || l->numberOfLines() == 1 || l->bounds().width() <= 0 ||
        l->bounds().height() <= 0)
      return;
    const auto whole = ui::layoutText(l->attributedText(), l->effectiveFont(), l->bounds().width());
    const auto shown = l->textLayout();
    if (whole.lines.size() > shown.lines.size() ||
        (!shown.lines.empty() && shown.lines.back().truncated))
      report("lines cut", *l,
             " (" + std::to_string(whole.lines.size()) + " lines, " +
                 std::to_string(shown.lines.size()) + " shown)");
  }

  // An empty field's hint shows whole in the field's text area.
  void checkHint(const ui::View& v) {
    auto* f = dynamic_cast<const ui::TextField*>(&v);
    if (!f || !f->text().empty() || f->placeholder().empty()) return;
    const double room = f->placeholderRectForBounds(f->bounds()).width();
    const double width = ui::textWidth(f->attributedPlaceholder(), f->font());
    if (!f->adjustsFontSizeToFitWidth() && width > room + 0.01)
      report("hint cut", *f,
             " \"" + f->placeholder() + "\" (" + std::to_string(width) + " wide in " +
                 std::to_string(room) + ")");
  }

  // What the screen draws of a text, a picture or a control lies on the screen: the part its
  // clipping ancestors leave is inside the window.
  void checkOnTheScreen(const ui::View& v) {
    Rect mine;
    if (const ui::Label* l = shownText(v); l && l == &v)
      mine = l->convertRectTo(textBox(*l), nullptr);
    else if (auto* i = dynamic_cast<const ui::ImageView*>(&v); i && i->image())
      mine = v.convertRectTo(v.bounds(), nullptr);
    else if (drawsAsControl(v))
      mine = v.convertRectTo(v.bounds(), nullptr);
    else
      return;
    if (mine.isEmpty()) return;
    for (const ui::View* p = v.superview(); p && p->superview(); p = p->superview())
      if (p->clipsToBounds()) mine = mine.intersection(p->convertRectTo(p->bounds(), nullptr));
    if (mine.isEmpty()) return;
    const Rect screen = v.window()->bounds();
    if (mine.minX() < screen.minX() - kSlack || mine.maxX() > screen.maxX() + kSlack ||
        mine.minY() < screen.minY() - kSlack || mine.maxY() > screen.maxY() + kSlack)
      report("outside the screen", v, " " + ui::toString(mine));
  }

  // A row of a list shows something: a text or a picture. A thin row is a spacer.
  void checkBlankRow(const ui::View& v) {
    const bool row = dynamic_cast<const ui::TableViewCell*>(&v) ||
                     dynamic_cast<const ui::CollectionViewCell*>(&v);
    if (!row || v.bounds().height() < 20 || v.bounds().width() < 20) return;
    std::function<bool(const ui::View&)> shows = [&](const ui::View& w) {
      if (w.isHidden() || w.alpha() < 0.01 || w.bounds().isEmpty()) return false;
      if (shownText(w)) return true;
      if (auto* i = dynamic_cast<const ui::ImageView*>(&w); i && i->image()) return true;
      if (dynamic_cast<const ui::TextField*>(&w)) return true;
      if (w.layer().contents() || !w.layer().sublayers().empty()) {
        for (const auto& s : w.layer().sublayers())
          if (!dynamic_cast<const ui::View*>(s->delegate())) return true;
        if (w.layer().contents()) return true;
      }
      // A view of the application's own with nothing in it draws itself (a chart, a ring).
      if (&w != &v && !isPlatformView(w) && w.subviews().empty()) return true;
      for (const auto& s : w.subviews())
        if (shows(*s)) return true;
      return false;
    };
    if (!shows(v)) report("blank row", v, at(v));
  }

  static bool isPlatformView(const ui::View& v) {
    return std::string(typeid(v).name()).find("N2ui") != std::string::npos;
  }

  // A control the screen draws as a box of its own (a switch, a field, a segmented control, a
  // button with a background); a button's title and picture count as texts and pictures.
  static bool drawsAsControl(const ui::View& v) {
    auto* c = dynamic_cast<const ui::Control*>(&v);
    if (!c) return false;
    if (auto* b = dynamic_cast<const ui::Button*>(&v))
      return b->currentBackgroundImage() ||
             (b->backgroundColor() && b->backgroundColor().alpha() > 0.05) ||
             b->layer().borderWidth() > 0;
    return true;
  }

  struct Shown {
    const ui::View* view;
    Rect box;  // in the window, cut by its clipping ancestors
    bool text;
    size_t order;
  };

  // Any two texts on the screen at once, or a text and a picture or a control, do not overlap,
  // whichever parts of the tree they are in; unless one lies wholly inside the picture or the
  // control it is drawn on, or a view drawn after the first covers the place where they meet.
  void checkAcross() {
    std::vector<Shown> shown;
    for (size_t k = 0; k < order_.size(); ++k) {
      const ui::View& v = *order_[k];
      if (!onScreen(v)) continue;
      Rect box;
      bool text = false;
      if (const ui::Label* l = shownText(v); l && l == &v) {
        box = l->convertRectTo(textBox(*l), nullptr);
        text = true;
      } else if (auto* i = dynamic_cast<const ui::ImageView*>(&v); i && i->image()) {
        box = v.convertRectTo(v.bounds(), nullptr);
      } else if (drawsAsControl(v)) {
        box = v.convertRectTo(v.bounds(), nullptr);
      } else {
        continue;
      }
      box = box.intersection(shownArea(v));
      if (box.isEmpty()) continue;
      shown.push_back({&v, box, text, k});
    }
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const Shown& a = shown[i];
        const Shown& b = shown[j];
        if (!a.text && !b.text) continue;
        if (!a.text || !b.text) {
          const Shown& text = a.text ? a : b;
          const Shown& other = a.text ? b : a;
          if (other.box.contains(text.box)) {
            // Only the picture the text is seen on: the last drawn under it, not covered.
            const bool seenOn = other.order < text.order &&
                                !coveredBetween(other, text, text.box) &&
                                std::none_of(shown.begin(), shown.end(), [&](const Shown& later) {
                                  return !later.text && later.order > other.order &&
                                         later.order < text.order && later.box.contains(text.box);
                                });
            if (seenOn) checkEdgeUnder(*text.view, text.box, *other.view);
          }
        }
        if (a.view->isDescendantOf(b.view) || b.view->isDescendantOf(a.view)) continue;
        // Texts of one parent: the sibling rule tells of them.
        if (a.text && b.text && a.view->superview() == b.view->superview()) continue;
        const Rect both = a.box.intersection(b.box);
        if (both.isNull() || both.width() <= 1 || both.height() <= 1) continue;
        const Shown& text = a.text ? a : b;
        const Shown& other = a.text ? b : a;
        if (!other.text && other.box.contains(text.box)) continue;
        // A text on a button drawn as a box: the button's own title or a label laid on it.
        if (!other.text && text.view->isDescendantOf(other.view->superview()) &&
            other.box.contains(both) && drawsAsControl(*other.view) &&
            text.box.intersection(other.box).width() >= text.box.width() - 1)
          continue;
        if (coveredBetween(a, b, both)) continue;
        report("overlaps", *a.view, " and " + describe(*b.view) + " at " + ui::toString(both));
      }
  }

  // A text laid on a picture does not have an edge of the picture running through it: down the
  // middle of the text's line the picture keeps one colour, or changes only gradually (a
  // gradient). Pictures shown at their own size only, where a point maps to known pixels.
  void checkEdgeUnder(const ui::View& text, const Rect& box, const ui::View& under) {
    auto* picture = dynamic_cast<const ui::ImageView*>(&under);
    if (!picture || !picture->image()) return;
    const auto& image = *picture->image();
    const Rect frame = under.convertRectTo(under.bounds(), nullptr);
    if (std::fabs(image.size().width - frame.width()) > kSlack ||
        std::fabs(image.size().height - frame.height()) > kSlack)
      return;
    const double scale = image.pixelWidth() / frame.width();
    const int x = static_cast<int>((box.midX() - frame.minX()) * scale);
    // The glyphs, without the leading of the line above and below them.
    const double leading = box.height() * 0.15;
    const int top = static_cast<int>((box.minY() + leading - frame.minY()) * scale);
    const int bottom = static_cast<int>((box.maxY() - leading - frame.minY()) * scale);
    const int step = std::max(1, static_cast<int>(scale));  // a point apart
    for (int y = top; y + step < bottom; ++y) {
      const ui::Color a = image.pixelAt(x, y), b = image.pixelAt(x, y + step);
      const int jump =
          std::max({std::abs(a.red8() - b.red8()), std::abs(a.green8() - b.green8()),
                    std::abs(a.blue8() - b.blue8()), std::abs(a.alpha8() - b.alpha8())});
      if (jump > 24) {
        report(
            "an edge of its picture through the text", text,
            " on " + describe(under) + " at " + std::to_string(frame.minY() + (y + step) / scale));
        return;
      }
    }
  }

  // A view that fills its bounds: a background, or a gradient drawn over them (a badge).
  static bool paints(const ui::View& v) {
    if (v.backgroundColor() && v.backgroundColor().alpha() >= 0.5) return true;
    for (const auto& s : v.layer().sublayers())
      if (dynamic_cast<const ui::GradientLayer*>(s.get()) && !s->isHidden() &&
          s->frame().contains(v.bounds()))
        return true;
    return false;
  }

  // A view drawn after `a` and up to `b` (not one holding `a`) fills the place where they meet:
  // `b` is laid over `a` on purpose (a bar, a pop-up, a card).
  bool coveredBetween(const Shown& a, const Shown& b, const Rect& both) const {
    for (size_t k = a.order + 1; k <= b.order; ++k) {
      const ui::View* v = order_[k];
      if (a.view->isDescendantOf(v) || v->isDescendantOf(a.view)) continue;
      if (!paints(*v)) continue;
      if (!onScreen(*v)) continue;
      if (v->convertRectTo(v->bounds(), nullptr).intersection(shownArea(*v)).contains(both))
        return true;
    }
    return false;
  }

  void checkSiblings(const ui::View& parent) {
    std::vector<std::pair<const ui::View*, Rect>> texts;
    for (const auto& kid : parent.subviews()) {
      if (!onScreen(*kid)) continue;
      const ui::Label* l = shownText(*kid);
      if (!l) continue;
      texts.emplace_back(kid.get(), l->convertRectTo(textBox(*l), &parent));
    }
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j) {
        const Rect both = texts[i].second.intersection(texts[j].second);
        if (both.isNull() || both.width() <= 1 || both.height() <= 1) continue;
        report("texts overlap", *texts[i].first, " and " + describe(*texts[j].first));
      }
  }

  void checkPicture(const ui::View& v) {
    auto* picture = dynamic_cast<const ui::ImageView*>(&v);
    const ui::View* parent = v.superview();
    if (!picture || !picture->image() || !parent || dynamic_cast<const ui::ScrollView*>(parent))
      return;
    const Rect outer = parent->bounds();
    const Rect mine = v.convertRectTo(v.bounds(), parent);
    if (outer.isEmpty() || mine.isEmpty()) return;
    if (mine.minX() < outer.minX() - kSlack || mine.minY() < outer.minY() - kSlack ||
        mine.maxX() > outer.maxX() + kSlack || mine.maxY() > outer.maxY() + kSlack)
      report("picture outside its parent", v,
             " " + ui::toString(mine) + " in " + describe(*parent) + " " + ui::toString(outer));
  }

  void checkLayers(const ui::View& v) {
    if (v.bounds().isEmpty()) return;
    std::function<void(const ui::Layer&)> visit = [&](const ui::Layer& layer) {
      for (const auto& s : layer.sublayers()) {
        if (dynamic_cast<const ui::View*>(s->delegate()) || s->isHidden()) continue;
        if (drawsByBounds(*s) && (s->bounds().width() <= 0 || s->bounds().height() <= 0)) {
          report("zero-size layer", v);
          return;
        }
        visit(*s);
      }
    };
    visit(v.layer());
  }

  // At full scroll the content's end rests at the bottom of the scroll view less its inset; a bar
  // drawn over the scroll view there hides it.
  void checkScrollEnd(const ui::ScrollView& s) {
    const Rect frame = s.convertRectTo(s.bounds(), nullptr);
    const ui::EdgeInsets in = s.adjustedContentInset();
    const double size = s.contentSize().height;
    if (size <= 0 || size + in.top + in.bottom <= s.bounds().height()) return;
    const double end = frame.maxY() - in.bottom;
    const Rect shown = frame.intersection(shownArea(s));
    if (shown.isNull()) return;
    for (size_t k = last_[&s] + 1; k < order_.size(); ++k) {
      ui::View* bar = order_[k];
      if (!onScreen(*bar) || bar->isDescendantOf(&s)) continue;
      const Rect b = bar->convertRectTo(bar->bounds(), nullptr);
      const Rect across = b.intersection(frame);
      const bool opaque = (bar->backgroundColor() && bar->backgroundColor().alpha() > 0.5) ||
                          dynamic_cast<const ui::Button*>(bar);
      if (!opaque || across.isNull() || across.width() < frame.width() / 2 ||
          b.height() > shown.height() / 2 || b.minY() < shown.midY())
        continue;
      if (b.minY() < end - 1 && b.maxY() >= end - 1) {
        report("content end under a bar", s, " (under " + describe(*bar) + at(*bar) + ")");
        return;
      }
    }
  }

  std::string screen_;
  std::vector<ui::View*> order_;
  std::map<const ui::View*, size_t> last_;
  std::vector<std::string> findings_;
};

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += "\n  " + l;
  return out;
}

class ScreensDrawnWhole : public host_scene::HostScene {
 protected:
  void check(const std::string& screen) {
    const auto found = TreeCheck(screen).run(*h.window);
    EXPECT_TRUE(found.empty()) << "drawn cut or hidden:" << joined(found);
  }

  // The engineer's home page from the screens menu, the cards it shows first (the policy, then
  // a notice) answered as a person answers them; its list, null when it did not open.
  ui::TableView* openEngineerHome() {
    if (HostScreens::open("PLHomeViewController", "Engineer home page") != "") return nullptr;
    settle();
    for (const char* answer : {"同意", "取消"})
      if (auto* button = h.find<ui::Button>([&](const ui::Button& b) {
            return b.titleLabel().text() == answer && onScreen(b);
          })) {
        h.tap(button);
        settle();
      }
    return h.find<ui::TableView>([](const ui::TableView&) { return true; });
  }

  // The function's tile on the list, wholly in view: the list dragged back to its top, then on
  // a part of a screenful at a time, as a person looks for it.
  ui::Label* scrollToTile(ui::TableView& list, const std::string& name) {
    auto tile = [&]() -> ui::Label* {
      ui::Label* l = h.find<ui::Label>([&](const ui::Label& label) {
        return label.text() == name && label.isDescendantOf(&list);
      });
      if (!l) return nullptr;
      const Rect at = l->convertRectTo(l->bounds(), &list);
      const Rect shown(list.contentOffset(), list.bounds().size);
      return shown.contains(at) ? l : nullptr;
    };
    for (int i = 0; i < 20 && list.contentOffset().y > list.minimumContentOffset().y; ++i)
      h.dragScrollView(
          &list, {0, std::min(400.0, list.contentOffset().y - list.minimumContentOffset().y)});
    for (int i = 0; i < 20 && !tile(); ++i) {
      const double left = list.maximumContentOffset().y - list.contentOffset().y;
      if (left <= 0) break;
      h.dragScrollView(&list, {0, -std::min(200.0, left)});
    }
    return tile();
  }
};

// Each function is opened as a person opens it: the workbench scrolled to its tile, the tile
// tapped. The workbench is checked again on the way back, scrolled where it was left, since it
// reloads every time it shows.
TEST_F(ScreensDrawnWhole, EveryWorkbenchFunction) {
  auto workbench = std::make_shared<PLWorkBenchViewController>();
  auto stack = std::make_shared<ui::NavigationController>(workbench);
  h.setRoot(stack);
  settle();
  check("workbench");
  os::Value functions = host_scene::firstReply(
      "workbench.json", "/yqxbase/app/func/getAppFuncListByEnterpriseId")["body"]["result"];
  ASSERT_FALSE(functions.empty());
  for (const auto& function : functions) {
    const std::string name = function["funcName"];
    SCOPED_TRACE(name);
    const auto before = h.window->subviews();
    ui::Label* tile = scrollToTile(*workbench->tableView(), name);
    ASSERT_NE(tile, nullptr) << "no tile of " << name << " on the workbench";
    h.tap(tile);
    settle();
    check(name);
    clearOver(*stack, before);
    stack->popToRootViewController(false);
    settle();
    check("workbench after " + name);
  }
}

TEST_F(ScreensDrawnWhole, EveryScreensMenuEntry) {
  for (const auto& entry : HostScreens::entries()) {
    SCOPED_TRACE(entry.caption);
    auto below = std::make_shared<ui::ViewController>();
    auto stack = std::make_shared<ui::NavigationController>(below);
    h.setRoot(stack);
    const auto before = h.window->subviews();
    ASSERT_EQ(HostScreens::open(entry.className, entry.caption), "");
    settle();
    check(entry.caption);
    clearOver(*stack, before);
    if (below->presentedViewController()) below->dismiss(false);
    h.pump();
  }
}

// What the browser test shows: the sign-in screen, each tab of the signed-in shell, the task
// messages and one of them opened.
TEST_F(ScreensDrawnWhole, TheSignInScreenTheTabsOfTheShellAndAMessage) {
  auto signIn =
      std::make_shared<ui::NavigationController>(std::make_shared<PLLoginViewController>());
  const auto before = h.window->subviews();
  h.setRoot(signIn);
  settle();
  check("sign-in");
  clearOver(*signIn, before);  // the consent card

  auto shell = std::make_shared<PLTabBarController>(0);
  h.setRoot(std::make_shared<ui::NavigationController>(shell));
  settle();
  for (size_t tab = 0; tab < shell->viewControllers().size(); ++tab) {
    shell->setSelectedIndex(tab);
    settle();
    check("tab " + std::to_string(tab));
  }
  shell->setSelectedIndex(0);
  settle();
  auto* message = h.find<ui::Label>(
      [](const ui::Label& l) { return l.text().find("门窗维修") != std::string::npos; });
  ASSERT_NE(message, nullptr);
  h.tap(message);
  settle();
  check("a task message");
}

}  // namespace

// The screens the engineer's home page opens from its own data: each tile of "my data" tapped,
// with the list scrolled to it as a person scrolls.
TEST_F(ScreensDrawnWhole, TheScreensOfTheHomePagesOwnData) {
  for (const std::string caption : {"客户满意度", "本月完成/接单", "累计完成/接单"}) {
    SCOPED_TRACE(caption);
    auto below = std::make_shared<ui::ViewController>();
    auto stack = std::make_shared<ui::NavigationController>(below);
    h.setRoot(stack);
    const auto before = h.window->subviews();
    ui::TableView* list = openEngineerHome();
    ASSERT_NE(list, nullptr);
    ui::Label* tile = scrollToTile(*list, caption);
    ASSERT_NE(tile, nullptr) << "no tile " << caption << " on the home page";
    // The tile takes the tap with a button laid over its texts.
    const ui::Point centre = tile->convertPointTo(tile->bounds().center(), nullptr);
    auto* over = h.find<ui::Button>([&](const ui::Button& b) {
      return onScreen(b) && b.convertRectTo(b.bounds(), nullptr).contains(centre);
    });
    h.tap(over ? static_cast<ui::View*>(over) : tile);
    settle();
    check(caption);
    clearOver(*stack, before);
    if (below->presentedViewController()) below->dismiss(false);
    h.pump();
  }
}

// The house files the engineer's home page opens from its common functions: the list of the
// demo household, a room without visits (its empty state) and a room's detail, each reached by
// the taps a person makes.
class HomeFunctions : public ScreensDrawnWhole {
 protected:
  // The engineer's home page with its first cards answered, and one of its common functions
  // tapped.
  void openFunction(const std::string& name) {
    stack = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h.setRoot(stack);
    ui::TableView* home = openEngineerHome();
    ASSERT_NE(home, nullptr);
    ui::Label* tile = scrollToTile(*home, name);
    ASSERT_NE(tile, nullptr) << "no tile " << name << " on the home page";
    h.tap(tile);
    settle();
  }
  std::shared_ptr<ui::NavigationController> stack;
};

TEST_F(HomeFunctions, TheHouseFiles) {
  ASSERT_NO_FATAL_FAILURE(openFunction("房产档案"));
  // The list's first-visit guide, gone through by its buttons.
  for (const char* step : {"下一步", "我知道了"})
    if (auto* guide = h.find<ui::Button>(
            [&](const ui::Button& b) { return onScreen(b) && b.titleLabel().text() == step; })) {
      h.tap(guide);
      settle();
    }
  check("house files");
  auto* rooms = h.find<ui::TableView>([](const ui::TableView& t) { return onScreen(t); });
  ASSERT_NE(rooms, nullptr);
  ASSERT_GE(rooms->numberOfRowsInSection(0), 2);

  // The second room of the demo household has had no visits.
  const ui::Rect second = rooms->convertRectTo(rooms->rectForRowAtIndexPath({0, 1}), nullptr);
  auto* visits = h.find<ui::Button>([&](const ui::Button& b) {
    return onScreen(b) && b.titleLabel().text() == "客户拜访" &&
           second.contains(b.convertRectTo(b.bounds(), nullptr).center());
  });
  ASSERT_NE(visits, nullptr);
  h.tap(visits);
  settle();
  check("a room's visits, none yet");
  stack->popViewController(false);
  settle();

  h.tapRow(rooms, {0, 0});
  settle();
  check("a house's detail");
}

// The ranking's share picture, opened from the ranking board's menu.
TEST_F(HomeFunctions, TheRankingSharePicture) {
  ASSERT_NO_FATAL_FAILURE(openFunction("排行榜"));
  // Last week's champion greets over the board first: a tap on the dimmed mask closes it.
  h.tapNow({10, 120});
  settle();
  auto* more = h.find<ui::Button>([](const ui::Button& b) {
    return onScreen(b) && b.currentImage() && b.currentImage()->name() == "house_topmore";
  });
  ASSERT_NE(more, nullptr);
  h.tap(more);
  settle();
  auto* share = h.find<ui::Label>([](const ui::Label& l) { return l.text() == "分享"; });
  ASSERT_NE(share, nullptr);
  h.tap(share);
  settle();
  check("the ranking share picture");
}
