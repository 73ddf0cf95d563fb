// Feeds any bytes at all to the parser. A parse must end normally, with endDocument as
// its last call, or in the parser's own error carrying a position (or the conversion
// error of a numeric reference), with no endDocument; anything else stops the run.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>

#include "qdxml/QDParser.h"

namespace {

using lumenfell::qdxml::Attributes;
using lumenfell::qdxml::DocHandler;
using lumenfell::qdxml::ParseError;
using lumenfell::qdxml::QDParser;

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "QDParserFuzz: %s\n", what);
    std::abort();
}

class CheckingHandler : public DocHandler {
public:
    void startElement(const std::string& name, Attributes attributes) override {
        inDocument();
        bytes += name.size();
        for (const auto& [key, value] : attributes) {
            bytes += key.size() + value.size();
        }
    }
    void endElement(const std::string& name) override {
        inDocument();
        bytes += name.size();
    }
    void startDocument() override {
        if (started) {
            fault("startDocument twice");
        }
        started = true;
    }
    void endDocument() override {
        inDocument();
        ended = true;
    }
    void text(const std::string& text) override {
        inDocument();
        bytes += text.size();
    }

    bool started = false;
    bool ended = false;
    std::size_t bytes = 0;

private:
    void inDocument() const {
        if (!started || ended) {
            fault("a call outside startDocument and endDocument");
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::regex position(" near line [0-9]+, column [0-9]+$");
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    CheckingHandler handler;
    try {
        QDParser::parse(handler, in);
        if (!handler.ended) {
            fault("returned without endDocument");
        }
    } catch (const ParseError& e) {
        if (!std::regex_search(e.what(), position) || handler.ended) {
            fault(e.what());
        }
    } catch (const std::invalid_argument& e) {
        if (handler.ended) {
            fault(e.what());
        }
    }
    // Every input byte is reported at most once, but as up to three (U+FFFD), and an
    // empty-element name twice.
    if (handler.bytes > 6 * size + 16) {
        fault("reported more than the input held");
    }
    return 0;
}
