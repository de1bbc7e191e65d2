#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test is done.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class TempFolder {
public:
    // `stem` starts the folder's name, so a folder left by a crashed run says whose it is.
    explicit TempFolder(const std::string& stem = "lumakin-test") {
        const std::string pattern = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data())) m_path = std::string(buf.data()) + "/";
    }
    ~TempFolder() {
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] bool made() const { return !m_path.empty(); }
    // Ends with '/' ("" when the folder could not be made).
    [[nodiscard]] const std::string& path() const { return m_path; }
    // The same without the trailing '/'.
    [[nodiscard]] std::string dir() const { return made() ? m_path.substr(0, m_path.size() - 1) : std::string(); }
    [[nodiscard]] std::string operator/(const std::string& name) const { return m_path + name; }

    // Names of the entries in the folder (hidden ones included).
    [[nodiscard]] std::vector<std::string> entries() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(m_path)) out.push_back(e.path().filename().string());
        return out;
    }

private:
    std::string m_path;
};

} // namespace testing_support
