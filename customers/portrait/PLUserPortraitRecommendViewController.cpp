/*
 * Fetches the recommendation rows of one customer and lists them in a table. Loading the view
 * wires the table and starts the request; the reply replaces listDatas_ and reloads, and the
 * nested Table reads that same vector back by row index. Cell text and row height are both
 * computed from the row's ";"-separated fields, under one shared cap. customId_ has to be set
 * before the view loads, because the request reads it then.
 */
#include "customers/portrait/PLUserPortraitRecommendViewController.h"

#include <algorithm>

#include "analytics/PLPocketZPropertySuiteTableViewCell.h"
#include "customers/portrait/PLPropertyFileUserPhotoHandel.h"
#include "customers/portrait/PLPropertyFileUserPhotoRequestModel.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

namespace {

// The pieces of a ";"-separated text, empty pieces dropped.
std::vector<std::string> pieces(const std::string& text) {
  // "a;;b" gives {"a", "b"}: the second ";" is found at its own start position, so nothing is
  // pushed for it.
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) out.push_back(text.substr(start, end - start));
    // Without a further ";" end is size(), so start becomes size() + 1 and the loop ends.
    start = end + 1;
  }
  return out;
}

// Caps the printed lines and the counted height alike; raising it needs no other change in the two
// functions.
constexpr size_t kMostBuyers = 3;

}  // namespace

// Adapts the controller's rows to the table view. It refers to the controller by plain reference
// and is owned by it, so it must not be used after the controller is gone.
class PLUserPortraitRecommendViewController::Table final : public ui::TableViewDataSource,
                                                           public ui::TableViewDelegate {
 public:
  explicit Table(PLUserPortraitRecommendViewController& owner) : owner_(owner) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(owner_.listDatas_.size());
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                           const ui::IndexPath& p) override {
    // The cast relies on viewDidLoad having registered this class under "cell"; another class
    // there would leave a null pointer.
    auto cell = std::dynamic_pointer_cast<PLPocketZPropertySuiteTableViewCell>(
        table.dequeueReusableCellWithIdentifier("cell", p));
    if (const auto* row = at(p)) {
      cell->cellNameLab().setText(row->roomName);
      cell->cellUserNameLab().setText(buyerLines(*row));
    }
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& p) override {
    const auto* row = at(p);
    // An index without a row gets the same height as a row with one phone.
    return row ? rowHeight(*row) : 103;
  }

 private:
  // The pointer leads into listDatas_ and holds only until that vector is replaced, so callers use
  // it at once and don't keep it.
  const PLHomeRecommendResultModel* at(const ui::IndexPath& p) const {
    if (p.row < 0 || p.row >= static_cast<int64_t>(owner_.listDatas_.size())) return nullptr;
    return &owner_.listDatas_[static_cast<size_t>(p.row)];
  }
  PLUserPortraitRecommendViewController& owner_;
};

PLUserPortraitRecommendViewController::PLUserPortraitRecommendViewController() {
  // Made here rather than in viewDidLoad, so listTableView() can be dereferenced before the view
  // loads.
  listTableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
}

PLUserPortraitRecommendViewController::~PLUserPortraitRecommendViewController() = default;

std::string PLUserPortraitRecommendViewController::buyerLines(
    const PLHomeRecommendResultModel& row) {
  // Names "A;B;C;D" with phones "1;2" give "A | 1", "B | 2" and "C | " on three lines; the fourth
  // name is dropped.
  const auto names = pieces(row.custName);
  const auto phones = pieces(row.custPhone);
  std::string lines;
  for (size_t i = 0; i < std::min(names.size(), kMostBuyers); ++i) {
    if (!lines.empty()) lines += "\n";
    lines += names[i] + " | " + (i < phones.size() ? phones[i] : std::string());
  }
  return lines;
}

double PLUserPortraitRecommendViewController::rowHeight(const PLHomeRecommendResultModel& row) {
  // Two phones give 17 * 2 + 86 = 120, three or more 137. One phone would give 103 by the formula
  // too; the constant also covers a row with none.
  const size_t k = std::min(pieces(row.custPhone).size(), kMostBuyers);
  return k <= 1 ? 103 : 17 * static_cast<double>(k) + 86;
}

// ---- Building the view ----

void PLUserPortraitRecommendViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("成功推荐");
  table_ = std::make_shared<Table>(*this);
  listTableView_->setDelegate(table_);
  listTableView_->setDataSource(table_);
  listTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  listTableView_->registerClass<PLPocketZPropertySuiteTableViewCell>("cell");
  auto root = view();
  root->addSubview(listTableView_);
  listTableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*root); });
  // The empty state shows above the list.
  root->bringSubviewToFront(noContentView().get());
  // Comes last, since the reply reloads the table and switches the empty state prepared above.
  loadRecommendations();
}

// ---- Requests ----

void PLUserPortraitRecommendViewController::loadRecommendations() {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLPropertyFileUserPhotoRequestModel::model();
  body->advAPIInfo =
      os::Value{{"path", "/cs/pocketz/recommend"}, {"desc", "口袋小Z"}, {"module", "pocketz"}};
  body->queryConditions->custId = customId_;
  PLLoading::showLoadingHUD(std::string(), 1);
  // Both callbacks hold the controller weakly, so a pending request doesn't keep a closed screen
  // alive.
  std::weak_ptr<PLUserPortraitRecommendViewController> weak =
      weakSelf<PLUserPortraitRecommendViewController>();
  PLPropertyFileUserPhotoHandel().request(
      body, PLPropertyFileUserPhotoHandel::photoType::recommendShare,
      [weak](const PLPropertyFileUserPhotoHandel::Values& values) {
        // Dismissed before the controller is checked, so the indicator goes away even if the
        // screen is gone.
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        std::vector<PLHomeRecommendResultModel> rows;
        // The handler delivers generic values; those of another type, and null ones, are skipped,
        // and the rest are copied into plain rows.
        for (const auto& value : values)
          if (auto row = std::dynamic_pointer_cast<PLHomeRecommendResultModel>(value))
            rows.push_back(*row);
        self->loaded(std::move(rows));
      },
      [weak](const std::string& message) {
        PLLoading::dismissLoadingHUD();
        if (auto self = weak.lock()) self->failed(message);
      });
}

void PLUserPortraitRecommendViewController::loaded(std::vector<PLHomeRecommendResultModel> rows) {
  // Hides what an earlier failure may have left showing; an empty answer brings it back below.
  setHiddenNoContentView(true);
  listDatas_ = std::move(rows);
  listTableView_->reloadData();
  if (listDatas_.empty()) {
    setHiddenNoContentView(false);
    noContentView()->noContentRemark()->setText("该客户暂无成功推荐记录");
  }
}

void PLUserPortraitRecommendViewController::failed(const std::string& message) {
  // The rows of an earlier load stay in listDatas_; only the empty state is put over the list.
  PLToast::shareInstance().showMessage(message);
  setHiddenNoContentView(false);
  std::weak_ptr<PLUserPortraitRecommendViewController> weak =
      weakSelf<PLUserPortraitRecommendViewController>();
  // Held weakly, because the handler belongs to a view of this same controller and would otherwise
  // keep it alive.
  noContentView()->setClicked([weak] {
    if (auto self = weak.lock()) self->loadRecommendations();
  });
}
