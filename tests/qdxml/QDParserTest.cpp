/*
 * Feeds documents to QDParser::parse and compares the calls it makes on a DocHandler with the
 * expected ones. Recorder writes those calls down as text, and eventsOf and refusalOf wrap it for
 * documents that must be accepted or refused. Refusals are checked down to the line and column in
 * the message. Further tests cover errors thrown by the handler or the stream, random damage to a
 * realistic drawing, and very large inputs.
 */
#include "qdxml/QDParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace lumenfell::qdxml {
namespace {

// Writes every call down as one line; attributes sorted, each in brackets. Beside
// them, each element's name with the line it was given just before its start
// ("name@?" when it was given none).
class Recorder : public DocHandler {
public:
    // The parser gives the line just before the start of the element, so it is held here until
    // startElement takes it.
    void elementLine(std::int64_t line) override { pendingLine = line; }
    void startElement(const std::string& name, Attributes attributes) override {
        starts.push_back(name + "@" + (pendingLine ? std::to_string(*pendingLine) : "?"));
        // Clearing it makes a missing call visible: the next element would show "?" and not the
        // line of the one before.
        pendingLine.reset();
        std::string line = "start " + name;
        // Copying into a std::map sorts the attributes by name, so expected lines do not depend on
        // the order in which the table yields them.
        for (const auto& [key, value] : std::map(attributes.begin(), attributes.end())) {
            line += " [" + key + "=" + value + "]";
        }
        events.push_back(line);
        // The table is moved away last, because the loop above still reads it.
        kept.push_back(std::move(attributes));
    }
    void endElement(const std::string& name) override { events.push_back("end " + name); }
    void startDocument() override { events.push_back("startDocument"); }
    void endDocument() override { events.push_back("endDocument"); }
    void text(const std::string& text) override { events.push_back("text " + text); }

