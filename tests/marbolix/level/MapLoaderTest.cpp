/*
 * Feeds small SVG drawings to the level reader and checks what comes out: which elements land in
 * the level's floors or items, in what order and with what shape, or which error is raised.
 * Successful reads are compared as lists of short descriptions, and later checks pick elements by
 * their index in those lists, so a shape added in the middle of a drawing shifts the numbers used
 * below it. Broken drawings are compared by their whole message, which joins the place, the reason
 * and a hint on the id. Two helpers build drawings laid out like a vector editor's output, so that
 * expected line numbers can be counted from them.
 */
#include "marbolix/level/MapLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LevelDrawings.h"
#include "marbolix/Configuration.h"
#include "marbolix/floors/Block.h"
#include "marbolix/floors/Cylinder.h"
#include "marbolix/floors/Floor.h"
#include "marbolix/floors/MovingBlock.h"
#include "marbolix/floors/OneWayTile.h"
#include "marbolix/items/Bumper.h"
#include "marbolix/items/ExitItem.h"
#include "marbolix/items/Fan.h"
#include "marbolix/items/Fence.h"
#include "marbolix/items/Fuggle.h"
#include "marbolix/items/Stud.h"
#include "marbolix/items/Switch.h"
#include "marbolix/items/Teleport.h"
#include "marbolix/items/ToggleSwitch.h"
#include "marbolix/play/Ball.h"
#include "support/TempDir.h"
#include "util/Errors.h"

namespace lumenfell::marbolix {
namespace {

using test::describe;
using test::drawing;
using test::readDrawing;

class MapLoaderTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test and calls this before the body, so
    // every test starts with a settings directory of its own and with the ball types set up again.
    void SetUp() override {
        Configuration::openAt(settings_.path());
        Ball::initTypes();
    }

    // Keeps the order of the level's own list, so comparing the result checks drawing order as
    // well as class and shape.
    static std::vector<std::string> floorsOf(const Map& level) {
        std::vector<std::string> out;
        for (Floor* floor : level.getFloors()) {
            out.push_back(describe(*floor));
        }
        return out;
    }
    static std::vector<std::string> itemsOf(const Map& level) {
        std::vector<std::string> out;
        for (MapElement* item : level.getItems()) {
            out.push_back(describe(*item));
        }
        return out;
    }
    // Fetches an item as its concrete class. A bad index throws std::out_of_range from at(), and a
    // wrong class throws std::bad_cast because the cast is to a reference; either one fails the
    // test at once instead of going on with a null pointer. The reference is good only while the
    // level lives.
    template <typename T>
    static T& item(const Map& level, std::size_t index) {
        return dynamic_cast<T&>(*level.getItems().at(index));
    }

