/*
 * Wraps an ICU collator that is opened once and then turns each name into a byte key. If opening
 * fails, m_collator stays null and sortKey falls back to the name itself.
 */
#include "platform/collation/NameCollation.h"

#include "platform/text/Cp1252.h"

#include <unicode/ucol.h>

#include <vector>

struct NameCollation::Collator {
    UCollator* handle = nullptr;
    ~Collator() { ucol_close(handle); }
};

NameCollation::NameCollation(const char* locale)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator* handle = ucol_open(locale, &status);
    if (U_FAILURE(status)) {
        ucol_close(handle);
        return;
    }
    m_collator = std::make_unique<Collator>();
    m_collator->handle = handle;
}

NameCollation::~NameCollation() = default;

std::string NameCollation::sortKey(std::string_view windows1252) const
{
    if (!m_collator)
        return std::string(windows1252);
    // Every Windows-1252 byte is one character of the Basic Multilingual Plane, so one UTF-16 unit.
    std::vector<UChar> text;
    text.reserve(windows1252.size());
    // Through unsigned char, since a plain char may be negative for bytes from 0x80 up.
    for (const char byte : windows1252)
        text.push_back(static_cast<UChar>(cp1252::codePointForByte(static_cast<unsigned char>(byte))));
    const auto length = static_cast<int32_t>(text.size());
    std::string key(64, '\0');
    for (;;) {
        // The size returned counts the terminating zero, which the key does not keep.
        const int32_t needed = ucol_getSortKey(m_collator->handle, text.data(), length,
            reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
        // A key that needs 90 bytes does not fit the first 64: the buffer grows to 90, the second
        // pass fits, and 89 bytes remain without the terminating zero.
        if (needed <= static_cast<int32_t>(key.size())) {
            key.resize(needed > 0 ? static_cast<std::size_t>(needed - 1) : 0);
            return key;
        }
        key.resize(static_cast<std::size_t>(needed));
    }
}
