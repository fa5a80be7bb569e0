#pragma once
// The request-id pop-up: the whole screen dimmed, with one white 220 x 44 table in the middle
// whose rows show a text and a "复制" button. Copy puts the row's text on the general pasteboard,
// calls the callback and closes; a tap anywhere else closes without copying. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLRequestIdStatusView : public ui::View,
                              public ui::TableViewDataSource,
                              public ui::TableViewDelegate {
 public:
  // Always covers the main screen, whatever frame is given. The table is wired up by create():
  // it holds its data source weakly, so the pop-up must live in a shared_ptr first.
  static std::shared_ptr<PLRequestIdStatusView> create(const ui::Rect& frame = ui::Rect());
  explicit PLRequestIdStatusView(const ui::Rect& frame = ui::Rect());
  ~PLRequestIdStatusView() override;

  std::shared_ptr<ui::View> backgroundView() const { return backgroundView_; }
  void setBackgroundView(std::shared_ptr<ui::View> view) { backgroundView_ = std::move(view); }
  std::shared_ptr<ui::TableView> statusTableView() const { return statusTableView_; }
  void setStatusTableView(std::shared_ptr<ui::TableView> table) {
    statusTableView_ = std::move(table);
  }
  const std::vector<std::string>& dataArrary() const { return dataArrary_; }
  void setDataArrary(std::vector<std::string> rows) { dataArrary_ = std::move(rows); }
  const std::function<void(const std::string&)>& didSelectRowBlock() const {
    return didSelectRowBlock_;
  }
  void setDidSelectRowBlock(std::function<void(const std::string&)> block) {
    didSelectRowBlock_ = std::move(block);
  }

  // Shows the texts, one a row; `copied` is called with the text that the user copies.
  void configDataSourceWithCellData(std::vector<std::string> rows,
                                    std::function<void(const std::string&)> copied);
  // Into the key window (to its front); nothing without one.
  void show();
  void statusViewRemove();
  void btnDidSelectItemWithBtn(ui::Button& button);

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;

 private:
  void build();

  std::shared_ptr<ui::View> backgroundView_;
  std::shared_ptr<ui::TableView> statusTableView_;
  std::vector<std::string> dataArrary_;
  std::function<void(const std::string&)> didSelectRowBlock_;
};
