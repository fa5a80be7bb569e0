// A seeded soak of the whole application as the host's page drives it: the entry delegate
// launched over the demo servers, then random input through the page's own input path (taps and
// drags at random points and on what is drawn, long presses, wheels, hostile typing, the
// keyboard's keys and its 完成, back swipes), the page's screens menu, back tool and push control,
// the device turning, the back-end refusing the session and a person signing in again, with the
// view tree written as the page writes it after each action. Time is virtual; the answers an
// action asked for arrive before the next action. A sanitizer report, an abort, an exception or a
// failed check ends the run with its seed and its last actions, so that it can be repeated:
//
//   PL_SOAK_SEED=<seed> [PL_SOAK_ACTIONS=<n>] build/test/tests_app --gtest_filter='*HostSoak*'
//
// (PL_SOAK_VERBOSE=1 prints every action as it starts.) scripts/soak runs fresh seeds for as long
// as it is asked to.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/host/AppHost.h"
#include "app/host/DemoPushes.h"
#include "app/host/HostScreens.h"
#include "app/host/PageImages.h"
#include "app/host/PageInput.h"
#include "app/host/ViewTreeWriter.h"
#include "foundation/net/PLNetworkingManager.h"
#include "foundation/session/PLViewController.h"
#include "foundation/storage_client/PLTokenRequest.h"
#include "platform/device/RemoteImageLoader.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Device.h"
#include "platform/ui/InteractionHold.h"
#include "platform/ui/TextInput.h"
#include "storage/db/PLDownloadedDatabaseChecks.h"
#include "tests/app/host/HostScene.h"
#include "ui/capture/PLAvPlayer.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define PL_SOAK_DEATH_CALLBACK 1
#endif
#endif

namespace {

struct SoakSeed {
  std::uint64_t seed;
  int actions;
};

// As the test's name and a failure print it.
void PrintTo(const SoakSeed& s, std::ostream* out) {
  *out << "seed " << s.seed << ", " << s.actions << " actions";
}

// Run by every test run. A seed that found a fault joins them with the fault's mend, with actions
// enough to reach it.
const SoakSeed kFixedSeeds[] = {
    {1, 150},
    {2, 150},
    // The send-order list opened from the screens menu had no segue to its overview.
    {2080225652, 120},
    // Views freed under a finger that was still down: the full-size photo viewer fading out, the
    // room chooser's floors during a back swipe, the address chooser's table as the finger lifts.
    {2190089836, 400},
    {1634628448, 400},
    {3719330665, 400},
    // A sign-in screen replaced as root while it presented its policy page stayed in the window.
    {2147968170, 100},
};

constexpr int kDefaultActions = 400;  // per seed given in the environment

std::vector<SoakSeed> soakSeeds() {
  const char* seed = std::getenv("PL_SOAK_SEED");
  if (!seed || !*seed) return {std::begin(kFixedSeeds), std::end(kFixedSeeds)};
  int actions = kDefaultActions;
  if (const char* n = std::getenv("PL_SOAK_ACTIONS"); n && *n) actions = std::atoi(n);
  return {{std::strtoull(seed, nullptr, 10), actions}};
}

// What a person may type that a screen may not expect.
const char* const kHostileTexts[] = {
    "😀👍🏽👨‍👩‍👧‍👦🇨🇳❤️",
    "\"'`\\ “引号” ‘单’ «»",
    "'); DROP TABLE missions; --",
    "1' OR '1'='1",
    "e\u0301\u0302\u0303 Z\u0324\u0354\u0367\u0311\u0313 a\u0308\u0356\u032d\u0308\u0307",
    "%@ %d %s %n %%",
    "${storage.bucket} {{x}} <script>alert(1)</script>",
    "../../../etc/passwd",
    "\u200b\u200d\ufeff\u202e反向",
    "-0",
    "99999999999999999999",
    "1e309",
    "0.000000001",
    "\t\n",
    "张三",
    "13800000000",
};

// The long text: a few hundred characters, mixed.
std::string longText() {
  std::string s;
  for (int i = 0; i < 40; ++i) s += "测试ab12😀é ";
  return s;
}

// The run's seed and last actions, where a sanitizer's death callback and a signal handler can
// still read them.
struct Journal {
  static constexpr size_t kKept = 25;
  std::uint64_t seed = 0;
  int actions = 0;
  int done = 0;
  std::deque<std::string> last;

