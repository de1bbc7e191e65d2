#pragma once
// Runs a parsed script on the virtual clock through a backend that reaches the
// engine's modules (input, store, files, random sources, renderer, dumps).

#include "app/script.h"

#include <string>
#include <vector>

namespace lumakin {

class SessionBackend {
public:
    virtual ~SessionBackend() = default;
    virtual void step(int frames) = 0;
    virtual void touch(char phase, float x, float y) = 0; // 'd'own, 'm'ove, 'u'p, 'c'ancel
    virtual void keyBack() = 0;
    virtual bool typeText(const std::string& text) = 0;
    virtual bool store(const std::string& type, const std::string& key, const std::string& value) = 0;
    virtual bool putFile(const std::string& src, const std::string& dest, std::string& error) = 0;
    virtual void seed(const std::string& source, unsigned long value) = 0;
    // The worksheet set a picker shows (what the sub-topic chooser sets before it opens one).
    virtual void setWorksheets(const std::vector<int>& numbers) = 0;
    virtual bool openScene(const std::vector<std::string>& words, std::string& error) = 0;
    virtual bool screenshot(const std::string& path, std::string& error) = 0;
    virtual bool dump(const std::string& path, std::string& error) = 0;
};

struct SessionResult {
    bool ok = true;
    bool quit = false;
    int line = 0;
    std::string message;
};

// Stops at the first failing command with its line number and a message.
SessionResult runScript(const ParsedScript& script, SessionBackend& backend);

// Moves the script's leading `store` and `put` lines out into a script of their own, which the
// host runs before the start-up step, so the intro reads what they prepared.
ParsedScript takePreparation(ParsedScript& script);

} // namespace lumakin
