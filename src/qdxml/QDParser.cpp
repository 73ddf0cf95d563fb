/*
 * Reads an XML-like document one character at a time and reports it to a DocHandler as it goes.
 * Utf8Input turns bytes into code points; parse counts lines and columns, then hands the character
 * to a switch on the current mode. A small stack remembers the mode to return to when a tag,
 * comment or reference ends. One buffer collects text, names and values in turn, so it must be
 * emptied once its content has been used. Reading stops when the root element has closed, and exc
 * raises syntax errors with their place.
 */
#include "qdxml/QDParser.h"

#include <streambuf>
#include <string_view>

#include "util/Text.h"

namespace lumenfell::qdxml {

namespace {

using Traits = std::streambuf::traits_type;

// Above the last Unicode code point, 0x10FFFF, so no decoded character can equal it.
constexpr char32_t kEndOfInput = 0xFFFFFFFF;
constexpr char32_t kReplacement = 0xFFFD;

// Comment text is never reported; only its last two characters decide where it ends,
// so a long comment keeps no more than this much of itself.
constexpr std::size_t kCommentKeep = 256;

// UTF-8 decoding straight off the stream buffer. A malformed sequence reads as one
// U+FFFD and the byte that broke it is read again as the start of the next character.
class Utf8Input {
public:
    explicit Utf8Input(std::streambuf& buffer) : buffer_(buffer) {}

    char32_t next() {
        const Traits::int_type lead = buffer_.sbumpc();
        if (Traits::eq_int_type(lead, Traits::eof())) {
            return kEndOfInput;
        }
        const auto byte = static_cast<unsigned>(lead);
        if (byte < 0x80) {
            return byte;
        }
        // C0 and C1 could only begin overlong forms, so they fall through to U+FFFD along with
        // stray continuation bytes. For C3 A9 the lead leaves 3, and 3 shifted by six with 0x29
        // added gives U+00E9.
        if (byte >= 0xC2 && byte <= 0xDF) {
            return continued(byte & 0x1F, 1, 0x80, 0xBF);
        }
        if (byte >= 0xE0 && byte <= 0xEF) {
            // E0 would allow overlong forms and ED surrogates: their second byte is narrower.
            const unsigned low = byte == 0xE0 ? 0xA0 : 0x80;
            const unsigned high = byte == 0xED ? 0x9F : 0xBF;
            return continued(byte & 0x0F, 2, low, high);
        }
        if (byte >= 0xF0 && byte <= 0xF4) {
            // F0 followed by less than 90 would be overlong, and F4 followed by more than 8F would
            // pass 0x10FFFF.
            const unsigned low = byte == 0xF0 ? 0x90 : 0x80;
            const unsigned high = byte == 0xF4 ? 0x8F : 0xBF;
            return continued(byte & 0x07, 3, low, high);
        }
        return kReplacement;
    }

private:
    // Looks at each byte with sgetc and takes it only once it fits, which leaves a byte that
    // breaks the sequence for the next call. Only the first continuation byte has a range of its
    // own. Input that ends inside a sequence gives one U+FFFD, and the following call reports the
    // end.
    char32_t continued(char32_t value, int count, unsigned firstLow, unsigned firstHigh) {
        for (int i = 0; i < count; ++i) {
            const Traits::int_type peeked = buffer_.sgetc();
            if (Traits::eq_int_type(peeked, Traits::eof())) {
                return kReplacement;
            }
            const auto byte = static_cast<unsigned>(peeked);
            const unsigned low = i == 0 ? firstLow : 0x80;
            const unsigned high = i == 0 ? firstHigh : 0xBF;
            if (byte < low || byte > high) {
                return kReplacement;
            }
            buffer_.sbumpc();
            value = (value << 6) | (byte & 0x3F);
        }
        return value;
    }

