#pragma once
// The paged list of builder companies of the party selection: one row per company with a check
// mark on the chosen one, pull-to-refresh, a load-more footer offered only while the last page
// was full, an optional Next button for the multiple-choice flow, and an embedded loading
// animation. A tap chooses exactly the tapped company (a row without id cannot be chosen); the
// view reports through its blocks and sends nothing.
//
// Rows are measured once per list given; cells are made for the rows on screen only. Main thread
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/detail/records/PLMissionCompanysDBModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLMissionEditSelectCopmpanyView : public ui::View,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate {
 public:
  using Records = std::vector<std::shared_ptr<PLMissionCompanysDBModel>>;
  using Block = std::function<void()>;

  static constexpr double kNextHeight = 56;
  static constexpr std::int64_t kDefaultPageSize = 50;
  static constexpr const char* kProblemRowText = "问题数据,不能选择";

  // The view is its table's data source, so it is made through this.
  static std::shared_ptr<PLMissionEditSelectCopmpanyView> initWithNextButton(bool needNext);
  explicit PLMissionEditSelectCopmpanyView(bool needNext);
  ~PLMissionEditSelectCopmpanyView() override;

  bool needNext() const { return needNext_; }
  bool muiltpleSelectAble() const { return muiltpleSelectAble_; }
  // Single choice hides the Next button and lets the list reach the bottom.
  void setMuiltpleSelectAble(bool multiple);
  const Records& rightArray() const { return rightArray_; }
  // Shows the rows and keeps the load-more footer only for a full page of them.
  void setRightArray(Records rows);
  const std::vector<std::string>& selectedArray() const { return selectedArray_; }
  void setSelectedArray(std::vector<std::string> ids);
  std::int64_t mjfooterNum() const { return mjfooterNum_; }
  void setMjfooterNum(std::int64_t size) { mjfooterNum_ = size; }
  void setClickBlock(Block block) { clickBlock_ = std::move(block); }
  void setDownBlock(Block block) { downBlock_ = std::move(block); }
  void setMoreBlock(Block block) { moreBlock_ = std::move(block); }
  void setUnmSelectedBlock(Block block) { unmSelectedBlock_ = std::move(block); }

  // Ends a running pull-to-refresh and a running load-more.
  void stopRefreshMJ();
  // Fewer rows than the page size removes the load-more footer, otherwise installs it.
  void resetMJFooter(std::int64_t loaded, std::int64_t pageSize);
  void addLoadingAnimationView();
  void removeLoadingAnimationView();
  bool showsLoadingAnimation() const;

  ui::TableView& tableView() const { return *tableView_; }
  ui::Button& nextButton() const { return *nextButton_; }

  void layoutSubviews() override;

  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void updateNextButton();
  bool isChosen(const PLMissionCompanysDBModel& row) const;
  static void run(const Block& block);

  bool needNext_ = false;
  bool muiltpleSelectAble_ = false;
  Records rightArray_;
  std::vector<std::string> selectedArray_;
  std::int64_t mjfooterNum_ = kDefaultPageSize;
  Block clickBlock_;
  Block downBlock_;
  Block moreBlock_;
  Block unmSelectedBlock_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Button> nextButton_;
  std::shared_ptr<ui::View> loadingView_;
  // The height of each row of rightArray_, measured when first asked.
  std::vector<std::optional<double>> heights_;
};
