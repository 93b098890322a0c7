#pragma once
// How a header cell of a class-list workbook is compared with the header words ("PRENOM",
// "NUMERO"...): its Windows-1252 letters are turned to capitals without their accents, so "Prénom",
// "prénom" and "PRÉNOM" all read "PRENOM". Letters without a plain base letter (Æ, Œ, ß) stay.

#include <string>
#include <string_view>

std::string HeaderCapitals(std::string_view cellText);
