/*
 * Lays out the detail of one problem: a scroll view holding a single column of caption rows, photo
 * grids and grey gaps, built in viewDidLoad with the values still empty. placeParts sets the order
 * of the parts, and stack chains them from top to bottom, which also gives the scroll view its
 * content height. Photo grids and the activation block start at height 0 and take no room until
 * their height constraints are raised. makeActivationViews has to run before fillActivationViews,
 * which writes to the labels and constraints it creates.
 */
#include "rectification/PLProblemInfoViewController.h"

#include <cmath>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "rectification/PLOnlineTaskModel.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kRowPadding = 12;
constexpr double kRowMinHeight = 44;
// captionRow makes a caption 8 wider than kCaptionWidth, and the value starts 16 after that width,
// so 8 points stay free between the two.
constexpr double kValueLeft = PLCommonMargin + PLProblemInfoViewController::kCaptionWidth + 16;
// The activation block: its tip's height, where its values start, and what its texts leave of the
// screen's width.
constexpr double kActivationTipHeight = 32;
constexpr double kActivationValueLeft = 118;
// Covers both the values' left offset and their right margin, so it has to change with either;
// otherwise the texts are measured for a width they are not drawn in.
constexpr double kActivationTextInset = 133;

}  // namespace

PLProblemInfoViewController::PLProblemInfoViewController() = default;
PLProblemInfoViewController::~PLProblemInfoViewController() = default;

// ---- building the view ----

void PLProblemInfoViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  buildInterface();
  // Has to follow buildInterface, which creates registerLable_ and gives it the text read back
  // here.
  wordAlignment(registerLable_->text(), *registerLable_);

  rightButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  rightButton_->setFrame({0, 0, 40, 40});
  rightButton_->setImage(ui::Image::named("online_history"));
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(rightButton_));
}

std::shared_ptr<ui::Label> PLProblemInfoViewController::captionLabel(const std::string& text) {
  auto label = std::make_shared<ui::Label>();
  label->setText(text);
  label->setFont(PLSemiboldFont(14));
  label->setTextColor(PLColorFromHex("#333333"));
  return label;
}

std::shared_ptr<ui::Label> PLProblemInfoViewController::valueLabel() {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLRegularFont(14));
  label->setTextColor(PLColorFromHex(PLGray666Hex));
  // Zero lifts the line limit, so a long value wraps and its row grows with it.
  label->setNumberOfLines(0);
  return label;
}

std::shared_ptr<ui::View> PLProblemInfoViewController::captionRow(
    const std::shared_ptr<ui::Label>& caption, const std::shared_ptr<ui::Label>& value) {
  auto row = std::make_shared<ui::View>();
  row->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  // Both labels go into the row first, since the constraints below tie them to it and need a
  // common parent.
  row->addSubview(caption);
  row->addSubview(value);
  caption->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(row).offset(kRowPadding);
    make.left().equalTo(row).offset(PLCommonMargin);
    make.width().equalTo(kCaptionWidth + 8);
  });
  value->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(row).offset(kRowPadding);
    make.left().equalTo(row).offset(kValueLeft);
    make.right().equalTo(row).offset(-PLCommonMargin);
  });
  // The row's height follows its value: a text 60 high gives 12 + 60 + 12 = 84. For a short or
  // empty text the minimum of 44 wins, and the value label is stretched to 20.
  row->makeConstraints([&](ui::ConstraintMaker& make) {
    make.bottom().equalTo(value->bottomAnchor()).offset(kRowPadding);
    make.height().greaterThanOrEqualTo(kRowMinHeight);
  });
  return row;
}

std::shared_ptr<PLhandleImageView> PLProblemInfoViewController::photoGrid(
    ui::ConstraintPtr& height) {
  auto grid = PLhandleImageView::initWithFrame(ui::Rect());
  grid->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  // The constraint goes back through the height parameter, so that the grid can be opened once the
  // height of its photos is known.
  height = grid->heightAnchor().equalToConstant(0);
  height->setActive(true);
  return grid;
}

// Uses the scroll view's own grey, so the strip reads as a break between the white parts.
std::shared_ptr<ui::View> PLProblemInfoViewController::gap(double height) {
  auto bar = std::make_shared<ui::View>();
  bar->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  bar->heightAnchor().equalToConstant(height)->setActive(true);
  return bar;
}

