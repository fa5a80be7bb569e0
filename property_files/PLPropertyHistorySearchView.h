#pragma once
// The drop-down of a user's recent search texts of one history type, newest first, under a search
// bar: one 48-point row per text and a clear-all button at the bottom. Shown in the key window's
// root view from the bottom of a rectangle to the bottom of the screen; a tapped text goes to the
// owner's block and closes it. The texts are kept per user by PLHistorySearchFileManager. Main
// thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLPropertyHistorySearchView : public ui::View,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate {
 public:
  using ResultBlock = std::function<void(const std::string& text)>;
  static constexpr double kRowHeight = 48;

  // A new drop-down with its list and clear button.
  static std::shared_ptr<PLPropertyHistorySearchView> historyPullView();
  PLPropertyHistorySearchView();

  // The loaded texts; nullopt before anything was loaded.
  const std::optional<std::vector<std::string>>& dataSources() const { return dataSources_; }
  std::int64_t historyType() const { return historyType_; }
  // Loads the signed-in user's texts of the type without showing anything.
  void configDataSourceValueWithTyppe(std::int64_t type);
  // Loads the texts of the type and, when there are any, shows itself below the rectangle
  // (window coordinates) and keeps the block.
  void showToRect(const ui::Rect& rect, std::int64_t type, ResultBlock resultBlock);
  // As the search screens show it: taken down, then shown under the bar from the screen's left
  // edge.
  void showUnderBar(ui::View& bar, std::int64_t type, ResultBlock resultBlock);
  // A non-empty text moves to the front (an older copy removed), the list is stored for the type
  // and the drop-down closes. An empty text changes nothing.
  void historyArrayWillAddNewMark(const std::string& text, std::int64_t type);
  // Writes the texts back for the current type (on the global queue, waiting for it) and reloads
  // the list.
  void historyArrayWillRemove();
  // The clear button: deletes the stored texts of the current type, forgets them, so that a later
  // addition stores only its own text, and closes.
  void clearButtonPressed();

  ui::TableView& listView() const { return *listView_; }
  ui::Button& clearButton() const { return *clearButton_; }

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
  void layoutSubviews() override;

 private:
  void configure();
  static std::vector<std::string> read(std::int64_t type);
  static void write(const std::vector<std::string>& texts, std::int64_t type,
                    const std::string& userId);

  std::optional<std::vector<std::string>> dataSources_;
  std::int64_t historyType_ = 0;
  ResultBlock resultBlock_;
  std::shared_ptr<ui::TableView> listView_;
  std::shared_ptr<ui::Button> clearButton_;
};
