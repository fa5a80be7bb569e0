#pragma once
// A screen for the report views, against the fake back-end: waits for their answers and reads
// back the bodies they sent.
#include <map>
#include <string>
#include <vector>

#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UrlSession.h"
#include "platform/os/Value.h"
#include "platform/ui/TableView.h"
#include "tests/support/platform/Quiet.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "workbench/report_forms/PLHomeFormReportDeliverTableViewCell.h"

struct ReportScene : WidgetScene {
  // Replies are mapped where they arrive, so an answer is shown once the main queue has run it.
  ReportScene() { os::DispatchQueue::setInline(true); }

  static os::Value json(const std::string& text) { return *os::parseJSON(text); }

  // Runs the main queue until `count` requests reached the path and every answer was handled.
  void settle(const char* path, size_t count) {
    ASSERT_TRUE(
        os::MainQueue::runUntil([&] { return h.backend.requests(path).size() >= count; }, 10));
    ASSERT_TRUE(waitUntilQuiet(h.backend));
    h.pump();
  }
  // The members of the last body sent to the path, as texts.
  std::map<std::string, std::string> lastBody(const char* path) {
    std::map<std::string, std::string> out;
    const os::Value body = h.backend.lastRequest(path)->json();
    for (const auto& [key, value] : body.items()) out[key] = value.get<std::string>();
    return out;
  }
  // Each row of a chart table as "title height chart", or "... no data" while it shows the
  // placeholder.
  static std::vector<std::string> chartRows(ui::TableView& table) {
    std::vector<std::string> out;
    for (int64_t r = 0; r < table.numberOfRowsInSection(0); ++r) {
      const ui::IndexPath path{0, r};
      auto* cell =
          dynamic_cast<PLHomeFormReportDeliverTableViewCell*>(table.cellForRowAtIndexPath(path));
      if (!cell) {
        out.push_back("none");
        continue;
      }
      const bool empty = cell->bgContentView().subviews().size() == 1 &&
                         cell->bgContentView().subviews().front().get() == &cell->noContentView();
      out.push_back(cell->headerLab().text() + " " +
                    std::to_string(static_cast<int>(table.rectForRowAtIndexPath(path).height())) +
                    (empty ? " no data" : " chart"));
    }
    return out;
  }
};
