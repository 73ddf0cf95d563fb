#include "marbolix/level/MapLoader.h"

#include <gtest/gtest.h>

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
    void SetUp() override {
        Configuration::openAt(settings_.path());
        Ball::initTypes();
    }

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
    template <typename T>
    static T& item(const Map& level, std::size_t index) {
        return dynamic_cast<T&>(*level.getItems().at(index));
    }

    lumenfell::test::TempDir settings_;
};

// Each element is described by its own shape: doors, tiles and sliding blocks stand a
// little inside their drawn rectangle; an absent energy bridge and a roof lie outside
// every level.
TEST_F(MapLoaderTest, EveryFloorOfTheVocabularyGoesToTheFloorsInDrawingOrder) {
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
    EXPECT_EQ(itemsOf(*level), (std::vector<std::string>{
                                   "Roof 10000,10000 0x0",
                                   "CapsuleBlock 0,9-6,9 0.2",
                                   "CapsuleBlock 0,10-14,10 0.1",
                               }));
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
    EXPECT_FLOAT_EQ(level->getMaxY(), 10.0F);
}

TEST_F(MapLoaderTest, FilledRectanglesBecomeWallsBlocksTilesAndSlidingBlocks) {
    const std::unique_ptr<Map> level = readDrawing(drawing("walls.svg"));
    EXPECT_EQ(floorsOf(*level), (std::vector<std::string>{"Floor 8,0 2x2"}));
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
    struct BlockCase {
        std::size_t index;
        Block::Type type;
        float height;
        bool soft;
    };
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
    EXPECT_TRUE(item<Block>(*level, 9).isUpDown());
    EXPECT_EQ(item<OneWayTile>(*level, 10).getType(), OneWayTile::Type::LEFT);
    EXPECT_EQ(item<OneWayTile>(*level, 11).getType(), OneWayTile::Type::UP);
    EXPECT_FLOAT_EQ(item<Cylinder>(*level, 14).getTop(), 1.0F);
    EXPECT_FLOAT_EQ(item<Cylinder>(*level, 15).getTop(), 2.5F);
    // Cylinders add nothing to the bounds.
    EXPECT_FLOAT_EQ(level->getMaxX(), 12.0F);
    EXPECT_FLOAT_EQ(level->getMaxY(), 4.0F);
}

TEST_F(MapLoaderTest, CirclesBecomeBallsCubitsSwitchesExitsAndFeaturesByName) {
    const std::unique_ptr<Map> level = readDrawing(drawing("items.svg"));
    const std::vector<std::string> items = itemsOf(*level);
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
    EXPECT_EQ(items[0], "Ball 0.5,0.5 0.4");
    EXPECT_EQ(items[2], "CubitItem 2.5,0.5 0.4");
    EXPECT_EQ(item<Switch>(*level, 3).getType(), 1);
    EXPECT_EQ(item<Switch>(*level, 4).getType(), 2);
    // A template's exits stay shut; a played copy opens them only with its cubits.
    EXPECT_FALSE(item<ExitItem>(*level, 5).isShown());
    // A bumper wider than high lies along x, a square one upright, each centred on its
    // drawn rectangle.
    EXPECT_EQ(items[7], "Bumper 7.1,0.3 0.8x0.2");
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
    EXPECT_EQ(level->getCubitCount(), 2);
    EXPECT_NE(level->getBall(), nullptr);
}