    std::streambuf& buffer_;
};

// Expects c to be 0x80 or more; smaller values are a single byte and are handled in appendUtf8.
// U+20AC becomes E2 82 AC: the top four bits go in the lead byte, then six bits in each of the
// others.
void appendMultiByte(std::string& out, char32_t c) {
    if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

inline void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) [[likely]] {
        out.push_back(static_cast<char>(c));
    } else {
        appendMultiByte(out, c);
    }
}

// Blanks and control separators, and the Unicode space, line and paragraph separators
// except the three no-break spaces.
constexpr bool isWhitespace(char32_t c) {
    if (c <= 0x20) {
        return c == 0x20 || (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x1F);
    }
    if (c < 0x1680) {
        return false;
    }
    return c == 0x1680 || (c >= 0x2000 && c <= 0x200A && c != 0x2007) || c == 0x2028 ||
           c == 0x2029 || c == 0x205F || c == 0x3000;
}

bool endsWith(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() &&
           std::string_view(text).substr(text.size() - tail.size()) == tail;
}

// The rest of a "#" reference as a signed decimal int, kept to its low 16 bits.
char16_t characterNumber(const std::string& name) {
    // The name must begin with '#', which appendReference has checked; substr would throw on an
    // empty one.
    std::string_view digits = std::string_view(name).substr(1);
    bool negative = false;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    constexpr std::int64_t kIntLimit = 2147483648;  // one past INT_MAX, the size of INT_MIN
    std::int64_t magnitude = 0;
    bool fits = !digits.empty();
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') {
            fits = false;
            break;
        }
        magnitude = magnitude * 10 + (digit - '0');
        // Checked after each digit, so the 64-bit value is never more than about ten times the
        // limit, however many digits follow.
        if (magnitude > kIntLimit) {
            fits = false;
            break;
        }
    }
    // 2147483648 is accepted only with a minus sign. A bare "#" has no digits and fails here, as
    // does "#x41", because 'x' is not a decimal digit. The exception does not pass through exc, so
    // it carries no line or column.
    if (!fits || (!negative && magnitude == kIntLimit)) {
        throw std::invalid_argument("Not a decimal character number: &" +
                                    util::quotedInMessage(name) + ";");
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    // 65 gives 'A', and so does 65601, which is 0x10041 with the high bits cut off; -1 gives
    // 0xFFFF.
    return static_cast<char16_t>(static_cast<std::uint32_t>(value) & 0xFFFF);
}

