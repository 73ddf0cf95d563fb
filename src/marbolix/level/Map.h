#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "marbolix/floors/Floor.h"
#include "marbolix/geom/CollisionResult.h"
#include "marbolix/level/MapElement.h"
#include "marbolix/physics/Space.h"
#include "marbolix/physics/SpaceListener.h"

namespace lumenfell::render {
class Color;
class ObjModel;
class Texture;
}  // namespace lumenfell::render

namespace lumenfell::marbolix {

class Ball;
class Body;
class DynamicBody;
class GlobalEmitter;
class Shape;
class Teleport;

// One level: its floors and items in document order, its balls, its physics space
// (whose every contact the level decides), its bounds, texts and place in the level
// grid. The level store keeps one template per level file; play always runs on a
// copy, created before its first step and destroyed when it is replaced.
//
// The level owns its elements. An element taken out of the lists stays alive until
// the level itself goes, and every walk over a list goes by index with the length
// read afresh, so elements may add and remove elements while they are walked.
class Map final : public SpaceListener {
public:
    // The place in its row and the row of the level grid.
    Map(int locX, int locY);
    ~Map() override;
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // "[Map (<identity>) minX,minY -> maxX,maxY]".
    std::string toString() const;

    // A further body of an element that already has one (a spike block's spikes).
    void addBody(Body& body, MapElement& owner);
    // Takes the body out of the space; its owner stays known (a ball in an exit).
    void removeBody(Body& body);

    int getLocX() const { return locX_; }
    int getLocY() const { return locY_; }
    // The last ball added, or null.
    Ball* getBall() const { return ball_; }
    std::int32_t getVersion() const { return version_; }
    void setVersion(std::int32_t version) { version_ = version; }
    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getObjective() const { return objective_; }
    void setObjective(std::string objective) { objective_ = std::move(objective); }
    float getTargetTime() const { return targetTime_; }
    void setTargetTime(float seconds) { targetTime_ = seconds; }
    void setBounds(float maxX, float maxY, float minX, float minY);
    float getMaxX() const { return maxX_; }
    float getMaxY() const { return maxY_; }
    float getMinX() const { return minX_; }
    float getMinY() const { return minY_; }
    int getCubitCount() const { return cubitCount_; }

    // A partner of the teleport (same number), chosen at random among several;
    // the teleport itself when it has none.
    Teleport& getOtherTeleport(Teleport& teleport);

    // Floors (the floor class and its variants) and every other element.
    MapElement& addFloor(std::unique_ptr<MapElement> floor);
    void removeFloor(MapElement& floor);
    MapElement& addItem(std::unique_ptr<MapElement> item);
    void removeItem(MapElement& item);

    bool ballsThroughExit() const;
    bool ballsFinished() const;
    bool ballsFallComplete() const;
    bool ballsDead() const;

    // Whether the shape stands on a floor; the first floor under it is told of the
    // ball (or of nothing).
    bool onFloor(Ball* ball, Shape& shape);
    // The highest floor under the shape, or null; every floor under it is told.
    Floor* getHighestFloor(Ball* ball, Shape& shape);
    // Whether no item with a body but `element` overlaps the shape.
    bool clear(const MapElement* element, Shape& shape);

    // Every item and then every floor whose class is exactly T.
    template <typename T>
    void getElements(std::vector<T*>& list) const {
        list.clear();
        for (MapElement* item : items_) {
            if (typeid(*item) == typeid(T)) {
                list.push_back(static_cast<T*>(item));
            }
        }
        for (MapElement* floor : floors_) {
            if (typeid(*floor) == typeid(T)) {
                list.push_back(static_cast<T*>(floor));
            }
        }
    }

    // One play step of `delta` ms; a step of 0 ms or less changes nothing.
    void update(GlobalEmitter& emitter, int delta, float rx, float ry);
    // The drawing passes: the floors' first, every item (both of its passes), the
    // floors' second.
    void renderFloor(int delta);
    void renderFloorOther(int delta);
    void renderBits(int delta, bool reflected);

    void create();
    void destroy();
    // A fresh playable copy of this template.
    std::unique_ptr<Map> copy() const;

    // The contact decision of the space: true lets the mover pass.
    bool hit(DynamicBody& mover, Body& other, float depth) override;

    // Draws a model for an item or a menu: a black outline of back faces scaled by
    // `scale` when asked, then the model with the texture (or untextured) in the
    // colour given (or the current one), at alpha 0.5 where blending is on. Leaves
    // back faces culled and the colour white at alpha 0.5.
    static void render(render::Texture* texture, const render::ObjModel* model,
                       const render::Color* colour, bool outline, float scale = 1.1F);

    const std::vector<Floor*>& getFloors() const { return floors_; }
    const std::vector<MapElement*>& getItems() const { return items_; }
    const std::vector<Ball*>& getBalls() const { return balls_; }
    Space& getSpace() { return space_; }

private:
    void showExits();
    // Whether the element's shape overlaps `shape`; `result_` then holds the depth.
    bool overlaps(MapElement& element, Shape& shape);
    MapElement* owner(const Body& body) const;

    std::vector<std::unique_ptr<MapElement>> owned_;
    std::vector<Floor*> floors_;
    std::vector<MapElement*> items_;
    std::vector<Ball*> balls_;
    std::vector<MapElement*> others_;
    float maxX_ = 0.0F;
    float maxY_ = 0.0F;
    float minX_ = 0.0F;
    float minY_ = 0.0F;
    std::string name_ = "No Name";
    std::string objective_ = "No Objective";
    float targetTime_ = 0.0F;
    int cubitCount_ = 0;
    Space space_;
    std::unordered_map<const Body*, MapElement*> bodies_;
    std::int32_t version_ = 0;
    Ball* ball_ = nullptr;
    std::vector<MapElement*> colliders_;
    std::vector<Teleport*> teleports_;
    int locX_;
    int locY_;
    CollisionResult result_;
};

}  // namespace lumenfell::marbolix
