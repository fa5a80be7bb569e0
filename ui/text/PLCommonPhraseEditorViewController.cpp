#include "ui/text/PLCommonPhraseEditorViewController.h"

#include "foundation/device/PLBlackContentTableViewCell.h"
#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/style/PLConstants.h"
#include "ui/text/PLCancelConfirmTextViewPopView.h"

namespace {

constexpr const char* kCellIdentifier = "PLBlackContentTableViewCell";

// The scene is built in code; the opening screen reaches it through its segue of the same name.
const ui::RegisterScene<PLCommonPhraseEditorViewController> PLCommonPhraseEditorViewControllerScene(
    PLCommonPhraseEditorViewController::kSceneIdentifier,
    PLCommonPhraseEditorViewController::kSceneIdentifier, true);

}  // namespace

class PLCommonPhraseEditorViewController::Table : public ui::TableViewDataSource,
                                                  public ui::TableViewDelegate {
 public:
  explicit Table(PLCommonPhraseEditorViewController& editor) : editor_(editor) {}

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(editor_.dataList_.size());
  }

  std::optional<double> heightForRowAtIndexPath(ui::TableView&,
                                                const ui::IndexPath& indexPath) override {
    const os::Value& phrase = editor_.dataList_.at(static_cast<size_t>(indexPath.row));
    return os::doubleValue(phrase.value(editor_.isEditMode() ? "width75" : "width30", os::Value()));
  }

  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(
      ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    auto cell = std::dynamic_pointer_cast<PLBlackContentTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(kCellIdentifier, indexPath));
    const os::Value& phrase = editor_.dataList_.at(static_cast<size_t>(indexPath.row));
    const bool editing = editor_.isEditMode();
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    if (auto* text = cell->contentTextView()) {
      text->setText(os::stringValue(phrase.value("string", os::Value())).value_or(""));
      text->setEditable(editing);
      text->setUserInteractionEnabled(editing);
    }
    if (auto* margin = cell->contentTextViewRightConst()) margin->setConstant(editing ? 60 : 15);
    if (auto* del = cell->deleteButton()) del->setHidden(!editing);
    cell->setIndexPath(indexPath);
    cell->setOldHeight(os::doubleValue(phrase.value("width75", os::Value())));
    cell->setNormalHeight(os::doubleValue(phrase.value("width30", os::Value())));
    PLCommonPhraseEditorViewController* editor = &editor_;
    PLBlackContentTableViewCell* raw = cell.get();
    cell->setDeleteBlock([editor, raw] {
      const auto row = static_cast<size_t>(raw->indexPath().row);
      if (row < editor->dataList_.size()) editor->dataList_.erase(row);
      editor->tableView_->reloadData();
    });
    cell->setHeightBlock([editor](double height, double normalHeight, const ui::IndexPath& path,
                                  os::Range range, const std::string& text, bool refresh) {
      editor->range_ = range;
      editor->editIndexPath_ = path;
      const auto row = static_cast<size_t>(path.row);
      if (row >= editor->dataList_.size()) return;
      os::Value phrase = editor->dataList_.at(row);
      phrase["width75"] = static_cast<float>(height);
      phrase["width30"] = static_cast<float>(normalHeight);
      phrase["string"] = text;
      editor->dataList_.at(row) = phrase;
      editor->refreshTableview(refresh);
    });
    return cell;
  }

  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (editor_.isEditMode() || !editor_.backBlock_) return;
    const os::Value& phrase = editor_.dataList_.at(static_cast<size_t>(indexPath.row));
    editor_.backBlock_(os::stringValue(phrase.value("string", os::Value())).value_or(""));
    if (auto* nav = editor_.navigationController()) nav->popViewController(true);
  }

 private:
  PLCommonPhraseEditorViewController& editor_;
};

PLCommonPhraseEditorViewController::PLCommonPhraseEditorViewController()
    : table_(std::make_shared<Table>(*this)) {}

PLCommonPhraseEditorViewController::~PLCommonPhraseEditorViewController() {
  if (popView_) popView_->removeFromSuperview();
}

bool PLCommonPhraseEditorViewController::isEditMode() const {
  return rightBtn_ && rightBtn_->isSelected();
}

void PLCommonPhraseEditorViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("常用语");

  rightBtn_ = ui::Button::make();
  rightBtn_->setFrame(ui::Rect(0, 0, 32, 50));
  rightBtn_->setTitle("编辑", ui::StateNormal);
  rightBtn_->setTitle("保存", ui::StateSelected);
  rightBtn_->titleLabel().setFont(PLRegularFont(14));
  rightBtn_->setTitleColor(PLColorFromHex(PLMainGreenHex));
  rightBtn_->addAction([this](ui::Control&) { preservationCommonPhrase(); }, ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(rightBtn_));

  // The scene: the list over the add control along the bottom.
  auto root = view();
  addButton_ = ui::Button::make();
  addButton_->setImage(ui::Image::named("add_phrase"));
  addButton_->addAction([this](ui::Control&) { addNewPhrase(); }, ui::TouchUpInside);
  root->addSubview(addButton_);
  addButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*root);
    make.bottom().equalTo(root->safeAreaLayoutGuide());
    make.height().equalTo(50);
  });
  tableView_ = std::make_shared<ui::TableView>();
  tableView_->registerNib(ui::Nib::nibWithName(kCellIdentifier), kCellIdentifier);
  tableView_->setDataSource(table_);
  tableView_->setDelegate(table_);
  root->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*root);
    make.top().equalTo(root->safeAreaLayoutGuide());
    make.bottom().equalTo(addButton_->topAnchor());
  });

  // The empty state sits a sixth of the screen height above the centre.
  auto empty = noContentView();
  const double lift = ui::Screen::main().bounds().height() / 6;
  empty->remakeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*root);
    make.centerY().equalTo(*root).offset(-lift);
    make.size().equalTo(ui::Size{200, 150});
  });

  handelDataYesReadNoKeep(true);
  observers_.observe(ui::kKeyboardWillShowNotification, [this](const os::Notification&) {
    popView()->setTransform(ui::AffineTransform::translation(0, -70));
  });
}

