/*
 * Lays out a ranking card with two share buttons below it, and paints the card again by hand as
 * one picture when a button is tapped. The constructor builds the subviews, so the accessors and
 * drawShareImage can dereference them from then on. A tap runs from the action set in shareButton
 * through btnDidSelectIndexWithSender to drawShareImage, then to the owner's callback. The
 * painting takes only images and texts from the views; positions, font sizes and colours are
 * written out a second time there, so a change to the card's layout has to be made in both places.
 */
#include "order_centre/PLShareInformationPreweView.h"

#include <cmath>
#include <string>

#include "foundation/media/PLImage.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/AttributedString.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

namespace {

// Shared by the divider, the ring's border and the tinted ornament, so that the three look like
// one piece.
ui::Color pLSharePreviewLineColor() {
  return PLRGBColor(240, 240, 240);
}

// Styles the texts that sit on the card. The shared picture does not pick this up:
// pLSharePreviewDrawText sets its own font, colour and alignment.
std::shared_ptr<ui::Label> pLSharePreviewWhiteLabel(const ui::Font& font, const std::string& text) {
  auto label = std::make_shared<ui::Label>();
  label->setFont(font);
  label->setTextColor(ui::Color::whiteColor());
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setText(text);
  return label;
}

// A text of the card, white and centred in its rectangle; nothing for an empty text.
void pLSharePreviewDrawText(ui::GraphicsContext& ctx, const std::string& text, const ui::Rect& rect,
                            double size) {
  if (text.empty()) return;
  ctx.drawText(ui::AttributedString(text), rect, PLRegularFont(size), ui::Color::whiteColor(),
               ui::TextAlignment::Center);
}

}  // namespace

PLShareInformationPreweView::PLShareInformationPreweView(const ui::Rect& frame) : ui::View(frame) {
  setBackgroundColor(ui::Color::whiteColor());
  buildCard();
  buildShareButtons();
}

void PLShareInformationPreweView::buildCard() {
  // This image and the texts below stand in until the owner sets others. The background also
  // decides the size of the picture in drawShareImage.
  bgImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("pl_wechat_bg_dragtiger_1"));
  addSubview(bgImgView_);
  bgImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*this);
    make.top().equalTo(*this).offset(30);
    make.width().equalTo(260);
    make.height().equalTo(345);
  });

  // A sibling of the card image, not its child: its centre lies 30 + 52 + 38 = 120 points below
  // the top of this view.
  userHeaderImgView_ = std::make_shared<ui::ImageView>();
  userHeaderImgView_->setContentMode(ui::ContentMode::ScaleAspectFill);
  addSubview(userHeaderImgView_);
  userHeaderImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*bgImgView_);
    make.top().equalTo(*bgImgView_).offset(52);
    make.width().height().equalTo(76);
  });

  // Added after the head so that the badge lies over it. Only its centre is constrained; width and
  // height are left to the badge image.
  userRankImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("pl_share_box_top_1"));
  addSubview(userRankImgView_);
  userRankImgView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*userHeaderImgView_);
    make.centerY().equalTo(*userHeaderImgView_).offset(-5);
  });

  userPlaceLab_ = pLSharePreviewWhiteLabel(PLRegularFont(14), "");
  userRankImgView_->addSubview(userPlaceLab_);
  userPlaceLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*userRankImgView_);
    make.bottom().equalTo(*userRankImgView_).offset(-19);
    make.width().equalTo(80);
    make.height().equalTo(20);
  });

  rankUserLab_ = pLSharePreviewWhiteLabel(PLSemiboldFont(21), "第1名");
  bgImgView_->addSubview(rankUserLab_);
  rankUserLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*bgImgView_);
    // The anchor belongs to a view outside the card image, which works because both are already
    // inside this view. The label starts 52 + 76 + 34 = 162 points down the card, close to the 163
    // that drawShareImage uses.
    make.top().equalTo(userHeaderImgView_->bottomAnchor()).offset(34);
    make.height().equalTo(29);
  });

  rankInformationLab_ =
      pLSharePreviewWhiteLabel(PLRegularFont(12), "我上周满意度/任务关闭率达到了\n99.9分！");
  // The text brings its own line break, with the score on the second line.
  rankInformationLab_->setNumberOfLines(2);
  bgImgView_->addSubview(rankInformationLab_);
  rankInformationLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*bgImgView_);
    make.top().equalTo(rankUserLab_->bottomAnchor()).offset(5);
    make.height().equalTo(35);
  });

  bottomBgLab_ = std::make_shared<ui::ImageView>(ui::Image::named("pl_wechat_share_bg_botom"));
  bgImgView_->addSubview(bottomBgLab_);
  bottomBgLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*bgImgView_);
    make.bottom().equalTo(*bgImgView_).offset(-15);
  });

  lineBotomLab_ = std::make_shared<ui::Label>(ui::Rect(15, 0, PLScreenWidth() - 30, 0.5));
  lineBotomLab_->setBackgroundColor(pLSharePreviewLineColor());
  addSubview(lineBotomLab_);
  lineBotomLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(*this).inset(15);
    make.top().equalTo(bgImgView_->bottomAnchor()).offset(39);
    make.height().equalTo(0.5);
  });

  // Filled with white and added after the line, so it covers the line's middle and the ornament
  // seems to sit in a gap.
  circleLab_ = std::make_shared<ui::Label>();
  circleLab_->setBackgroundColor(ui::Color::whiteColor());
  circleLab_->layer().setBorderWidth(0.5);
  circleLab_->layer().setBorderColor(pLSharePreviewLineColor());
  addSubview(circleLab_);
  circleLab_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.center().equalTo(*lineBotomLab_);
    make.width().height().equalTo(32);
  });

  auto ornament = std::make_shared<ui::ImageView>();
  // If the asset is missing, the ornament stays an empty image view, since there is nothing to
  // recolour.
  if (auto line = ui::Image::named("pl_home_ranking_share_line"))
    ornament->setImage(PLImage::imageWithColor(*line, pLSharePreviewLineColor()));
  addSubview(ornament);
  ornament->makeConstraints([&](ui::ConstraintMaker& make) { make.center().equalTo(*circleLab_); });

  auto prompt = std::make_shared<ui::Label>();
  prompt->setText("分享给你的朋友吧");
  prompt->setTextColor(PLRGBColor(153, 153, 153));
  prompt->setFont(PLRegularFont(12));
  prompt->setTextAlignment(ui::TextAlignment::Center);
  addSubview(prompt);
  prompt->makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(*circleLab_);
    make.top().equalTo(circleLab_->bottomAnchor()).offset(5);
  });
}