  bool verbose = false;  // PL_SOAK_VERBOSE: every action printed as it starts

  void note(std::string action) {
    if (verbose) std::fprintf(stderr, "%d: %s\n", done, action.c_str());
    last.push_back(std::to_string(done) + ": " + std::move(action));
    if (last.size() > kKept) last.pop_front();
  }
  std::string report() const {
    std::string out = "\nHost soak: seed " + std::to_string(seed) + ", action " +
                      std::to_string(done) + " of " + std::to_string(actions) +
                      "; repeat with PL_SOAK_SEED=" + std::to_string(seed) +
                      " PL_SOAK_ACTIONS=" + std::to_string(actions) +
                      " tests_app --gtest_filter='*HostSoak*' (or scripts/soak 1 " +
                      std::to_string(seed) + ")\nLast actions, oldest first:\n";
    for (const auto& a : last) out += "  " + a + "\n";
    return out;
  }
};

Journal* gJournal = nullptr;
std::atomic<bool> gJournalWritten{false};

void writeJournal() {
  if (!gJournal || gJournalWritten.exchange(true)) return;
  const std::string text = gJournal->report();
  for (size_t at = 0; at < text.size();) {
    const ssize_t n = ::write(STDERR_FILENO, text.data() + at, text.size() - at);
    if (n <= 0) return;
    at += static_cast<size_t>(n);
  }
}

void onAbort(int signal) {
  writeJournal();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// A place a finger can aim at: the middle of something drawn (a text, an input, a button, a
// cell), in screen points.
struct Spot {
  double x = 0, y = 0;
  std::string what;
  bool input = false;
  bool focused = false;
  bool onKeyboardBar = false;
};

// At most about 40 bytes of a text, cut between characters, for the journal.
std::string shortened(std::string s) {
  constexpr size_t kMost = 40;
  if (s.size() <= kMost) return s;
  size_t cut = kMost;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  return s.substr(0, cut) + "…";
}

bool aimable(const std::string& cls) {
  for (const char* kind : {"Button", "Cell", "Switch", "Control", "Segmented", "Slider"})
    if (cls.find(kind) != std::string::npos) return true;
  return false;
}

// The spots of a tree as the page draws it: each node placed in its parent's content.
void collectSpots(const os::Value& node, double ox, double oy, bool onBar,
                  std::vector<Spot>& out) {
  const double x = ox + node.value("x", 0.0), y = oy + node.value("y", 0.0);
  const double w = node.value("w", 0.0), h = node.value("h", 0.0);
  const std::string cls = node.value("cls", "");
  onBar = onBar || cls == "KeyboardToolbar";
  const bool text = node.contains("text");
  const bool input = node.contains("input");
  if ((text || input || aimable(cls)) && w >= 2 && h >= 2) {
    Spot s;
    s.x = x + w / 2;
    s.y = y + h / 2;
    s.what = shortened(text ? node["text"].value("s", "") : cls);
    s.input = input;
    s.focused = node.contains("focused");
    s.onKeyboardBar = onBar;
    out.push_back(std::move(s));
  }
  if (node.contains("kids"))
    for (const auto& kid : node["kids"])
      collectSpots(kid, x - node.value("bx", 0.0), y - node.value("by", 0.0), onBar, out);
}

std::string at(double x, double y) {
  return "(" + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) +
         ")";
}

class HostSoak : public ::testing::TestWithParam<SoakSeed> {
 protected:
  void SetUp() override {
    // What the host's program installs before the application starts.
    PLInstallDownloadedDatabaseChecks();
    PLAvPlayer::installDurationReader();
    PLTokenRequest::setRemoteImageCacheClearer([] { os::RemoteImageLoader::shared().clearAll(); });
    PLViewController::install();
    AppHost::Options options;
    options.port = 0;
    options.demoDir = host_scene::demoDir();
    host = std::make_unique<AppHost>(options);
    host->start();
    h.launch("PLEntryAppDelegate");
    journal.seed = GetParam().seed;
    journal.actions = GetParam().actions;
    journal.verbose = std::getenv("PL_SOAK_VERBOSE") != nullptr;
    gJournal = &journal;
    gJournalWritten = false;
#ifdef PL_SOAK_DEATH_CALLBACK
    __sanitizer_set_death_callback(writeJournal);
#endif
    previousAbort_ = ::signal(SIGABRT, onAbort);
  }
  void TearDown() override {
    if (HasFailure()) writeJournal();
    waitUntilQuiet();
    ::signal(SIGABRT, previousAbort_);
#ifdef PL_SOAK_DEATH_CALLBACK
    __sanitizer_set_death_callback(nullptr);
#endif
    gJournal = nullptr;
    host.reset();
  }

