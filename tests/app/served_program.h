#pragma once
// The real program run offscreen with a script against a local account server of
// its own, in a fresh folder: data/ is the program's writable folder (its settings
// name the server), store/ takes the server's uploads. The folder goes with it.
// Its test target defines ACCOUNT_DATA and LUMAKIN_BINARY.

#include "tools/account_server/local_account_server.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

class ServedProgram {
public:
    explicit ServedProgram(const std::string& name)
        : m_dir(std::filesystem::temp_directory_path() / ("lumakin-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "data");
        std::filesystem::create_directories(m_dir / "store");
        m_server = std::make_unique<account_server::LocalAccountServer>(
            account_server::ServerOptions{ACCOUNT_DATA, (m_dir / "store").string(), 0, nullptr});
    }
    ~ServedProgram() {
        m_server.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    ServedProgram(const ServedProgram&) = delete;
    ServedProgram& operator=(const ServedProgram&) = delete;

    // Starts the server and names it in the program's settings; false when it cannot listen.
    [[nodiscard]] bool start() {
        if (!m_server->start()) return false;
        std::ofstream(m_dir / "data" / "settings.ini") << "server_url = " << m_server->origin() << "\n";
        return true;
    }
    [[nodiscard]] std::string error() const { return m_server->error(); }

    // Runs the script text in the folder (dumps and shots land there); the exit status.
    [[nodiscard]] int run(const std::string& script) const {
        std::ofstream(m_dir / "s.txt") << script;
        const std::string cmd = "cd '" + m_dir.string() + "' && LUMAKIN_QUIET=1 '" + LUMAKIN_BINARY +
                                "' --offscreen --data data --script s.txt 2> err.txt";
        return std::system(cmd.c_str());
    }

    [[nodiscard]] const std::filesystem::path& dir() const { return m_dir; }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<account_server::LocalAccountServer> m_server;
};
