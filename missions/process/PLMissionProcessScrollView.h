#pragma once
// The horizontally paged container of the mission process screen: four pages, one screen width
// each, in the order contact (0), dispatch (1), plan (2) and report (3). Each page carries its tab
// strip at the top and its form under it. The pages own their forms; the container only keeps
// weak references to them for the screen. Main thread only.
#include <array>
#include <memory>
#include <string>

#include "missions/process/PLMissionProcessContactView.h"
#include "missions/process/PLMissionProcessPlanView.h"
#include "missions/process/PLMissionProcessReportView.h"
#include "missions/process/PLMissionProcessSenderOrderView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "ui/widgets/PLMissionButtonsCollectionView.h"

class PLMissionProcessScrollView : public ui::ScrollView {
 public:
  enum Page : int { ContactPage = 0, SenderOrderPage = 1, PlanPage = 2, ReportPage = 3 };
  static constexpr int kPageCount = 4;
  // The strip's greatest height; the form starts under it.
  static constexpr double kStripMaxHeight = 57.5;

  PLMissionProcessScrollView();
  ~PLMissionProcessScrollView() override;

  // Builds the pages, their strips and forms; once, after creation.
  void buildPages();

  std::weak_ptr<PLMissionProcessContactView> contactView() const { return contactView_; }
  std::weak_ptr<PLMissionProcessSenderOrderView> senderOrderView() const {
    return senderOrderView_;
  }
  std::weak_ptr<PLMissionProcessPlanView> planView() const { return planView_; }
  std::weak_ptr<PLMissionProcessReportView> reportView() const { return reportView_; }
  // The page views, for hosting further content (the quote classification on the plan page).
  ui::View& page(Page page) const { return *pages_[page]; }
  PLMissionButtonsCollectionView& strip(Page page) const { return *strips_[page]; }
  // The strip's height as it reported it; the form of the page starts under it.
  void setStripHeight(Page page, double height);
  double stripHeight(Page page) const { return stripHeights_[page]; }

  // Sets the forms up, in this order: the contact form, the dispatch form with the kind of
  // dispatch, the plan form.
  void setBasicUI(const std::string& sendOrderType);
  // Ends editing in every page.
  void plAllFirstResponserResign();
  // Shows the page without animation.
  void showPage(Page page);
  Page currentPage() const;

  void layoutSubviews() override;
  // A new width keeps the page shown: it is taken before the new size moves the content.
  void setFrame(const ui::Rect& frame) override;
  void setBounds(const ui::Rect& bounds) override;

 private:
  std::array<std::shared_ptr<ui::View>, kPageCount> pages_;
  std::array<std::shared_ptr<PLMissionButtonsCollectionView>, kPageCount> strips_;
  std::array<double, kPageCount> stripHeights_{};
  // The form of each page, laid out under its strip.
  std::array<std::shared_ptr<ui::View>, kPageCount> forms_;
  std::weak_ptr<PLMissionProcessContactView> contactView_;
  Page page_ = ContactPage;
  double laidOutWidth_ = 0;
  bool pageTaken_ = false;  // page_ was taken before a change of width
  void takePageBeforeWidth(double width);
  std::weak_ptr<PLMissionProcessSenderOrderView> senderOrderView_;
  std::weak_ptr<PLMissionProcessPlanView> planView_;
  std::weak_ptr<PLMissionProcessReportView> reportView_;
};
