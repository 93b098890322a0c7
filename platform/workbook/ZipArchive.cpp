/*
 * Opens a zip archive through libzip, turning its error codes into workbook statuses, and inflates
 * entries through one 64 KB buffer. contains() and read() use the handle that open() sets, so they
 * may be called only after it succeeded.
 */
#include "platform/workbook/ZipArchive.h"

#include "platform/text/FileNames.h"
#include "platform/workbook/SheetFailures.h"

#include <zip.h>

ZipArchive::~ZipArchive()
{
    if (m_archive)
        zip_discard(m_archive);
}

WorkbookStatus ZipArchive::open(const std::string& windows1252Path)
{
    int error = 0;
    m_archive = zip_open(filenames::nativePath(windows1252Path).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (m_archive)
        return WorkbookStatus::success();
    switch (error) {
    case ZIP_ER_NOENT:
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
        return sheetfailure::missing(windows1252Path);
    case ZIP_ER_NOZIP:
        return sheetfailure::notAWorkbook(windows1252Path);
    default:
        // The message text belongs to reason, so the status is built before zip_error_fini
        // releases it.
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        const WorkbookStatus status = sheetfailure::damaged(windows1252Path, zip_error_strerror(&reason));
        zip_error_fini(&reason);
        return status;
    }
}

bool ZipArchive::contains(std::string_view entryName) const
{
    return zip_name_locate(m_archive, std::string(entryName).c_str(), 0) >= 0;
}

ZipArchive::Read ZipArchive::read(std::string_view entryName, std::size_t limit,
    const std::function<bool(std::string_view)>& onBlock)
{
    const std::string name(entryName);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(m_archive, name.c_str(), 0, &stat) != 0)
        return Read::Missing;
    // A declared size over the limit is refused before anything is inflated.
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > limit)
        return Read::TooLarge;
    zip_file_t* file = zip_fopen(m_archive, name.c_str(), 0);
    if (!file)
        return Read::Damaged;
    Read outcome = Read::Complete;
    char block[65536];
    std::size_t total = 0;
    for (;;) {
        const zip_int64_t count = zip_fread(file, block, sizeof block);
        if (count < 0) {
            outcome = Read::Damaged;
            break;
        }
        if (count == 0)
            break;
        total += static_cast<std::size_t>(count);
        // Counts the bytes really inflated, as the declared size may be absent or wrong. Exactly
        // limit bytes still pass; the block that goes over is not handed on, but onBlock has
        // already had the earlier ones, so a caller must discard what it gathered on TooLarge.
        if (total > limit) {
            outcome = Read::TooLarge;
            break;
        }
        if (!onBlock({ block, static_cast<std::size_t>(count) })) {
            outcome = Read::Stopped;
            break;
        }
    }
    zip_fclose(file);
    return outcome;
}
