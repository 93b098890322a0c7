#pragma once
// An XML document parsed as it arrives, block by block, with expat: the handler sees elements by
// their local name (without namespace or prefix, as the workbook formats' writers choose prefixes
// freely) and the text between them in pieces. A document type declaration is refused, so no entity
// can expand beyond the bytes read. The parser holds no more than the element being read.

#include <string_view>

struct XML_ParserStruct;

class XmlAttributes {
public:
    explicit XmlAttributes(const char** pairs)
        : m_pairs(pairs)
    {
    }

    // The value of the attribute of that local name, or the empty text.
    std::string_view value(std::string_view localName) const;

private:
    const char** m_pairs;
};

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    virtual void startElement(std::string_view name, const XmlAttributes& attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    virtual void text(std::string_view piece) = 0;

    // Set by a handler that has read what it needs, or found the document beyond its limits.
    bool stopRequested = false;
};

class XmlStream {
public:
    explicit XmlStream(XmlHandler& handler);
    XmlStream(const XmlStream&) = delete;
    XmlStream& operator=(const XmlStream&) = delete;
    ~XmlStream();

    // False when the bytes are not well-formed XML or the handler asked to stop.
    bool feed(std::string_view block);
    // The end of the document; false when it is incomplete.
    bool finish();

private:
    XmlHandler& m_handler;
    XML_ParserStruct* m_parser;
};
