#pragma once
// The builder chooser of a problem, as responsible party (type 101) or repair party (any other
// type): every active builder of the batch with a search by name. The first, unfiltered load
// runs on a background queue when the room control has not cached the list yet; searches run on
// the main thread, one query each. Choosing a row hands the builder to backBlock and closes the
// screen. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/TableView.h"
#include "storage/db/house/PLQueryInfoControl.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLSearchTextField.h"

class PLBuilderSelectionsViewController : public PLRootBackViewController,
                                          public ui::TableViewDataSource,
                                          public ui::TableViewDelegate {
 public:
  static constexpr std::uint64_t kResponsibleParty = 101;
  using BackBlock = std::function<void(const std::shared_ptr<PLBuilderModel>&)>;

  // ---- set by the opener ----
  std::shared_ptr<PLQueryInfoControl> queryInfoControl;
  std::uint64_t type = 0;
  BackBlock backBlock;

  const PLQueryInfoControl::Builders& allDataArray() const { return allDataArray_; }
  const PLQueryInfoControl::Builders& dataArray() const { return dataArray_; }
  const std::shared_ptr<PLNavSearchFiledView>& navSearchView();
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<PLNoContentInfromationView>& noView() const { return noView_; }

  // The first range of `text` in `name` (UTF-16 units), comparing Latin letters without case.
  static std::optional<os::Range> highlightRange(const std::string& name, const std::string& text);

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;

  // ---- reactions ----
  void searchButtonDidClickedWithInfo(const std::string& text);
  void searchStringChanged(const std::string& text);
  void popClicked();
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void setupUI();
  void loadAll();
  void search(const std::string& text);

  PLQueryInfoControl::Builders allDataArray_;
  PLQueryInfoControl::Builders dataArray_;
  std::string searchText_;
  std::shared_ptr<PLNavSearchFiledView> navSearchView_;
  std::shared_ptr<PLNavSearchFiledDelegate> barDelegate_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLNoContentInfromationView> noView_;
};
