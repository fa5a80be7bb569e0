#pragma once
// The choice of a problem description: the inspector types a short text, or picks one of the
// texts used before on this device (history "decribe", shared by every batch and user) or one of
// the batch's phrases that hold the typed characters. The chosen or saved text goes to the
// delegate and first into the history; the screen then goes back. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspection/rx/PLDescribeChooseTableViewCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "storage/db/rx/PLRXBatchControl.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLTextView.h"

class PLDescribeChooseViewControllerDelegate {
 public:
  virtual ~PLDescribeChooseViewControllerDelegate() = default;
  virtual void chooiceDescribe(const std::string& text) = 0;
};

class PLDescribeChooseViewController : public PLRootBackViewController,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate,
                                       public PLDescribeChooseTableViewCellDelegate {
 public:
  using Phrases = PLRXBatchControl::Rows<PLRXCkaCorpus>;
  // One section of the list: history texts, or the batch's phrases.
  struct Section {
    bool corpus = false;
    std::vector<std::string> texts;
    Phrases phrases;
  };

  static constexpr const char* kHistoryKey = "decribe";
  static constexpr std::size_t kHistoryMaximum = 9999;
  static constexpr double kHeaderHeight = 80;

  PLDescribeChooseViewController();
  ~PLDescribeChooseViewController() override;

  void setDelegate(std::weak_ptr<PLDescribeChooseViewControllerDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  // ---- state ----
  const std::vector<std::string>& historyDataArray() const { return historyDataArray_; }
  const Phrases& dataArray() const { return dataArray_; }
  const std::vector<Section>& totalDataArray() const { return totalDataArray_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<PLTextView>& describeTextView() const { return describeTextView_; }
  const std::shared_ptr<ui::Button>& saveButton() const { return saveButton_; }
  const std::shared_ptr<ui::View>& noDataView() const { return noDataView_; }

  // ---- building the view ----
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

  // ---- reactions ----
  void plTextViewDidChange();
  void plTextViewHeightChanged(double height);
  void saveClick();
  void btnClick(ui::Button& sender, const std::string& titleString) override;

  // ---- the table ----
  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void buildHeader();
  void readHistory();
  const std::string& rowText(const ui::IndexPath& indexPath) const;
  void choose(const std::string& text);

  std::weak_ptr<PLDescribeChooseViewControllerDelegate> delegate_;
  std::shared_ptr<PLRXBatchControl> buildingControl_;
  std::vector<std::string> historyDataArray_;
  Phrases dataArray_;
  std::vector<Section> totalDataArray_;
  std::string typed_;      // the text as typed
  std::string searchKey_;  // the typed text, cleaned, the rows highlight
  double headerHeight_ = kHeaderHeight;

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> headView_;
  std::shared_ptr<PLTextView> describeTextView_;
  std::shared_ptr<PLTextViewDelegate> textDelegate_;
  std::shared_ptr<ui::Button> saveButton_;
  std::shared_ptr<ui::View> noDataView_;
};
