#pragma once

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "qdxml/DocHandler.h"

namespace lumenfell::qdxml {

// A fault in the document itself; the message ends with " near line L, column C".
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A streaming reader for the small part of XML the level drawings use: elements,
// quoted attributes, the five named references and numeric ones, comments, CDATA,
// and a prolog whose declarations are skipped. It builds no tree, checks no end tag
// against its start tag, knows no namespaces, and stops once the root has closed.
//
// The input is read once, one character at a time, as UTF-8; a byte that is no part
// of a well-formed sequence reads as U+FFFD. Lines are counted from 1 and columns from
// 0 in characters; CR LF and a lone CR each end one line.
class QDParser {
public:
    // What the parser is in the middle of reading.
    enum class Mode {
        TEXT = 1,
        ENTITY = 2,
        OPEN_TAG = 3,
        CLOSE_TAG = 4,
        START_TAG = 5,
        ATTRIBUTE_LVALUE = 6,
        QUOTE = 7,
        IN_TAG = 8,
        ATTRIBUTE_EQUAL = 9,
        ATTRIBUTE_RVALUE = 10,
        DONE = 11,
        SINGLE_TAG = 12,
        COMMENT = 13,
        DOCTYPE = 14,
        PRE = 15,
        CDATA = 16,
    };

    // Reads one document from `reader` and reports it to `handler`, from startDocument
    // to endDocument. Faults in the document throw ParseError; a numeric reference
    // that is no decimal integer throws std::invalid_argument. Whatever the reader or
    // the handler throws passes through unchanged. The reader is left open, at most
    // one character past the root element's end.
    static void parse(DocHandler& handler, std::istream& reader);

private:
    static Mode popMode(std::vector<Mode>& stack);
    [[noreturn]] static void exc(const std::string& message, std::int64_t line,
                                 std::int64_t column);
};

}  // namespace lumenfell::qdxml