    // Constructed before SetUp, which needs its path, and destroyed after the test body has ended.
    lumenfell::test::TempDir settings_;
};

// Each element is described by its own shape: doors, tiles and sliding blocks stand a
// little inside their drawn rectangle; an absent energy bridge and a roof lie outside
// every level.
TEST_F(MapLoaderTest, EveryFloorOfTheVocabularyGoesToTheFloorsInDrawingOrder) {
    // The two numbers are the level's place in the grid, not part of the drawing; they come back
    // through getLocX and getLocY below.
    const std::unique_ptr<Map> level = readDrawing(drawing("floors.svg"), 2, 5);
    EXPECT_EQ(floorsOf(*level), (std::vector<std::string>{
                                    "Floor 0,0 4x2",
                                    "Floor 4,0 2x2",
                                    "Floor 6,0 2x2",
                                    "Floor 8,0 2x2",
                                    "Floor 10,0 2x2",
                                    "Bridge 10000,10000 0x0",
                                    "Tube 4,3 4x1",
                                    "FallingBridge 8,3 1x3",
                                    "CircleFloor 2,6 1",
                                    "CircleFloor 5,6 0.5",
                                    "CapsuleFloor 0,8-6,8 0.4",
                                }));
    // A roof and the two capsule blocks count as items although they come from the same drawing as
    // the floors, so each list keeps an order of its own.
    EXPECT_EQ(itemsOf(*level), (std::vector<std::string>{
                                   "Roof 10000,10000 0x0",
                                   "CapsuleBlock 0,9-6,9 0.2",
                                   "CapsuleBlock 0,10-14,10 0.1",
                               }));
    // Indexes follow the list above: 3 is the floor at 8,0 and 4 is the one at 10,0.
    const auto& floors = level->getFloors();
    EXPECT_EQ(floors[4]->getMoves().size(), 2U);
    EXPECT_TRUE(floors[4]->isWood());
    EXPECT_FLOAT_EQ(floors[3]->getZ(), 0.5F);
    EXPECT_EQ(level->getName(), "Every Floor");
    EXPECT_EQ(level->getObjective(), "Look at them all");
    EXPECT_FLOAT_EQ(level->getTargetTime(), 21.0F);
    EXPECT_EQ(level->getVersion(), 3);
    EXPECT_EQ(level->getLocX(), 2);
    EXPECT_EQ(level->getLocY(), 5);
    // The structural shapes span the bounds; the data rectangles and the text do not.
    EXPECT_FLOAT_EQ(level->getMinX(), 0.0F);
    EXPECT_FLOAT_EQ(level->getMinY(), 0.0F);
    EXPECT_FLOAT_EQ(level->getMaxX(), 14.0F);
    // The far corner 14,10 is the end of the last capsule block's axis; its radius of 0.1 is not
    // added, or the bounds would read 14.1 and 10.1. The absent bridge and the roof at 10000,10000
    // leave the bounds alone too.
    EXPECT_FLOAT_EQ(level->getMaxY(), 10.0F);
}

TEST_F(MapLoaderTest, FilledRectanglesBecomeWallsBlocksTilesAndSlidingBlocks) {
    const std::unique_ptr<Map> level = readDrawing(drawing("walls.svg"));
    EXPECT_EQ(floorsOf(*level), (std::vector<std::string>{"Floor 8,0 2x2"}));
    // The insets can be read from the numbers: a block at 4.01 with width 0.98 is a 1 wide
    // rectangle at 4 drawn in by 0.01 on each side, and a tile at 0.1 with width 1.8 is a 2 wide
    // one drawn in by 0.1.
    EXPECT_EQ(itemsOf(*level), (std::vector<std::string>{
                                   "Block 0,0 1x2",
                                   "Block 1,0 1x2",
                                   "Block 2,0 1x2",
                                   "Block 3,0 1x2",
                                   "Block 4.01,0.01 0.98x1.98",
                                   "Block 5.01,0.01 0.98x1.98",
                                   "Block 6.01,0.01 0.98x1.98",
                                   "Block 7,0 1x2",
                                   "Block 8,0 2x2",
                                   "Block 11,0 1x2",
                                   "OneWayTile 0.1,3.1 1.8x0.8",
                                   "OneWayTile 2.1,3.1 1.8x0.8",
                                   "MovingBlock 4.01,3.01 0.98x0.98",
                                   "MovingBlock 5.01,3.01 0.98x0.98",
                                   "Cylinder 8,3.5 0.2",
                                   "Cylinder 9,3.5 0.4",
                               }));
    // One row for each block whose properties are checked; index is its position in the item list
    // above, and it is streamed into each check so that a failure names its row.
    struct BlockCase {
        std::size_t index;
        Block::Type type;
        float height;
        bool soft;
    };
    // Rows 4 to 6 are the red, blue and yellow blocks, the ones with the 0.01 inset. Index 8, the
    // 2x2 block, has no row here, so only its place and size are checked.
    for (const BlockCase c :
         {BlockCase{0, Block::Type::WOOD, 0.6F, false}, BlockCase{1, Block::Type::WOOD, 0.6F, true},
          BlockCase{2, Block::Type::WOOD, 2.5F, false},
          BlockCase{3, Block::Type::METAL, 1.0F, false},
          BlockCase{4, Block::Type::RED, 2.5F, false}, BlockCase{5, Block::Type::BLUE, 0.6F, false},
          BlockCase{6, Block::Type::YELLOW, 0.6F, false},
          BlockCase{7, Block::Type::WOOD, 0.6F, false},
          BlockCase{9, Block::Type::METAL, 1.0F, false}}) {
        const Block& block = item<Block>(*level, c.index);
        EXPECT_EQ(block.getType(), c.type) << c.index;
        EXPECT_FLOAT_EQ(block.getHeight(), c.height) << c.index;
        EXPECT_EQ(block.isSoft(), c.soft) << c.index;
    }
    // Index 9 is the block at 11,0, the last one before the one-way tiles.
    EXPECT_TRUE(item<Block>(*level, 9).isUpDown());
    EXPECT_EQ(item<OneWayTile>(*level, 10).getType(), OneWayTile::Type::LEFT);
    EXPECT_EQ(item<OneWayTile>(*level, 11).getType(), OneWayTile::Type::UP);
    EXPECT_FLOAT_EQ(item<Cylinder>(*level, 14).getTop(), 1.0F);
    EXPECT_FLOAT_EQ(item<Cylinder>(*level, 15).getTop(), 2.5F);
    // Cylinders add nothing to the bounds.
    EXPECT_FLOAT_EQ(level->getMaxX(), 12.0F);
    // The bounds use the drawn rectangles, not the inset shapes: the tiles end at 3.1 + 0.8 = 3.9
    // and the sliding blocks at 3.01 + 0.98 = 3.99, yet the bound is 4.
    EXPECT_FLOAT_EQ(level->getMaxY(), 4.0F);
}

TEST_F(MapLoaderTest, CirclesBecomeBallsCubitsSwitchesExitsAndFeaturesByName) {
    const std::unique_ptr<Map> level = readDrawing(drawing("items.svg"));
    const std::vector<std::string> items = itemsOf(*level);
    // Keeps just the class name of each description, the part before its first space, so the long
    // list below need not repeat every shape.
    const std::vector<std::string> classes = [&] {
        std::vector<std::string> names;
        for (const std::string& item : items) {
            names.push_back(item.substr(0, item.find(' ')));
        }
        return names;
    }();
    // An unknown feature name yields nothing; a blue switch with a teleport's id is
    // an ordinary blue switch.
    EXPECT_EQ(
        classes,
        (std::vector<std::string>{
            "Ball",     "CubitItem",   "CubitItem",  "Switch",   "Switch",       "ExitItem",
            "ExitItem", "Bumper",      "Bumper",     "Teleport", "Bouncer",      "Fence",
            "Fence",    "ShrinkToken", "SpeedToken", "WaitPad",  "ToggleSwitch", "GravityProducer",
            "Fan",      "Peg",         "Spikes",     "Fuggle",   "Stud",         "PowerPill"}));
    // From here on, numbers are positions in the class list above, counted from 0: the switches
    // are 3 and 4, the exits 5 and 6, the bumpers 7 and 8.
    EXPECT_EQ(items[0], "Ball 0.5,0.5 0.4");
    EXPECT_EQ(items[2], "CubitItem 2.5,0.5 0.4");
    EXPECT_EQ(item<Switch>(*level, 3).getType(), 1);
    EXPECT_EQ(item<Switch>(*level, 4).getType(), 2);
    // A template's exits stay shut; a played copy opens them only with its cubits.
    EXPECT_FALSE(item<ExitItem>(*level, 5).isShown());
    // A bumper wider than high lies along x, a square one upright, each centred on its
    // drawn rectangle.
    EXPECT_EQ(items[7], "Bumper 7.1,0.3 0.8x0.2");
    // The centre works out as 8.3 + 0.1 = 8.4 and -0.1 + 0.4 = 0.3. A bumper has its own size of
    // 0.8 by 0.2 whatever was drawn, so an upright one near the top edge may begin at a negative
    // y.
    EXPECT_EQ(items[8], "Bumper 8.3,-0.1 0.2x0.8");
    EXPECT_EQ(item<Bumper>(*level, 7).getInterval(), 10000);
    EXPECT_EQ(item<Bumper>(*level, 8).getInterval(), 2500);
    EXPECT_EQ(item<Teleport>(*level, 9).getID(), 3);
    EXPECT_EQ(item<Fence>(*level, 11).getID(), 1);
    EXPECT_EQ(item<ToggleSwitch>(*level, 16).getType(), Block::Type::RED);
    EXPECT_TRUE(item<ToggleSwitch>(*level, 16).isOn());
    EXPECT_FLOAT_EQ(item<Fan>(*level, 18).getPower(), 0.01F);
    EXPECT_EQ(item<Fan>(*level, 18).getInterval(), 1000);
    EXPECT_FLOAT_EQ(item<Fuggle>(*level, 21).getScale(), 3.0F);
    EXPECT_TRUE(item<Fuggle>(*level, 21).isElectro());
    EXPECT_FLOAT_EQ(item<Stud>(*level, 22).getRadius(), 0.25F);
    // Matches the two CubitItem entries at indexes 1 and 2.
    EXPECT_EQ(level->getCubitCount(), 2);
    EXPECT_NE(level->getBall(), nullptr);
}

// What the reader tells with a failure to read each kind of element.
const std::string kFloorHolds =
    "a floor's id is none, \"fall\", \"fade,<ms>\", \"step,<height>[,<thickness>]\" or a move "
    "script of left, right, up, down or wait, each followed by its number "
    "(\"right,4,wait,2\")";
// The material may not be left off once a height is given: a block with the id "2.5" fails below
// with a missing value, while the same id is a valid one for a post.
const std::string kBlockHolds =
    "a block's id is none, \"soft\" or \"<height>,<material>\" (\"0.8,wood\", \"2.5,metal\"), "
    "for an up-down wall \"<height>,<material>,updown[,<interval ms>[,<first turn ms>]]\" "
    "(\"1,metal,updown,1000,100\")";
// The space after each colon belongs to the form, because the reader drops one character there.
// "version:5" therefore loses its 5 and fails as not a whole number with an empty text, as one of
// the cases below shows.
const std::string kDataHolds =
    "a level data rectangle's id is \"name: <title>\", \"task: <text>\", \"target: <seconds>\" "
    "or \"version: <whole number>\"";
// Shared by posts drawn as an ellipse and posts drawn as a path.
const std::string kPostHolds = "a post's id is none or the height of its top (\"2.5\")";

// The message of the reader's failure: where the element is, what is wrong with it and
// what its id holds.
std::string failureAt(const std::string& where, const std::string& reason,
                      const std::string& holds) {
    // The separators are part of the expected text: a colon and a space after the place, a
    // semicolon and a space before the hint.
    return where + ": " + reason + "; " + holds;
}

TEST_F(MapLoaderTest, BrokenDrawingsFailWithTheReasonAsAnInputError) {
    const std::string head =
        "<?xml version=\"1.0\"?>\r\n<svg xmlns=\"http://www.w3.org/2000/svg\">\r\n";
    const std::string tail = "</svg>\r\n";
    // Each body stands on line 3. No message: the parser's own, with its position.
    struct Case {
        const char* body;
        std::optional<std::string> message;
    };
    // The colours choose the kind of element, and with it the hint, even when the rest cannot be
    // read. For a rectangle, no fill means a floor, or an energy bridge with a blue stroke; black
    // means a block, #cccccc level data and #ccffff a bumper. A cyan ellipse is a feature, chosen
    // further by the first word of its id. Number errors quote the part that failed and then the
    // whole text it came from, as with "x" in "fence,x".
    const std::vector<Case> cases = {
        {"<rect x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"none\"/>",
         failureAt("<rect> near line 3", "Missing attribute \"stroke\" of a rect", kFloorHolds)},
        // The stroke is read only as an attribute, never from the style.
        {"<rect x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"none\" "
         "style=\"fill:none; stroke :#000000\"/>",
         failureAt("<rect> near line 3",
                   "Missing attribute \"stroke\" of a rect (the style's \"stroke\" is not read)",
                   kFloorHolds)},
        // A property whose name only ends in the attribute's is no such property.
        {"<rect x=\"0\" y=\"0\" height=\"50\" fill=\"#000000\" style=\"stroke-width:2\"/>",
         failureAt("<rect> near line 3", "Missing attribute \"width\" of a rect", kBlockHolds)},
        {"<rect y=\"0\" width=\"50\" height=\"50\" fill=\"#000000\"/>",
         failureAt("<rect> near line 3", "Missing attribute \"x\" of a rect", kBlockHolds)},
        {"<rect x=\"zero\" y=\"0\" width=\"50\" height=\"50\" fill=\"#000000\"/>",
         failureAt("<rect> near line 3", "Not a number: \"zero\" in \"zero\"", kBlockHolds)},
        {"<rect x=\"NaN\" y=\"0\" width=\"50\" height=\"50\" fill=\"#000000\"/>",
         failureAt("<rect> near line 3", "Not a finite number: \"NaN\" in \"NaN\"", kBlockHolds)},
        {"<rect id=\"2.5\" x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"#000000\"/>",
         failureAt("<rect id=\"2.5\"> near line 3", "Missing value in \"2.5\"", kBlockHolds)},
        {"<rect id=\"fade\" x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"none\" "
         "stroke=\"#000000\"/>",
         failureAt("<rect id=\"fade\"> near line 3", "Missing value in \"fade\"", kFloorHolds)},
        {"<rect id=\"left,2,wait\" x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"none\" "
         "stroke=\"#000000\"/>",
         failureAt("<rect id=\"left,2,wait\"> near line 3", "Missing value in \"left,2,wait\"",
                   kFloorHolds)},
        {"<rect id=\"right,1\" x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"none\" "
         "stroke=\"#0000ff\"/>\r\n<rect id=\"right\" x=\"0\" y=\"0\" width=\"50\" height=\"50\" "
         "fill=\"none\" stroke=\"#0000ff\"/>",
         failureAt("<rect id=\"right\"> near line 4", "Missing value in \"right\"",
                   "an energy bridge takes no id; one given must read as a floor's move script "
                   "(\"right,4,wait,2\")")},
        {"<rect x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"#cccccc\"/>",
         failureAt("<rect> near line 3", "Missing attribute \"id\" of a rect", kDataHolds)},
        {"<rect id=\"version:5\" x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"#cccccc\"/>",
         failureAt("<rect id=\"version:5\"> near line 3", "Not a whole number: \"\"", kDataHolds)},
        {"<rect id=\"version: 1.5\" x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"#cccccc\"/>",
         failureAt("<rect id=\"version: 1.5\"> near line 3", "Not a whole number: \"1.5\"",
                   kDataHolds)},
        {"<rect id=\"name:\" x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"#cccccc\"/>",
         failureAt("<rect id=\"name:\"> near line 3", "Missing value in \"name:\"", kDataHolds)},
        {"<rect id=\"target: soon\" x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"#cccccc\"/>",
         failureAt("<rect id=\"target: soon\"> near line 3",
                   "Not a number: \"soon\" in \"target: soon\"", kDataHolds)},
        {"<rect id=\"soon\" x=\"0\" y=\"0\" width=\"40\" height=\"10\" fill=\"#ccffff\"/>",
         failureAt("<rect id=\"soon\"> near line 3", "Not a whole number: \"soon\" in \"soon\"",
                   "a bumper's id is none or the whole number of ms it stays down (\"2500\")")},
        {"<ellipse cx=\"10\" cy=\"10\" rx=\"5\" fill=\"#00ffff\"/>",
         failureAt("<ellipse> near line 3", "Missing attribute \"id\" of an ellipse",
                   "a cyan ellipse's id begins with the name of its feature: teleport, bouncer, "
                   "fence, shrink, speed, waitpad, toggle, gravity, fan, peg, spikes, fuggle, "
                   "stud or powerpill")},
        {"<ellipse cx=\"10\" cy=\"10\" fill=\"none\"/>",
         failureAt("<ellipse> near line 3", "Missing attribute \"rx\" of an ellipse",
                   "a round floor takes no id; one given must read as a floor's move script "
                   "(\"right,4,wait,2\")")},
        {"<path id=\"tall\" sodipodi:cx=\"10\" sodipodi:cy=\"10\" sodipodi:rx=\"5\" "
         "fill=\"#000000\"/>",
         failureAt("<path id=\"tall\"> near line 3", "Not a number: \"tall\" in \"tall\"",
                   kPostHolds)},
        {"<ellipse id=\"teleport\" cx=\"10\" cy=\"10\" rx=\"5\" fill=\"#00ffff\"/>",
         failureAt("<ellipse id=\"teleport\"> near line 3", "Missing value in \"teleport\"",
                   "a teleport's id is \"teleport,<number>\" (\"teleport,1\"), the number its "
                   "partner has")},
        {"<ellipse id=\"fence,x\" cx=\"10\" cy=\"10\" rx=\"5\" fill=\"#00ffff\"/>",
         failureAt("<ellipse id=\"fence,x\"> near line 3",
                   "Not a whole number: \"x\" in \"fence,x\"",
                   "a fence post's id is \"fence,<number>[,<timer offset ms>]\" (\"fence,1\"), "
                   "its beam running to the post of the next number")},
        {"<ellipse id=\"fan\" cx=\"10\" cy=\"10\" rx=\"5\" fill=\"#00ffff\"/>",
         failureAt("<ellipse id=\"fan\"> near line 3", "Missing value in \"fan\"",
                   "a fan's id is \"fan,<left, right, up or down>[,<interval ms>[,<first turn "
                   "ms>[,<length>[,<power>]]]]\" (\"fan,left,2000\")")},
        {"<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\"/>",
         failureAt("<line> near line 3", "Missing attribute \"stroke-width\" of a line",
                   "a rail's id is not read")},
        {"<rect x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"none\" stroke=\"#000000\"",
         std::nullopt},
    };
    // All cases run even after one fails, and the body streamed into each check tells which one it
    // was. An exception of another type is not caught here and fails the whole test.
    for (const Case& c : cases) {
        try {
            readDrawing(head + c.body + "\r\n" + tail);
            // Reached only when the read did not throw.
            ADD_FAILURE() << "read: " << c.body;
        } catch (const util::IoError& failure) {
            if (c.message) {
                // Compares text, since one side is a std::string, and compares it whole: rewording
                // a hint in the reader means changing the matching constant above.
                EXPECT_EQ(failure.what(), *c.message) << c.body;
            } else {
                // The parser's wording is left open and just the presence of a position is
                // required, as this message does not come from the table.
                EXPECT_NE(std::string(failure.what()).find(" near line "), std::string::npos)
                    << failure.what();
            }
        }
    }
}

// A drawing as a vector editor saves it: its own namespaces and view settings, each
// attribute on a line of its own. The shapes begin on line 14.
std::string editorDrawing(const std::string& shapes) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
           "<!-- saved by an editor -->\n"
           "<svg\n"
           "   width=\"900\"\n"
           "   height=\"420\"\n"
           "   id=\"svg2\"\n"
           "   xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\"\n"
           "   xmlns=\"http://www.w3.org/2000/svg\">\n"
           "  <sodipodi:namedview\n"
           "     id=\"namedview4\"\n"
           "     pagecolor=\"#ffffff\" />\n"
           "  <g\n"
           "     id=\"board\">\n" +
           shapes + "  </g>\n</svg>\n";
}

