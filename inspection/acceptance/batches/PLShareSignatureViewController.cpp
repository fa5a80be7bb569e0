/*
 * Builds a scrolling page from top to bottom and turns one part of it, the bordered card, into a
 * picture for the share sheet. `setupUI` carries a running y down the page: `place` measures a
 * text, puts it there and returns its bottom, where the next piece starts. The card has its own
 * running y, `cy`, and gets its frame only once its contents have fixed its height. `shareClick`
 * later renders that same card view, so the shared picture matches what the page shows.
 */
#include "inspection/acceptance/batches/PLShareSignatureViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/media/PLQRCode.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/ActivityViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Screen.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLLabelFactory.h"
#include "workbench/PLWorkBenchViewController.h"

namespace {

constexpr const char* kGreen = "#00BA91";

std::shared_ptr<ui::Label> textLabel(const std::string& text,
                                     const char* font = "PingFangSC-Regular",
                                     ui::TextAlignment alignment = ui::TextAlignment::Left) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(PLFontNamed(font, 14));
  label->setTextColor(PLColorFromHex(std::string("#333333")));
  label->setNumberOfLines(0);
  label->setTextAlignment(alignment);
  label->setText(text);
  return label;
}

// Places a wrapping label at (x, y) `width` wide; answers its bottom.
double place(ui::View& parent, const std::shared_ptr<ui::Label>& label, double x, double y,
             double width) {
  // The height is measured from the label's own text and font, so both must be set before this
  // call; a later change of text would not move what stands below.
  const double height = PLLabelFactory::getHeightByWidth(width, label->text(), label->font());
  label->setFrame(ui::Rect(x, y, width, height));
  parent.addSubview(label);
  return y + height;
}

}  // namespace

void PLShareSignatureViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("邀请签字");
  // Must come before `setupUI`, which asks this control for the people; without it both lists read
  // "无".
  batchinfoControl_ = PLSingleton::shareInstance().batchControl();
  setupUI();
}

std::string PLShareSignatureViewController::managersText() {
  std::string text;
  const auto current = PLSingleton::shareInstance().currentUIInfoModel();
  if (batchinfoControl_) {
    // The batch asked for is the session's current one, not `model`; with none selected the id is
    // 0. The callback fills a local string that is read right after the call, so this relies on
    // the rows being delivered before the query returns.
    batchinfoControl_->queryCkaBatchManager(current ? current->ID : 0, [&](const auto& rows) {
      for (const auto& r : rows)
        text += os::format("%@(%@)\n", r->name.value_or("").c_str(), r->phone.value_or("").c_str());
    });
  }
  return text.empty() ? "无" : text;
}

std::string PLShareSignatureViewController::engineersText() {
  std::string text;
  if (batchinfoControl_) {
    // Relies on the same immediate delivery as `managersText`: `text` is a local captured by
    // reference and must not be touched after this method ends.
    batchinfoControl_->queryCkaBatchEngineerByProperty(1, [&](const auto& rows) {
      for (const auto& r : rows)
        text += os::format("%@(%@)\n", r->name.value_or("").c_str(), r->phone.value_or("").c_str());
    });
  }
  return text.empty() ? "无" : text;
}

void PLShareSignatureViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  auto content = plView();
  // The page is as wide as the screen; the scroll view and the button follow the content view.
  const double width = view()->bounds().width();

  mainScrollView_ = std::make_shared<ui::ScrollView>();
  content->addSubview(mainScrollView_);
  mainScrollView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(content);
    // The 80 left free at the bottom hold the 50 high share button, which starts at the scroll
    // view's lower edge, and 30 of space below it.
    make.bottom().equalTo(content).offset(-80);
  });
  auto share = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  shareButton_ = share;
  share->layer().setCornerRadius(5);
  share->setBackgroundColor(PLColorFromHex(std::string(kGreen)));
  share->setTitle(std::string("分享"));
  share->setTitleColor(ui::Color::whiteColor());
  // The controller keeps the button and the button keeps its action, so a strong capture here
  // would hold the controller forever.
  std::weak_ptr<PLShareSignatureViewController> weak = weakSelf<PLShareSignatureViewController>();
  share->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->shareClick();
      },
      ui::TouchDown);
  content->addSubview(share);
  share->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(mainScrollView_->bottomAnchor());
    make.centerX().equalTo(content);
    make.size().equalTo(ui::Size{150, 50});
  });

  // The page has a margin of 15 on each side: a view 375 wide gives an inner width of 345.
  const double inner = width - 30;
  auto page = std::make_shared<ui::View>();
  page->setBackgroundColor(ui::Color::whiteColor());
  double y = place(*page,
                   textLabel("已生成批次签字二维码，可将二维码分享给地产方查验工作组相关人员进"
                             "行查看问题并签字"),
                   0, 0, inner);
  y = place(*page, textLabel("以下为当前已配置的地产方查验工作组人员", "PingFangSC-Semibold"), 0,
            y + 10, inner);

  auto peopleRow = [&](const std::string& title, const std::string& people, double top) {
    auto titleLabel = textLabel(title);
    // The title takes its natural width and the people wrap in what is left of the line; the clamp
    // to 0 below covers a title that fills the whole width.
    const double titleWidth = titleLabel->sizeThatFits(ui::Size{inner, 20}).width;
    const double titleBottom = place(*page, titleLabel, 0, top, titleWidth);
    const double listBottom =
        place(*page, textLabel(people), titleWidth, top, std::max(0.0, inner - titleWidth));
    // The next row starts below the taller column, so a long list of people cannot run into it.
    return std::max(titleBottom, listBottom);
  };
  y = peopleRow("地产批次负责人：", managersText(), y + 10);
  y = peopleRow("地产查验工程师：", engineersText(), y);

  // The card, the one picture that is shared.
  const double cardWidth = width - 100;
  codeView_ = std::make_shared<ui::View>();
  codeView_->setBackgroundColor(ui::Color::whiteColor());
  codeView_->layer().setBorderWidth(1);
  codeView_->layer().setBorderColor(PLColorFromHex(std::string(kGreen)));
  // Without a model the page is still built, with an empty name, an empty date and batch id 0 in
  // the code.
  const std::string name = model ? model->name.value_or("") : "";
  double cy = place(*codeView_, textLabel(name, "PingFangSC-Semibold", ui::TextAlignment::Center),
                    15, 10, cardWidth - 30);
  const std::string delivery = model ? PLString::timeWithTimeIntervalString(
                                           std::to_string(model->delivery_date), "yyyy-MM-dd")
                                     : "";
  cy = place(*codeView_,
             textLabel(os::format("交付日期:%@", delivery.c_str()), "PingFangSC-Regular",
                       ui::TextAlignment::Center),
             15, cy + 5, cardWidth - 30);
  auto frame = std::make_shared<ui::ImageView>(ui::Image::named("pl_personal_qrcode_boarder"));
  // Centres the 150 wide frame in the card: a card 275 wide puts it at x 62.5. `cy` is not
  // advanced here, so the text below adds the frame's 150 and the gaps of 10 above and below it
  // itself.
  frame->setFrame(ui::Rect((cardWidth - 150) / 2, cy + 10, 150, 150));
  codeView_->addSubview(frame);

  const auto user = PLSingleton::shareInstance().user();
  // The batch id, enterprise and company travel as query parameters of the login page. Values
  // missing from the session become empty texts, while the parameter names stay in place.
  codeText_ = os::format("%@batchId=%ld&enterpriseId=%@&currCompanyId=%@",
                         (PLWorkBenchViewController::pageHost() + "/h5/login?from=app&").c_str(),
                         static_cast<long>(model ? model->ID : 0),
                         user ? user->enterpriseId.value_or("").c_str() : "",
                         user ? user->companyCode().value_or("").c_str() : "");
  auto qr = std::make_shared<ui::ImageView>(PLString::getQRCode(codeText_, ui::Size{120, 120}));
  // An inset of 15 on each side centres the 120 wide code in its 150 wide frame.
  qr->setFrame(ui::Rect(15, 15, 120, 120));
  frame->addSubview(qr);
  cy = place(*codeView_,
             textLabel("当前批次已完成查验\n请您扫码查看问题并进行签字\n扫码后需使用手机号码登录",
                       "PingFangSC-Regular", ui::TextAlignment::Center),
             15, cy + 10 + 150 + 10, cardWidth - 30);
  // The page itself starts at x 15, so 35 here puts the card 50 from the screen's edge; with a
  // width of `width - 100` it has the same margin on the right.
  codeView_->setFrame(ui::Rect(50 - 15, y + 10, cardWidth, cy + 10));
  page->addSubview(codeView_);
  y = codeView_->frame().maxY();

  y = place(*page,
            textLabel(" 本二维码长期有效\n可截图保存后分享给地产方查验人员", "PingFangSC-Regular",
                      ui::TextAlignment::Center),
            0, y + 10, inner);
  page->setFrame(ui::Rect(15, 15, inner, y));
  mainScrollView_->addSubview(page);
  // The page is y high and starts at 15, so the extra 30 give equal margins above and below it.
  mainScrollView_->setContentSize(ui::Size{width, y + 30});
}

ui::ImagePtr PLShareSignatureViewController::makeImageWithView(ui::View& view, ui::Size size) {
  // The context is created at the screen's scale, so the picture has the card's sharpness on the
  // display. The image must be taken before the context is ended, and each begin needs its end.
  ui::beginImageContext(size, false, ui::Screen::main().scale());
  if (auto* context = ui::currentContext()) view.layer().render(*context);
  auto image = ui::imageFromCurrentContext();
  ui::endImageContext();
  return image;
}

void PLShareSignatureViewController::shareClick() {
  OS_ASSERT_MAIN_THREAD();
  // There is no card until `setupUI` has run.
  if (!codeView_) return;
  const ui::Rect card = codeView_->frame();
  ui::ActivityItem item;
  // Only the card's size is passed on; its place on the page plays no part in the picture.
  item.image = makeImageWithView(*codeView_, ui::Size{card.width(), card.height()});
  auto sheet = std::make_shared<ui::ActivityViewController>(
      std::vector<ui::ActivityItem>{item}, std::vector<std::shared_ptr<ui::Activity>>{});
  present(sheet, true);
}
