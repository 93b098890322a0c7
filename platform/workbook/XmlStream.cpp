/*
 * Turns blocks of bytes into calls on an XmlHandler through expat's callbacks, which run inside
 * XML_Parse while feed() is working. The stream passes itself as their user data, and finish()
 * tells expat that no more bytes follow. A stop requested by the handler makes feed() return false
 * just as malformed input does, so a caller tells the two apart by stopRequested.
 */
#include "platform/workbook/XmlStream.h"

#include <expat.h>

#include <cstring>

namespace {

// Expat joins a namespace and a local name with this separator.
constexpr char kNamespaceSeparator = '\x01';

std::string_view localName(const char* name)
{
    // A name in no namespace carries no separator and is returned whole.
    const char* separator = std::strrchr(name, kNamespaceSeparator);
    return separator ? separator + 1 : name;
}

void stopIfAsked(XML_Parser parser, XmlHandler& handler)
{
    // XML_FALSE makes the stop final, not a pause. Expat may still report the end of an empty
    // element whose start asked to stop.
    if (handler.stopRequested)
        XML_StopParser(parser, XML_FALSE);
}

} // namespace

std::string_view XmlAttributes::value(std::string_view name) const
{
    // Names and values alternate up to a null name; the first match wins when two namespaces share
    // a local name.
    for (const char** pair = m_pairs; pair[0]; pair += 2) {
        if (localName(pair[0]) == name)
            return pair[1];
    }
    return {};
}

XmlStream::XmlStream(XmlHandler& handler)
    : m_handler(handler)
    , m_parser(XML_ParserCreateNS(nullptr, kNamespaceSeparator))
{
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(
        m_parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto* stream = static_cast<XmlStream*>(data);
            stream->m_handler.startElement(localName(name), XmlAttributes(attributes));
            stopIfAsked(stream->m_parser, stream->m_handler);
        },
        [](void* data, const XML_Char* name) {
            auto* stream = static_cast<XmlStream*>(data);
            stream->m_handler.endElement(localName(name));
            stopIfAsked(stream->m_parser, stream->m_handler);
        });
    XML_SetCharacterDataHandler(m_parser, [](void* data, const XML_Char* piece, int length) {
        auto* stream = static_cast<XmlStream*>(data);
        stream->m_handler.text({ piece, static_cast<std::size_t>(length) });
        stopIfAsked(stream->m_parser, stream->m_handler);
    });
    XML_SetStartDoctypeDeclHandler(m_parser, [](void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        XML_StopParser(static_cast<XmlStream*>(data)->m_parser, XML_FALSE);
    });
}

XmlStream::~XmlStream()
{
    XML_ParserFree(m_parser);
}

bool XmlStream::feed(std::string_view block)
{
    return XML_Parse(m_parser, block.data(), static_cast<int>(block.size()), XML_FALSE) == XML_STATUS_OK;
}

bool XmlStream::finish()
{
    return XML_Parse(m_parser, nullptr, 0, XML_TRUE) == XML_STATUS_OK;
}
