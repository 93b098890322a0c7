#pragma once
// Which sheet was active when an .xls workbook was last saved. The workbook stream of the compound
// file ("Workbook", or "Book" for the older format) opens with the workbook's global records; its
// window record holds the index of the selected sheet tab. This reader finds that stream through
// the file's directory and the sector chains that the caller gives, and reads that one number. A
// workbook stream small enough for the compound file's mini stream is not followed there.
// It trusts nothing in the file: every offset is checked and every chain is bounded, so a damaged
// file gives "not said", never a read outside the bytes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// The sector that follows a sector in the file allocation table, or nothing when the table has no
// entry for it.
using NextSector = std::function<std::optional<std::uint32_t>(std::uint32_t sector)>;

inline constexpr std::size_t kCompoundFileSignatureSize = 8;
// True when the bytes open with the signature of a compound file, the container of .xls workbooks.
bool isCompoundFile(std::string_view fileBytes);

// The index of the sheet tab that was active, counted among all the workbook's sheets from 0;
// nothing when the file does not say or cannot be followed.
std::optional<unsigned> savedActiveSheet(std::string_view fileBytes, const NextSector& nextSector);
