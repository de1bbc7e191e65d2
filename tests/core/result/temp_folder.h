#pragma once
// A fresh folder per test, removed afterwards; the app's writable folder in the tests.

#include <filesystem>
#include <string>

#include <stdlib.h>

class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/lumakin-result-XXXXXX";
        if (mkdtemp(pattern)) m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Ends with '/'.
    [[nodiscard]] std::string path() const { return m_path + "/"; }

private:
    std::string m_path;
};