// A shape of four lines: its tag, its id, its place, its colours.
std::string editorShape(const std::string& tag, const std::string& id, const std::string& place,
                        const std::string& colours) {
    return "    <" + tag + "\n" + (id.empty() ? "" : "       id=\"" + id + "\"\n") + "       " +
           place + "\n       " + colours + " />\n";
}

// In drawing units, of which 50 make one level unit: 200 is 4 in the level, just as an ellipse at
// 100 with radius 20 is read below as a ball at 2 with radius 0.4.
const std::string kSlab = "x=\"0\" y=\"0\" width=\"200\" height=\"200\"";
// The stroke has to be an attribute of its own; the last case of the next test moves it into the
// style and the floor can no longer be read.
const std::string kFloorColours = "fill=\"none\" stroke=\"#000000\" stroke-width=\"2\"";

// An editor gives every shape without an id one of its own and renames every id met a
// second time; ids carry what the shapes do, so the reader says which shape it could
// not read, where it is, and what its id must hold.
TEST_F(MapLoaderTest, DrawingsSavedByAVectorEditorFailAtTheShapeWithWhatItsIdHolds) {
    // what is a label for failure output, message the complete expected text.
    struct Case {
        const char* what;
        std::string shapes;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a floor given an id by the editor", editorShape("rect", "rect17", kSlab, kFloorColours),
         failureAt("<rect id=\"rect17\"> near line 14", "Missing value in \"rect17\"",
                   kFloorHolds)},
        {"the second of two falling floors renamed",
         editorShape("rect", "fall", kSlab, kFloorColours) +
             editorShape("rect", "rect18", "x=\"200\" y=\"0\" width=\"200\" height=\"200\"",
                         kFloorColours),
         failureAt("<rect id=\"rect18\"> near line 18", "Missing value in \"rect18\"",
                   kFloorHolds)},
        {"the second of two crates renamed",
         editorShape("rect", "0.8,wood", "x=\"0\" y=\"0\" width=\"20\" height=\"160\"",
                     "fill=\"#000000\"") +
             editorShape("rect", "rect19", "x=\"40\" y=\"0\" width=\"20\" height=\"160\"",
                         "fill=\"#000000\""),
         failureAt("<rect id=\"rect19\"> near line 18", "Not a number: \"rect19\" in \"rect19\"",
                   kBlockHolds)},
        {"a post given an id by the editor",
         editorShape("ellipse", "ellipse21", "cx=\"25\" cy=\"25\" rx=\"15\" ry=\"15\"",
                     "fill=\"#000000\""),
         failureAt("<ellipse id=\"ellipse21\"> near line 14",
                   "Not a number: \"ellipse21\" in \"ellipse21\"", kPostHolds)},
        {"a floor whose stroke the editor moved into its style",
         editorShape("rect", "", kSlab, "style=\"fill:none;stroke:#000000;stroke-width:2\""),
         failureAt("<rect> near line 14",
                   "Missing attribute \"stroke\" of a rect (the style's \"stroke\" is not read)",
                   kFloorHolds)},
    };
    for (const Case& c : cases) {
        try {
            // The shapes sit inside a group here, unlike in the test above, so this also shows
            // that the reader goes down into groups.
            readDrawing(editorDrawing(c.shapes));
            ADD_FAILURE() << "read: " << c.what;
        } catch (const util::IoError& failure) {
            EXPECT_EQ(failure.what(), c.message) << c.what;
        }
    }
}

