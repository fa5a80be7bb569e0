/*
 * Keeps one notice in a process-wide record: showing a text overwrites the last and queues its
 * expiry, and the page polls the current one. The share functions only build texts and leave that
 * record alone.
 */
#include "app/host/HostNotice.h"

#include "platform/device/ChatClient.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/Utf16.h"

namespace {

// A shared text is quoted up to this many code points.
constexpr size_t kQuoted = 20;

struct Shown {
  std::string text;
  unsigned generation = 0;
  bool showing = false;
};

Shown& state() {
  return os::Singleton<Shown>::get();
}

std::string quoted(const std::string& text) {
  // Counts code points, not bytes, so the cut cannot split a character: 21 become the first 20
  // plus an ellipsis.
  const std::u32string characters = os::toUtf32(text);
  if (characters.size() <= kQuoted) return "\"" + text + "\"";
  return "\"" + os::fromUtf32(characters.substr(0, kQuoted)) + "…\"";
}

}  // namespace

void HostNotice::show(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  Shown& s = state();
  s.text = text;
  s.showing = true;
  const unsigned generation = ++s.generation;
  os::MainQueue::after(kSeconds, [generation] {
    // Timers are not cancelled: after notices 1 and 2, the timer of 1 finds generation 2 and
    // leaves the newer text up.
    if (state().generation == generation) dismiss();
  });
}

os::Value HostNotice::current() {
  OS_ASSERT_MAIN_THREAD();
  const Shown& s = state();
  if (!s.showing) return os::Value();
  return {{"id", s.generation}, {"text", s.text}};
}

void HostNotice::dismiss() {
  OS_ASSERT_MAIN_THREAD();
  // The generation stays, so the next notice still gets a new id.
  state().showing = false;
  state().text.clear();
}

std::string HostNotice::describeShare(const os::ChatShareRequest& request) {
  std::string what;
  if (request.bText)
    what = "the text " + quoted(request.text);
  else if (request.webpageUrl)
    what = request.title.empty() ? "a web page" : "the web page " + quoted(request.title);
  else
    what = "a picture";
  return what + (request.scene == 1 ? " to the timeline" : " to a chat");
}

std::string HostNotice::shareNotSent(const os::ChatShareRequest& request) {
  return "Not shared: " + describeShare(request) +
         ". The host connects no chat app; on a phone the chat app would open here.";
}
