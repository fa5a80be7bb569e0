#pragma once
// The check-acceptance photo store: problem and review photos under "outer/cka/problem",
// signatures under "outer/cka/sign", and the photo rows of the batch database that was current
// when the store was created (`cka_order_imgs`, `cka_order_checklog_img`, the signatures of
// `cka_batch_engineer_sys`). Without that database the row operations answer empty lists or do
// nothing. Used on one thread at a time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/db/PLPhotosControl.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"

// Receives the photos fetched for a check-acceptance store.
class PLUIPhotosControlDelegate {
 public:
  virtual ~PLUIPhotosControlDelegate() = default;
  virtual void reloadWithImages(const std::vector<ui::ImagePtr>& images, std::int64_t type) {
    (void)images, (void)type;
  }
};

class PLUIPhotosControl final : public PLPhotoFilesControl {
 public:
  using PhotoRows = std::vector<std::shared_ptr<PLUIPhotosModel>>;
  static constexpr const char* kProblemFolder = "outer/cka/problem";
  static constexpr const char* kSignFolder = "outer/cka/sign";

  static std::shared_ptr<PLUIPhotosControl> modelControl();
  // Opens the database of the session's current check-acceptance batch.
  void init() override;

  std::shared_ptr<PLUIBaseInfoModel> baseInfo;  // the batch of the photos, set by the caller
  std::shared_ptr<PLUIPhotosControlDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<PLUIPhotosControlDelegate>& delegate) {
    delegate_ = delegate;
  }

  std::string problemFolder() const override { return kProblemFolder; }
  std::string signFolder() const override { return kSignFolder; }

  // `file_path` of the problem's photos not marked deleted, in query order.
  std::vector<std::string> queryImagePathsWithProblemUnid(const std::string& problemUnid);
  // `img_url` of the review's photos whose `is_deleted` is 0.
  std::vector<std::string> queryImagePathsWithProblemCheckLogUnid(const std::string& checkLogUnid);
  // The same for several reviews at once, in one query: the paths of each review's photos by
  // its unid, in query order.
  std::map<std::string, std::vector<std::string>> queryImagePathsWithProblemCheckLogUnids(
      const std::vector<std::string>& checkLogUnids);
  // The problem photos whose flag is `flag` (decimal text), kept in `list` and handed over as a
  // copy; closes the connection after reading.
  void queryImageArray(const std::string& flag,
                       const std::function<void(const PhotoRows&)>& result);
  // The problem's photos with `is_deleted` 0 and flag exactly 2; closes the connection after
  // reading. The image type is not used.
  PhotoRows queryUIImageModelsWithProblemUnid(const std::string& problemUnid,
                                              std::int64_t imageType);

  // Rows written in the transaction of a photo replacement, on the store's connection after the
  // photo rows: the record the photos belong to. NO rolls the whole replacement back.
  using RowWrites = std::function<bool(PLDBManager& db)>;

  // Replaces the photos of a problem: every earlier row is marked deleted and waits for upload,
  // then one new row (flag 2) and one new file <unid>.png per image. YES without images.
  //
  // `keptPaths` are the stored photos an edit still shows (a photo grid's paths), which lead
  // `photoArray`: their rows stay as they are and their images (possibly placeholders of photos
  // that never loaded) are not written again; only the problem's other rows are marked, and
  // only the images after the kept ones get rows and files.
  //
  // All or nothing: the files are written first (synced), then the marks, the new rows and
  // `alongside` go in one transaction. When a file cannot be written or any row fails, nothing
  // is stored, the files written are removed and the answer is NO. Without a database: NO when
  // there was anything to write.
  bool unid(const std::string& problemUnid, const Images& photoArray,
            const std::vector<std::string>& keptPaths = {}, const RowWrites& alongside = {});
  // Replaces the photos of a review: its earlier rows of `tableName` are removed, then one new
  // row and file per image, all or nothing as above. With `keptPaths` (the grid's stored photos,
  // leading `photoArray`) the rows whose `img_url` is kept stay as they are and only the other
  // rows are removed; only the images after the kept ones get rows and files.
  bool unid(const std::string& checkLogUnid, const std::string& tableName, const Images& photoArray,
            const std::vector<std::string>& keptPaths = {}, const RowWrites& alongside = {});
  // Sets the flag of exactly the problem photos with these unids.
  void updateMaterialUpFlagTo(std::int64_t flag, const std::vector<std::string>& unids);
  // Signs the engineer's row (flag 2, sign time now, signed by the signed-in user): writes the
  // signature file at its `sign_path` (synced), then the row. Answers the row; nullptr, with the
  // row object as it was and no new file left, when the file or the row cannot be written.
  std::shared_ptr<PLCkaBatchEngineerSysModel> engineerSysModel(
      std::shared_ptr<PLCkaBatchEngineerSysModel> model, const ui::ImagePtr& signPhoto);
  // Does nothing; YES.
  bool deleteImgURL(const os::Value& any);

 protected:
  void reloadDelegate(const Images& images, std::int64_t type) override;

 private:
  // "<folder>/<unid>.png" for a new photo.
  std::string newPhotoPath(const std::string& unid) const;
  // Writes one new file per image for the owner; the new photos' unids go to `unids`, the files'
  // paths to `files`. NO, with nothing left behind, when one cannot be written (or there is no
  // owner to write them for).
  bool writePhotoFiles(const std::string& ownerUnid, const Images& images,
                       std::vector<std::string>& unids, std::vector<std::string>& files);
  // Runs `writes` in one immediate transaction on the store's database and commits; on any
  // failure rolls back, removes `files` and answers NO.
  bool writeInTransaction(const std::vector<std::string>& files,
                          const std::function<bool(PLDBManager&)>& writes);

  std::weak_ptr<PLUIPhotosControlDelegate> delegate_;
};
