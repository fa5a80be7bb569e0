#pragma once
// The room check of an online-check batch: per position of the room its photos and videos (one
// tab and one material grid each), the counters of what may still be added, the reject reason of
// a rejected room, and for delivery batches the three meters. Materials are captured with the
// in-app camera and kept in memory until the room is saved. Made from the storyboard "Main" with
// the identifier "OnlineCheckRoomVC" (its elements are built in code); the opener sets the room
// before the view loads. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online_check/InstrumentPostion.h"
#include "online_check/PLCheckOnlineResourceListViewController.h"
#include "online_check/PLGalleryHeader.h"
#include "online_check/PLInspectMaterialControl.h"
#include "online_check/PLInstrumentMeterialView.h"
#include "online_check/PLUploadingPopView.h"
#include "online_check/camera/CaptureType.h"
#include "platform/os/Value.h"
#include "platform/ui/Button.h"
#include "platform/ui/GalleryViewController.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PagedListContainer.h"
#include "platform/ui/PhotoPickerViewController.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TextField.h"
#include "storage/db/house/PLInspectMaterialModel.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/merge/PLHouseHandle.h"
#include "storage/sync/PLCheckOnlineMaterialHandle.h"
#include "ui/base/PLRootBackViewController.h"

class PLCheckOnlineRoomViewController : public PLRootBackViewController,
                                        public ui::TabStripDelegate,
                                        public ui::PagedListContainerDataSource,
                                        public ui::PhotoPickerDelegate,
                                        public ui::GalleryItemsDataSource {
 public:
  using Material = std::shared_ptr<PLInspectMaterialModel>;
  using Materials = std::vector<Material>;
  using Names = std::vector<std::string>;

  PLCheckOnlineRoomViewController();

  // ---- the screen's elements ----
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::Label>& roomNumLabel() const { return roomNumLabel_; }
  const std::shared_ptr<ui::TabStrip>& segmentedView() const { return segmentedView_; }
  const std::shared_ptr<ui::ImageView>& morePositionView() const { return morePositionView_; }
  const std::shared_ptr<ui::View>& counterContainer() const { return counterContainer_; }
  const std::shared_ptr<ui::Label>& picCounterLabel() const { return picCounterLabel_; }
  const std::shared_ptr<ui::Label>& videoCounterLabel() const { return videoCounterLabel_; }
  const std::shared_ptr<ui::View>& rejectContanerView() const { return rejectContanerView_; }
  const std::shared_ptr<ui::Label>& rejectReasonLabel() const { return rejectReasonLabel_; }
  const std::shared_ptr<ui::TextField>& electricField() const { return electricField_; }
  const std::shared_ptr<ui::TextField>& waterField() const { return waterField_; }
  const std::shared_ptr<ui::TextField>& gasField() const { return gasField_; }
  const std::shared_ptr<PLInstrumentMeterialView>& electricImageView() const {
    return electricImageView_;
  }
  const std::shared_ptr<PLInstrumentMeterialView>& waterImageView() const {
    return waterImageView_;
  }
  const std::shared_ptr<PLInstrumentMeterialView>& gasImageView() const { return gasImageView_; }
  const std::shared_ptr<ui::View>& bottomView() const { return bottomView_; }
  const std::shared_ptr<ui::View>& instrumentContainer() const { return instrumentContainer_; }
  const std::shared_ptr<ui::View>& materialContainer() const { return materialContainer_; }
  double contentHeightConstraint() const { return contentHeight_; }
  double instrumentHeightConstraint() const { return instrumentHeight_; }

  // ---- state ----
  const std::shared_ptr<ui::PagedListContainer>& listContainerView() const {
    return listContainerView_;
  }
  bool isSaveNeeded = false;
  const std::shared_ptr<PLRealRoomModel>& roomModel() const { return roomModel_; }
  void setRoomModel(std::shared_ptr<PLRealRoomModel> room) { roomModel_ = std::move(room); }
  const std::shared_ptr<PLInspectMaterialControl>& materialControl();
  Materials& deletedMaterials() { return deletedMaterials_; }
  const std::int64_t maxPhotoCount = 30;
  const std::int64_t maxVideoCount = 6;
  const double maxVideoDuration = 60.0;
  const std::optional<std::int64_t>& remainPhotoCount() const { return remainPhotoCount_; }
  void setRemainPhotoCount(std::optional<std::int64_t> count);
  const std::optional<std::int64_t>& remainVideoCount() const { return remainVideoCount_; }
  void setRemainVideoCount(std::optional<std::int64_t> count);
  Names defaultPositions() const;
  const Names& positions() const { return positions_; }
  void setPositions(Names positions);
  const Materials& materialsList() const { return materialsList_; }
  void setMaterialsList(Materials materials);
  const Material& electricMaterial() const { return electricMaterial_; }
  void setElectricMaterial(Material material);
  const Material& waterMaterial() const { return waterMaterial_; }
  void setWaterMaterial(Material material);
  const Material& gasMaterial() const { return gasMaterial_; }
  void setGasMaterial(Material material);
  std::optional<Materials> currentPreviewMaterials;
  std::int64_t currentPreviewIndex = 0;
  std::optional<std::string> currentPosition;
  // The page made for the position at `index`, nullptr while it has not been shown.
  std::shared_ptr<PLCheckOnlineResourceListViewController> listAtIndex(std::int64_t index) const;

  // ---- operations ----
  void loadMaterials();
  void updateDotStates();
  void setupViews();
  void selectPostions();
  void refreshCounters();
  Materials materials(const std::string& position) const;
  void confirmRoomNumber();
  void popWhereFrom() override;

  // Capturing.
  void openPositionItem(const std::string& position, std::int64_t index);
  void showPreview(const Materials& materials, std::int64_t index);
  void showCaptureMenu(const std::string& classTag, bool meterOnly);
  void openCamera(CaptureType type, const std::string& classTag, const Material& retaking);
  void handleCapturedFile(const std::string& fileName, CaptureType type,
                          const std::string& classTag, const Material& retaking);
  void addCapturedMaterial(const std::string& fileName, CaptureType type,
                           const std::string& classTag);

  // Picking from the photo library.
  void presentPhotoPicker(const std::string& position, bool meterOnly);
  void exportPickedAssets(const std::vector<ui::PhotoPickerAsset>& assets);
  void showPhotoAccessDeniedAlert(ui::PhotoPickerViewController& picker);
  void photoPickerDidFinishPicking(ui::PhotoPickerViewController& picker,
                                   const std::vector<ui::PhotoPickerAsset>& assets) override;
  void photoPickerDidExceedMaximumSelection(ui::PhotoPickerViewController& picker) override;
  void photoPickerPhotoLibraryAccessDenied(ui::PhotoPickerViewController& picker) override;

  // The gallery of a position's materials or of a meter's photo.
  std::shared_ptr<ui::GalleryViewController> galleryViewController;
  const std::shared_ptr<PLGalleryHeader>& galleryHeader() const { return galleryHeader_; }
  ui::GalleryConfiguration galleryConfiguration() const;
  // Opens the gallery over `currentPreviewMaterials` at `index`.
  virtual void showGallery(std::int64_t index);
  ui::GalleryItem galleryItem(std::int64_t index);
  // Delivers the material's picture from the image cache ("占位图" when it holds none), or
  // nothing when the material has neither a file nor an object key.
  void loadMaterialFile(const Material& material,
                        const std::function<void(ui::ImagePtr)>& completion);
  void deleteShownGalleryItem();
  // The materials whose key (the file name, else the object key) differs from `against`'s.
  static Materials filterMaterials(const Materials& list, const Material& against);
  void retake();
  void retakeGalleryItem();
  std::shared_ptr<ui::Button> makeRetakeButton();
  std::int64_t galleryItemCount(ui::GalleryViewController& gallery) override;
  ui::GalleryItem galleryItem(ui::GalleryViewController& gallery, std::int64_t index) override;

  // The meters.
  Material meterMaterial(InstrumentPostion meter) const;
  // The meter's material for a meter's raw value ("电表", "水表", "气表"), nullptr otherwise.
  Material meterMaterial(const std::string& classTag) const;
  const std::shared_ptr<ui::TextField>& meterField(InstrumentPostion meter) const;
  void instrumentPositionTapped(ui::GestureRecognizer& tap);
  // Whether each meter has both its photo and its reading, or neither; toasts the first that
  // does not.
  bool validateMeterReadings();

  // Saving and uploading.
  void savePressed();
  void uploadPressed();
  // Whether every row of the room was written; `quietly` keeps the success message back (a
  // failure is always shown).
  virtual bool saveMaterials(bool quietly);
  void uploadMaterials();
  void postMaterialList();
  void finishUpload(const std::vector<std::string>& acceptedUnids);
  void refreshBatchIfAllPosted();
  // The unids of the rows an upload answer's result accepted, in order: the "unid" texts of the
  // dictionaries listed under "hi_online_inspect_room_materials"; none for any other shape.
  static std::vector<std::string> acceptedUnids(const os::Value& result);
  const std::shared_ptr<PLUploadingPopView>& uploadingPopView();
  const std::shared_ptr<PLCheckOnlineMaterialHandle>& materialHandle();
  const std::shared_ptr<PLHouseHandle>& houseHandle();
  // The screen's one pop-up presenter (room number, delete confirmation, upload card).
  const std::shared_ptr<ui::PopupPresenter>& popupPresenter() const { return popupPresenter_; }

  // ---- view life ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidLayoutSubviews() override;

  void tabStripDidSelectItemAtIndex(ui::TabStrip& strip, std::int64_t index) override;
  std::int64_t numberOfListsInListContainerView(ui::PagedListContainer& container) override;
  std::shared_ptr<ui::View> listContainerViewInitListForIndex(ui::PagedListContainer& container,
                                                              std::int64_t index) override;

 private:
  void buildElements();
  void reloadStrip();
  void handOverPickedFile(const std::string& fileName, CaptureType type);
  void setMeter(Material& slot, Material material, PLInstrumentMeterialView* view,
                ui::TextField* field);
  bool recordsMeters() const;
  static bool isMeter(const std::string& classTag);
  Material* meterSlot(const std::string& classTag);
  void assignMeter(const std::string& classTag, Material material);
  // Shows `content` through the screen's presenter, which ignores taps outside it.
  void presentPopup(std::shared_ptr<ui::View> content);
  void uploadFinished(const std::optional<std::string>& failure);
  void showUploadProgress(std::int64_t count, std::int64_t remaining, double fraction);
  void cancelUpload();

  std::shared_ptr<ui::Label> nameLabel_;
  std::shared_ptr<ui::Label> roomNumLabel_;
  std::shared_ptr<ui::TabStrip> segmentedView_;
  std::shared_ptr<ui::ImageView> morePositionView_;
  std::shared_ptr<ui::View> counterContainer_;
  std::shared_ptr<ui::Label> picCounterLabel_;
  std::shared_ptr<ui::Label> videoCounterLabel_;
  std::shared_ptr<ui::View> rejectContanerView_;
  std::shared_ptr<ui::Label> rejectReasonLabel_;
  std::shared_ptr<ui::TextField> electricField_, waterField_, gasField_;
  std::shared_ptr<PLInstrumentMeterialView> electricImageView_, waterImageView_, gasImageView_;
  std::shared_ptr<ui::View> shadowView_;
  std::shared_ptr<ui::View> bottomView_;
  std::shared_ptr<ui::View> contentContainer_;
  std::shared_ptr<ui::View> materialContainer_;
  std::shared_ptr<ui::View> instrumentContainer_;
  std::shared_ptr<ui::Button> saveButton_, uploadButton_;
  double contentHeight_ = 0;
  double instrumentHeight_ = 0;
  double rejectHeight_ = 0;

  std::shared_ptr<ui::PagedListContainer> listContainerView_;
  std::shared_ptr<PLRealRoomModel> roomModel_;
  std::shared_ptr<PLInspectMaterialControl> materialControl_;
  Materials deletedMaterials_;
  std::optional<std::int64_t> remainPhotoCount_;
  std::optional<std::int64_t> remainVideoCount_;
  Names positions_;
  Materials materialsList_;
  Material electricMaterial_, waterMaterial_, gasMaterial_;
  std::shared_ptr<ui::PopupPresenter> popupPresenter_;
  std::shared_ptr<PLGalleryHeader> galleryHeader_;
  std::shared_ptr<PLUploadingPopView> uploadingPopView_;
  std::shared_ptr<PLCheckOnlineMaterialHandle> materialHandle_;
  std::shared_ptr<PLHouseHandle> houseHandle_;
  std::map<std::int64_t, std::shared_ptr<PLCheckOnlineResourceListViewController>> lists_;
};