void PLProblemInfoViewController::buildInterface() {
  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setAlwaysBounceVertical(true);
  scrollView_->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  auto root = view();
  // Under the content view, which carries the empty and error views above this layout.
  root->insertSubviewBelow(scrollView_, plView().get());
  scrollView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(root->safeAreaLayoutGuide()); });
  column_ = std::make_shared<ui::View>();
  scrollView_->addSubview(column_);

  descriptLabel_ = valueLabel();
  roomInfo_ = valueLabel();
  registerLable_ = captionLabel("登记人");
  registerInfoLabel_ = valueLabel();
  registerTimeLabel_ = valueLabel();
  remarkLabel_ = valueLabel();
  showPreImagesView_ = photoGrid(preImagesHeightConst_);
  afterImagesView_ = photoGrid(afterImagesHeightConst_);
  // The order here is the order on screen. afterImagesView_ is left out because placeParts sets it
  // below the gap.
  registrationPart_ = {
      captionRow(captionLabel("问题描述"), descriptLabel_),
      captionRow(captionLabel("房间信息"), roomInfo_),
      captionRow(registerLable_, registerInfoLabel_),
      captionRow(captionLabel("登记时间"), registerTimeLabel_),
      captionRow(captionLabel("登记备注"), remarkLabel_),
      showPreImagesView_,
  };
  placeParts();
}

void PLProblemInfoViewController::placeParts() {
  // A copy, so that registrationPart_ itself keeps nothing but the registration rows and their
  // grid.
  auto views = registrationPart_;
  views.push_back(gap(10));
  views.push_back(afterImagesView_);
  stack(views);
}

// Pins the views edge to edge in list order and returns their top constraints, index for index
// with views. For three views the tops hang on the column's top, the first view's bottom and the
// second view's bottom. The column is closed below the last one, so the whole list has to come in
// one call.
std::vector<ui::ConstraintPtr> PLProblemInfoViewController::stack(
    const std::vector<std::shared_ptr<ui::View>>& views) {
  std::vector<ui::ConstraintPtr> tops;
  const ui::View* above = nullptr;
  for (const auto& v : views) {
    column_->addSubview(v);
    v->makeConstraints([&](ui::ConstraintMaker& make) { make.left().right().equalTo(column_); });
    auto top = above ? v->topAnchor().equalTo(above->bottomAnchor())
                     : v->topAnchor().equalTo(column_->topAnchor());
    top->setActive(true);
    tops.push_back(top);
    above = v.get();
  }
  // Equal width keeps the content from scrolling sideways. The chain from the column's top to the
  // last view's bottom plus 20 fixes the content height; with an empty list there is no last view,
  // and that link is left out.
  column_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(scrollView_);
    make.width().equalTo(scrollView_);
    if (above) make.bottom().equalTo(above->bottomAnchor()).offset(20);
    make.bottom().equalTo(scrollView_);
  });
  return tops;
}

// Built at the first call and reused afterwards. It fills plView, which lies above the scroll
// view, and is not hidden here, so the first call already puts it over the layout.
std::shared_ptr<ui::View> PLProblemInfoViewController::noDataView() {
  OS_ASSERT_MAIN_THREAD();
  if (noDataView_) return noDataView_;
  auto content = plView();
  noDataView_ = std::make_shared<ui::View>();
  content->addSubview(noDataView_);
  noDataView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(content); });
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("no_content"));
  noDataView_->addSubview(image);
  image->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(noDataView_);
    make.centerY().equalTo(noDataView_).offset(-50);
    make.size().equalTo(ui::Size{200, 115});
  });
  auto text = std::make_shared<ui::Label>();
  text->setText("暂无详情数据");
  text->setTextAlignment(ui::TextAlignment::Center);
  text->setFont(PLRegularFont(14));
  text->setTextColor(PLColorFromRGBA(153, 153, 153, 1));
  noDataView_->addSubview(text);
  text->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(image->bottomAnchor()).offset(15);
    make.left().right().equalTo(noDataView_).inset(16);
  });
  return noDataView_;
}

// ---- reactions ----

void PLProblemInfoViewController::wordAlignment(const std::string& text, ui::Label& label) {
  OS_ASSERT_MAIN_THREAD();
  // The attribute range below is counted in these units: "登记人" has 3 of them, but 9 bytes in
  // UTF-8.
  const size_t n = os::utf16Length(text);
  // A single character has no space to spread and would divide by zero; for an empty text the
  // unsigned n - 1 would wrap around.
  if (n < 2) {
    label.setText(text);
    return;
  }
  const double width = std::ceil(PLString::textWidthWithFont(text, PLSemiboldFont(14)));
  ui::AttributedString spread(text);
  ui::TextAttributes kern;
  kern.kern = std::trunc((kCaptionWidth - width) / static_cast<double>(n - 1));
  spread.addAttributes(kern, {0, n - 1});
  label.setAttributedText(spread);
}

