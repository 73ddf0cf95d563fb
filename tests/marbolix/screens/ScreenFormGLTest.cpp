/*
 * Exercises the form that holds a screen's choices: which one the pointer or keys select, how
 * presses are counted, and how captions and text are drawn. The fixture adds three choices with
 * codes 1 to 3, gives them a key order and enters the form. Each frame then runs considerChoices,
 * which returns the selected code and moves the highlights, followed by updateGroup. Drawing tests
 * capture the quads and compare them with fixed values or with the font's own output.
 */
#include "marbolix/screens/ScreenForm.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "marbolix/SharedUI.h"
#include "marbolix/screens/ScreenTestSupport.h"
#include "platform/Input.h"
#include "platform/Keyboard.h"
#include "render/texture/Texture.h"

namespace lumenfell::marbolix {
namespace {

using platform::Input;
using platform::Keyboard;

// Three choices: 1 and 2 overlap over (150..300, 150..200); 3 stands apart below them.
class ScreenFormTest : public test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The first rectangle is where the picture is drawn, the second the area that answers the
        // mouse; they differ in size, so a point such as (290, 190) hits choice 1 outside its
        // picture.
        form.addChoice(1, "res/check.tga", {100, 100, 128, 64}, {100, 100, 200, 100});
        form.addChoice(2, "res/uncheck.tga", {150, 150, 128, 64}, {150, 150, 200, 100});
        form.addChoice(3, "res/plus.tga", {100, 400, 64, 64}, {100, 400, 50, 50});
        // Deliberately unlike the order of adding, so that the key test can tell the two apart.
        form.setGroupOrder({3, 1, 2});
        form.enter();
    }

    // The code returned is what considerChoices saw before updateGroup ran; a change made by
    // updateGroup shows in the next frame's result.
    int frame(int delta = 10) {
        const int chosen = form.considerChoices(delta);
        form.updateGroup();
        return chosen;
    }

    ScreenForm form{window.get(), "test", 0.5F};
};

TEST_F(ScreenFormTest, TheLastChoiceAnsweringWinsAndTheHoverSoundMarksEachChange) {
    struct Step {
        float x, y;
        int chosen;
        bool sound;
    };
    // (200, 175) lies in both areas and gives 2, the later one. (200, 130) is above choice 2,
    // whose area begins at y 150, so it gives 1. Moving off to (2, 2) is silent, and returning
    // sounds again.
    const Step steps[] = {
        {120, 120, 1, true}, {120, 120, 1, false}, {200, 175, 2, true}, {2, 2, 0, false},
        {200, 175, 2, true}, {120, 420, 3, true},  {200, 130, 1, true},
    };
    for (const Step& step : steps) {
        pointAt(step.x, step.y);
        EXPECT_EQ(frame(), step.chosen) << step.x << ", " << step.y;
        EXPECT_EQ(form.getSelected(), step.chosen);
        EXPECT_EQ(takeSounds().size(), step.sound ? 1U : 0U) << step.x << ", " << step.y;
    }
}

TEST_F(ScreenFormTest, AChoiceNotAskedKeepsItsHighlightAndCannotBeChosen) {
    pointAt(120, 120);
    frame(100);
    ASSERT_EQ(form.getChoice(1).getArea().getValue(), 0.25F);
    // The predicate is true for the choices to be asked, so only choice 1 is passed over, although
    // the pointer still rests on it.
    const auto notOne = [](const MenuChoice& choice) { return choice.getCode() != 1; };
    EXPECT_EQ(form.considerChoices(100, notOne), ScreenForm::kNoChoice);
    EXPECT_EQ(form.getChoice(1).getArea().getValue(), 0.25F);
    // Choice 2 was asked, but x 120 is left of its area, which begins at 150.
    EXPECT_FALSE(form.getChoice(2).isHovered());
}

TEST_F(ScreenFormTest, KeysWalkTheGroupOrderNotTheOrderOfAdding) {
    pointAway();
    std::vector<int> walked;
    for (int i = 0; i < 4; ++i) {
        Input::pressKey(Keyboard::KEY_DOWN);
        Input::poll();
        frame();
        Input::releaseKey(Keyboard::KEY_DOWN);
        Input::poll();
        // The result is read from the frame after the release, when the step made by the press is
        // sure to have reached considerChoices. The release must not add a step of its own.
        walked.push_back(frame());
    }
    EXPECT_EQ(walked, (std::vector<int>{3, 1, 2, 3}));
    form.enter();
    EXPECT_EQ(frame(), ScreenForm::kNoChoice) << "entering leaves nothing selected at once";
}