// An editor writes an ellipse it has moved as a circle, which is no shape of a level: the
// drawing still reads, without it, and the log says so at the first circle of each
// drawing.
TEST_F(MapLoaderTest, CirclesAreLeftOutAndTheFirstOfEachDrawingIsLogged) {
    const std::string svg = editorDrawing(
        editorShape("rect", "", kSlab, kFloorColours) +
        editorShape("ellipse", "ellipse3", "cx=\"100\" cy=\"100\" rx=\"20\" ry=\"20\"",
                    "fill=\"#ffffff\"") +
        editorShape("circle", "path12", "cx=\"150\" cy=\"100\" r=\"20\"", "fill=\"#00ff00\"") +
        editorShape("circle", "", "cx=\"50\" cy=\"100\" r=\"15\"", "fill=\"#ffff00\""));
    // The log entry opens with the name of the drawing, which the messages of failed reads above
    // do not contain.
    const std::string expected =
        "maps/test-drawing.svg: <circle id=\"path12\"> near line 21: circle ignored: draw it as "
        "an ellipse";
    // The same drawing is read twice to show that the warning comes again for the second read, and
    // is not given once for the whole run of the program.
    for (int drawing = 0; drawing < 2; ++drawing) {
        ::testing::internal::CaptureStderr();
        // The read has to stand between starting and ending the capture, or its warning would go
        // to the real error output and the log would be empty.
        const std::unique_ptr<Map> level = readDrawing(svg);
        const std::string log = ::testing::internal::GetCapturedStderr();
        // The white ellipse is the one item left. Neither circle became an element, and the count
        // of 0 below shows that no cubit was counted for them either.
        EXPECT_EQ(itemsOf(*level), (std::vector<std::string>{"Ball 2,2 0.4"}));
        EXPECT_EQ(level->getCubitCount(), 0);
        const std::size_t at = log.find(expected);
        EXPECT_NE(at, std::string::npos) << log;
        // Searches on from the end of the first warning, so a second one for the circle without an
        // id would be found.
        EXPECT_EQ(log.find("circle ignored", at + expected.size()), std::string::npos) << log;
    }
}

