#pragma once
// The step the .xlsx and .ods readers share: an XML entry of a workbook's zip archive parsed as it
// inflates, so that no entry is ever held whole.

#include "platform/workbook/XmlStream.h"
#include "platform/workbook/ZipArchive.h"

// The most an XML entry of a class list's workbook may inflate to: a sheet of a million filled
// cells stays well below it.
inline constexpr std::size_t kMaxXmlEntryBytes = 100u << 20;

// Complete when the whole entry was parsed, Stopped when the handler asked to stop, Damaged when
// the entry is not well-formed XML.
ZipArchive::Read parseXmlEntry(ZipArchive& archive, std::string_view entryName, XmlHandler& handler);
