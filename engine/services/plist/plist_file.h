#pragma once
// Property lists (XML, binary read too) to and from the engine's value tree.
// Dictionaries keep document order; a missing or malformed file is an empty
// value plus one log line, never an error the caller must handle.

#include "engine/services/value/value.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Parses plist bytes; null when they are no property list, or (with a log line)
// when they are too large, nest too deeply or hold a zero byte in a string or key.
[[nodiscard]] Value parsePlist(std::string_view bytes);
// Reads a plist by name (search paths) or path; null plus a log line when missing or malformed.
[[nodiscard]] Value readPlist(const std::string& nameOrPath);
// Root dictionary of the file (a copy of the shared tree below); empty when missing,
// malformed or not a dictionary.
[[nodiscard]] ValueMap readPlistDictionary(const std::string& nameOrPath);
// The same tree as readPlist, parsed once and shared while the file keeps its
// size, modification time and inode: content files of a megabyte are read by every
// build of their scene. Never null (a null value when missing or malformed).
[[nodiscard]] std::shared_ptr<const Value> readPlistShared(const std::string& nameOrPath);
// Parses the files `names` (found through the search paths now) on a low-priority
// worker thread into the trees readPlistShared shares, so that a scene built later
// finds its content parsed. Missing or broken files are left to readPlistShared.
// The worker starts after `delay` (see TextureCache::prefetch). The main thread's
// waits for files the worker is still parsing add up to a few milliseconds at most
// from one prefetch to the next, whatever number of files a build reads.
void prefetchPlists(const std::vector<std::string>& names, std::chrono::milliseconds delay = {});
// The paths of the shared trees, most recently used first.
[[nodiscard]] std::vector<std::string> sharedPlistPaths();
// True while a prefetch worker is parsing a file.
[[nodiscard]] bool plistPrefetchBusy();
// Tests: stand-ins for a worker starting on a file (called on the worker, the file
// marked as being parsed) and for the main thread's wait for it (called without the
// lock, with the time the prefetch has left; returns the time it took).
struct PlistPrefetchTestHooks {
    std::function<void(const std::string& path)> parsing;
    std::function<std::chrono::microseconds(std::chrono::microseconds left)> wait;
};
void setPlistPrefetchTestHooks(PlistPrefetchTestHooks hooks);
// The root dictionary of a tree; an empty one when the root is none.
[[nodiscard]] const ValueMap& rootDictionary(const Value& tree);
// Root array of the file (a copy of the shared tree); empty when missing, malformed or
// not an array.
[[nodiscard]] ValueVector readPlistArray(const std::string& nameOrPath);

// XML text of a value tree (a null root is written as an empty dictionary); empty,
// with a log line, when a null lies below the root or a text holds a zero byte.
[[nodiscard]] std::string plistToXml(const Value& root);
// Writes the tree as an XML plist, atomically replacing the file.
bool writePlist(const Value& root, const std::string& path);

} // namespace engine
