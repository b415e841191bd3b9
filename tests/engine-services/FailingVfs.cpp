/*
 * Puts a thin SQLite file layer over the default one, so that writes can be made to fail on
 * demand. Opening a file builds a ShimFile whose method table forwards each call to the default
 * layer's file stored behind it; the write entry alone first consults a process-wide error code.
 * That code and the count of refused writes are shared by all files opened through the layer.
 * install() must run before a database is opened with the layer's name.
 */
#include "FailingVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <mutex>

namespace eng::test {
namespace {

// Atomic, so one thread can switch failures on or off while another is inside SQLite.
std::atomic<int> failCode{0};
// Runs on for the life of the process, so a test should compare counts before and after rather
// than expect it to start at zero.
std::atomic<int> refused{0};
sqlite3_vfs* defaultVfs = nullptr;
sqlite3_vfs failingVfs;

// Our file: the default layer's file lives right behind it.
struct ShimFile {
    // Has to stay the first member: SQLite only knows the sqlite3_file pointer, and the shims cast
    // it back to ShimFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) {
    return reinterpret_cast<ShimFile*>(f)->real;
}
const sqlite3_io_methods* io(sqlite3_file* f) {
    return real(f)->pMethods;
}

int shimClose(sqlite3_file* f) {
    // The methods are null when the default layer's open set none; then there is nothing to close.
    return io(f) ? io(f)->xClose(real(f)) : SQLITE_OK;
}
int shimRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return io(f)->xRead(real(f), buffer, amount, offset);
}
int shimWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    // Loaded once, so the code tested and the code returned are the same even if it changes
    // meanwhile.
    if (const int code = failCode.load()) {
        ++refused;
        return code;
    }
    return io(f)->xWrite(real(f), buffer, amount, offset);
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return io(f)->xTruncate(real(f), size);
}
int shimSync(sqlite3_file* f, int flags) {
    return io(f)->xSync(real(f), flags);
}
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return io(f)->xFileSize(real(f), size);
}
int shimLock(sqlite3_file* f, int level) {
    return io(f)->xLock(real(f), level);
}
int shimUnlock(sqlite3_file* f, int level) {
    return io(f)->xUnlock(real(f), level);
}
int shimCheckReservedLock(sqlite3_file* f, int* out) {
    return io(f)->xCheckReservedLock(real(f), out);
}
int shimFileControl(sqlite3_file* f, int op, void* arg) {
    return io(f)->xFileControl(real(f), op, arg);
}
int shimSectorSize(sqlite3_file* f) {
    return io(f)->xSectorSize(real(f));
}
int shimDeviceCharacteristics(sqlite3_file* f) {
    return io(f)->xDeviceCharacteristics(real(f));
}
int shimShmMap(sqlite3_file* f, int page, int pageSize, int extend, void volatile** out) {
    return io(f)->xShmMap(real(f), page, pageSize, extend, out);
}
int shimShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return io(f)->xShmLock(real(f), offset, n, flags);
}
void shimShmBarrier(sqlite3_file* f) {
    io(f)->xShmBarrier(real(f));
}
int shimShmUnmap(sqlite3_file* f, int deleteFlag) {
    return io(f)->xShmUnmap(real(f), deleteFlag);
}
int shimFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return io(f)->xFetch(real(f), offset, amount, out);
}
int shimUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) {
    return io(f)->xUnfetch(real(f), offset, p);
}

// Entries are positional and must follow SQLite's order. The leading 3 is the table version, which
// tells SQLite that the shared-memory and fetch entries are present.
const sqlite3_io_methods shimMethods = {
    3,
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
    shimShmMap,
    shimShmLock,
    shimShmBarrier,
    shimShmUnmap,
    shimFetch,
    shimUnfetch,
};

int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // The room behind the shim exists because install() adds the default layer's file size to
    // szOsFile.
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    // Cleared first, so that an open which fails early leaves null here and not leftover memory.
    shim->real->pMethods = nullptr;
    // The default layer gets its own vfs, not the shim's, as its xOpen expects.
    const int rc = defaultVfs->xOpen(defaultVfs, name, shim->real, flags, outFlags);
    // SQLite closes a file whose methods are set even when opening failed; ours forward that.
    shim->base.pMethods = shim->real->pMethods ? &shimMethods : nullptr;
    return rc;
}

}  // namespace

void FailingVfs::install() {
    static std::once_flag once;
    std::call_once(once, [] {
        defaultVfs = sqlite3_vfs_find(nullptr);
        // The copy keeps the default functions for everything not tied to an open file, such as
        // deleting or checking paths; only the open is replaced below.
        failingVfs = *defaultVfs;
        failingVfs.zName = kName;
        failingVfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + defaultVfs->szOsFile;
        failingVfs.xOpen = shimOpen;
        failingVfs.pNext = nullptr;
        // The 0 keeps the existing default, so only databases that name this layer use it. SQLite
        // keeps the pointer, which is why failingVfs is static.
        sqlite3_vfs_register(&failingVfs, 0);
    });
}

void FailingVfs::failWritesWith(int code) {
    failCode = code;
}

int FailingVfs::writesRefused() {
    return refused.load();
}

}  // namespace eng::test