// Creates the block collapsed and hidden. tipView and infoView get no parent here, so the caller
// has to place them.
void PLProblemInfoViewController::makeActivationViews(ActivationViews& views) {
  views.tipView = std::make_shared<ui::View>();
  views.tipView->setBackgroundColor(PLColorFromHex("#E5F8F4"));
  // A height of 0 alone would not hide the tip, since subviews may draw outside their parent's
  // bounds.
  views.tipView->setClipsToBounds(true);
  views.tipView->setHidden(true);
  auto tip = std::make_shared<ui::Label>();
  tip->setText("激活单");
  tip->setFont(PLRegularFont(14));
  tip->setTextColor(PLColorFromHex(PLMainGreenHex));
  views.tipView->addSubview(tip);
  tip->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(views.tipView).offset(PLCommonMargin);
    make.centerY().equalTo(views.tipView);
  });
  views.tipHeight = views.tipView->heightAnchor().equalToConstant(0);
  views.tipHeight->setActive(true);

  views.infoView = std::make_shared<ui::View>();
  views.infoView->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  views.infoView->setClipsToBounds(true);
  views.infoView->setHidden(true);
  views.infoHeight = views.infoView->heightAnchor().equalToConstant(0);
  views.infoHeight->setActive(true);
  views.timeLabel = valueLabel();
  views.reasonLabel = valueLabel();
  views.convenientTimeLabel = valueLabel();
  views.remarkLabel = valueLabel();
  const ui::View* above = nullptr;
  const std::pair<const char*, std::shared_ptr<ui::Label>> rows[] = {
      {"激活时间", views.timeLabel},
      {"激活原因", views.reasonLabel},
      {"上门时间", views.convenientTimeLabel},
      {"激活备注", views.remarkLabel},
  };
  // Each value hangs 12 below the one before, and each caption takes the top of its value, so a
  // value that wraps pushes all later pairs down.
  for (const auto& row : rows) {
    auto caption = captionLabel(row.first);
    auto value = row.second;
    views.infoView->addSubview(caption);
    views.infoView->addSubview(value);
    auto top = above ? above->bottomAnchor() : views.infoView->topAnchor();
    value->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(top).offset(12);
      make.left().equalTo(views.infoView).offset(kActivationValueLeft);
      make.right().equalTo(views.infoView).offset(-PLCommonMargin);
    });
    caption->makeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(value);
      make.left().equalTo(views.infoView).offset(PLCommonMargin);
    });
    above = value.get();
  }
  views.imageView = PLhandleImageView::initWithFrame(ui::Rect());
  views.infoView->addSubview(views.imageView);
  // Nothing ties the grid's bottom to infoView: the block's height comes from infoHeight alone,
  // which fillActivationViews has to work out.
  views.imageView->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(above->bottomAnchor());
    make.left().right().equalTo(views.infoView);
  });
  views.imageHeight = views.imageView->heightAnchor().equalToConstant(0);
  views.imageHeight->setActive(true);
}

// views must be part of this screen, never a local of the caller: the grid's callback keeps its
// address and may run after this method has returned.
void PLProblemInfoViewController::fillActivationViews(ActivationViews& views,
                                                      const PLProblemActivateModel& activation) {
  auto orNone = [](const std::optional<std::string>& text) {
    return PLStringOrDefault(text, "无");
  };
  views.tipHeight->setConstant(kActivationTipHeight);
  views.tipView->setHidden(false);
  // Visible from here on, but its height stays as it was until the grid's callback sets
  // infoHeight.
  views.infoView->setHidden(false);
  // The default is put in before measuring, so the height fits the text that is shown.
  const std::string reason = orNone(activation.reason);
  const std::string remark = orNone(activation.remark);
  // Taken from the screen, not from a label's frame, so it does not depend on layout having run: a
  // screen 375 wide leaves 375 - 133 = 242.
  const double width = ui::Screen::main().bounds().width() - kActivationTextInset;
  const double reasonHeight = PLString::calculateHeightWithText(reason, PLRegularFont(14), width);
  const double remarkHeight = PLString::calculateHeightWithText(remark, PLRegularFont(14), width);
  views.timeLabel->setText(orNone(activation.activateTime));
  views.reasonLabel->setText(reason);
  views.convenientTimeLabel->setText(orNone(activation.visitTime));
  views.remarkLabel->setText(remark);
  auto keys = activation.imageKeys();
  // imageKeys has no limit of its own: ten keys become the first eight, fewer stay as they are.
  if (keys.size() > PLOnlineTaskModel::kMaxPhotos) keys.resize(PLOnlineTaskModel::kMaxPhotos);
  views.imageView->setHiddenNoneLabel(true);
  // The views belong to the screen: reached only while it lives.
  auto weak = weakSelf<PLProblemInfoViewController>();
  // The two text heights are captured by value, since the callback may outlive this call. The grid
  // reports its height through it, and only then can the whole block be sized.
  views.imageView->canfigSelfViewController(
      self<ui::ViewController>(), false, false, std::string(), 15, false, keys,
      [weak, at = &views, reasonHeight, remarkHeight](double height) {
        if (!weak.lock()) return;
        at->imageHeight->setConstant(height);
        // Both constraints have to move together, or the clipped infoView would cut the photos
        // off. A reason 20 high, a remark 40 high and a grid of 100 give 20 + 40 + 100 + 69 = 229.
        at->infoHeight->setConstant(reasonHeight + remarkHeight + height + 69);
      });
}
