/*
 * Puts a VFS in front of SQLite's default one so that tests can watch file changes and refuse
 * writes. The constructor copies the real VFS, swaps in the functions here and registers the
 * result as the default. From then on shimOpen wraps each opened file, and the file methods reach
 * the real file through that wrapper. Writes, truncations and deletions report to the process-wide
 * hooks before they are passed on. A connection keeps the VFS it was opened with, so a shim has to
 * exist before the connections it should reach.
 */
#include "tests/support/storage/SqliteShim.h"

#include <sqlite3.h>

#include <string>

namespace {

// Found by the first shim and kept from then on. Forwarded calls pass this pointer, not the
// shim's, because the real functions expect their own VFS object.
sqlite3_vfs* gReal = nullptr;
sqlite3_vfs gShim;

// Laid over a block that SQLite allocates for each file, with the real VFS's file directly behind
// it. The base has to stay the first member: SQLite sees the block as a sqlite3_file, and the
// casts here turn that pointer back into a ShimFile.
struct ShimFile {
  sqlite3_file base;
  sqlite3_file* real;
  // An owned pointer and not a string member, since SQLite hands over raw memory and runs no
  // constructor or destructor on it.
  std::string* name;
};

sqlite3_file* realOf(sqlite3_file* file) {
  return reinterpret_cast<ShimFile*>(file)->real;
}

const std::string& nameOf(sqlite3_file* file) {
  return *reinterpret_cast<ShimFile*>(file)->name;
}

void before(const char* what, const std::string& path) {
  // An unset hook is skipped, so a shim without hooks just forwards.
  if (const auto& hook = SqliteShim::hooks().beforeChange) hook(what, path);
}

int shimClose(sqlite3_file* file) {
  auto* shim = reinterpret_cast<ShimFile*>(file);
  // The real file is closed but not freed, as its memory is part of SQLite's block; only the name
  // was allocated here.
  const int rc = shim->real->pMethods ? shim->real->pMethods->xClose(shim->real) : SQLITE_OK;
  delete shim->name;
  shim->name = nullptr;
  return rc;
}
int shimRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return realOf(f)->pMethods->xRead(realOf(f), buffer, amount, offset);
}
int shimWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  // The hook runs ahead of the refusal and of the real write, so a watcher still finds the file's
  // old contents.
  before("write", nameOf(f));
  // SQLite gets the code of a full disk and handles it as it would a real one, while the file
  // stays untouched. Truncations and deletions do not ask this hook.
  if (const auto& refuse = SqliteShim::hooks().refuseWrite)
    if (refuse(nameOf(f))) return SQLITE_FULL;
  return realOf(f)->pMethods->xWrite(realOf(f), buffer, amount, offset);
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) {
  before("truncate", nameOf(f));
  return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int shimSync(sqlite3_file* f, int flags) {
  return realOf(f)->pMethods->xSync(realOf(f), flags);
}
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) {
  return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int shimLock(sqlite3_file* f, int lock) {
  return realOf(f)->pMethods->xLock(realOf(f), lock);
}
int shimUnlock(sqlite3_file* f, int lock) {
  return realOf(f)->pMethods->xUnlock(realOf(f), lock);
}
int shimCheckReservedLock(sqlite3_file* f, int* out) {
  return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int shimFileControl(sqlite3_file* f, int op, void* arg) {
  return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int shimSectorSize(sqlite3_file* f) {
  return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int shimDeviceCharacteristics(sqlite3_file* f) {
  // Without the real file's "safe append" and similar hints SQLite takes the careful path.
  return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}

// Version 1: no shared memory (rollback journals only) and no memory mapping.
const sqlite3_io_methods kShimMethods = {1,
                                         shimClose,
                                         shimRead,
                                         shimWrite,
                                         shimTruncate,
                                         shimSync,
                                         shimFileSize,
                                         shimLock,
                                         shimUnlock,
                                         shimCheckReservedLock,
                                         shimFileControl,
                                         shimSectorSize,
                                         shimDeviceCharacteristics,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr};

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* shim = reinterpret_cast<ShimFile*>(file);
  // SQLite calls xClose on a file whose methods are set, even if its open failed, so they stay
  // null until the real open has worked.
  shim->base.pMethods = nullptr;
  // The first byte past the wrapper, in the room that szOsFile reserves for the real file.
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  // SQLite passes a null name for some temporary files; the hooks then see an empty path.
  shim->name = new std::string(name ? name : "");
  const int rc = gReal->xOpen(gReal, name, shim->real, flags, outFlags);
  if (rc == SQLITE_OK && shim->real->pMethods) {
    shim->base.pMethods = &kShimMethods;
  } else {
    delete shim->name;
    shim->name = nullptr;
  }
  return rc;
}
int shimDelete(sqlite3_vfs*, const char* name, int syncDir) {
  before("delete", name ? name : "");
  return gReal->xDelete(gReal, name, syncDir);
}
int shimAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  return gReal->xAccess(gReal, name, flags, out);
}
int shimFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return gReal->xFullPathname(gReal, name, size, out);
}
void* shimDlOpen(sqlite3_vfs*, const char* name) {
  return gReal->xDlOpen(gReal, name);
}
void shimDlError(sqlite3_vfs*, int size, char* out) {
  gReal->xDlError(gReal, size, out);
}
void (*shimDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
  return gReal->xDlSym(gReal, handle, symbol);
}
void shimDlClose(sqlite3_vfs*, void* handle) {
  gReal->xDlClose(gReal, handle);
}
int shimRandomness(sqlite3_vfs*, int size, char* out) {
  return gReal->xRandomness(gReal, size, out);
}
int shimSleep(sqlite3_vfs*, int micro) {
  return gReal->xSleep(gReal, micro);
}
int shimCurrentTime(sqlite3_vfs*, double* out) {
  return gReal->xCurrentTime(gReal, out);
}
int shimGetLastError(sqlite3_vfs*, int size, char* out) {
  return gReal->xGetLastError ? gReal->xGetLastError(gReal, size, out) : 0;
}
int shimCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return gReal->xCurrentTimeInt64(gReal, out);
}

}  // namespace

