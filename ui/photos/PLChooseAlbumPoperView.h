#pragma once
// The album list that drops down under the album picker's title: a white table of the albums
// (poster, name, number of photos; at most four rows high, scrolling beyond) over a dimmed rest.
// A row tap reports the row and its album; a tap on the dimmed rest reports row 0 and no album.
// The owner shows, hides and places it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/device/PhotoLibrary.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLChooseAlbumPoperView final : public ui::View,
                                     public ui::TableViewDataSource,
                                     public ui::TableViewDelegate {
 public:
  using Result = std::function<void(int64_t row, const std::optional<os::PhotoCollection>& album)>;
  static constexpr double kRowHeight = 80;
  static constexpr int64_t kMostRowsShown = 4;

  // The list is the table's data source and delegate, so it is made through this.
  static std::shared_ptr<PLChooseAlbumPoperView> make(const ui::Rect& frame);
  explicit PLChooseAlbumPoperView(const ui::Rect& frame);

  // Builds the table and the dimmed rest for a copy of the albums.
  void setupUIWithAlbumNameArray(const std::vector<os::PhotoCollection>& albums, Result result);

  const std::vector<os::PhotoCollection>& albumNameArray() const { return albumNameArray_; }
  ui::TableView* tableView() const { return tableView_.get(); }
  ui::View* shadowView() const { return shadowView_.get(); }

  void layoutSubviews() override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void report(int64_t row, const std::optional<os::PhotoCollection>& album);

  std::vector<os::PhotoCollection> albumNameArray_;
  Result result_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> shadowView_;
};
