#pragma once
// The folder where the local server keeps uploaded progress files. Names come
// from the uploader, so only plain file names are taken; files are replaced
// atomically.

#include <optional>
#include <string>
#include <string_view>

namespace account_server {

class UploadStore {
public:
    explicit UploadStore(std::string dir) : m_dir(std::move(dir)) {}

    // [A-Za-z0-9._-], 1 to 128 characters, not only dots.
    [[nodiscard]] static bool isStorableName(std::string_view name);

    // Writes the file whole (temporary file, then rename); false on a bad name or a write error.
    bool put(std::string_view name, std::string_view content) const;
    // The stored bytes; nothing for a bad name or a missing file.
    [[nodiscard]] std::optional<std::string> get(std::string_view name) const;

    [[nodiscard]] const std::string& dir() const { return m_dir; }

private:
    std::string m_dir;
};

// Makes a fresh private folder under the system's temporary folder; "" on failure.
[[nodiscard]] std::string makeTempStoreDir();

} // namespace account_server