TEST_F(ScreenFormTest, PressesCountTheButtonAndTheMouseButtonsAsked) {
    for (const ChoosingButtons buttons : {ChoosingButtons::Any, ChoosingButtons::LeftOnly}) {
        Input::pressKey(Keyboard::KEY_RETURN);
        Input::pressMouseButton(0);
        Input::pressMouseButton(1);
        Input::pressMouseButton(2);
        Input::scrollWheel(1);
        Input::poll();
        // Any counts Return and the three mouse buttons, 4 in all; LeftOnly counts Return and
        // button 0, so 2. The turn of the wheel adds nothing to either.
        EXPECT_EQ(form.takeChoosingPresses(buttons), buttons == ChoosingButtons::Any ? 4 : 2);
        Input::releaseMouseButton(0);
        Input::releaseMouseButton(1);
        Input::releaseMouseButton(2);
        Input::poll();
        EXPECT_EQ(form.takeChoosingPresses(buttons), 0)
            << "releases and a held Return do not count";
        Input::releaseKey(Keyboard::KEY_RETURN);
        Input::poll();
        EXPECT_EQ(form.takeChoosingPresses(buttons), 0);
    }
}

TEST_F(ScreenFormTest, ChoiceCodesAreUnique) {
    EXPECT_THROW(form.addChoice(2, "res/plus.tga", {}, {}), std::invalid_argument);
    // Codes 1 to 3 come from SetUp; 9 was never added, so looking it up and ordering by it both
    // throw.
    EXPECT_THROW(form.getChoice(9), std::out_of_range);
    EXPECT_THROW(form.setGroupOrder({9}), std::out_of_range);
}

TEST_F(ScreenFormTest, BackStandsAtTheBottomWithItsCaptionWhereAsked) {
    const MenuChoice& back = form.addBackChoice(4, 185.0F);
    EXPECT_EQ(back.getDrawnAt().x, 185.0F);
    EXPECT_EQ(back.getDrawnAt().y, 540.0F);
    EXPECT_EQ(back.getDrawnAt().w, 256.0F);
    EXPECT_EQ(back.getDrawnAt().h, 64.0F);
    // Pointers are compared, so asking for the same picture again has to give the same texture.
    EXPECT_EQ(back.getCaption(), ScreenForm::loadPicture("res/backtomenu.tga"));
    pointAt(300, 565);
    EXPECT_EQ(frame(), 4);
}

TEST_F(ScreenFormTest, CaptionsShowGreyByHighlightAndCanShowAnotherPicture) {
    pointAt(120, 120);
    frame(20);
    render::Texture* plus = ScreenForm::loadPicture("res/plus.tga");
    const auto quads = test::captureQuads([&] {
        ScreenForm::drawChoice(form.getChoice(1));
        ScreenForm::drawChoiceAs(form.getChoice(2), plus);
        ScreenForm::drawFilled({150, 370, 150, 27}, render::Color(0.0F, 1.0F, 0.0F, 0.7F));
    });
    ASSERT_EQ(quads.size(), 3U);
    // 20 ms of hovering adds 20 * 0.0045 = 0.09 to the idle grey of 0.75.
    EXPECT_FLOAT_EQ(quads[0].colours[0][0], 0.75F + 0.09F);
    // The borrowed picture still stands at choice 2's own place and takes its idle grey.
    EXPECT_EQ(quads[1].left, 150.0F);
    EXPECT_FLOAT_EQ(quads[1].colours[0][1], 0.75F);
    EXPECT_EQ(quads[2].colours[0], (std::vector<float>{0.0F, 1.0F, 0.0F, 0.7F}));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "the fill is untextured";
}

// Text lines end up exactly where the font alone would put them: centred (integer halves)
// or ending at a right edge, each over its shadow 3 pixels down and right.
TEST_F(ScreenFormTest, TextLinesAreCentredOrRightAlignedOverTheirShadow) {
    const render::Color gray(0.0F, 0.0F, 0.0F, 0.5F);
    for (glui::BitmapFont* font : {SharedUI::smallFontO, SharedUI::bigFontO}) {
        for (const std::string text : {"1.9", "10.25.3", "Sound Initialisation Failed"}) {
            SCOPED_TRACE(text);
            const int w = font->getWidth(text);
            const auto expect = [&](int x, int y, const std::function<void()>& draw) {
                const auto drawn = test::captureQuads(draw);
                // The shadow is drawn first here, so the form has to draw in that order too for
                // the quads to match one by one.
                const auto wanted = test::captureQuads([&] {
                    font->drawString(x + 3, y + 3, text, gray);
                    font->drawString(x, y, text, render::Color::white);
                });
                // A failed assertion leaves only this lambda; the test goes on with the next line
                // of text.
                ASSERT_EQ(drawn.size(), wanted.size());
                for (std::size_t i = 0; i < drawn.size(); ++i) {
                    EXPECT_EQ(drawn[i].left, wanted[i].left);
                    EXPECT_EQ(drawn[i].bottom, wanted[i].bottom);
                    EXPECT_EQ(drawn[i].colours[0], wanted[i].colours[0]);
                }
            };
            // Integer division rounds an odd remainder down: a width of 25 would start at 575 / 2
            // = 287.
            expect((600 - w) / 2, 450, [&] { form.drawCentred(*font, 450, text); });
            expect(590 - w, 590, [&] { form.drawRightAligned(*font, 590, 590, text); });
        }
    }
}

}  // namespace
}  // namespace lumenfell::marbolix
