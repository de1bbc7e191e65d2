// account_server: the project's local account server for development and tests.
//   account_server [--port N] [--bind 127.0.0.1] [--data DIR] [--store DIR] [--quiet]
// Prints "listening on 127.0.0.1:PORT" once it answers; stops on SIGINT or SIGTERM.
#include "tools/account_server/local_account_server.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

void usage() {
    std::cerr << "usage: account_server [--port N] [--bind 127.0.0.1] [--data DIR] [--store DIR] [--quiet]\n"
                 "  --port 0 picks a free port; uploads go to a new temporary folder unless --store is given\n";
}

// Five digits at most keep stoi within int range; 99999 converts and is then refused by the limit.
// `port` is written even when the result is false, so callers must not use it then.
bool readPort(const std::string& text, int& port) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    port = std::stoi(text);
    return port <= 65535;
}

} // namespace

int main(int argc, char** argv) {
    account_server::ServerOptions options;
    // The built-in data folder applies unless --data replaces it.
    options.dataDir = LUMAKIN_ACCOUNT_SERVER_DATA;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch that takes one, so it ends
        // in usage() with exit code 2.
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            if (!readPort(argv[++i], options.port)) {
                std::cerr << "account_server: --port takes a number from 0 to 65535\n";
                return 2;
            }
        } else if (arg == "--bind" && hasValue) {
            if (std::string(argv[++i]) != "127.0.0.1") {
                std::cerr << "account_server: only --bind 127.0.0.1 is offered (the server is for this machine)\n";
                return 2;
            }
        } else if (arg == "--data" && hasValue) {
            options.dataDir = argv[++i];
        } else if (arg == "--store" && hasValue) {
            options.storeDir = argv[++i];
        } else if (arg == "--quiet") {
            quiet = true;
        } else {
            usage();
            return 2;
        }
    }
    if (!quiet) options.requestLog = [](const std::string& line) { std::cerr << "account_server: " << line << "\n"; };

    // Signals are taken by sigwait below, so every thread must have them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the server is created: new threads inherit the signal mask of the thread
    // that starts them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    account_server::LocalAccountServer server(options);
    if (!server.start()) {
        std::cerr << "account_server: " << server.error() << "\n";
        return 1;
    }
    std::cerr << "account_server: uploads go to " << server.storeDir() << "\n";
    // Prints the server's own port, since --port 0 leaves the choice open until start. Standard
    // output carries only this line, and endl flushes it so that a program reading through a pipe
    // gets it at once.
    std::cout << "listening on 127.0.0.1:" << server.port() << std::endl;

    int signal = 0;
    // The main thread sleeps here until a stop signal arrives. stop() then runs as ordinary code,
    // free of the limits on signal handlers.
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
