#pragma once
// Office Open XML's escapes of characters in a text: a character that XML cannot hold (a control
// character such as the carriage return of a cell's line break) is written _xHHHH_, its UTF-16 code
// unit in four hexadecimal digits, so a character past U+FFFF takes two; an underscore that would
// otherwise start such an escape is written _x005F_. Any other text stands for itself.

#include <string>
#include <string_view>

namespace officexml {

// The text that a UTF-8 text with escapes stands for, in UTF-8. A half of a surrogate pair without
// its other half is U+FFFD.
std::string decodeEscapes(std::string_view utf8);
// The text with each underscore that starts what would read as an escape written _x005F_, so that
// a reader gets it back as it was. Control characters are left for the writing library to escape.
std::string escapeUnderscores(std::string_view text);

} // namespace officexml
