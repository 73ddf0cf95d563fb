/*
 * Checks labels, text and skinned buttons, text fields and the scrolling text block without
 * looking at rendered pixels. Events arrive either through Input, poll() and screen.update(), or
 * by calling a widget's hook directly where routing does not matter. FakeFont makes sizes
 * predictable: measured text is 10 pixels a character, the fixed advance is 11 and a line is 16
 * high. It also records its draw calls, so a test can read back text, position and colour.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "glui/WidgetTestSupport.h"
#include "glui/components/Label.h"
#include "glui/components/SkinnedButton.h"
#include "glui/components/TextButton.h"
#include "glui/components/TextField.h"
#include "glui/components/TextLines.h"
#include "platform/Input.h"
#include "platform/Keyboard.h"

namespace lumenfell::glui {
namespace {

using platform::Input;
using platform::Keyboard;
using render::Color;
using test::FakeFont;
using test::RecordingListener;
using test::ScreenFixture;
using Texts = std::vector<std::string>;

// Clears the static Input state before and after each test, so held keys and buttons do not carry
// over.
class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::reset();
        Input::poll();
    }
    void TearDown() override {
        Input::reset();
        Input::poll();
    }
};

TEST_F(WidgetsTest, LabelsTakeTheScreenFontAndSizeThemselvesByTheirText) {
    ScreenFixture f;
    FakeFont own;
    Label plain("Hello");
    Label tinted("Hi", Color::red);
    Label separate("Own font", Color::green, own);
    EXPECT_EQ(plain.getWidth(), 0);  // no font yet
    // Adding to the screen is what gives a label without its own font the screen's font, and with
    // it a size: 5 characters make 50 pixels.
    f.screen.add(plain, RelativeLayout::TOP_LEFT, 0, 0);
    f.screen.add(tinted, RelativeLayout::TOP_LEFT, 0, 20);
    f.screen.add(separate, RelativeLayout::TOP_LEFT, 0, 40);
    EXPECT_EQ(plain.getWidth(), 50);
    EXPECT_EQ(plain.getHeight(), 16);
    plain.setText("Hello again");
    EXPECT_EQ(plain.getWidth(), 110);
    EXPECT_EQ(plain.getText(), "Hello again");
    // Called directly at (0, 0), so what the fonts record has no layout offset in it.
    plain.renderImpl(0, 0, 0);
    tinted.renderImpl(0, 0, 0);
    separate.renderImpl(0, 0, 0);
    // Two and not three: the label built with its own font draws through that one.
    ASSERT_EQ(f.font.drawn.size(), 2U);
    EXPECT_EQ(f.font.drawn[0].y, 16);  // the bottom of the line is the label's height
    EXPECT_EQ(f.font.drawn[0].text, "Hello again");
    EXPECT_EQ(f.font.drawn[0].colour, Color::white);
    EXPECT_EQ(f.font.drawn[1].colour, Color::red);
    ASSERT_EQ(own.drawn.size(), 1U);
    EXPECT_EQ(own.drawn[0].text, "Own font");
}

TEST_F(WidgetsTest, TextButtonColoursFollowTheMouseAndAnyButtonOrEnterActivates) {
    ScreenFixture f;
    TextButton button("Start", Color::white);
    button.setActionName("start");
    button.setMouseOverColor(Color::yellow);
    button.setMouseDownColor(Color::red);
    RecordingListener listener;
    button.addListener(listener);
    f.screen.add(button, RelativeLayout::TOP_LEFT, 100, 100);
    EXPECT_EQ(button.getWidth(), 50);
    f.mouseAt(110, 110);
    f.screen.update(0);
    EXPECT_EQ(button.getColor(), Color::yellow);
    // Each button goes through a press and a release over the widget, with an update after each so
    // that both colours can be seen.
    for (const int b : {0, 1, 2}) {
        f.button(b, true);
        f.screen.update(0);
        EXPECT_EQ(button.getColor(), Color::red);
        f.button(b, false);
        f.screen.update(0);
        EXPECT_EQ(button.getColor(), Color::yellow);
    }
    // One activation per press and release pair, whichever button was used.
    EXPECT_EQ(listener.activated, (Texts{"start", "start", "start"}));
    // Released outside: no activation.
    f.button(0, true);
    // The press is delivered inside and the release after leaving, so a press alone does not
    // activate.
    f.screen.update(0);
    f.mouseAt(10, 10);
    f.screen.update(0);
    f.button(0, false);
    f.screen.update(0);
    EXPECT_EQ(button.getColor(), Color::white);
    EXPECT_EQ(listener.activated.size(), 3U);
    // Enter, only while it has key focus.
    auto enter = [&] {
        Input::pressKey(Keyboard::KEY_RETURN, u'\r');
        Input::releaseKey(Keyboard::KEY_RETURN);
        Input::poll();
        f.screen.update(0);
    };
    // The pointer is away and nothing has focus, so this Enter is dropped and the count stays at
    // 3.
    enter();
    EXPECT_EQ(listener.activated.size(), 3U);
    f.screen.setKeyFocus(&button);
    enter();
    EXPECT_EQ(listener.activated.size(), 4U);
    // Handed straight to the hook, so focus plays no part: Space is simply not an activating key.
    button.keyPressed(u' ', Keyboard::KEY_SPACE);
    EXPECT_EQ(listener.activated.size(), 4U);
    button.renderImpl(0, 0, 0);
    ASSERT_EQ(f.font.drawn.size(), 1U);
    EXPECT_EQ(f.font.drawn[0].colour, Color::white);
    EXPECT_EQ(f.font.drawn[0].y, 16);
}

TEST_F(WidgetsTest, SkinnedButtonShowsItsHoveredTextureUntilTheMouseLeaves) {
    ScreenFixture f;
    // Plain texture objects with the name 0 are enough, since the test compares pointers and sizes
    // and draws nothing.
    render::Texture rest("rest", GL_TEXTURE_2D, 0);
    rest.setWidth(64);
    rest.setHeight(32);
    render::Texture over("over", GL_TEXTURE_2D, 0);
    render::Texture down("down", GL_TEXTURE_2D, 0);
    SkinnedButton button(rest);
    EXPECT_EQ(button.getWidth(), 64);
    EXPECT_EQ(button.getHeight(), 32);
    // Takes a texture despite its name: the skin shown while the pointer is over the button.
    button.setMouseOverColor(over);
    button.setMouseDownSkin(down);
    RecordingListener listener;
    button.addListener(listener);
    f.screen.add(button, RelativeLayout::TOP_LEFT, 0, 0);
    EXPECT_EQ(button.getSkin(), &rest);
    f.mouseAt(10, 10);
    f.screen.update(0);
    EXPECT_EQ(button.getSkin(), &over);
    f.button(1, true);
    f.screen.update(0);
    EXPECT_EQ(button.getSkin(), &down);
    f.button(1, false);
    f.screen.update(0);
    EXPECT_EQ(button.getSkin(), &over);
    EXPECT_EQ(listener.activated.size(), 1U);
    // An update without new input must not drop the hover skin.
    f.screen.update(0);
    EXPECT_EQ(button.getSkin(), &over);
    f.mouseAt(100, 100);
    f.screen.update(0);
    EXPECT_EQ(button.getSkin(), &rest);
    // A new skin serves every state again.
    button.setSkin(&down, false);
    // Entering would bring back `over` if setSkin() had replaced the resting skin alone.
    f.mouseAt(10, 10);
    f.screen.update(0);
    EXPECT_EQ(button.getSkin(), &down);
}

// A field on a screen, with helpers that type into it.
class TextFieldTest : public WidgetsTest {
protected:
    // Sends the same key code for every character, because the field inserts by character. The
    // cast suits ASCII text only.
    void type(TextField& field, const std::string& keys) {
        for (const char c : keys) {
            field.keyPressed(static_cast<char16_t>(c), Keyboard::KEY_A);
        }
    }
};

TEST_F(TextFieldTest, TypingStopsAtTheTotalLengthAndTheCursorAtItsLastPlace) {
    ScreenFixture f;
    TextField field(10, 8);
    f.screen.add(field, RelativeLayout::TOP_LEFT, 0, 0);
    EXPECT_EQ(field.getWidth(), 110);  // ten cells of the fixed advance
    EXPECT_EQ(field.getHeight(), 16);
    type(field, "abcdefgh");
    EXPECT_EQ(field.getText(), "abcdefgh");
    // The cursor stops at totalLength - 1, here 7, and not behind the eighth character.
    EXPECT_EQ(field.getCursor(), 7);
    type(field, "i");
    EXPECT_EQ(field.getText(), "abcdefgh");

    TextField short4(10, 4);
    short4.setText("hello");
    // setText() does not apply the length limit that typing does, but the cursor is still held to
    // 4 - 1 = 3.
    EXPECT_EQ(short4.getText(), "hello");  // kept whole
    EXPECT_EQ(short4.getCursor(), 3);
    TextField none(10, 0);
    none.setText("abc");
    // With a total length of 0 the cursor stays at 0 and does not become -1, and Backspace there
    // removes nothing.
    EXPECT_EQ(none.getCursor(), 0);
    none.keyPressed(0, Keyboard::KEY_BACK);
    EXPECT_EQ(none.getText(), "abc");
}

TEST_F(TextFieldTest, EditingKeys) {
    struct Case {
        std::string text;
        int moves;  // Left presses (negative) or Right presses after setText
        char16_t character;
        int key;
        std::string result;
        int cursor;
    };
    // setText() leaves the cursor behind the text, at 3 for "abc", and the moves count from there.
    // One Left gives 2, and Delete then removes the "b" at index 1. In the case pairing Left with
    // 'q' both take effect: the cursor goes from 2 to 1, then the letter goes in there, giving
    // "aqbc" and cursor 2.
    const Case cases[] = {
        {"abc", -1, 0, Keyboard::KEY_DELETE, "ac", 1},  // cursor 2: both remove the
        {"abc", -1, 0, Keyboard::KEY_BACK, "ac", 1},    // character before it
        {"abc", -3, 0, Keyboard::KEY_BACK, "abc", 0},
        {"abc", -3, 0, Keyboard::KEY_LEFT, "abc", 0},
        {"abc", 0, 0, Keyboard::KEY_RIGHT, "abc", 3},
        {"abc", -2, u'x', Keyboard::KEY_X, "axbc", 2},
        {"abc", 0, u'~', Keyboard::KEY_GRAVE, "abc", 3},  // the tilde is refused
        {"abc", 0, u'}', Keyboard::KEY_RBRACKET, "abc}", 4},
        {"abc", 0, u' ', Keyboard::KEY_SPACE, "abc ", 4},
        {"abc", 0, 0x1F, Keyboard::KEY_A, "abc", 3},
        {"abc", 0, u'é', Keyboard::KEY_E, "abc", 3},
        {"abc", -1, u'q', Keyboard::KEY_LEFT, "aqbc", 2},        // a key with a character types it
        {"abcd", 5, 0, Keyboard::KEY_RIGHT, "abcd", 4},          // not past the text's end
        {"abcdefgh", 5, 0, Keyboard::KEY_RIGHT, "abcdefgh", 7},  // nor totalLength - 1
    };
    for (const Case& c : cases) {
        TextField field(10, 8);
        field.setText(c.text);
        // At most one of the two loops runs: the sign of moves makes the other's bound zero or
        // negative.
        for (int i = 0; i < -c.moves; ++i) {
            field.keyPressed(0, Keyboard::KEY_LEFT);
        }
        for (int i = 0; i < c.moves; ++i) {
            field.keyPressed(0, Keyboard::KEY_RIGHT);
        }
        field.keyPressed(c.character, c.key);
        EXPECT_EQ(field.getText(), c.result) << c.text << ' ' << c.key;
        EXPECT_EQ(field.getCursor(), c.cursor) << c.text << ' ' << c.key;
    }
    TextField field(10, 8);
    // Both ends of the accepted range, 32 to 125, and the first value refused on either side.
    EXPECT_TRUE(field.validateCharacter(32));
    EXPECT_TRUE(field.validateCharacter(125));
    EXPECT_FALSE(field.validateCharacter(31));
    EXPECT_FALSE(field.validateCharacter(126));
}

TEST_F(TextFieldTest, ClickTakesFocusTabEnterAndEscapePassIt) {
    ScreenFixture f;
    TextField name(10, 8);
    TextField mail(10, 8);
    name.setActionName("name");
    name.setNextKeyFocus(&mail);
    RecordingListener listener;
    name.addListener(listener);
    f.screen.add(name, RelativeLayout::TOP_LEFT, 0, 0);
    f.screen.add(mail, RelativeLayout::TOP_LEFT, 0, 30);
    // True before anything has given the field focus, so this is a different question from
    // hasKeyFocus().
    EXPECT_TRUE(name.holdsKeyFocus());
    f.mouseAt(5, 5);
    // A press with button 2 is enough to take focus; it need not be button 0.
    f.button(2, true);
    f.screen.update(0);
    EXPECT_EQ(f.screen.getKeyFocus(), &name);
    name.keyPressed(u'\t', Keyboard::KEY_TAB);
    EXPECT_EQ(f.screen.getKeyFocus(), &mail);
    EXPECT_FALSE(name.hasKeyFocus());
    mail.keyPressed(u'\t', Keyboard::KEY_TAB);  // no next: focus cleared
    EXPECT_EQ(f.screen.getKeyFocus(), nullptr);
    f.screen.setKeyFocus(&name);
    // Enter does two things: it tells the listeners and then leaves focus with the next field.
    name.keyPressed(u'\r', Keyboard::KEY_RETURN);
    EXPECT_EQ(f.screen.getKeyFocus(), &mail);
    // A single entry, so the earlier Tab moved focus without activating.
    EXPECT_EQ(listener.activated, (Texts{"name"}));
    mail.keyPressed(u'\x1b', Keyboard::KEY_ESCAPE);
    EXPECT_EQ(f.screen.getKeyFocus(), nullptr);
    EXPECT_TRUE(name.getText().empty());  // none of those keys typed anything
}

TEST_F(TextFieldTest, AHeldKeyRepeatsAfter575MsThenEvery75) {
    ScreenFixture f;
    // A total length of 20 leaves room for all the repeats; a full field would hide them.
    TextField field(10, 20);
    f.screen.add(field, RelativeLayout::TOP_LEFT, 0, 0);
    f.screen.setKeyFocus(&field);
    // Updates by 0 ms, so the press is delivered without using up any of the repeat countdown.
    auto press = [&] {
        Input::pressKey(Keyboard::KEY_A, u'a');
        Input::poll();
        f.screen.update(0);
    };
    auto release = [&] {
        Input::releaseKey(Keyboard::KEY_A);
        Input::poll();
        f.screen.update(0);
    };
    // Lets time pass with no new key event, so growth in the returned length comes from repeats
    // alone.
    auto wait = [&](int ms) {
        Input::poll();
        f.screen.update(ms);
        return field.getText().size();
    };
    press();
    EXPECT_EQ(field.getText(), "a");
    // The press set the countdown to 575, so 574 leaves 1 ms, and the next millisecond brings the
    // repeat and a countdown of 75.
    EXPECT_EQ(wait(574), 1U);
    EXPECT_EQ(wait(1), 2U);
    EXPECT_EQ(wait(74), 2U);
    EXPECT_EQ(wait(1), 3U);
    // 300 ms would cover four intervals of 75, yet one character is added and the countdown starts
    // again at a full 75.
    EXPECT_EQ(wait(300), 4U);  // at most once an update, the rest not carried
    EXPECT_EQ(wait(74), 4U);
    EXPECT_EQ(wait(1), 5U);
    EXPECT_EQ(wait(30), 5U);  // 45 left
    release();
    EXPECT_EQ(wait(500), 5U);  // no countdown while the key is up
    // The same key again does not restart the long wait: the 45 ms go on.
    press();
    // The press itself types the sixth character; the seventh is the repeat after the remaining 45
    // ms.
    EXPECT_EQ(field.getText().size(), 6U);
    EXPECT_EQ(wait(44), 6U);
    EXPECT_EQ(wait(1), 7U);
    release();
    // Another key does: its first repeat comes 575 ms after its press.
    Input::pressKey(Keyboard::KEY_B, u'b');
    Input::poll();
    f.screen.update(0);
    // Seven from the first key, then the new one, which makes the length 8 before its first
    // repeat.
    EXPECT_EQ(field.getText(), "aaaaaaab");
    EXPECT_EQ(wait(574), 8U);
    EXPECT_EQ(wait(1), 9U);
    // Without focus nothing repeats.
    f.screen.clearKeyFocus();
    // The second key is still down, so it is the loss of focus that stops the repeat.
    EXPECT_EQ(wait(1000), 9U);
}

TEST_F(WidgetsTest, SplitWrapsAtTheLastSpaceThatFits) {
    ScreenFixture f;
    TextLines lines(f.screen, 300, 4);
    struct Case {
        std::string text;
        int n;
        Texts pieces;
    };
    // A text longer than n is cut at the last space among its first n characters, and that space
    // is dropped: "ab cde" at 5 looks at "ab cd" and gives "ab" and "cde". Without a space there
    // it is cut hard after n, so "abcde fg" keeps the space at the front of its second piece. An
    // empty text still gives one empty piece.
    const Case cases[] = {
        {"ab cd", 5, {"ab cd"}},
        {"ab cde", 5, {"ab", "cde"}},
        {"abcdefgh", 5, {"abcde", "fgh"}},
        {"abcde fg", 5, {"abcde", " fg"}},
        {"", 5, {""}},
        {"one two three four", 9, {"one two", "three", "four"}},
        {"aaaaaaaaaaa", 3, {"aaa", "aaa", "aaa", "aa"}},
        {"x y", 1, {"x", "", "y"}},  // the space left in front makes an empty piece
        // Characters, not bytes: 'é' is two bytes and one character.
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lines.split(c.text, c.n), c.pieces) << c.text << ' ' << c.n;
    }
    // A piece length of 0 could never use up the text, so it is refused.
    EXPECT_THROW(lines.split("abc", 0), std::invalid_argument);
}

TEST_F(WidgetsTest, TextLinesScrollUpwardWithTheNewestTextAtTheBottom) {
    ScreenFixture f;
    // 60 pixels: 5 characters a line.
    TextLines lines(f.screen, 60, 4);
    EXPECT_EQ(lines.getWidth(), 60);
    EXPECT_EQ(lines.getHeight(), 90);
    // Line i sits 20 i + 7 up from the bottom edge.
    for (int i = 0; i < 4; ++i) {
        // The lowest line has its top at 90 - 7 - 16 = 67 and the highest, with i = 3, at 90 - 67
        // - 16 = 7.
        const Container::ComponentRecord& r = lines.getComponents()[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.layout, &RelativeLayout::BOTTOM_LEFT);
        EXPECT_EQ(r.layout->getRelativeToTopLeft(lines, r.x, r.y, *r.component),
                  Point(10, 90 - (20 * i + 7) - 16));
    }
    // Index 0 is the bottom line, so lists read from newest to oldest.
    auto contents = [&] {
        Texts out;
        for (int i = 0; i < lines.getLineCount(); ++i) {
            out.push_back(lines.getLine(i).getText());
        }
        return out;  // bottom line first
    };
    lines.addLine("b");
    lines.addLine("a");
    EXPECT_EQ(contents(), (Texts{"a", "b", "", ""}));
    lines.addLine("pp qq");  // one piece: fits in 5
    lines.clear();
    lines.addLine("b");
    lines.addLine("a");
    // Seven characters do not fit in 5, so this becomes two pieces, added in reading order: "ppp"
    // goes in first and is pushed up by "qqq".
    lines.addLine("ppp qqq");
    EXPECT_EQ(contents(), (Texts{"qqq", "ppp", "a", "b"}));
    lines.addLine("new");
    EXPECT_EQ(contents(), (Texts{"new", "qqq", "ppp", "a"}));  // "b" is gone
    EXPECT_EQ(lines.getLine(0).getWidth(), 30);

    // More pieces than lines: a failure naming the line it needed, and nothing lost.
    try {
        // 25 characters at 5 a line need five pieces for four lines. The failure has to come
        // before the first line moves, or the old text would be partly scrolled away.
        lines.addLine("aaaaabbbbbcccccdddddeeeee");
        ADD_FAILURE() << "no failure";
    } catch (const std::out_of_range& failure) {
        // The exact wording is compared, so changing the message breaks this test.
        EXPECT_STREQ(failure.what(), "Index 4 out of bounds for length 4");
    }
    EXPECT_EQ(contents(), (Texts{"new", "qqq", "ppp", "a"}));

    lines.clear();
    EXPECT_EQ(contents(), (Texts{"", "", "", ""}));
    // Padding adds lines holding one space until the oldest text is at the top: three of them for
    // four lines.
    lines.addLine("top?");
    lines.padToTop();
    EXPECT_EQ(contents(), (Texts{" ", " ", " ", "top?"}));
}

TEST_F(WidgetsTest, TextLinesTooNarrowOrWithoutLinesRefuseSafely) {
    ScreenFixture f;
    // Eleven pixels equal one fixed advance, and still no character fits.
    TextLines narrow(f.screen, 11, 3);
    EXPECT_THROW(narrow.addLine("x"), std::invalid_argument);
    // The refused text left the lines as they were.
    EXPECT_TRUE(narrow.getLine(0).getText().empty());
    TextLines none(f.screen, 0, 3);
    none.addLine("x");  // a block without width takes no text
    none.padToTop();    // and so cannot be padded: it returns rather than spin
    EXPECT_TRUE(none.getLine(2).getText().empty());
    TextLines empty(f.screen, 100, 0);
    // With no lines at all there is no top line to reach, so this throws where the block without
    // width returned quietly.
    EXPECT_THROW(empty.padToTop(), std::out_of_range);
}

}  // namespace
}  // namespace lumenfell::glui
