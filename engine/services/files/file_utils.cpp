/*
 * Finds files by name, picks the folder for the user's data, and reads and writes whole files.
 * Lookups walk the search paths and then the asset roots, both stored with a trailing slash so
 * that a name can simply be appended. The writable folder is chosen on first use and checked by
 * dataFolderRefusal; a refused one is replaced by a new private folder. Writes go through a
 * temporary file beside the target that is renamed over it, and removeTempFileLeftovers clears
 * away those an interrupted run left behind. The paths and roots are plain members with no
 * locking.
 */
#include "engine/services/files/file_utils.h"

#include "engine/base/app_identity.h"
#include "engine/base/log.h"
#include "engine/services/files/path_rules.h"

#include <SDL.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// The process's umask, read once at start-up, before any thread runs: reading it
// means setting it, and a file another thread made meanwhile would be 0666.
const mode_t kStartUmask = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}();

// An empty value counts as not set and gives the fallback.
std::string envOr(const char* name, const std::string& fallback) {
    std::string v = appEnv(name);
    return v.empty() ? fallback : v;
}

// The user id in the name gives each user a folder of their own in the shared /tmp.
std::string fallbackWritablePath() { return "/tmp/" + appIdentity().folderName + "-" + std::to_string(getuid()); }

// A new folder only this user can enter, next to `near` ("" when none can be made).
std::string makePrivateFolder(const std::string& near) {
    // The trailing slash is cut so that the new folder lands beside `near` and not inside it:
    // "/tmp/app-1000/" becomes "/tmp/app-1000-XXXXXX".
    std::string tmpl = (near.empty() || near.back() != '/' ? near : near.substr(0, near.size() - 1)) + "-XXXXXX";
    // mkdtemp writes the chosen letters into its argument, so it needs a writable copy that ends
    // in a zero byte.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!::mkdtemp(buf.data())) return {};
    return withTrailingSlash(buf.data());
}

// stat follows symbolic links, so a link to a regular file counts as a regular file.
bool statIs(const std::string& path, mode_t kind) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

// A write may take only part of the data, so the loop moves on by what was accepted. A signal that
// interrupts it is no failure and the write is tried again.
bool writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// A new file "<folder>/.<name>.XXXXXX" (mode 0600) in the folder of `path`, so a
// rename over `path` never crosses file systems.
int openTempNextTo(const std::string& path, std::string& tmp) {
    std::string tmpl = folderOf(path) + "." + fileNameOf(path) + ".XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    int fd = ::mkstemp(buf.data());
    // `tmp` is set only on success; after a failure there is no file to remove.
    if (fd >= 0) tmp = buf.data();
    return fd;
}

constexpr size_t kTempSuffix = 6;  // mkstemp's "XXXXXX"

// ".<name>.XXXXXX": what openTempNextTo makes.
bool isTempFileName(const std::string& name) {
    // The shortest match has nine characters: a dot, one letter of name, a dot and the
    // six-character suffix. In ".save.aB3xY9", of length 12, the second dot must be at index 12 -
    // 6 - 1 = 5.
    if (name.size() < 1 + 1 + 1 + kTempSuffix || name[0] != '.' || name[name.size() - kTempSuffix - 1] != '.')
        return false;
    for (size_t i = name.size() - kTempSuffix; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

} // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
    // Clearing the path makes the next getWritablePath choose again from the environment and the
    // defaults.
    m_writablePath.clear();
    m_refusal.clear();
    m_searchPaths.clear();
    m_assetRoots.clear();
    for (const std::string& root :
         {envOr("ASSETS", appIdentity().assetRoot), envOr("BUILD_ASSETS", appIdentity().builtAssetRoot)})
        if (!root.empty()) m_assetRoots.push_back(withTrailingSlash(root));
}

// An empty member means that no folder is chosen yet, so the first call may create folders on disk
// and later ones return the stored path.
const std::string& FileUtils::getWritablePath() {
    if (!m_writablePath.empty()) return m_writablePath;
    // If this folder is refused, setWritablePath has already put a private one in its place, so
    // the path returned can differ from the variable's.
    if (std::string env = appEnv("DATA"); !env.empty()) {
        setWritablePath(env);
        return m_writablePath;
    }
    const std::string& folder = appIdentity().folderName;
    if (char* pref = SDL_GetPrefPath(folder.c_str(), folder.c_str())) {
        // SDL allocates the string and the caller must release it with SDL_free, so it is copied
        // first.
        std::string p = pref;
        SDL_free(pref);
        setWritablePath(p);
        return m_writablePath;
    }
    // A folder in /tmp that is refused was made by someone else: take a private one
    // instead of stopping, as nobody chose this one.
    const std::string fallback = withTrailingSlash(fallbackWritablePath());
    if (!isDirectoryExist(fallback)) createDirectory(fallback);
    // Checked even when the folder was just created, since creating it may have failed or another
    // user may have made it first.
    if (const char* why = dataFolderRefusal(fallback)) {
        m_writablePath = makePrivateFolder(fallback);
        log("files: not using %s (%s); using %s for this run", fallback.c_str(), why, m_writablePath.c_str());
    } else {
        m_writablePath = fallback;
    }
    return m_writablePath;
}

