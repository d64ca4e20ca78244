#pragma once
// Windows-1252, the character set of the saved game. The game keeps its texts in UTF-8; they are
// converted only here, at the file's edge.
#include <optional>
#include <string>
#include <string_view>

namespace garrofo {

// UTF-8 to Windows-1252. Fails on text that is not valid UTF-8 and on any character that has no
// byte in Windows-1252.
std::optional<std::string> Utf8ACp1252(std::string_view utf8);

// Windows-1252 to UTF-8. Fails on the five bytes that Windows-1252 leaves undefined
// (81, 8D, 8F, 90, 9D hexadecimal).
std::optional<std::string> Cp1252AUtf8(std::string_view bytes);

}  // namespace garrofo
