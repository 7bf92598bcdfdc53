/*
 * Answers a request for a folder from a per-thread cache when one stat shows the folder unchanged,
 * and otherwise reads it and replaces the kept entry. Device, inode, prefix and both times must
 * match, and the entry must be settled. The generation counter rises only when the names a caller
 * would see may have changed, so reading an unsettled folder again with the same outcome leaves it
 * alone.
 */
#include "materials/FolderListing.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstring>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace vantorel {

namespace {

struct Kept {
    FolderListing listing;
    QString prefix;
    timespec modified{}, changed{};
    // Listed well after the folder last changed. A change within the same
    // tick of the file system's clock as the listing could leave the times
    // as they were, so a listing taken that close is not kept.
    bool settled = false;
};

// Two seconds: the coarsest clock of the file systems a library lives on.
constexpr time_t SettleSeconds = 2;

// Each thread has its own cache and counter, so generations compare only within one thread.
thread_local QHash<QString, Kept> kept;
thread_local uint64_t generation = 0;

bool sameTime(const timespec &a, const timespec &b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool endsWithTex(const char *name, std::size_t length)
{
    // The length test keeps memcmp from starting before the name. Case counts: Oak.TEX is not
    // listed.
    return length >= 4 && std::memcmp(name + length - 4, ".tex", 4) == 0;
}

FolderListing list(const QString &folder, const QString &prefix, const struct stat &info)
{
    FolderListing listing;
    listing.device = info.st_dev;
    listing.inode = info.st_ino;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return listing;
    listing.exists = true;
    const int fd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        // Also skips . and .., which would lead a scan in circles.
        if (name[0] == '.')
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        bool isFile = entry->d_type == DT_REG;
        // Some file systems report no type, so DT_UNKNOWN needs the stat as links do.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            // A link counts as what it leads to; a broken one is nothing.
            struct stat target {};
            if (::fstatat(fd, name, &target, 0) != 0)
                continue;
            isFolder = S_ISDIR(target.st_mode);
            isFile = S_ISREG(target.st_mode);
        }
        const std::size_t length = std::strlen(name);
        if (!isFolder && !(isFile && endsWithTex(name, length)))
            continue;
        // fromRawData borrows the bytes of entry, which the next readdir may overwrite; decodeName
        // copies them out in time.
        const QString decoded = QFile::decodeName(QByteArray::fromRawData(name, static_cast<qsizetype>(length)));
        if (decoded.contains(QLatin1Char('\\')))
            continue;
        (isFolder ? listing.folders : listing.files) << prefix + decoded;
    }
    ::closedir(dir);
    return listing;
}

bool sameEntries(const FolderListing &a, const FolderListing &b)
{
    return a.exists == b.exists && a.files == b.files && a.folders == b.folders;
}

} // namespace

FolderListing listFolder(const QString &folder, const QString &prefix)
{
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return FolderListing();

    auto found = kept.find(folder);
    if (found != kept.end() && found->settled && found->prefix == prefix && found->listing.device == info.st_dev
        && found->listing.inode == info.st_ino && sameTime(found->modified, info.st_mtim)
        && sameTime(found->changed, info.st_ctim))
        return found->listing;

    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Read after the stat: a change made in between gives the folder other times than those kept,
    // so the next call reads it again.
    FolderListing listing = list(folder, prefix, info);
    if (found == kept.end()) {
        found = kept.insert(folder, Kept());
        ++generation;
    } else if (!sameEntries(found->listing, listing) || found->prefix != prefix) {
        ++generation;
    }
    found->listing = listing;
    found->prefix = prefix;
    found->modified = info.st_mtim;
    found->changed = info.st_ctim;
    const time_t latest = std::max(info.st_mtim.tv_sec, info.st_ctim.tv_sec);
    // A folder changed at second 100 and listed at 102 is not settled, as 2 is not above 2; at 103
    // it is.
    found->settled = now.tv_sec - latest > SettleSeconds;
    return listing;
}

uint64_t folderListingGeneration() { return generation; }

void forgetFolderListings()
{
    kept.clear();
    ++generation;
}

} // namespace vantorel
