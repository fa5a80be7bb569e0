/*
 * Turns taps and drags on voice clip rows into commands for one player and into a height that
 * hosts can follow. The play flag kept on each clip is the shared state: a tap flips it, the
 * reload redraws the rows from it, and both the row heights and the published total are computed
 * from it. Progress flows back from the player to the cell of the row started last.
 */
#include "missions/process/PLMissionProgressAudioTableView.h"

#include "missions/process/PLMissionProgressAudiosCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"

// Making the table its own data source needs a shared_ptr to it, which does not exist yet while
// the constructor runs.
std::shared_ptr<PLMissionProgressAudioTableView> PLMissionProgressAudioTableView::make(
    const ui::Rect& frame) {
  auto table = std::make_shared<PLMissionProgressAudioTableView>(frame);
  table->setDataSource(table);
  table->setDelegate(table);
  return table;
}

PLMissionProgressAudioTableView::PLMissionProgressAudioTableView(const ui::Rect& frame)
    : ui::TableView(frame, ui::TableViewStyle::Plain) {
  setEstimatedRowHeight(kRowHeight);
  setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  registerNib(ui::Nib::nibWithName(PLMissionProgressAudiosCell::kIdentifier),
              PLMissionProgressAudiosCell::kIdentifier);
}

PLMissionProgressAudioTableView::~PLMissionProgressAudioTableView() = default;

PLAvPlayer& PLMissionProgressAudioTableView::avPlayer() {
  OS_ASSERT_MAIN_THREAD();
  if (!avPlayer_) {
    avPlayer_ = std::make_shared<PLAvPlayer>();
    // The table owns the player and the player holds this callback, so a strong capture would keep
    // both alive.
    auto weak = weakSelf<PLMissionProgressAudioTableView>();
    avPlayer_->setDidPlayProgress([weak](float progress) {
      if (auto self = weak.lock()) self->showProgress(progress);
    });
  }
  return *avPlayer_;
}

void PLMissionProgressAudioTableView::setAudios(Clips audios) {
  OS_ASSERT_MAIN_THREAD();
  audios_ = std::move(audios);
  for (const auto& clip : audios_)
    if (clip) clip->isPlaying = false;
  // Row -1 matches no index, so this pass clears the flags and sums idle rows: 3 clips give 240.
  isHeightChanged(-1);
  reloadData();
}

void PLMissionProgressAudioTableView::isHeightChanged(long row) {
  OS_ASSERT_MAIN_THREAD();
  double height = 0;
  // A null clip still counts 80, as it still gets a row. With 3 clips, starting row 1 gives 80 +
  // 126 + 80 = 286; switching to row 2 gives 286 again, so nothing is published and the caller has
  // to reload the rows itself.
  for (size_t i = 0; i < audios_.size(); ++i) {
    height += kRowHeight;
    const auto& clip = audios_[i];
    if (!clip) continue;
    if (static_cast<long>(i) == row) {
      clip->isPlaying = !clip->isPlaying;
      if (clip->isPlaying) height += kPlayerHeight;
    } else {
      clip->isPlaying = false;
    }
  }
  if (height != audioHeight_.value()) audioHeight_.set(height);
}

// ---- reactions ----

void PLMissionProgressAudioTableView::playButtonClicked(long row) {
  OS_ASSERT_MAIN_THREAD();
  isHeightChanged(row);
  reloadData();
  auto& player = avPlayer();
  // Pauses for a collapse as well as for a switch; the check below then ends the tap if the clip
  // was just collapsed.
  player.playerSuspend();
  const auto index = static_cast<size_t>(row);
  if (index >= audios_.size() || !audios_[index] || !audios_[index]->isPlaying) return;
  const auto& clip = audios_[index];
  currentIndex_ = ui::IndexPath{0, row};
  player.setPlayTotalTime(static_cast<double>(clip->time));
  player.playerItemWithUrl(clip->url);
}

void PLMissionProgressAudioTableView::progressMoved(double value) {
  OS_ASSERT_MAIN_THREAD();
  avPlayer().playSeekProgress(value);
}

void PLMissionProgressAudioTableView::showProgress(float progress) {
  OS_ASSERT_MAIN_THREAD();
  if (!currentIndex_) return;
  // A row scrolled out of view has no cell, and this progress step is then dropped.
  if (auto* cell =
          dynamic_cast<PLMissionProgressAudiosCell*>(cellForRowAtIndexPath(*currentIndex_)))
    cell->setCurrentProgress(progress);
}

// ---- the table ----

int64_t PLMissionProgressAudioTableView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(audios_.size());
}

std::shared_ptr<ui::TableViewCell> PLMissionProgressAudioTableView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLMissionProgressAudiosCell>(
      tableView.dequeueReusableCellWithIdentifier(PLMissionProgressAudiosCell::kIdentifier,
                                                  indexPath));
  const auto row = static_cast<size_t>(indexPath.row);
  if (!cell || row >= audios_.size()) return cell;
  cell->setModel(audios_[row]);
  auto weak = weakSelf<PLMissionProgressAudioTableView>();
  const long r = static_cast<long>(indexPath.row);
  // Cells are reused, so the callbacks are replaced here to carry the row now shown.
  cell->setClicked([weak, r] {
    if (auto self = weak.lock()) self->playButtonClicked(r);
  });
  cell->setMoved([weak](double value) {
    if (auto self = weak.lock()) self->progressMoved(value);
  });
  return cell;
}

std::optional<double> PLMissionProgressAudioTableView::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  const auto row = static_cast<size_t>(indexPath.row);
  // Has to agree with the sum in isHeightChanged, or the space hosts reserve would not match the
  // rows.
  const bool playing = row < audios_.size() && audios_[row] && audios_[row]->isPlaying;
  return playing ? kRowHeight + kPlayerHeight : kRowHeight;
}