    std::vector<std::string> events;
    // One table for each started element, at the same index as its entry in starts.
    std::vector<Attributes> kept;
    std::vector<std::string> starts;
    std::optional<std::int64_t> pendingLine;
};

// Errors from the parser are not caught here, so a document that is wrongly refused fails the
// calling test.
std::vector<std::string> eventsOf(const std::string& document) {
    std::istringstream in(document);
    Recorder recorder;
    QDParser::parse(recorder, in);
    return recorder.events;
}

// The parser's message for a document it must refuse, with the calls made before.
struct Refusal {
    std::string message;
    std::vector<std::string> events;
};

// The recorder lives outside the try block, so the calls made before the fault are still there to
// be returned. Only ParseError counts as a refusal; a document that gets through is reported as a
// failure and yields an empty result.
Refusal refusalOf(const std::string& document) {
    std::istringstream in(document);
    Recorder recorder;
    try {
        QDParser::parse(recorder, in);
    } catch (const ParseError& e) {
        return {e.what(), recorder.events};
    }
    ADD_FAILURE() << "accepted: " << document;
    return {};
}

// Reads whatever the parser left in the stream, which shows exactly where it stopped.
std::string restOf(std::istream& in) {
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Case {
    const char* name;
    std::string document;
    std::vector<std::string> events;
};

TEST(QDParser, ReportsElementsAttributesAndTextInDocumentOrder) {
    // Two cases need a closer look. In <a><a></a >x</b> the depth goes 1, 2, 1, 0: the first end
    // tag is named "a " with its blank, and </b> closes the root because names are not compared.
    // In the comment case <!---> is a complete comment, since its closing --> shares a dash with
    // the opening <!--.
    const std::vector<Case> cases = {
        {"nested empty element with spaced single-quoted attribute",
         "<a><b x = 'y'/>t</a>",
         {"startDocument", "start a", "start b [x=y]", "end b", "text t", "end a", "endDocument"}},
        {"attributes need no white space between them; a repeated name keeps the later value",
         "<r x=\"1\"y='2' x='3'></r>",
         {"startDocument", "start r [x=3] [y=2]", "end r", "endDocument"}},
        {"white space around = and inside the tag",
         "<r\r\n  a\t=\n\"1\"\r\n  b='2'  \n></r>",
         {"startDocument", "start r [a=1] [b=2]", "end r", "endDocument"}},
        {"each blank, tab or line end in a value becomes one blank; < and > stand as they are",
         "<r v='1\t2\n3\r\n4  5' w='<b>'/>",
         {"startDocument", "start r [v=1 2 3 4  5] [w=<b>]", "end r", "endDocument"}},
        {"either quote may stand inside a value quoted by the other",
         "<r a='say \"hi\"' b=\"it's\"/>",
         {"startDocument", "start r [a=say \"hi\"] [b=it's]", "end r", "endDocument"}},
        {"prefixed names are plain names",
         "<svg:svg sodipodi:cx='5' xmlns:svg='u'><svg:rect/></svg:svg>",
         {"startDocument", "start svg:svg [sodipodi:cx=5] [xmlns:svg=u]", "start svg:rect",
          "end svg:rect", "end svg:svg", "endDocument"}},
        {"text is reported at the next <, white space included, line ends as LF",
         "<a> <b/>1\r\n2\r3\n</a>",
         {"startDocument", "start a", "text  ", "start b", "end b", "text 1\n2\n3\n", "end a",
          "endDocument"}},
        {"end tags are not matched: the name is everything up to >, and depth 0 ends it",
         "<a><a></a >x</b>",
         {"startDocument", "start a", "start a", "end a ", "text x", "end b", "endDocument"}},
        {"a root written as an empty-element tag is the whole document",
         "<a/>",
         {"startDocument", "start a", "end a", "endDocument"}},
        {"declaration, document type and prolog text are skipped",
         "junk <?xml version=\"1.0\"?>\r\n<!DOCTYPE svg PUBLIC \"-//x\" \"y.dtd\">\r\nmore<a/>",
         {"startDocument", "start a", "end a", "endDocument"}},
        {"a comment in the prolog is skipped, the text after it is reported",
         "<!-- c -->\n <a></a>",
         {"startDocument", "text \n ", "start a", "end a", "endDocument"}},
        {"comments are not reported; a > not after -- stays inside",
         "<a>x<!-- a > b -- c ->-->y<!---></a>",
         {"startDocument", "start a", "text x", "text y", "end a", "endDocument"}},
        {"CDATA is reported as written, undecoded, even when empty",
         "<a>t<![CDATA[<b x='&amp;'>]]]><![CDATA[]]></a>",
         {"startDocument", "start a", "text t", "text <b x='&amp;'>]", "text ", "end a",
          "endDocument"}},
        {"a processing instruction inside an element skips the text after it",
         "<a>x<?pi data?>lost<b/>kept</a>",
         {"startDocument", "start a", "text x", "start b", "end b", "text kept", "end a",
          "endDocument"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eventsOf(c.document), c.events);
    }
}

// Each element's line is that of its "<", however its tag runs on over further lines,
// counted as the errors count: CR LF and a lone CR each end one line.
TEST(QDParser, TellsEachElementTheLineItsTagBeginsOn) {
    struct LineCase {
        const char* name;
        std::string document;
        std::vector<std::string> starts;
    };
    const std::vector<LineCase> cases = {
        {"one line", "<a><b/><c></c></a>", {"a@1", "b@1", "c@1"}},
        {"an editor's tags, one attribute a line, after a declaration and a comment",
         "<?xml version=\"1.0\"?>\r\n<!-- made -->\r\n<svg\r\n   id=\"svg2\">\r\n  <rect\r\n"
         "     id=\"rect17\"\r\n     x=\"0\" />\r\n  <ellipse\n cx='1'\n></ellipse>\r</svg>",
         {"svg@3", "rect@5", "ellipse@8"}},
        {"lone CRs and LFs each end a line; CR LF ends one",
         "\r\n\r<a>\n\r\n<b/>\n</a>",
         {"a@3", "b@5"}},
        {"a line end inside a value or a name's white space counts",
         "<a v='1\n2'><b\n/></a>",
         {"a@1", "b@2"}},
        {"an element after text and CDATA", "<a>x\n<![CDATA[\n]]>\n<b/></a>", {"a@1", "b@4"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.document);
        Recorder recorder;
        QDParser::parse(recorder, in);
        EXPECT_EQ(recorder.starts, c.starts);
    }
}

TEST(QDParser, DecodesReferencesInTextAndValues) {
    // For the low 16 bits, 65601 = 65536 + 65 and -65471 = -65536 + 65, so both give 65, the
    // letter A. 55357 and 56832 are the two halves of one surrogate pair, but each reference is
    // decoded on its own, so two replacement characters come out and not one emoji. In values, a
    // line end from a reference stays, while one written directly becomes a blank.
    const std::vector<Case> cases = {
        {"named and decimal references in text, blanks kept",
         "<a> &lt; &#65; &gt;&amp;&quot;&apos; </a>",
         {"startDocument", "start a", "text  < A >&\"' ", "end a", "endDocument"}},
        {"a tab from a reference stays a tab in a value",
         "<a v='&#9;x&#10;&lt;'/>",
         {"startDocument", "start a [v=\tx\n<]", "end a", "endDocument"}},
        {"numbers are signed decimal ints kept to their low 16 bits",
         "<a>&#+66;&#65601;&#-65471;&#0067;</a>",
         {"startDocument", "start a", "text BAAC", "end a", "endDocument"}},
        {"a number beyond ASCII comes out as UTF-8",
         "<a v='&#233;'>&#8364;</a>",
         {"startDocument", "start a [v=\xC3\xA9]", "text \xE2\x82\xAC", "end a", "endDocument"}},
        {"half of a surrogate pair reads as U+FFFD",
         "<a>&#55357;&#56832;</a>",
         {"startDocument", "start a", "text \xEF\xBF\xBD\xEF\xBF\xBD", "end a", "endDocument"}},
        {"references are not decoded in names or comments",
         "<a&amp;><!-- &bogus; --></a&amp;>",
         {"startDocument", "start a&amp;", "end a&amp;", "endDocument"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eventsOf(c.document), c.events);
    }
}

TEST(QDParser, ReadsUtf8AndReplacesMalformedBytes) {
    // The number of replacement characters depends on how much of a sequence was valid. E2 82 is a
    // proper beginning that breaks off, so it gives one. C0 can begin nothing, so C0 AF gives two,
    // and ED may not be followed by A0, so ED A0 80 gives three.
    const std::vector<Case> cases = {
        {"well-formed UTF-8 passes through",
         "<a t='\xC3\xA9\xF0\x9F\x98\x80'>\xE2\x80\x83</a>",
         {"startDocument", "start a [t=\xC3\xA9\xF0\x9F\x98\x80]", "text \xE2\x80\x83", "end a",
          "endDocument"}},
        {"a stray byte, a cut sequence, an overlong form and an encoded surrogate",
         "<a t='\xFF|\xE2\x82|\xC0\xAF|\xED\xA0\x80'/>",
         {"startDocument",
          "start a [t=\xEF\xBF\xBD|\xEF\xBF\xBD|\xEF\xBF\xBD\xEF\xBF\xBD|"
          "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD]",
          "end a", "endDocument"}},
        {"a cut sequence gives back the quote that cut it",
         "<a t='\xE2'/>",
         {"startDocument", "start a [t=\xEF\xBF\xBD]", "end a", "endDocument"}},
        {"Unicode separators are white space in tags, no-break spaces are not",
         "<a\xE2\x80\xA8x\xE3\x80\x80=\xE2\x80\x89'1'\xC2\xA0y='2'/>",
         {"startDocument", "start a [x=1] [\xC2\xA0y=2]", "end a", "endDocument"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eventsOf(c.document), c.events);
    }
}

TEST(QDParser, StopsReadingOneCharacterAfterTheRoot) {
    // An end tag at depth 0 reads one character more, whatever it is.
    std::istringstream closed("<a></a><<&garbage");
    Recorder recorder;
    QDParser::parse(recorder, closed);
    EXPECT_EQ(recorder.events.back(), "endDocument");
    // Of the text after the root only the first "<" is gone. The rest would be a fault if it were
    // parsed, so no error also means that it was not looked at.
    EXPECT_EQ(restOf(closed), "<&garbage");

    // An empty-element root ends at its ">".
    std::istringstream single("<a/>=\"");
    QDParser::parse(recorder, single);
    EXPECT_EQ(restOf(single), "=\"");

    // End of input straight after the root is no error either.
    EXPECT_EQ(eventsOf("<a></a>").back(), "endDocument");
}

TEST(QDParser, HandsEachElementAFreshTableToKeep) {
    std::istringstream in("<a x='1'><b y='2'/><c/></a>");
    Recorder recorder;
    QDParser::parse(recorder, in);
    // The tables are compared after parsing has ended, so one table reused for all elements would
    // show here as wrong or leftover contents.
    ASSERT_EQ(recorder.kept.size(), 3U);
    EXPECT_EQ(recorder.kept[0], (Attributes{{"x", "1"}}));
    EXPECT_EQ(recorder.kept[1], (Attributes{{"y", "2"}}));
    EXPECT_TRUE(recorder.kept[2].empty());
}

TEST(QDParser, RefusesFaultsWithTheirPosition) {
    // The column is the number of characters read on the current line, including the one that
    // revealed the fault. In <a x y='1'/> that is the y, the sixth character: only there is it
    // certain that x has no value. Column 0 means that the input ended right after a line end.
    // Documents with a NUL inside are built with an explicit length, because a plain literal would
    // be cut at the NUL.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "missing end tag near line 1, column 0"},
        {"<a>\r\n", "missing end tag near line 2, column 0"},
        {"<a x y='1'/>", "Error in attribute processing. near line 1, column 6"},
        {"<r>\n<b x\ny='1'>", "Error in attribute processing. near line 3, column 1"},
        {"<a x=y/>", "Error in attribute processing near line 1, column 6"},
        {"<svg>\r\n  <rect x =\r\n 5/>", "Error in attribute processing near line 3, column 2"},
        {"<a x='1' / >", "Expected > for tag: <a/> near line 1, column 11"},
        {"<ab/ >", "Expected > for tag: <ab/> near line 1, column 5"},
        {"<a>&nbsp;</a>", "Unknown entity: &nbsp; near line 1, column 9"},
        {"<a>&;</a>", "Unknown entity: &; near line 1, column 5"},
        {"<a v='x&LT;'/>", "Unknown entity: &LT; near line 1, column 11"},
        // Characters, not bytes, are counted.
        {"<a>\xC3\xA9&x;", "Unknown entity: &x; near line 1, column 7"},
        // The character after a lone CR goes uncounted, and a second CR starts no line.
        {"<a>\rX&b;", "Unknown entity: &b; near line 2, column 3"},
        {"<a>\r\r&b;", "Unknown entity: &b; near line 2, column 3"},
        // A NUL quoted in a message would cut it short, position and all.
        {std::string("<a\0b/ >", 7),
         "Expected > for tag: <a\xEF\xBF\xBD"
         "b/> near line 1, column 6"},
        {std::string("<a>&a\0;", 8), "Unknown entity: &a\xEF\xBF\xBD; near line 1, column 7"},
        // Cut short anywhere before the root has closed.
        {"<", "missing end tag near line 1, column 1"},
        {"<a", "missing end tag near line 1, column 2"},
        {"<a x", "missing end tag near line 1, column 4"},
        {"<a x=", "missing end tag near line 1, column 5"},
        {"<a x='1", "missing end tag near line 1, column 7"},
        {"<a x='&amp", "missing end tag near line 1, column 10"},
        {"<a/", "missing end tag near line 1, column 3"},
        {"<a><b/>t", "missing end tag near line 1, column 8"},
        {"<a></a", "missing end tag near line 1, column 6"},
        {"<a><!-- -", "missing end tag near line 1, column 9"},
        {"<a><![CDATA[x]]", "missing end tag near line 1, column 15"},
        {"<!DOCTYPE x", "missing end tag near line 1, column 11"},
        {"<?xml?>\r\n", "missing end tag near line 2, column 0"},
        {"text only", "missing end tag near line 1, column 9"},
        // An end tag before any start leaves the depth below 0, so the root never closes.
        {"</x><a></a>", "missing end tag near line 1, column 11"},
    };
    for (const auto& [document, message] : cases) {
        SCOPED_TRACE(document);
        EXPECT_EQ(refusalOf(document).message, message);
    }
}

TEST(QDParser, ReportsEverythingBeforeTheFaultAndNothingAfter) {
    const Refusal refusal = refusalOf("<a>t<b/><c x y/>");
    EXPECT_EQ(refusal.message, "Error in attribute processing. near line 1, column 14");
    // There is no start for c, although its name had been read: an element is reported only once
    // its tag has been read without fault.
    EXPECT_EQ(refusal.events,
              (std::vector<std::string>{"startDocument", "start a", "text t", "start b", "end b"}));
}

TEST(QDParser, NumericReferencesThatAreNoIntegerFailWithoutPosition) {
    // Hexadecimal references are not supported, so #x41 counts as no number. "+-1" has two signs,
    // and 2147483648 and -2147483649 each lie one step outside the 32-bit int range.
    for (const std::string name : {"#x41", "#", "#+", "#+-1", "#1.5", "#2147483648", "#-2147483649",
                                   "#99999999999999999999"}) {
        SCOPED_TRACE(name);
        std::istringstream in("<a>&" + name + ";</a>");
        Recorder recorder;
        try {
            QDParser::parse(recorder, in);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            // The message must quote the reference, and the next check makes sure that it has no
            // position, unlike the parser's other errors.
            EXPECT_NE(message.find(name), std::string::npos) << message;
            EXPECT_EQ(message.find(" near line "), std::string::npos) << message;
        }
    }
    // The ends of the int range are numbers: their low 16 bits are 0xFFFF and 0.
    EXPECT_EQ(eventsOf("<a>&#2147483647;&#-2147483648;</a>")[2],
              std::string("text \xEF\xBF\xBF") + '\0');
}

// It has no base class, so a handler for std::exception would not catch it; only code that knows
// this type or catches everything could.
struct HandlerFault {
    std::string where;
};

// Throws its own error when it meets the element named `fatal`.
class FailingHandler : public Recorder {
public:
    explicit FailingHandler(std::string fatal) : fatal_(std::move(fatal)) {}
    void startElement(const std::string& name, Attributes attributes) override {
        if (name == fatal_) {
            // Thrown before the base class records anything, so the fatal element leaves no trace
            // in the events.
            throw HandlerFault{name};
        }
        Recorder::startElement(name, std::move(attributes));
    }

private:
    std::string fatal_;
};

// Gives out `good` bytes, then fails as a broken file would.
class BrokenBuffer : public std::streambuf {
public:
    explicit BrokenBuffer(std::string good) : good_(std::move(good)) {
        // The stream reads straight from the string's own storage. The pointers set here would not
        // follow a copy or move of this object, so it must stay where it was made.
        setg(good_.data(), good_.data(), good_.data() + good_.size());
    }

protected:
    // Called when the given bytes are used up, so the failure comes exactly after the last of
    // them.
    int_type underflow() override { throw std::ios_base::failure("disk gone"); }

private:
    std::string good_;
};

TEST(QDParser, FailuresOfTheHandlerAndTheReaderPassThroughUnchanged) {
    std::istringstream in("<a><b/><c/></a>");
    FailingHandler handler("b");
    try {
        QDParser::parse(handler, in);
        ADD_FAILURE() << "accepted";
    } catch (const HandlerFault& fault) {
        EXPECT_EQ(fault.where, "b");
    }
    EXPECT_EQ(handler.events, (std::vector<std::string>{"startDocument", "start a"}));

    BrokenBuffer broken("<a>text<b/>");
    std::istream reader(&broken);
    Recorder recorder;
    try {
        QDParser::parse(recorder, reader);
        // The read functions of std::istream normally swallow an exception from the buffer and
        // merely set badbit. The parser must still bring the original error out to its caller, and
        // not mistake it for the end of the input.
        ADD_FAILURE() << "accepted";
    } catch (const std::ios_base::failure& e) {
        EXPECT_NE(std::string(e.what()).find("disk gone"), std::string::npos);
    }
    // All that was complete before the failure has been reported, and no endDocument follows it.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"startDocument", "start a", "text text",
                                                         "start b", "end b"}));
}

// A drawing of the kind the levels are: an editor's prolog, metadata, groups, shapes.
const std::string kDrawing =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n"
    "<!-- Created with a vector editor -->\r\n"
    "<svg xmlns:svg=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"2000\"\r\n"
    "   id=\"svg2\" sodipodi:version=\"0.32\">\r\n"
    "  <defs id=\"defs4\" />\r\n"
    "  <metadata><rdf:RDF><cc:Work rdf:about=\"\"><dc:format>image/svg+xml</dc:format>"
    "</cc:Work></rdf:RDF></metadata>\r\n"
    "  <g id=\"layer1\" transform=\"translate(0,0)\">\r\n"
    "    <rect style=\"fill:none;stroke:#000000;stroke-width:1px\" id=\"fall\" width=\"150\"\r\n"
    "       height=\"100\" x=\"50\" y=\"50\" fill=\"none\" stroke=\"#000000\" />\r\n"
    "    <rect fill=\"#cccccc\" id=\"name: A &amp; B\" x=\"0\" y=\"0\" width=\"5\" "
    "height=\"5\"/>\r\n"
    "    <path sodipodi:type=\"arc\" fill=\"#ffff00\" sodipodi:cx=\"125\" sodipodi:cy=\"75\"\r\n"
    "       sodipodi:rx=\"10\" d=\"M 135,75 A 10,10 0 1 1 115,75 z\" />\r\n"
    "    <ellipse fill=\"#00ffff\" id=\"teleport,1\" cx=\"300\" cy=\"75\" rx=\"20\"/>\r\n"
    "    <line x1=\"0\" y1=\"0\" x2=\"100\" y2=\"0\" stroke-width=\"20\" "
    "stroke-opacity=\"0.5\"/>\r\n"
    "    <text x=\"10\" y=\"10\"><![CDATA[a < b]]> &#65;</text>\r\n"
    "  </g>\r\n"
    "</svg>\r\n";

bool hasPosition(const std::string& message) {
    // The pattern is tied to the end of the message, so a position followed by further text does
    // not count. Being static, it is compiled once for the thousands of messages checked.
    static const std::regex position(" near line [0-9]+, column [0-9]+$");
    return std::regex_search(message, position);
}

// Parses damaged input: it must end either normally, with endDocument as the last call,
// or in one of the parser's own errors, with no endDocument. Anything else escapes.
void expectCleanEnd(const std::string& document) {
    std::istringstream in(document);
    Recorder recorder;
    bool finished = false;
    try {
        QDParser::parse(recorder, in);
        finished = true;
    } catch (const ParseError& e) {
        // A ParseError must carry a position.
        EXPECT_TRUE(hasPosition(e.what())) << e.what();
    } catch (const std::invalid_argument&) {
        // A "#" reference that is no number.
    }
    // Even an empty document gets its startDocument call, so there is always a first event to look
    // at.
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events.front(), "startDocument");
    const auto ends = std::count(recorder.events.begin(), recorder.events.end(), "endDocument");
    // The count is exact: one endDocument after a normal end, and none after an error.
    EXPECT_EQ(ends, finished ? 1 : 0);
    if (finished) {
        EXPECT_EQ(recorder.events.back(), "endDocument");
    }
}

TEST(QDParser, RandomlyDamagedDrawingsEndInTheParsersErrorOrNormally) {
    // The undamaged drawing has to parse first; otherwise errors in the damaged ones would say
    // nothing about the damage.
    ASSERT_EQ(eventsOf(kDrawing).back(), "endDocument");
    // With a fixed seed and the same standard library the damage is the same on each run, so the
    // round named in a failure can be repeated.
    std::mt19937 random(20240613);
    const std::string markup = "<>/&;'\"=-![]?#\r\n\t ";
    // Picks a number from 0 to n - 1. n must not be 0, since n - 1 would then wrap round to the
    // largest size.
    const auto below = [&random](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = kDrawing;
        const int damages = 1 + static_cast<int>(below(4));
        // One to four kinds of damage are laid on top of each other. A cut at position 0 empties
        // the string, and the loop then stops, because there is no position left to pick.
        for (int d = 0; d < damages && !damaged.empty(); ++d) {
            const std::size_t at = below(damaged.size());
            switch (below(6)) {
                case 0:  // cut short
                    damaged.resize(at);
                    break;
                case 1:  // any byte at all
                    damaged[at] = static_cast<char>(below(256));
                    break;
                case 2:
                    damaged[at] = markup[below(markup.size())];
                    break;
                case 3:
                    damaged.insert(at, 1, markup[below(markup.size())]);
                    break;
                case 4:
                    // Removes up to 63 characters; near the end erase simply takes what is there.
                    damaged.erase(at, below(64));
                    break;
                default:  // a stretch repeated, which nests and lengthens
                    // substr makes a copy first, so inserting into the same string is well
                    // defined.
                    damaged.insert(at, damaged.substr(at, below(200)));
                    break;
            }
        }
        SCOPED_TRACE("round " + std::to_string(round));
        expectCleanEnd(damaged);
        // Stops at the first bad round, so that one defect does not fill the log with up to 3000
        // reports.
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    std::string binary;
    for (int i = 0; i < 4096; ++i) {
        binary.push_back(static_cast<char>(below(256)));
    }
    expectCleanEnd(binary);
    // The same bytes are tried in three places: in the prolog, as text within an element and
    // inside a quoted value, since the parser treats each of these differently.
    expectCleanEnd("<a>" + binary);
    expectCleanEnd("<a v='" + binary);
}

TEST(QDParser, HostileSizesEndCleanly) {
    // Deep enough that a parser calling itself once for each level could run out of stack.
    constexpr int kDepth = 200000;
    std::string open;
    for (int i = 0; i < kDepth; ++i) {
        open += "<g>";
    }
    // 200000 tags of three characters each make column 600000.
    EXPECT_EQ(refusalOf(open).message, "missing end tag near line 1, column 600000");
    std::string closed = open;
    for (int i = 0; i < kDepth; ++i) {
        closed += "</g>";
    }
    const std::vector<std::string> nested = eventsOf(closed);
    // Each level gives one start and one end, which makes 400000, plus startDocument and
    // endDocument.
    EXPECT_EQ(nested.size(), 2U * kDepth + 2);
    EXPECT_EQ(nested.back(), "endDocument");

    // 8 << 20 is 8388608 characters, all on one line.
    const std::string huge(8 << 20, 'x');
    std::istringstream value("<a v='" + huge + "'/>");
    Recorder recorder;
    QDParser::parse(recorder, value);
    ASSERT_EQ(recorder.kept.size(), 1U);
    EXPECT_EQ(recorder.kept[0].at("v").size(), huge.size());
    // The opening <a v=' takes 6 characters, and the input ends with the value still open.
    EXPECT_EQ(refusalOf("<a v='" + huge).message,
              "missing end tag near line 1, column " + std::to_string(huge.size() + 6));
    // One huge string is the element's name, the other an attribute without a value. The y that
    // reveals the fault is character 1 + n + 1 + n + 2 = 2n + 4, where n is the length of each.
    EXPECT_EQ(refusalOf("<" + huge + " " + huge + " y").message,
              "Error in attribute processing. near line 1, column " +
                  std::to_string(2 * huge.size() + 4));

    std::string many = "<a";
    for (int i = 0; i < 100000; ++i) {
        many += " a" + std::to_string(i) + "='" + std::to_string(i) + "'";
    }
    std::istringstream attributes(many + "/>");
    Recorder table;
    QDParser::parse(table, attributes);
    ASSERT_EQ(table.kept.size(), 1U);
    // All the names differ, from a0 to a99999, so none may replace another and the table must hold
    // the full number.
    EXPECT_EQ(table.kept[0].size(), 100000U);
    EXPECT_EQ(table.kept[0].at("a99999"), "99999");

    // A comment of that size is read through without leaving any event behind.
    EXPECT_EQ(eventsOf("<a><!--" + huge + "--></a>"),
              (std::vector<std::string>{"startDocument", "start a", "end a", "endDocument"}));
}

}  // namespace
}  // namespace lumenfell::qdxml
