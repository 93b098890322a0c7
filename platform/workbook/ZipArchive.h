#pragma once
// A zip archive opened for reading with libzip, the container of .xlsx and .ods workbooks. Entries
// are read in blocks handed to the caller, and an entry is refused once it inflates past the limit
// the caller gives, whatever its header claims, so a small hostile archive cannot make a reader hold
// or parse more than it allows. The archive is closed by the destructor.

#include "platform/workbook/WorkbookAccess.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

struct zip;

class ZipArchive {
public:
    ZipArchive() = default;
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive();

    // The path is in Windows-1252; a failure names it.
    WorkbookStatus open(const std::string& windows1252Path);
    bool contains(std::string_view entryName) const;

    enum class Read {
        Complete,
        Missing,
        TooLarge,
        Damaged,
        // The block handler asked to stop.
        Stopped,
    };
    // Hands the entry's inflated bytes to onBlock in order; onBlock returns false to stop.
    Read read(std::string_view entryName, std::size_t limit, const std::function<bool(std::string_view)>& onBlock);

private:
    zip* m_archive = nullptr;
};