void PLCommonPhraseEditorViewController::handelDataYesReadNoKeep(bool read) {
  OS_ASSERT_MAIN_THREAD();
  if (read) {
    os::Value stored = os::UserDefaults::standard().objectForKey(kStoreKey);
    dataList_ = stored.is_array() ? stored : os::Value::array();
    refreshTableview(false);
  } else {
    refreshTableview(false);
    os::UserDefaults::standard().setObject(kStoreKey, dataList_);
  }
}

void PLCommonPhraseEditorViewController::refreshTableview(bool refocus) {
  const bool empty = dataList_.empty();
  setHiddenNoContentView(!empty);
  if (empty) {
    noContentView()->noContentImgView()->setImage(ui::Image::named("no_tips"));
    noContentView()->noContentRemark()->setText("还没有常用语，添加一个吧");
  }
  tableView_->reloadData();
  if (!refocus) return;
  // Give the focus back to the edited row so typing continues where it was.
  tableView_->layoutIfNeeded();
  auto* cell =
      dynamic_cast<PLBlackContentTableViewCell*>(tableView_->cellForRowAtIndexPath(editIndexPath_));
  if (cell && cell->contentTextView()) {
    cell->contentTextView()->becomeFirstResponder();
    cell->contentTextView()->setSelectedRange(range_);
  }
}

void PLCommonPhraseEditorViewController::preservationCommonPhrase() {
  OS_ASSERT_MAIN_THREAD();
  rightBtn_->setSelected(!rightBtn_->isSelected());
  handelDataYesReadNoKeep(false);
}

std::shared_ptr<ui::View> PLCommonPhraseEditorViewController::popView() {
  if (popView_) return popView_;
  const ui::Rect screen = ui::Screen::main().bounds();
  popView_ = std::make_shared<ui::View>(screen);
  auto dimming = std::make_shared<ui::View>(screen);
  dimming->setTag(kDimmingTag);
  dimming->setBackgroundColor(PLColorFromHex(PLBlackHex));
  dimming->setAlpha(0);
  popView_->addSubview(dimming);
  auto box = std::make_shared<PLCancelConfirmTextViewPopView>(ui::Rect(0, 0, 280, 190));
  box->setCenter(ui::Point{screen.midX(), screen.midY()});
  box->setAlpha(0);
  box->setTag(kBoxTag);
  box->setAddBlock([this](const std::string& text) { didAdd(text); });
  popView_->addSubview(box);
  return popView_;
}

PLCancelConfirmTextViewPopView* PLCommonPhraseEditorViewController::addBox() const {
  if (!popView_ || !popView_->superview()) return nullptr;
  return dynamic_cast<PLCancelConfirmTextViewPopView*>(popView_->viewWithTag(kBoxTag));
}

void PLCommonPhraseEditorViewController::addNewPhrase() {
  OS_ASSERT_MAIN_THREAD();
  auto container = popView();
  auto window = ui::Application::shared().mainWindow();
  if (!window) return;
  window->addSubview(container);
  auto* box = container->viewWithTag(kBoxTag);
  if (auto* pop = dynamic_cast<PLCancelConfirmTextViewPopView*>(box))
    pop->textView().PLBecomePLFirstResponder();
  ui::View* dimming = container->viewWithTag(kDimmingTag);
  ui::View::animate(0.2, [dimming, box] {
    dimming->setAlpha(0.5);
    box->setAlpha(1);
  });
}

void PLCommonPhraseEditorViewController::didAdd(const std::string& text) {
  if (!text.empty()) {
    os::Value phrase = os::Value::object();
    phrase["string"] = text;
    // The cell's own heights, so the new row holds its text whole, as an edited one does.
    const auto heights = PLBlackContentTableViewCell::heightsOf(text);
    phrase["width75"] = static_cast<float>(heights.row);
    phrase["width30"] = static_cast<float>(heights.normal);
    dataList_.push_back(phrase);
    handelDataYesReadNoKeep(false);
  }
  closePopView();
}

void PLCommonPhraseEditorViewController::closePopView() {
  auto container = popView_;
  if (!container) return;
  container->endEditing(true);
  ui::View* dimming = container->viewWithTag(kDimmingTag);
  ui::View* box = container->viewWithTag(kBoxTag);
  std::weak_ptr<ui::View> weak = container;
  auto editor = weakSelf<PLCommonPhraseEditorViewController>();
  ui::View::animate(
      0.2,
      [dimming, box] {
        dimming->setAlpha(0);
        box->setAlpha(0);
      },
      [editor, weak](bool) {
        auto c = weak.lock();
        if (!c) return;
        c->removeFromSuperview();
        if (auto self = editor.lock(); self && self->popView_ == c) self->popView_.reset();
      });
}