// Gives the first reason that applies, as a string literal the caller need not free.
const char* FileUtils::dataFolderRefusal(const std::string& dir) {
    const std::string path = withTrailingSlash(dir);
    if (path.empty()) return "no folder named";
    // With a trailing slash lstat would follow a link to its target, so the slash is cut to
    // examine the link itself. The root "/" is kept whole.
    const std::string link = path.size() > 1 ? path.substr(0, path.size() - 1) : path;
    struct stat st {};
    if (::lstat(link.c_str(), &st) != 0) return "it does not exist";
    const uid_t me = ::geteuid();
    if (S_ISLNK(st.st_mode) && st.st_uid != me) return "it is a link made by another user";
    // This second look follows the link, so the owner and mode tested below are those of the real
    // folder.
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return "it is not a folder";
    if (st.st_uid != me) return "it belongs to another user";
    // Mode 0775 is refused for its group write bit, while 0755 passes: others may read but not
    // write.
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) return "other users can write to it";
    return nullptr;
}

bool FileUtils::setWritablePath(const std::string& dir) {
    m_refusal.clear();
    m_writablePath = withTrailingSlash(dir);
    // An empty `dir` is accepted and drops the override; the next getWritablePath makes the
    // default choice.
    if (m_writablePath.empty()) return true;
    // A failed creation is only logged here, as the check below then refuses the folder and gives
    // the reason.
    if (!isDirectoryExist(m_writablePath) && !createDirectory(m_writablePath))
        log("files: cannot create the writable folder %s", m_writablePath.c_str());
    const char* why = dataFolderRefusal(m_writablePath);
    if (!why) return true;
    // Built before m_writablePath is overwritten, as it names the refused folder. The replacement
    // is made beside the /tmp fallback, not beside the refused folder.
    m_refusal = m_writablePath + ": " + why;
    m_writablePath = makePrivateFolder(fallbackWritablePath());
    log("files: refused the data folder %s", m_refusal.c_str());
    return false;
}

// Empty entries are left out because the lookups call front() on each stored path.
void FileUtils::setSearchPaths(const std::vector<std::string>& dirs) {
    m_searchPaths.clear();
    for (const std::string& d : dirs)
        if (!d.empty()) m_searchPaths.push_back(withTrailingSlash(d));
}

void FileUtils::setAssetRoots(const std::vector<std::string>& dirs) {
    m_assetRoots.clear();
    for (const std::string& d : dirs)
        if (!d.empty()) m_assetRoots.push_back(withTrailingSlash(d));
}

bool FileUtils::isInsideRoots(const std::string& path) {
    // Asking for the writable path may choose and create it, so even this test can touch the disk
    // on first use.
    if (isInsideFolder(path, getWritablePath())) return true;
    for (const std::string& r : m_assetRoots)
        if (isInsideFolder(path, r)) return true;
    // Relative entries need no test of their own, as they are taken below asset roots that were
    // already tried.
    for (const std::string& s : m_searchPaths)
        if (s.front() == '/' && isInsideFolder(path, s)) return true;
    return false;
}

std::string FileUtils::fullPathForFilename(const std::string& name) {
    if (name.empty()) return {};
    if (name.front() == '/') {
        // F_OK asks only whether something exists, so a folder is found as well; isFileExist adds
        // the test for a regular file.
        if (isInsideRoots(name) && ::access(name.c_str(), F_OK) == 0) return name;
        if (!isInsideRoots(name)) logDebug("files: refused a path outside the app folders");
        return {};
    }
    if (!isSafeRelativeName(name)) {
        log("files: refused file name %s", name.c_str());
        return {};
    }
    auto existing = [&](const std::string& dir) { return ::access((dir + name).c_str(), F_OK) == 0; };
    // A relative entry is tried below all asset roots before the next entry. With entries "hd/"
    // and "sd/" and roots "/a/" and "/b/", the order is /a/hd/, /b/hd/, /a/sd/, /b/sd/, then /a/
    // and /b/ alone.
    for (const std::string& s : m_searchPaths) {
        if (s.front() == '/') {
            if (existing(s)) return s + name;
        } else {
            for (const std::string& r : m_assetRoots)
                if (existing(r + s)) return r + s + name;
        }
    }
    for (const std::string& r : m_assetRoots)
        if (existing(r)) return r + name;
    return {};
}

// The order of the folders does not matter here, since the answer is only whether one of them
// holds the name.
bool FileUtils::isAssetName(const std::string& name) const {
    if (!isSafeRelativeName(name)) return false;
    auto existing = [&](const std::string& dir) { return ::access((dir + name).c_str(), F_OK) == 0; };
    for (const std::string& r : m_assetRoots) {
        if (existing(r)) return true;
        for (const std::string& s : m_searchPaths)
            if (s.front() != '/' && existing(r + s)) return true;
    }
    return false;
}

