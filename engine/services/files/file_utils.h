#pragma once
// The app's view of the disk: the writable folder, the search paths with the app's
// assets as the last fallback, and whole-file reads and atomic writes.
//
// Functions taking a *name* resolve it through the search paths and refuse names
// that could leave them (absolute paths outside the roots, "..", zero bytes).
// Functions taking a *path* act on the path the app built itself. Names are
// byte-exact: blanks, parentheses and case are never trimmed or changed.

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& getInstance();

    // The per-user data folder, ending with '/'. Chosen once, in this order: the
    // folder set by setWritablePath, the app's env "DATA" variable, the platform's
    // preferences folder of the app's folder name (engine/base/app_identity.h), and
    // without one "/tmp/<folder name>-<uid>" (a private new folder beside it when
    // that one is refused: anyone can make it first).
    [[nodiscard]] const std::string& getWritablePath();
    // Overrides the writable folder (created 0700 when missing). A folder the data
    // folder rule refuses is never used: the writable folder is then a private new
    // one, writablePathRefusal() says why, and false is returned.
    bool setWritablePath(const std::string& dir);
    // "<folder>: <why>" when the chosen data folder was refused; "" when it was not.
    [[nodiscard]] const std::string& writablePathRefusal() const { return m_refusal; }
    // The data folder rule: why the folder at `dir` must not hold the user's data
    // (missing, not a folder, another user's, or writable by others), nullptr when
    // it may. A symbolic link must be the user's own too.
    [[nodiscard]] static const char* dataFolderRefusal(const std::string& dir);

    // Replaces the search list; relative entries are taken below each asset root.
    // The asset roots are still searched after the list.
    void setSearchPaths(const std::vector<std::string>& dirs);
    [[nodiscard]] const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    // Replaces the asset roots (default: the app's env "ASSETS" and "BUILD_ASSETS"
    // variables, else the roots the app handed in).
    void setAssetRoots(const std::vector<std::string>& dirs);
    [[nodiscard]] const std::vector<std::string>& getAssetRoots() const { return m_assetRoots; }
    // Back to the defaults (environment and build settings); forgets overrides.
    void reset();

    // Path of the first search folder, then asset root, that holds `name`; "" when
    // none does or the name is refused. An absolute name is kept only when it lies
    // inside a root and exists.
    [[nodiscard]] std::string fullPathForFilename(const std::string& name);
    // True when an asset root, or a relative search folder below one, holds `name`:
    // a file of that name in an absolute search folder (the writable folder) would
    // be found in its place.
    [[nodiscard]] bool isAssetName(const std::string& name) const;
    // True when `path` (or the resolved name) is a regular file.
    [[nodiscard]] bool isFileExist(const std::string& nameOrPath);
    [[nodiscard]] bool isDirectoryExist(const std::string& path) const;
    // True when the clean absolute `path` lies inside the writable folder.
    [[nodiscard]] bool isInsideWritablePath(const std::string& path);

    // Whole file as text, cut at its first zero byte; "" when unreadable.
    [[nodiscard]] std::string getStringFromFile(const std::string& nameOrPath);
    // Whole file as bytes; empty when unreadable.
    [[nodiscard]] std::vector<uint8_t> getDataFromFile(const std::string& nameOrPath);
    // Whole file into `out`; false when unreadable.
    bool readFile(const std::string& nameOrPath, std::string& out);

    // Replaces the file at `path` atomically: a temporary file in the same folder is
    // written, flushed and renamed over it, so readers see the old or the new file.
    // Inside the writable folder a file is the owner's alone: `mode` keeps only its
    // owner bits there. The umask the process started with takes its bits.
    bool writeStringToFile(const std::string& text, const std::string& path);
    bool writeDataToFile(const std::vector<uint8_t>& bytes, const std::string& path);
    bool writeFileAtomic(const std::string& path, const void* data, size_t size, mode_t mode = 0644);

    bool removeFile(const std::string& path);
    // Renames within one file system (replaces `to`).
    bool renameFile(const std::string& from, const std::string& to);
    // Creates the folder and its parents, each made 0700 (the umask may take more).
    bool createDirectory(const std::string& path);

    // A new empty file "<folder>/.<name>.XXXXXX" (mode 0600) next to `path`; "" on failure.
    [[nodiscard]] std::string makeTempFileNextTo(const std::string& path);
    // Removes what interrupted atomic writes left in `folder` (regular files named
    // like makeTempFileNextTo's) and logs each; for the start, before any write.
    // Returns how many were removed.
    size_t removeTempFileLeftovers(const std::string& folder);

private:
    FileUtils();
    [[nodiscard]] std::string resolve(const std::string& nameOrPath);
    [[nodiscard]] bool isInsideRoots(const std::string& path);

    std::string m_writablePath;
    std::string m_refusal;
    std::vector<std::string> m_searchPaths;
    std::vector<std::string> m_assetRoots;
};

} // namespace engine