// Appends the character a reference stands for; false for a name it does not know.
bool appendReference(std::string& out, const std::string& name) {
    if (name == "lt") {
        out.push_back('<');
    } else if (name == "gt") {
        out.push_back('>');
    } else if (name == "amp") {
        out.push_back('&');
    } else if (name == "quot") {
        out.push_back('"');
    } else if (name == "apos") {
        out.push_back('\'');
    } else if (!name.empty() && name.front() == '#') {
        const char16_t unit = characterNumber(name);
        // Half of a surrogate pair is no character of its own and has no UTF-8 form.
        const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
        appendUtf8(out, surrogate ? kReplacement : unit);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// An empty stack means PRE. The "<?" path relies on this: START_TAG takes the return mode off and
// does not put it back.
QDParser::Mode QDParser::popMode(std::vector<Mode>& stack) {
    if (stack.empty()) {
        return Mode::PRE;
    }
    const Mode top = stack.back();
    stack.pop_back();
    return top;
}

// Always throws. parse depends on that, since it has no return or break after its calls.
void QDParser::exc(const std::string& message, std::int64_t line, std::int64_t column) {
    throw ParseError(message + " near line " + std::to_string(line) + ", column " +
                     std::to_string(column));
}

// Works on the stream buffer directly, so the stream's own eof and fail flags do not change. After
// a root with a separate end tag, one more character is consumed before the parse ends; after a
// self-closing root, nothing more is read.
void QDParser::parse(DocHandler& handler, std::istream& reader) {
    std::streambuf* const source = reader.rdbuf();
    if (source == nullptr) {
        throw std::ios_base::failure("The document has no stream to read");
    }
    Utf8Input input(*source);

    Mode mode = Mode::PRE;
    // Never deeper than two: a reference inside text or a value, inside a tag.
    std::vector<Mode> stack;
    // 64-bit so that no length of input can overflow them.
    std::int64_t depth = 0;
    std::int64_t line = 1;
    // Counts characters, not bytes. It is raised before the switch, so the first character of a
    // line is column 1 in an error.
    std::int64_t column = 0;
    // Where the tag being read began, for the handler.
    std::int64_t tagLine = 1;
    bool afterCr = false;
    char32_t quote = '"';
    std::string buffer;
    std::string entity;
    std::string tagName;
    bool hasTagName = false;
    std::string attributeName;
    Attributes attributes;

    const auto append = [&buffer](char32_t c) { appendUtf8(buffer, c); };
    // Element names come out of the buffer; a name set at white space stays in tagName.
    const auto takeName = [&]() -> const std::string& { return hasTagName ? tagName : buffer; };

    handler.startDocument();
    for (;;) {
        char32_t c = input.next();
        if (c == kEndOfInput) {
            // Running out of input is a normal end only once the root has closed. Empty input
            // arrives here in PRE and is an error.
            if (mode == Mode::DONE) {
                handler.endDocument();
                return;
            }
            exc("missing end tag", line, column);
        }

        if (afterCr) {
            // The LF of CR LF was already counted with the CR; anything else after a CR
            // goes on uncounted.
            afterCr = false;
            if (c == '\n') {
                continue;
            }
        } else if (c == '\n') {
            ++line;
            column = 0;
        } else if (c == '\r') {
            // The modes see '\n' in place of the CR, and the LF of a CR LF pair is skipped above,
            // so the pair gives one line break and counts as one line.
            c = '\n';
            ++line;
            column = 0;
            afterCr = true;
        } else {
            ++column;
        }

        // Whatever character follows the root's end tag finishes the document; it is not examined.
        if (mode == Mode::DONE) {
            handler.endDocument();
            return;
        }

        switch (mode) {
            case Mode::PRE:
                if (c == '<') {
                    tagLine = line;
                    // The tag returns to TEXT, not PRE, because what follows a start tag is
                    // content. Characters before the first '<' are dropped.
                    stack.push_back(Mode::TEXT);
                    mode = Mode::START_TAG;
                }
                break;

            case Mode::TEXT:
                if (c == '<') {
                    tagLine = line;
                    stack.push_back(Mode::TEXT);
                    // Text goes out before the tag is read, which keeps the reports in document
                    // order. Content can therefore arrive in pieces: "a", a comment and "b" make
                    // two text calls.
                    if (!buffer.empty()) {
                        handler.text(buffer);
                        buffer.clear();
                    }
                    mode = Mode::START_TAG;
                } else if (c == '&') {
                    stack.push_back(Mode::TEXT);
                    entity.clear();
                    mode = Mode::ENTITY;
                } else {
                    append(c);
                }
                break;

            case Mode::START_TAG: {
                const Mode back = popMode(stack);
                if (c == '/') {
                    stack.push_back(back);
                    mode = Mode::CLOSE_TAG;
                } else if (c == '?') {
                    mode = Mode::DOCTYPE;
                } else {
                    stack.push_back(back);
                    hasTagName = false;
                    attributes = Attributes();
                    append(c);
                    mode = Mode::OPEN_TAG;
                }
                break;
            }

            case Mode::OPEN_TAG:
                if (c == '>') {
                    ++depth;
                    handler.elementLine(tagLine);
                    handler.startElement(buffer, std::move(attributes));
                    buffer.clear();
                    hasTagName = false;
                    attributes = Attributes();
                    mode = popMode(stack);
                } else if (c == '/') {
                    mode = Mode::SINGLE_TAG;
                } else if (c == '-' && buffer == "!-") {
                    mode = Mode::COMMENT;
                } else if (c == '[' && buffer == "![CDATA") {
                    buffer.clear();
                    mode = Mode::CDATA;
                } else if (c == 'E' && buffer == "!DOCTYP") {
                    buffer.clear();
                    mode = Mode::DOCTYPE;
                } else if (isWhitespace(c)) {
                    // Moves the name out so that the buffer is free for attribute names and
                    // values. A tag without white space, such as <a>, is reported from the buffer
                    // instead.
                    tagName = buffer;
                    hasTagName = true;
                    buffer.clear();
                    mode = Mode::IN_TAG;
                } else {
                    append(c);
                }
                break;

            case Mode::IN_TAG:
                if (c == '>') {
                    mode = popMode(stack);
                    handler.elementLine(tagLine);
                    handler.startElement(tagName, std::move(attributes));
                    ++depth;
                    hasTagName = false;
                    // The table was moved into the handler call and its contents can't be relied
                    // on, so a new one takes its place.
                    attributes = Attributes();
                } else if (c == '/') {
                    mode = Mode::SINGLE_TAG;
                } else if (!isWhitespace(c)) {
                    append(c);
                    mode = Mode::ATTRIBUTE_LVALUE;
                }
                break;

            case Mode::ATTRIBUTE_LVALUE:
                if (isWhitespace(c)) {
                    attributeName = buffer;
                    buffer.clear();
                    mode = Mode::ATTRIBUTE_EQUAL;
                } else if (c == '=') {
                    attributeName = buffer;
                    buffer.clear();
                    mode = Mode::ATTRIBUTE_RVALUE;
                } else {
                    append(c);
                }
                break;

            case Mode::ATTRIBUTE_EQUAL:
                if (c == '=') {
                    mode = Mode::ATTRIBUTE_RVALUE;
                } else if (!isWhitespace(c)) {
                    exc("Error in attribute processing.", line, column);
                }
                break;

            case Mode::ATTRIBUTE_RVALUE:
                if (c == '"' || c == '\'') {
                    quote = c;
                    mode = Mode::QUOTE;
                } else if (!isWhitespace(c)) {
                    exc("Error in attribute processing", line, column);
                }
                break;

            case Mode::QUOTE:
                if (c == quote) {
                    attributes.insert_or_assign(attributeName, buffer);
                    buffer.clear();
                    mode = Mode::IN_TAG;
                } else if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
                    // Each line break or tab in a value becomes a space of its own; runs are not
                    // joined. One written as &#10; survives, because ENTITY appends straight to
                    // the buffer.
                    buffer.push_back(' ');
                } else if (c == '&') {
                    stack.push_back(Mode::QUOTE);
                    entity.clear();
                    mode = Mode::ENTITY;
                } else {
                    append(c);
                }
                break;

            case Mode::ENTITY:
                if (c == ';') {
                    // The buffer still holds what came before the '&', and the character is added
                    // to it, so "a&lt;b" is reported as the single text "a<b". This is why the
                    // reference's name has a string of its own.
                    mode = popMode(stack);
                    if (!appendReference(buffer, entity)) {
                        exc("Unknown entity: &" + util::quotedInMessage(entity) + ";", line,
                            column);
                    }
                    entity.clear();
                } else {
                    appendUtf8(entity, c);
                }
                break;

            case Mode::SINGLE_TAG: {
                // May refer to the buffer itself, so the buffer must not be cleared until
                // endElement has returned.
                const std::string& name = takeName();
                if (c != '>') {
                    exc("Expected > for tag: <" + util::quotedInMessage(name) + "/>", line, column);
                }
                handler.elementLine(tagLine);
                handler.startElement(name, std::move(attributes));
                handler.endElement(name);
                // A self-closing tag leaves depth unchanged, so 0 here means that the tag is the
                // whole root element.
                if (depth == 0) {
                    handler.endDocument();
                    return;
                }
                buffer.clear();
                attributes = Attributes();
                hasTagName = false;
                mode = popMode(stack);
                break;
            }

            case Mode::CLOSE_TAG:
                if (c == '>') {
                    const Mode back = popMode(stack);
                    // Depth alone decides when the root ends: <a><b></b></a> goes 1, 2, 1, 0 and
                    // then to DONE. The name is handed to the handler as written, without a
                    // comparison with the start tag.
                    --depth;
                    handler.endElement(buffer);
                    buffer.clear();
                    mode = depth == 0 ? Mode::DONE : back;
                } else {
                    append(c);
                }
                break;

            case Mode::COMMENT:
                if (c == '>' && endsWith(buffer, "--")) {
                    buffer.clear();
                    mode = popMode(stack);
                } else {
                    if (buffer.size() >= kCommentKeep) {
                        // Keeps the last two bytes, so a "--" that falls across the cut is still
                        // found. Splitting a multi-byte character does no harm, as this text is
                        // thrown away.
                        buffer.erase(0, buffer.size() - 2);
                    }
                    append(c);
                }
                break;

            case Mode::CDATA:
                // A '>' ends the section only after "]]": in <![CDATA[a>b]]> the first one is kept
                // and the handler gets "a>b". '<' and '&' have no meaning here, and an empty
                // section is still reported as empty text.
                if (c == '>' && endsWith(buffer, "]]")) {
                    buffer.resize(buffer.size() - 2);
                    handler.text(buffer);
                    buffer.clear();
                    mode = popMode(stack);
                } else {
                    append(c);
                }
                break;

            case Mode::DOCTYPE:
                if (c == '>') {
                    mode = popMode(stack);
                    // "<!DOCTYPE" arrives with TEXT on the stack and "<?" with nothing; both end
                    // up in PRE, so white space before the root is not collected as text.
                    if (mode == Mode::TEXT) {
                        mode = Mode::PRE;
                    }
                }
                break;

            // Not reached, since DONE returns before the switch.
            case Mode::DONE:
                break;
        }
    }
}

}  // namespace lumenfell::qdxml
