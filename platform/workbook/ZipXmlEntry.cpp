/*
 * Feeds an archive entry's blocks straight into an XML parser and merges both outcomes into one
 * result.
 */
#include "platform/workbook/ZipXmlEntry.h"

ZipArchive::Read parseXmlEntry(ZipArchive& archive, std::string_view entryName, XmlHandler& handler)
{
    XmlStream stream(handler);
    bool wellFormed = true;
    const ZipArchive::Read outcome = archive.read(entryName, kMaxXmlEntryBytes, [&](std::string_view block) {
        wellFormed = stream.feed(block);
        return wellFormed;
    });
    // Tested first because a handler's stop and malformed XML both end the read as Stopped.
    if (handler.stopRequested)
        return ZipArchive::Read::Stopped;
    if (outcome == ZipArchive::Read::Stopped || (outcome == ZipArchive::Read::Complete && !stream.finish()))
        return ZipArchive::Read::Damaged;
    return outcome;
}
