/*
 * Lists earlier feedback records in a table and opens one on a tap. viewDidLoad creates the
 * request handler, the table and its data source, then starts the load; the handler's own array is
 * the only store of records, and the table reads it directly. A finished load ends in loaded(),
 * which picks between the list and the empty state, or in failed(), which turns the empty state
 * into a retry button. Any change to the array must be followed by reloadData, or the table's row
 * count no longer matches it.
 */
#include "account/PLFeedbackRecordViewController.h"

#include "account/PLFeedbackRecordDefaultViewController.h"
#include "account/PLPersonalFeedbackRecordTableViewCell.h"
#include "platform/os/Bundle.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

namespace {

// Registers the class under the storyboard name and identifier that the feedback form uses to
// create this screen; both strings must match on the two sides.
ui::RegisterScene<PLFeedbackRecordViewController> PLFeedbackRecordViewControllerScene(
    "Personal", "PLFeedbackRecordViewController");

std::string localized(const std::string& key) {
  return os::Bundle::main().localizedString(key);
}

}  // namespace

// The list's data source and delegate: one section, a row per record, configured only when the
// table asks for a visible row.
class PLFeedbackRecordViewController::Table final : public ui::TableViewDataSource,
                                                    public ui::TableViewDelegate {
 public:
  // A plain reference, so the controller must stay alive whenever the table calls in; it holds
  // this object in table_.
  explicit Table(PLFeedbackRecordViewController& owner) : owner_(owner) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(owner_.persnonalHandel_->dataArrary().size());
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& path) override {
    auto cell = std::dynamic_pointer_cast<PLPersonalFeedbackRecordTableViewCell>(
        table.dequeueReusableCellWithIdentifier(PLPersonalFeedbackRecordTableViewCell::kIdentifier,
                                                path));
    const auto& records = owner_.persnonalHandel_->dataArrary();
    // A row outside the records leaves the cell unconfigured and avoids reading past the end of
    // the vector. The negative test comes first because the cast to size_t would turn -1 into a
    // huge number.
    if (cell && path.row >= 0 && static_cast<size_t>(path.row) < records.size())
      cell->setListModel(records[static_cast<size_t>(path.row)]);
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return PLPersonalFeedbackRecordTableViewCell::kRowHeight;
  }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override {
    owner_.openRecord(path.row);
  }

 private:
  PLFeedbackRecordViewController& owner_;
};

PLFeedbackRecordViewController::PLFeedbackRecordViewController() = default;
PLFeedbackRecordViewController::~PLFeedbackRecordViewController() = default;

// ---- Building the view ----

void PLFeedbackRecordViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setTitle(localized("pl_personal_feedback") + localized("pl_personal_feedback_record"));
  // Created before the data source is attached, since every row count and cell reads the array
  // through this handler.
  persnonalHandel_ = std::make_shared<PLPersonalHandel>();
  table_ = std::make_shared<Table>(*this);

  auto root = view();
  feedbackRecord_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  feedbackRecord_->registerClass(PLPersonalFeedbackRecordTableViewCell::kIdentifier, [] {
    return std::make_shared<PLPersonalFeedbackRecordTableViewCell>();
  });
  feedbackRecord_->setDataSource(table_);
  feedbackRecord_->setDelegate(table_);
  root->addSubview(feedbackRecord_);
  feedbackRecord_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(root->safeAreaLayoutGuide()); });
  // The empty state shows above the list.
  root->bringSubviewToFront(noContentView().get());
  // Starts last: the callbacks touch the table and the empty state, which must exist by then.
  configFeedbackData();
}

void PLFeedbackRecordViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void PLFeedbackRecordViewController::configFeedbackRecordData() {
  OS_ASSERT_MAIN_THREAD();
  // Image and text are set here, for a successful load without records; failed() shows the same
  // view but leaves both as they are.
  setHiddenNoContentView(false);
  noContentView()->noContentImgView()->setImage(ui::Image::named("no_feedback"));
  noContentView()->noContentRemark()->setText(localized("pl_personal_feedback_nodata"));
}

// ---- Reactions ----

void PLFeedbackRecordViewController::openRecord(int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  const auto& records = persnonalHandel_->dataArrary();
  // Guards against a row that no longer matches the array.
  if (row < 0 || static_cast<size_t>(row) >= records.size()) return;
  auto detail = std::make_shared<PLFeedbackRecordDefaultViewController>();
  // Shares the record with the detail screen without copying it. It must be set before the push,
  // because the detail reads it while loading its view.
  detail->setFeedbackInformationModel(records[static_cast<size_t>(row)]);
  if (auto* nav = navigationController()) nav->pushViewController(detail, true);
}

// ---- Requests ----

void PLFeedbackRecordViewController::configFeedbackData() {
  OS_ASSERT_MAIN_THREAD();
  // The indicator belongs to no screen, so both callbacks dismiss it even when the controller is
  // gone; otherwise it would stay up over whatever is shown next.
  PLLoading::showLoadingHUD(std::string(), 1);
  // The controller owns the handler that receives these callbacks, so they hold it weakly and a
  // closed screen can be freed during a request.
  std::weak_ptr<PLFeedbackRecordViewController> weak = weakSelf<PLFeedbackRecordViewController>();
  persnonalHandel_->personalSeetingRequestWithHandelType(
      PLPersonalHandel::FeedbackList,
      [weak] {
        if (auto self = weak.lock())
          self->loaded();
        else
          PLLoading::dismissLoadingHUD();
      },
      [weak](const std::optional<std::string>& message) {
        if (auto self = weak.lock())
          self->failed(message);
        else
          PLLoading::dismissLoadingHUD();
      });
}

void PLFeedbackRecordViewController::loaded() {
  PLLoading::dismissLoadingHUD();
  if (persnonalHandel_->dataArrary().empty())
    configFeedbackRecordData();
  else
    setHiddenNoContentView(true);
  // Runs for an empty result too, so that rows from an earlier load disappear.
  feedbackRecord_->reloadData();
}

void PLFeedbackRecordViewController::failed(const std::optional<std::string>& message) {
  PLLoading::dismissLoadingHUD();
  PLToast::shareInstance().showMessage(message.value_or(""));
  setHiddenNoContentView(false);
  std::weak_ptr<PLFeedbackRecordViewController> weak = weakSelf<PLFeedbackRecordViewController>();
  // A tap runs the whole load again, which ends in loaded() or back here. The handler is held
  // weakly because the controller keeps the view that stores it.
  noContentView()->setClicked([weak] {
    if (auto self = weak.lock()) self->configFeedbackData();
  });
}
