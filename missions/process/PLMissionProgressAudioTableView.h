#pragma once
// The voice clips of a report or an approval, one row per clip (80 high; 126 while its clip
// plays, the row then showing a progress bar). Tapping a row's play button plays its clip from
// the start in the list's one player, collapsing and pausing any other; tapping it again pauses
// and collapses. Releasing the bar seeks to that share of the clip. Hosts follow audioHeight,
// the height the whole list needs, to size their layout. It only plays: nothing is recorded or
// deleted here. Its own data source and delegate. Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "platform/os/Observable.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/TableView.h"
#include "ui/capture/PLAvPlayer.h"

class PLMissionProgressAudioTableView : public ui::TableView,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate {
 public:
  using Clips = std::vector<std::shared_ptr<PLVidioMessagesModel>>;

  static constexpr double kRowHeight = 80;
  static constexpr double kPlayerHeight = 46;

  // The table is its own data source, so it is made through this.
  static std::shared_ptr<PLMissionProgressAudioTableView> make(const ui::Rect& frame = {});
  explicit PLMissionProgressAudioTableView(const ui::Rect& frame);
  ~PLMissionProgressAudioTableView() override;

  const Clips& audios() const { return audios_; }
  // Stores the clips, all shown idle, sets the height for them and reloads. The player goes on
  // with what it plays until another clip is started.
  void setAudios(Clips audios);
  os::Observable<double>& audioHeight() { return audioHeight_; }
  // The list's player, made on first use.
  PLAvPlayer& avPlayer();
  const std::optional<ui::IndexPath>& currentIndex() const { return currentIndex_; }

  // Flips the play state of the clip at `row` (-1: none), stops every other and publishes the
  // height when it changed.
  void isHeightChanged(long row);

  // The visible cell of a row, as on any table.
  using ui::TableView::cellForRowAtIndexPath;
  using ui::TableView::numberOfRowsInSection;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;

 private:
  void playButtonClicked(long row);
  void progressMoved(double value);
  void showProgress(float progress);

  Clips audios_;
  os::Observable<double> audioHeight_{0};
  std::shared_ptr<PLAvPlayer> avPlayer_;
  std::optional<ui::IndexPath> currentIndex_;
};