  // --- chance ---
  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
  bool chance(double p) { return uniform(0, 1) < p; }
  template <typename T>
  const T& pick(const std::vector<T>& from) {
    return from[static_cast<size_t>(below(static_cast<int>(from.size())))];
  }

  // --- the page ---
  void send(const os::Value& event) {
    input.apply(event);
    os::MainQueue::pump();
  }
  void finger(const char* phase, double x, double y) {
    send({{"type", phase}, {"x", x}, {"y", y}});
  }
  // Writes the tree as the page does, and learns where things are drawn now.
  void writeTree() {
    for (auto& w : ui::Application::shared().windows())
      if (!w->isHidden()) w->layoutIfNeeded();
    os::Value tree = writer.write();
    held = ui::isIgnoringInteractionEvents();
    tree["held"] = held;
    const std::string json = os::toJSON(tree);
    ASSERT_FALSE(json.empty());
    width = tree.value("width", 375.0);
    height = tree.value("height", 812.0);
    spots.clear();
    for (const auto& window : tree["windows"]) collectSpots(window, 0, 0, false, spots);
    // Only what lies on the screen can be aimed at.
    std::erase_if(spots, [&](const Spot& s) {
      return s.x < 0 || s.y < 0 || s.x >= width || s.y >= height;
    });
  }

