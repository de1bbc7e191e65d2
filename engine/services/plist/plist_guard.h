#pragma once
// A look at plist bytes before the plist library builds its tree from them: the
// library recurses over nesting (a deep document overflows the stack while it is
// freed) and aborts on a string or key holding a zero byte, so such documents
// never reach it.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// Deeper trees come only from broken or hostile files.
inline constexpr int kMaxPlistDepth = 256;
// The library copies a binary object each time it is referred to, so a small
// file of shared references grows without bound; real files stay far below this.
inline constexpr uint64_t kMaxPlistNodes = uint64_t{1} << 18;
// A written tree refers to each value once, and a reference takes at least a
// byte, so a real binary list holds fewer values than the objects its top object
// reaches take bytes for their markers and references; past twice that its shared
// objects multiply (below kMaxPlistNodes, still megabytes and seconds). Bytes
// nothing refers to, and what a text or data holds, make no values and do not
// count: padding would let a small chain multiply as far as the file is long.
inline constexpr uint64_t kMaxPlistNodesPerByte = 2;
// Larger documents are no file of this app.
inline constexpr size_t kMaxPlistBytes = size_t{64} << 20;

// Why the bytes must not be parsed (a fixed text for the log); nullptr when they may.
[[nodiscard]] const char* plistRefusal(std::string_view bytes);

} // namespace engine
