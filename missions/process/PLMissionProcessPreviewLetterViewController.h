#pragma once
// The preview of a stored maintenance notification letter as the back-end renders it, in a web
// view, known by its letter number. Setting the number fetches the page's address at once (the
// opener sets it before it shows the screen); an empty address, a failed fetch and a failed page
// each leave an empty-content view whose tap retries that step. Edit opens the process screen on
// the letter's base information; next goes on to the send screen, after a confirmation when the
// letter carries no seal. With shouldBottomButtomHidden the page covers the buttons. Made from the
// storyboard "MissonProcess" with the identifier "PLMissionProcessPreviewLetterViewController".
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "missions/process/PLMissionMainteanceInformationHandel.h"
#include "platform/device/WebView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLShadowButton.h"

class PLMissionProcessPreviewLetterViewController : public PLRootBackViewController,
                                                    public os::WebNavigationDelegate {
 public:
  static constexpr double kPageTimeout = 60;
  static constexpr double kConfirmDelay = 0.28;

  PLMissionProcessPreviewLetterViewController();
  ~PLMissionProcessPreviewLetterViewController() override;

  const std::optional<std::string>& mnCode() const { return mnCode_; }
  // Stores the number and fetches the preview's address.
  void setMnCode(const std::optional<std::string>& value);
  bool shouldBottomButtomHidden() const { return shouldBottomButtomHidden_; }
  void setShouldBottomButtomHidden(bool value) { shouldBottomButtomHidden_ = value; }

  PLShadowButton& editOrSubBtn() const { return *editOrSubBtn_; }
  PLShadowButton& nextBtn() const { return *nextBtn_; }
  PLMissionMainteanceInformationHandel& missionMainInformationHandel();
  // Made on first use, with this screen as its navigation delegate.
  os::WebView& previewView();

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

  // ---- requests ----
  void getUrl();
  void loadUrl();
  void failedUrlShowContentView(const std::string& remark, std::function<void()> retry);

  // ---- reactions ----
  void toEditLetterOrSubmit(ui::Button& sender);
  void toGetMoreInfoForSendingLetter(ui::Button& sender);
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;

  void didStartProvisionalNavigation(os::WebView& webView) override;
  void didFinishNavigation(os::WebView& webView) override;
  void didFailNavigation(os::WebView& webView, const os::UrlError& error) override;

 private:
  std::shared_ptr<PLShadowButton> makeButton(
      const std::string& title, bool filled,
      void (PLMissionProcessPreviewLetterViewController::*action)(ui::Button&));
  void askToSendWithoutSeal();

  std::optional<std::string> mnCode_;
  bool shouldBottomButtomHidden_ = false;
  std::shared_ptr<PLShadowButton> editOrSubBtn_;
  std::shared_ptr<PLShadowButton> nextBtn_;
  std::shared_ptr<PLMissionMainteanceInformationHandel> missionMainInformationHandel_;
  std::shared_ptr<os::WebView> previewView_;
  // Numbers the address fetches: only the latest one's answer counts.
  std::uint64_t fetchSerial_ = 0;
};
