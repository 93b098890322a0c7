#pragma once
// Qt's application object sets the C library's whole locale from the environment (on Linux it calls
// setlocale(LC_ALL, "")). Every number the programs write into a file is in the C locale, and the
// libraries they write with format numbers through printf (libxlsxwriter), so the numeric part goes
// back to "C" once the application object exists. What the interface shows keeps the user's decimal
// separator: it reads the user's locale through a locale object of its own (userDecimalSeparator).

namespace ui {

void keepNumbersInTheCLocale();

} // namespace ui