SqliteShim::Hooks& SqliteShim::hooks() {
  static Hooks hooks;
  return hooks;
}

SqliteShim::SqliteShim() {
  // Done only once: with a shim already registered as the default, another lookup would return
  // gShim, and forwarding would call itself without end.
  if (!gReal) {
    sqlite3_initialize();
    gReal = sqlite3_vfs_find(nullptr);
    // The copy supplies the fields that are not set below, such as the longest path length.
    gShim = *gReal;
    gShim.iVersion = 2;
    // SQLite allocates this much per open file. A wrapper of 24 bytes and a real file of 120, for
    // example, need 144.
    gShim.szOsFile = static_cast<int>(sizeof(ShimFile)) + gReal->szOsFile;
    gShim.zName = "test-shim";
    gShim.pAppData = nullptr;
    gShim.xOpen = shimOpen;
    gShim.xDelete = shimDelete;
    gShim.xAccess = shimAccess;
    gShim.xFullPathname = shimFullPathname;
    gShim.xDlOpen = shimDlOpen;
    gShim.xDlError = shimDlError;
    gShim.xDlSym = shimDlSym;
    gShim.xDlClose = shimDlClose;
    gShim.xRandomness = shimRandomness;
    gShim.xSleep = shimSleep;
    gShim.xCurrentTime = shimCurrentTime;
    gShim.xGetLastError = shimGetLastError;
    gShim.xCurrentTimeInt64 = shimCurrentTimeInt64;
  }
  // The 1 makes it the default, so connections opened without naming a VFS go through it.
  sqlite3_vfs_register(&gShim, 1);
}

SqliteShim::~SqliteShim() {
  // Hooks may capture the object that owns this shim, as KillProbe's does. Connections still open
  // go on calling the functions here, so the hooks must not outlive that owner.
  hooks() = Hooks{};
  sqlite3_vfs_unregister(&gShim);
  sqlite3_vfs_register(gReal, 1);
}
