#include "shell/config/PLConfigAppUrlViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/net/PLHTTPManager.h"
#include "platform/os/Bundle.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableViewCell.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kCellIdentifier = "cell";
constexpr long kMarkTag = 1;
constexpr double kRowHeight = 56;

// The base address the HTTP manager would build for the package environment.
std::string baseUrlFor(const char* packageEnv) {
  os::Value config = os::Bundle::main().config();
  if (!config.is_object()) config = os::Value::object();
  config["PackageEnv"] = packageEnv;
  return PLHTTPManager::baseUrlForConfig(config);
}

// The server's root address as the Config setting gives it, without a trailing "/".
std::string rootAddress(const char* key) {
  const os::Value config = os::Bundle::main().config();
  std::string root = os::stringOr(os::member(config, key));
  while (!root.empty() && root.back() == '/') root.pop_back();
  return root;
}

// The text before the first "." (empty pieces dropped): scheme and first label of the host.
std::string firstPiece(const std::string& address) {
  std::size_t start = 0;
  while (start < address.size()) {
    const std::size_t dot = address.find('.', start);
    const std::size_t end = dot == std::string::npos ? address.size() : dot;
    if (end > start) return address.substr(start, end - start);
    start = end + 1;
  }
  return "";
}

}  // namespace

PLConfigAppUrlViewController::PLConfigAppUrlViewController() {
  listView_ = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::Plain);
  const std::string production = baseUrlFor("prod");
  listDatas_ = {
      {{"name", "测试环境"}, {"address", rootAddress("TestEndpoint")}},
      {{"name", "预生产环境"}, {"address", rootAddress("DevEndpoint")}},
      {{"name", "生产环境"}, {"address", production}},
  };
  listUrl_ = {baseUrlFor("test"), baseUrlFor("dev"), production};
}

void PLConfigAppUrlViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
  chooseCurrentRow();
  initBarButtonWithTitle("切换环境");
  listView_->setDataSource(std::dynamic_pointer_cast<ui::TableViewDataSource>(shared_from_this()));
  listView_->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
  listView_->setRowHeight(kRowHeight);
  listView_->setTableFooterView(std::make_shared<ui::View>());
  view()->addSubview(listView_);
  listView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });
}

void PLConfigAppUrlViewController::chooseCurrentRow() {
  const std::string current = firstPiece(PLHTTPManager::shareManager().baseUrl());
  for (std::size_t row = 0; row < listDatas_.size(); ++row) {
    if (firstPiece(listDatas_[row].at("address")) == current) {
      currentSelectIndex_ = static_cast<int64_t>(row);
      return;
    }
  }
}

int64_t PLConfigAppUrlViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(listDatas_.size());
}

std::shared_ptr<ui::TableViewCell> PLConfigAppUrlViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  auto cell = tableView.dequeueReusableCellWithIdentifier(kCellIdentifier);
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Subtitle, kCellIdentifier);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->textLabel()->setFont(PLFont());
    cell->detailTextLabel()->setFont(PLFont());
    cell->detailTextLabel()->setTextColor(PLColorFromHex("666666"));
    auto mark = std::make_shared<ui::ImageView>(ui::Image::named("mission_rightMark_green"));
    mark->setTag(kMarkTag);
    auto& content = cell->contentView();
    content.addSubview(mark);
    mark->makeConstraints([&](ui::ConstraintMaker& make) {
      make.right().equalTo(content).offset(-15);
      make.centerY().equalTo(content);
    });
  }
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (row >= listDatas_.size()) return cell;
  cell->textLabel()->setText(listDatas_[row].at("name"));
  cell->detailTextLabel()->setText(listDatas_[row].at("address"));
  if (auto* mark = cell->contentView().viewWithTag(kMarkTag))
    mark->setHidden(indexPath.row != currentSelectIndex_);
  return cell;
}

void PLConfigAppUrlViewController::didSelectRowAtIndexPath(ui::TableView&,
                                                           const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (row >= listUrl_.size()) return;
  PLHTTPManager::shareManager().setBaseUrl(listUrl_[row]);
  os::UserDefaults::standard().setString(PLAppURLConfigKey, listUrl_[row]);
  os::UserDefaults::standard().synchronize();
  PLToast::shareInstance().showMessage("已选中" + listDatas_[row].at("name"));
  if (auto* nav = navigationController()) nav->popViewController(true);
}
