#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace lumenfell::qdxml {

// The attributes of one start tag, name to value. The parser makes a fresh table for
// every element and hands it over; a name given twice keeps its later value.
using Attributes = std::unordered_map<std::string, std::string>;

// What the parser reports as it reads a document, in document order. Names and texts
// are UTF-8. Anything a callback throws ends the parse and reaches the caller as it is.
class DocHandler {
public:
    virtual ~DocHandler() = default;

    // The line of the "<" that opens the element reported next, counted as the parser's
    // errors count it; called just before each startElement. A handler that names the
    // place of an element in its own messages keeps it; others need not listen.
    virtual void elementLine(std::int64_t line) { static_cast<void>(line); }
    virtual void startElement(const std::string& name, Attributes attributes) = 0;
    virtual void endElement(const std::string& name) = 0;
    virtual void startDocument() = 0;
    virtual void endDocument() = 0;
    virtual void text(const std::string& text) = 0;
};

}  // namespace lumenfell::qdxml