void PLShareInformationPreweView::buildShareButtons() {
  // Each caption is placed before its button, because the button is pinned to it. The second
  // caption borrows bottom and size from the first, so both stay level when the first one changes.
  auto friendsCaption = std::make_shared<ui::Label>();
  friendsCaption->setText("微信好友");
  friendsCaption->setFont(PLRegularFont(12));
  friendsCaption->setTextAlignment(ui::TextAlignment::Center);
  addSubview(friendsCaption);
  friendsCaption->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(*this).offset(83);
    make.bottom().equalTo(safeAreaLayoutGuide()).offset(-38);
    make.width().equalTo(56);
    make.height().equalTo(17);
  });
  // The tags 5 and 6 become the indexes 0 and 1 in btnDidSelectIndexWithSender; the numbers here
  // and the subtraction there must change together.
  shareButton(5, "home_share_wechat_friends", *friendsCaption);

  auto momentsCaption = std::make_shared<ui::Label>();
  momentsCaption->setText("朋友圈");
  momentsCaption->setFont(PLRegularFont(12));
  momentsCaption->setTextAlignment(ui::TextAlignment::Center);
  addSubview(momentsCaption);
  momentsCaption->makeConstraints([&](ui::ConstraintMaker& make) {
    make.right().equalTo(*this).offset(-83);
    make.bottom().equalTo(*friendsCaption);
    make.size().equalTo(*friendsCaption);
  });
  shareButton(6, "home_share_wechat_circle", *momentsCaption);
}

// Sets the button directly on top of its caption with their left edges in line. The caption must
// already be a subview, as the constraints tie the two. They share a centre only if the picture is
// as wide as the caption, 56 points.
std::shared_ptr<ui::Button> PLShareInformationPreweView::shareButton(long tag, const char* image,
                                                                     ui::Label& caption) {
  auto button = ui::Button::make();
  auto picture = ui::Image::named(image);
  button->setImage(picture);
  button->setTag(tag);
  // The button lives inside this view, so the view outlives its actions.
  button->addAction(
      [this](ui::Control& sender) {
        if (auto* tapped = dynamic_cast<ui::Button*>(&sender)) btnDidSelectIndexWithSender(*tapped);
      },
      ui::TouchUpInside);
  addSubview(button);
  // Square at the picture's width.
  const double side = picture ? picture->size().width : 0;
  // A missing picture makes the side 0, so the caption shows with a button of no size above it.
  button->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(caption);
    make.bottom().equalTo(caption.topAnchor());
    make.width().height().equalTo(side);
  });
  return button;
}

