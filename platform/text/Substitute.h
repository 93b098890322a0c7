#pragma once
// Fills the placeholders of a message pattern: "%1" to "%9" stand for the first to the ninth argument,
// so each language puts the values where its sentence needs them. A placeholder without an argument
// stays as written, and so does any other '%' (a percent sign needs no escape); "%10" is the first
// argument followed by "0". Arguments are copied as they are, never searched for placeholders.

#include <initializer_list>
#include <string>
#include <string_view>

std::string substitute(std::string_view pattern, std::initializer_list<std::string_view> arguments);
