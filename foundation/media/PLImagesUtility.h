#pragma once
// The images the application downloaded from object storage, or made on the device, kept as files
// in a user's Files folder (Documents/<user folder>/Files), one file per object key: the key is the
// file's path below that folder. Photos are shown from these files without a second download, and
// the keys still to fetch are the ones without a file.
//
// Keys come from the server and from downloaded databases: they are joined by the object-storage
// key rule (PLLocalObjectFiles), so a refused key (a ".." component, a NUL, nothing left after the
// leading "/") is never written, deleted or reported, and no write or delete leaves the folder.
// The user id becomes a folder name through PLAccountFolderName.
//
// Class operations without state; callable from any thread (the main thread and the completion
// queues of downloads).
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "platform/ui/Image.h"

class PLImagesUtility final : public PLObject {
 public:
  // Writes image i as the file of key i (paired by position; extra entries of the longer list are
  // ignored). Into an existing Files folder a key whose file is already there is left alone, and an
  // image is stored as PNG when its path contains "jpg" and as JPEG (quality 1.0) otherwise; when
  // the folder has to be made first, every image is stored as PNG. Readers take the format from the
  // bytes. A failed write leaves no partial file and the next image is still written; an image that
  // gives no bytes, a missing image and a refused key are skipped.
  static void writeImageToDiskWithImages(const std::vector<ui::ImagePtr>& images,
                                         const std::vector<std::string>& keys,
                                         const std::string& userId);

  // The keys, in the given order, that have no file yet (found by the key's whole relative path,
  // so a same-named photo in another folder does not count). Keys shorter than 8 characters and
  // refused keys are left out; the others are checked as usual. With `isSync`, every ".png" or
  // ".jpg" file below the folder that belongs to none of the given keys is deleted too.
  static std::vector<std::string> filterImageKeysBySuffixKeys(const std::vector<std::string>& keys,
                                                              const std::string& userId,
                                                              bool isSync);

  // The keys that end in ".png", ".jpg" or ".jpeg" (as written), in order.
  static std::vector<std::string> getImagesFromImagesKeys(const std::vector<std::string>& keys);

  // The names of the keys (what follows the last "/", the whole key without one), in order; empty
  // when any key is shorter than 8 characters.
  static std::vector<std::string> getKeysSuffixWithKeys(const std::vector<std::string>& keys);
};
