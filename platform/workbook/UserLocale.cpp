#include "platform/workbook/UserLocale.h"

#include "platform/text/Cp1252.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>

std::string userDecimalSeparator()
{
    // A locale object of its own, so the process-wide locale that the rest of the program formats
    // with stays "C".
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (!numeric)
        return ".";
    const char* radix = nl_langinfo_l(RADIXCHAR, numeric);
    std::string separator = radix && *radix ? cp1252::fromUtf8(radix) : ".";
    freelocale(numeric);
    return separator;
}