std::string FileUtils::resolve(const std::string& nameOrPath) {
    // An absolute path is taken as it stands, without the root test that fullPathForFilename
    // makes.
    if (!nameOrPath.empty() && nameOrPath.front() == '/') return nameOrPath;
    return fullPathForFilename(nameOrPath);
}

bool FileUtils::isFileExist(const std::string& nameOrPath) {
    std::string p = resolve(nameOrPath);
    return !p.empty() && statIs(p, S_IFREG);
}

bool FileUtils::isDirectoryExist(const std::string& path) const { return !path.empty() && statIs(path, S_IFDIR); }

bool FileUtils::isInsideWritablePath(const std::string& path) { return isInsideFolder(path, getWritablePath()); }

bool FileUtils::readFile(const std::string& nameOrPath, std::string& out) {
    out.clear();
    std::string p = resolve(nameOrPath);
    // fopen can succeed on a folder and can block on a pipe, so anything but a regular file is
    // turned away first.
    if (p.empty() || !statIs(p, S_IFREG)) return false;
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return false;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    // fread returns 0 both at the end and on an error, and ferror tells them apart. After an error
    // the part already read is dropped, so `out` is never half a file.
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

std::string FileUtils::getStringFromFile(const std::string& nameOrPath) {
    std::string s;
    if (!readFile(nameOrPath, s)) return {};
    size_t zero = s.find('\0');
    if (zero != std::string::npos) s.resize(zero);
    return s;
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& nameOrPath) {
    std::string s;
    if (!readFile(nameOrPath, s)) return {};
    // Zero bytes are kept here, unlike in getStringFromFile.
    return std::vector<uint8_t>(s.begin(), s.end());
}

// The file stays on disk after its descriptor is closed, which reserves the name; the caller has
// to rename or remove it.
std::string FileUtils::makeTempFileNextTo(const std::string& path) {
    std::string tmp;
    int fd = openTempNextTo(path, tmp);
    if (fd < 0) return {};
    ::close(fd);
    return tmp;
}

size_t FileUtils::removeTempFileLeftovers(const std::string& folder) {
    const std::string dir = withTrailingSlash(folder);
    DIR* d = dir.empty() ? nullptr : ::opendir(dir.c_str());
    if (!d) return 0;
    // Names are gathered before the first removal, so the folder does not change while readdir
    // walks it.
    std::vector<std::string> leftovers;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (isTempFileName(name) && statIs(dir + name, S_IFREG)) leftovers.push_back(name);
    }
    ::closedir(d);
    size_t removed = 0;
    for (const std::string& name : leftovers) {
        if (::unlink((dir + name).c_str()) == 0) {
            log("files: removed %s, left by an interrupted write", name.c_str());
            ++removed;
        }
    }
    return removed;
}

// The target is touched only by the final rename, so a failure at an earlier step leaves the old
// file as it was.
bool FileUtils::writeFileAtomic(const std::string& path, const void* data, size_t size, mode_t mode) {
    if (path.empty() || path.back() == '/') return false;
    std::string tmp;
    int fd = openTempNextTo(path, tmp);
    if (fd < 0) {
        log("files: cannot write %s", path.c_str());
        return false;
    }
    // Reads the member and not getWritablePath, so that a write does not choose a folder as a side
    // effect. Inside the folder, 0644 & 0700 gives 0600.
    if (!m_writablePath.empty() && isInsideFolder(path, m_writablePath)) mode &= S_IRWXU;
    // mkstemp makes the file 0600 and fchmod ignores the umask, so the umask is applied by hand:
    // 0644 with umask 027 gives 0640. fsync comes before the rename so that the new name does not
    // reach the disk ahead of its data.
    bool ok = ::fchmod(fd, mode & ~kStartUmask) == 0 && writeAll(fd, static_cast<const char*>(data), size) && ::fsync(fd) == 0;
    // The close stands first so that it runs even after a failure, and its own error counts, as it
    // can report a failed write.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        log("files: cannot write %s", path.c_str());
    }
    return ok;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) {
    return writeFileAtomic(path, text.data(), text.size());
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& bytes, const std::string& path) {
    // An empty vector may give a null pointer; with size 0 writeAll never reads it, and the result
    // is an empty file.
    return writeFileAtomic(path, bytes.data(), bytes.size());
}

// Removes a symbolic link itself and not its target; a missing file gives false.
bool FileUtils::removeFile(const std::string& path) { return !path.empty() && ::unlink(path.c_str()) == 0; }

bool FileUtils::renameFile(const std::string& from, const std::string& to) {
    return !from.empty() && !to.empty() && ::rename(from.c_str(), to.c_str()) == 0;
}

bool FileUtils::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::string p = withTrailingSlash(path);
    // Starts at 1 to skip the leading slash. "/a/b" becomes "/a/b/", so "/a" is made at index 2
    // and "/a/b" at index 4.
    for (size_t i = 1; i < p.size(); ++i) {
        if (p[i] != '/') continue;
        std::string part = p.substr(0, i);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also reported when a plain file has the name, so the result is confirmed to be a
    // folder.
    return isDirectoryExist(p);
}

} // namespace engine
