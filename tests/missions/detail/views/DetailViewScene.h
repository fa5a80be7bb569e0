#pragma once
// The detail's content view on a screen of its own, filled from the scene's aggregate, with a
// delegate that records what the screen would hear.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "missions/detail/views/PLMissionDetailScrollView.h"
#include "platform/os/MainQueue.h"
#include "tests/missions/detail/views/MissionDetailScene.h"

struct DetailViewRecorder : PLMissionDetailScrollViewDelegate {
  DetailViewRecorder() {
    phoneCallOrMessageSuccessedSubmitMark = [this](const std::string& mark) {
      marks.push_back(mark);
      marksOffMain += os::MainQueue::isMainThread() ? 0 : 1;
    };
    customerInfoPush = [this] { ++customerTaps; };
  }
  std::vector<std::string> marks;
  int marksOffMain = 0;
  int customerTaps = 0;
};

struct DetailViewScene : MissionDetailScene {
  DetailViewScene() {
    view->setFrame(ui::Rect(0, 0, 375, 812));
    view->setPlDelegate(recorder);
    view->setVc(screen);
    view->setShowIndexObserver([this](std::uint64_t index) { shownIndexes.push_back(index); });
    show(view);
  }
  void fill(std::uint64_t type = 0) {
    view->giveUIDetailWithType(type, data);
    h.pump();
  }
  // Scrolls the content to its end, where the tabs and the lists are.
  void scrollToLists() {
    view->setContentOffset(ui::Point{0, view->contentSize().height - view->bounds().height()});
    h.pump();
  }

  std::shared_ptr<PLMissionDetailScrollView> view = PLMissionDetailScrollView::create();
  std::shared_ptr<DetailViewRecorder> recorder = std::make_shared<DetailViewRecorder>();
  std::vector<std::uint64_t> shownIndexes;
};
