#pragma once
// A problem transfer's approval detail over the fake back-end: the detail answer as the server
// sends it, opening the screen in a mode, and reading what a person sees on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "approvals/PLApproveDetailViewController.h"
#include "tests/rectification/OnlineScreenScene.h"

struct TransferDetailScene : OnlineScreenScene {
  static constexpr const char* kDetail = "app/hi/adjust/getHiOrderDetail";
  static constexpr const char* kDecision = "app/hi/orderDeliver/approval";

  // A detail with `photos` pictures before rectification and one transfer record; `changes`
  // replaces or adds members of the result.
  static os::Value detail(int photos = 2, const os::Value& changes = os::Value::object()) {
    os::Value images = os::Value::array();
    for (int i = 0; i < photos; ++i)
      images.push_back({{"imgUrl", "before/" + std::to_string(i) + ".jpg"}});
    os::Value result = {
        {"problemTitel", "墙面空鼓"},
        {"roomInfo", "1栋1单元101"},
        {"creatorName", "王五"},
        {"reportedTime", 1764547200000},  // 2025-12-01 08:00 in Shanghai
        {"beforeRemarks", "业主反映"},
        {"beforeImg", images},
        {"deliverList", os::Value::array({{{"id", 501},
                                           {"handoverId", 601},
                                           {"applicantUnitName", "甲公司"},
                                           {"handoverUnitName", "乙公司"},
                                           {"approverText", "同意"}}})},
    };
    for (const auto& [key, value] : changes.items()) result[key] = value;
    return result;
  }
  static std::string ok(const os::Value& result) {
    return os::Value{{"success", 1}, {"result", result}}.dump();
  }

  // Pushes the detail of problem 77 in that mode and waits for its answer.
  PLApproveDetailViewController& open(std::int64_t mode, const std::string& answer) {
    h.backend.reply(kDetail, answer);
    auto made = std::make_shared<PLApproveDetailViewController>();
    made->setProblemId(77);
    made->setVCType(mode);
    screen = push(made);
    settle();
    return *screen;
  }
  bool visible(const ui::View& view) { return h.isVisible(&view); }

  std::shared_ptr<PLApproveDetailViewController> screen;
};