  void tap(double x, double y, double hold) {
    finger("down", x, y);
    h.advance(hold);
    finger("up", x, y);
  }
  void drag(double x0, double y0, double x1, double y1, int steps, double step, bool rest) {
    finger("down", x0, y0);
    for (int i = 1; i <= steps; ++i) {
      h.advance(step);
      finger("move", x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
      if (i % 4 == 0) writeTree();
    }
    if (rest) h.advance(0.15);
    finger("up", x1, y1);
  }
  void typeText(const std::string& text) {
    send({{"type", "text"}, {"text", text}});
  }
  const Spot* find(const std::function<bool(const Spot&)>& match) {
    for (const auto& s : spots)
      if (match(s)) return &s;
    return nullptr;
  }
  const Spot* shown(const std::string& text) {
    return find([&](const Spot& s) { return s.what == text && !s.input; });
  }
  bool onSignIn() {
    return shown("登录") && find([](const Spot& s) { return s.input; });
  }

  // --- actions; each notes what it does before it does it ---
  void tapAnywhere() {
    const double x = uniform(0, width), y = uniform(0, height), hold = uniform(0.02, 0.2);
    journal.note("tap at " + at(x, y));
    tap(x, y, hold);
  }
  void tapSpot() {
    if (spots.empty()) return tapAnywhere();
    const Spot s = pick(spots);
    const double hold = chance(0.1) ? uniform(0.6, 1.5) : uniform(0.02, 0.2);
    journal.note((hold > 0.5 ? "long press on \"" : "tap on \"") + s.what + "\" at " + at(s.x, s.y));
    tap(s.x, s.y, hold);
  }
  void dragAnywhere() {
    const double x0 = uniform(0, width), y0 = uniform(0, height);
    const double x1 = std::clamp(x0 + uniform(-300, 300), 0.0, width);
    const double y1 = std::clamp(y0 + uniform(-600, 600), 0.0, height);
    const int steps = 2 + below(14);
    const double step = uniform(0.008, 0.06);
    const bool rest = chance(0.5);
    journal.note("drag " + at(x0, y0) + " to " + at(x1, y1) + " in " + std::to_string(steps) +
                 (rest ? " moves, resting" : " moves, flung"));
    drag(x0, y0, x1, y1, steps, step, rest);
  }
  void backSwipe() {
    const double x0 = uniform(1, 8), y = uniform(100, height - 60), x1 = uniform(100, width - 20);
    journal.note("back swipe at y " + std::to_string(static_cast<int>(y)) + " to x " +
                 std::to_string(static_cast<int>(x1)));
    drag(x0, y, x1, y + uniform(-20, 20), 6 + below(8), 0.016, chance(0.3));
  }
  void wheel() {
    const double x = uniform(0, width), y = uniform(0, height);
    const double dy = uniform(-700, 700), dx = chance(0.2) ? uniform(-300, 300) : 0;
    journal.note("wheel at " + at(x, y) + " by " + std::to_string(static_cast<int>(dy)));
    send({{"type", "wheel"}, {"x", x}, {"y", y}, {"dx", dx}, {"dy", dy}});
  }
  void typeHostile() {
    if (!find([](const Spot& s) { return s.focused; })) {
      std::vector<Spot> inputs;
      for (const auto& s : spots)
        if (s.input) inputs.push_back(s);
      if (inputs.empty()) return tapSpot();
      const Spot s = pick(inputs);
      journal.note("tap on input \"" + s.what + "\" at " + at(s.x, s.y));
      tap(s.x, s.y, 0.05);
      h.advance(0.3);
    }
    const int which = below(static_cast<int>(std::size(kHostileTexts)) + 2);
    if (which == static_cast<int>(std::size(kHostileTexts))) {
      journal.note("type the long text");
      return typeText(longText());
    }
    if (which > static_cast<int>(std::size(kHostileTexts))) {
      journal.note("compose \"ceshi\", choose 测试");
      send({{"type", "compose"}, {"text", "ceshi"}});
      h.advance(0.1);
      return send({{"type", "commit"}, {"text", "测试"}});
    }
    journal.note(std::string("type \"") + kHostileTexts[which] + "\"");
    typeText(kHostileTexts[which]);
  }
  void key() {
    const bool enter = chance(0.3);
    const int times = enter ? 1 : 1 + below(6);
    journal.note(enter ? "key Enter" : "key Backspace x" + std::to_string(times));
    for (int i = 0; i < times; ++i)
      send({{"type", "key"}, {"key", enter ? "Enter" : "Backspace"}});
  }
  void keyboardDone() {
    const Spot* done = find([](const Spot& s) { return s.onKeyboardBar && s.what == "完成"; });
    if (!done) return tapSpot();
    journal.note("tap 完成 on the keyboard's bar");
    tap(done->x, done->y, 0.05);
  }
  void screensMenu() {
    const auto& entries = HostScreens::entries();
    const HostScreen& e = entries[static_cast<size_t>(below(static_cast<int>(entries.size())))];
    journal.note("screens menu: " + e.caption + " (" + e.className + ")");
    AppHost::act(host->activity(), "screen", {{"className", e.className}, {"caption", e.caption}});
    os::MainQueue::pump();
  }
  void pagesBack() {
    journal.note("the page's back tool");
    AppHost::act(host->activity(), "back", os::Value::object());
    os::MainQueue::pump();
  }
  void push() {
    const auto& entries = DemoPushes::entries();
    const DemoPush& p = entries[static_cast<size_t>(below(static_cast<int>(entries.size())))];
    const bool tapped = chance(0.5);
    journal.note("push type " + p.type + (tapped ? ", tapped" : ", in the foreground"));
    AppHost::act(host->activity(), "push", {{"type", p.type}, {"tapped", tapped}});
    os::MainQueue::pump();
  }
  void turn() {
    static const std::array<std::pair<ui::InterfaceOrientation, const char*>, 3> kWays = {{
        {ui::InterfaceOrientation::Portrait, "portrait"},
        {ui::InterfaceOrientation::LandscapeLeft, "landscape left"},
        {ui::InterfaceOrientation::LandscapeRight, "landscape right"},
    }};
    const auto& way = kWays[static_cast<size_t>(below(static_cast<int>(kWays.size())))];
    journal.note(std::string("turn the device ") + way.second);
    ui::Device::current().orientation = way.first;
    os::MainQueue::pump();
  }
  // The back-end refuses the session's token (its 403), as it does when the account is signed in
  // elsewhere: every screen leaves for the sign-in screen.
  void sessionRefused() {
    journal.note("the back-end refuses the session");
    os::NotificationCenter::defaultCenter().post(kPLTokenInvalidNotification);
    os::MainQueue::pump();
  }
  // Signs the demo account in as a person does: agrees to the consent card when it shows, types
  // each field of the form, puts the keyboard away and taps 登录.
  void signIn() {
    journal.note("sign in");
    if (const Spot* agree = shown("同意")) {
      tap(agree->x, agree->y, 0.05);
      settle(0.5);
    }
    std::vector<Spot> inputs;
    for (const auto& s : spots)
      if (s.input && !s.onKeyboardBar) inputs.push_back(s);
    const char* const typed[] = {"8801", "demo", "demo1234"};
    for (size_t i = 0; i < inputs.size() && i < std::size(typed); ++i) {
      tap(inputs[i].x, inputs[i].y, 0.05);
      h.advance(0.3);
      // What random typing left in the field goes first.
      for (int left = 64; left > 0; --left) {
        auto* focused = dynamic_cast<ui::TextInput*>(ui::Application::shared().firstResponder());
        if (!focused || focused->text().empty()) break;
        send({{"type", "key"}, {"key", "Backspace"}});
      }
      typeText(typed[i]);
    }
    writeTree();
    if (const Spot* done = find([](const Spot& s) { return s.onKeyboardBar && s.what == "完成"; })) {
      tap(done->x, done->y, 0.05);
      settle(0.5);
    }
    if (const Spot* go = shown("登录")) tap(go->x, go->y, 0.05);

  }
  void wait() {
    const double seconds = uniform(1, 8);
    journal.note("wait " + std::to_string(static_cast<int>(seconds)) + " s");
    h.advance(seconds);
  }

  // What the action set off runs, its answers arrive and the page draws it.
  void settle(double seconds) {
    h.advance(seconds);
    if (!waitUntilQuiet(10)) journal.note("(still busy after 10 s)");
    h.pump();
    writeTree();
    // A screen that slides or springs holds touches back for a moment, never for good.
    heldFor = held ? heldFor + seconds : 0;
    ASSERT_LT(heldFor, kLongestHold) << "the application has taken no touch for " << heldFor
                                     << " s (virtual)";
  }

  void act() {
    struct Kind {
      int weight;
      void (HostSoak::*run)();
    };
    const bool signInShown = onSignIn();
    const Kind kinds[] = {
        {18, &HostSoak::tapAnywhere}, {26, &HostSoak::tapSpot},     {9, &HostSoak::dragAnywhere},
        {6, &HostSoak::backSwipe},    {7, &HostSoak::wheel},        {9, &HostSoak::typeHostile},
        {3, &HostSoak::key},          {4, &HostSoak::keyboardDone}, {4, &HostSoak::screensMenu},
        {2, &HostSoak::pagesBack},    {4, &HostSoak::push},         {2, &HostSoak::turn},
        {1, &HostSoak::sessionRefused}, {signInShown ? 40 : 0, &HostSoak::signIn},
        {3, &HostSoak::wait},
    };
    int total = 0;
    for (const auto& k : kinds) total += k.weight;
    int roll = below(total);
    for (const auto& k : kinds) {
      if (roll < k.weight) {
        (this->*k.run)();
        break;
      }
      roll -= k.weight;
    }
  }

  host_scene::ApplicationResources resources;
  Harness h;
  std::unique_ptr<AppHost> host;
  PageInput input;
  PageImages images;
  ViewTreeWriter writer{images};
  std::mt19937_64 rng{GetParam().seed};
  Journal journal;
  std::vector<Spot> spots;
  double width = 375, height = 812;
  bool held = false;
  double heldFor = 0;  // virtual seconds
  static constexpr double kLongestHold = 20;
  void (*previousAbort_)(int) = SIG_DFL;
};

TEST_P(HostSoak, RandomInputLeavesTheHostRunning) {
  settle(1);
  for (journal.done = 0; journal.done < journal.actions; ++journal.done) {
    try {
      act();
      settle(uniform(0.05, 0.8));
    } catch (const std::exception& e) {
      FAIL() << "exception: " << e.what();
    } catch (...) {
      FAIL() << "an exception that is no std::exception";
    }
    if (HasFatalFailure() || HasFailure()) break;
  }
  // Whatever moves comes to rest before the host stops: nothing of it stays behind, and the
  // application takes touches again.
  journal.note("rest");
  for (int i = 0; i < 3 && !HasFailure(); ++i) settle(5);
  EXPECT_FALSE(ui::isIgnoringInteractionEvents());
}

INSTANTIATE_TEST_SUITE_P(Seeds, HostSoak, ::testing::ValuesIn(soakSeeds()),
                         [](const ::testing::TestParamInfo<SoakSeed>& info) {
                           return "seed_" + std::to_string(info.param.seed);
                         });

}  // namespace