void PLShareInformationPreweView::layoutSubviews() {
  ui::View::layoutSubviews();
  userHeaderImgView_->layer().setCornerRadius(40);
  userHeaderImgView_->setClipsToBounds(true);
  lineBotomLab_->layer().setCornerRadius(0.25);
  lineBotomLab_->setClipsToBounds(true);
  // Taken from the bounds after the base class call, because the ring has no size yet when it is
  // built. A width of 32 gives a radius of 16, a full circle.
  circleLab_->layer().setCornerRadius(circleLab_->bounds().width() / 2);
  circleLab_->setClipsToBounds(true);
}

void PLShareInformationPreweView::btnDidSelectIndexWithSender(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  // Drawn at the moment of the tap, so the picture holds whatever images have arrived by then. The
  // callback can also receive the 0 x 0 image and has to cope with it.
  auto picture = drawShareImage();
  if (didSelectShareIndex_) didSelectShareIndex_(sender.tag() - 5, picture);
}

// Paints from back to front: background, head, badge, texts, foot. Vertical offsets are point
// values times s, while image sizes are pixel counts used as they are. The return for a missing
// background comes before the context is opened, which keeps begin and end paired; a new early
// return further down would have to close the context first.
ui::ImagePtr PLShareInformationPreweView::drawShareImage() const {
  OS_ASSERT_MAIN_THREAD();
  auto empty = std::make_shared<ui::Image>(0, 0, 1.0, std::vector<std::uint8_t>{});
  const ui::ImagePtr background = bgImgView_->image();
  const double width = background ? background->pixelWidth() : 0;
  const double height = background ? background->pixelHeight() : 0;
  if (width <= 0 || height <= 0) return empty;
  const double s = ui::Screen::main().scale();
  const double avatar = 80 * s;

  ui::beginImageContext({width, height}, true, s);
  ui::GraphicsContext* ctx = ui::currentContext();
  ctx->drawImage(*background, {0, 0, width, height});

  // The clip is for the head alone. Without the restore below, the badge, the texts and the foot
  // would be cut to the same circle.
  ctx->saveState();
  // With s = 3, avatar is 240: the centre is at 360 - 93 = 267 and the radius is 120 - 9 = 111.
  // The circle then spans 156 to 378 and the head's square 150 to 390, so the square's edges stay
  // hidden.
  ctx->clipToPath(ui::BezierPath::arc({width / 2, 1.5 * avatar - 31 * s}, avatar / 2 - 3 * s, 0,
                                      2 * M_PI, true));
  if (auto head = userHeaderImgView_->image())
    ctx->drawImage(*head, {(width - avatar) / 2, avatar - 30 * s, avatar, avatar});
  ctx->restoreState();

  // Declared outside the block because the place text below is positioned from it.
  double badgeHeight = 0;
  if (auto badge = userRankImgView_->image()) {
    const double badgeWidth = badge->pixelWidth();
    badgeHeight = badge->pixelHeight();
    ctx->drawImage(*badge,
                   {(width - badgeWidth) / 2, avatar / 2 - 30 * s, badgeWidth, badgeHeight});
  }

  // The badge starts at 10 * s, so its bottom is at badgeHeight + 10 * s and this text begins 39 *
  // s above that. On screen it is the same distance: a label 20 high that ends 19 above the
  // badge's bottom.
  pLSharePreviewDrawText(*ctx, userPlaceLab_->text(),
                         {(width - 80) / 2, badgeHeight - 29 * s, 80, 15 * s}, 14 * s);
  pLSharePreviewDrawText(*ctx, rankUserLab_->text(), {0, 2 * avatar + 3 * s, width, 25 * s},
                         21 * s);
  pLSharePreviewDrawText(*ctx, rankInformationLab_->text(), {0, 2 * avatar + 33 * s, width, 35 * s},
                         12 * s);

  // The view's image supplies only the size; the pixels come from the named asset. Another image
  // set on bottomBgLab therefore alters the foot's measurements, not its content, and no image
  // there means no foot.
  if (auto shown = bottomBgLab_->image()) {
    const double foot = shown->pixelHeight();
    const double footWidth = shown->pixelWidth();
    if (auto bottom = ui::Image::named("pl_wechat_share_bg_botom"))
      ctx->drawImage(*bottom, {(width - footWidth) / 2, height - foot - 15 * s, footWidth, foot});
  }

  // The picture has to be taken while the context is still open.
  ui::ImagePtr picture = ui::imageFromCurrentContext();
  ui::endImageContext();
  return picture ? picture : empty;
}
