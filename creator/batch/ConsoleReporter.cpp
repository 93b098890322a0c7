/*
 * Prints messages and progress on the stream it was given, which the caller keeps open. setRange
 * must come before setPosition, whose lines show the stored maximum.
 */
#include "creator/batch/ConsoleReporter.h"

#include "platform/text/Cp1252.h"

#include <string>

ConsoleReporter::ConsoleReporter(std::FILE* stream)
    : m_stream(stream)
{
}

void ConsoleReporter::showMessage(std::string_view text, std::string_view caption, MessageIcon)
{
    std::fprintf(m_stream, "%s: %s\n", cp1252::toUtf8(caption).c_str(), cp1252::toUtf8(text).c_str());
}

void ConsoleReporter::setRange(int maximum)
{
    m_range = maximum;
}

void ConsoleReporter::setPosition(int position, std::string_view fileName, bool written)
{
    // A file that was not written gets no line, so the printed positions can skip numbers.
    if (written)
        std::fprintf(m_stream, "[%d/%d] %s\n", position, m_range, cp1252::toUtf8(fileName).c_str());
}

void ConsoleReporter::pdfWritten(std::string_view fileName, int pageCount)
{
    std::fprintf(m_stream, "%s: %d %s\n", cp1252::toUtf8(fileName).c_str(), pageCount, pageCount == 1 ? "page" : "pages");
}