TEST_F(MapLoaderTest, BrokenDrawingsFailWithTheReasonAsAnInputError) {
    const std::string head =
        "<?xml version=\"1.0\"?>\r\n<svg xmlns=\"http://www.w3.org/2000/svg\">\r\n";
    const std::string tail = "</svg>\r\n";
    // A message of "*" stands for the element's own reason, whatever its words; none
    // for the parser's, which gives its position.
    struct Case {
        const char* body;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"<rect x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"none\"/>",
         "Missing attribute \"stroke\" of a rect"},
        // The stroke is read only as an attribute, never from the style.
        {"<rect x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"none\" "
         "style=\"stroke:#000000\"/>",
         "Missing attribute \"stroke\" of a rect"},
        {"<rect y=\"0\" width=\"50\" height=\"50\" fill=\"#000000\"/>",
         "Missing attribute \"x\" of a rect"},
        {"<rect x=\"zero\" y=\"0\" width=\"50\" height=\"50\" fill=\"#000000\"/>",
         "Not a number: \"zero\" in \"zero\""},
        {"<rect x=\"NaN\" y=\"0\" width=\"50\" height=\"50\" fill=\"#000000\"/>",
         "Not a finite number: \"NaN\" in \"NaN\""},
        {"<rect id=\"2.5\" x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"#000000\"/>",
         "Missing value in \"2.5\""},
        {"<rect id=\"fade\" x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"none\" "
         "stroke=\"#000000\"/>",
         "Missing value in \"fade\""},
        {"<rect id=\"left,2,wait\" x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"none\" "
         "stroke=\"#000000\"/>",
         "Missing value in \"left,2,wait\""},
        {"<rect x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"#cccccc\"/>",
         "Missing attribute \"id\" of a rect"},
        {"<rect id=\"version:5\" x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"#cccccc\"/>",
         "Not a whole number: \"\""},
        {"<rect id=\"version: 1.5\" x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"#cccccc\"/>",
         "Not a whole number: \"1.5\""},
        {"<rect id=\"name:\" x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"#cccccc\"/>",
         "Missing value in \"name:\""},
        {"<rect id=\"target: soon\" x=\"0\" y=\"0\" width=\"5\" height=\"5\" fill=\"#cccccc\"/>",
         "Not a number: \"soon\" in \"target: soon\""},
        {"<ellipse cx=\"10\" cy=\"10\" rx=\"5\" fill=\"#00ffff\"/>",
         "Missing attribute \"id\" of a ellipse"},
        {"<ellipse cx=\"10\" cy=\"10\" fill=\"none\"/>", "Missing attribute \"rx\" of a ellipse"},
        {"<rect id=\"soon\" x=\"0\" y=\"0\" width=\"40\" height=\"10\" fill=\"#ccffff\"/>", "*"},
        {"<ellipse id=\"teleport\" cx=\"10\" cy=\"10\" rx=\"5\" fill=\"#00ffff\"/>", "*"},
        {"<ellipse id=\"fence,x\" cx=\"10\" cy=\"10\" rx=\"5\" fill=\"#00ffff\"/>", "*"},
        {"<ellipse id=\"fan\" cx=\"10\" cy=\"10\" rx=\"5\" fill=\"#00ffff\"/>", "*"},
        {"<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\"/>",
         "Missing attribute \"stroke-width\" of a line"},
        {"<rect x=\"0\" y=\"0\" width=\"50\" height=\"50\" fill=\"none\" stroke=\"#000000\"",
         nullptr},
    };
    for (const Case& c : cases) {
        try {
            readDrawing(head + c.body + "\r\n" + tail);
            ADD_FAILURE() << "read: " << c.body;
        } catch (const util::IoError& failure) {
            if (c.message != nullptr && std::string(c.message) == "*") {
                // The item's own reason, whatever its words.
                EXPECT_NE(std::string(failure.what()), "") << c.body;
            } else if (c.message != nullptr) {
                EXPECT_STREQ(failure.what(), c.message) << c.body;
            } else {
                EXPECT_NE(std::string(failure.what()).find(" near line "), std::string::npos)
                    << failure.what();
            }
        }
    }
}

TEST_F(MapLoaderTest, DataTextsSkipOneCharacterAfterTheirColon) {
    const std::unique_ptr<Map> level = readDrawing(
        "<svg><rect id=\"name:X\" fill=\"#cccccc\"/><rect id=\"task:  two\" fill=\"#cccccc\"/>"
        "<rect id=\"target: 21\" fill=\"#cccccc\"/><rect id=\"version: 7\" fill=\"#cccccc\"/>"
        "<rect id=\"colour: red\" fill=\"#cccccc\"/></svg>");
    EXPECT_EQ(level->getName(), "");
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