TEST_F(MapLoaderTest, DataTextsSkipOneCharacterAfterTheirColon) {
    // Data rectangles need no position or size, and the drawing reads without an XML declaration
    // or a namespace. The last rectangle has a key the reader does not know, "colour", and is
    // passed over without an error.
    const std::unique_ptr<Map> level = readDrawing(
        "<svg><rect id=\"name:X\" fill=\"#cccccc\"/><rect id=\"task:  two\" fill=\"#cccccc\"/>"
        "<rect id=\"target: 21\" fill=\"#cccccc\"/><rect id=\"version: 7\" fill=\"#cccccc\"/>"
        "<rect id=\"colour: red\" fill=\"#cccccc\"/></svg>");
    // The X is the one character skipped, which leaves an empty name. That differs from "name:"
    // with nothing after the colon, which is an error in the table of broken drawings.
    EXPECT_EQ(level->getName(), "");
    // Of the two spaces only the first is skipped; the rest of the text is kept untrimmed.
    EXPECT_EQ(level->getObjective(), " two");
    EXPECT_FLOAT_EQ(level->getTargetTime(), 21.0F);
    EXPECT_EQ(level->getVersion(), 7);
    // No structural shape: the bounds stay 0.
    EXPECT_EQ(level->getMaxX(), 0.0F);
    EXPECT_EQ(level->getMinY(), 0.0F);
    EXPECT_TRUE(level->getFloors().empty());
}

}  // namespace
}  // namespace lumenfell::marbolix
