#pragma once
// Addresses of the account server's JSON endpoints: the base address, then
// "tobbleApp/", the endpoint name and "/", then the path segments joined by "/".

#include <string>
#include <string_view>
#include <vector>

namespace accounts {

// One path segment, percent-encoded: letters, digits and "-._~" stay, every other
// byte becomes "%XX" (upper-case hex). A segment made only of dots is encoded
// whole ("%2E", "%2E%2E"), so it can never step out of its place in the path.
[[nodiscard]] std::string percentEncodeSegment(std::string_view segment);

// base + "tobbleApp/" + endpoint + "/" + encoded segments joined by "/", nothing
// after the last one. `base` ends with "/".
[[nodiscard]] std::string endpointAddress(std::string_view base, std::string_view endpoint,
                                          const std::vector<std::string>& segments);

// base + "tobbleApp/" + a fixed relative path ("uploads/movefile.php").
[[nodiscard]] std::string serverPath(std::string_view base, std::string_view path);

} // namespace accounts
