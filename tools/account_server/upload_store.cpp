/*
 * Keeps uploads as plain files in one folder. put() and get() both pass the name through
 * isStorableName() before it becomes part of a path, so a name cannot lead out of the folder.
 */
#include "tools/account_server/upload_store.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace account_server {

bool UploadStore::isStorableName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    // Refuses "." and "..", which the character check below would let through.
    if (name.find_first_not_of('.') == std::string_view::npos) return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

bool UploadStore::put(std::string_view name, std::string_view content) const {
    if (!isStorableName(name)) return false;
    const std::string target = m_dir + "/" + std::string(name);
    // The temporary file lies in the target's own folder because rename() replaces atomically only
    // within one file system.
    std::string temp = m_dir + "/.upload-XXXXXX";
    std::vector<char> pattern(temp.begin(), temp.end());
    pattern.push_back('\0');
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return false;
    temp = pattern.data();
    size_t written = 0;
    while (written < content.size()) {
        // write() may take fewer bytes than asked, so the loop goes on from where it stopped; an
        // error leaves written short and fails the check below.
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    // Synced before the rename, so the name does not come to stand for data that has not reached
    // the disk.
    const bool ok = written == content.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> UploadStore::get(std::string_view name) const {
    if (!isStorableName(name)) return std::nullopt;
    std::ifstream in(m_dir + "/" + std::string(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string makeTempStoreDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : "/tmp";
    std::string pattern = base + "/lumakin-account-store-XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    // mkdtemp() fills in the X's in place, hence the writable, null-terminated copy.
    if (!mkdtemp(buf.data())) return "";
    return buf.data();
}

} // namespace account_server
