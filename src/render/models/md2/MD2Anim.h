#pragma once

namespace lumenfell::render {

class MD2Model;
class MD2InterpolatedModel;

// The clock of one MD2 animation: frames `start` to `end` played at `fps` frames a second,
// looping or stopping at `end`. An animation made by the constructor, such as the
// templates below, is a template: take a copy() for each animated thing and tick that.
class MD2Anim {
public:
    // A rate of 0 or below holds the animation on its current frame.
    constexpr MD2Anim(int start, int end, int fps, bool loop)
        : start_(start),
          end_(end),
          fps_(fps),
          countDown_(period(fps)),
          frame_(start),
          loop_(loop) {}

    bool contains(int frame) const { return start_ <= frame && frame <= end_; }
    // `start` after `end`, whether the animation loops or not; otherwise frame + 1.
    int getNextFrame(int frame) const { return frame == end_ ? start_ : frame + 1; }
    int getFrame() const { return frame_; }
    // Moves on at most one frame once `delta` milliseconds have used up the frame's time;
    // the time beyond that is dropped.
    void update(int delta);
    void render(const MD2Model& model) const;
    // Draws the pose between the current frame and the next that the clock has reached.
    void render(const MD2InterpolatedModel& model) const;
    // A live copy, from the start.
    MD2Anim copy() const;

    int getStart() const { return start_; }
    int getEnd() const { return end_; }
    // The share of the current frame's time already spent, below 1; 0 on the last frame
    // of an animation that does not loop.
    float interpolation() const;

    static const MD2Anim STAND;
    static const MD2Anim RUN;
    static const MD2Anim ATTACK;
    static const MD2Anim PAIN1;
    static const MD2Anim PAIN2;
    static const MD2Anim PAIN3;
    static const MD2Anim JUMP;
    static const MD2Anim FLIPOFF;
    static const MD2Anim SALUTE;
    static const MD2Anim TAUNT;
    static const MD2Anim WAVE;
    static const MD2Anim POINT;
    static const MD2Anim CRSTAND;
    static const MD2Anim CRRUN;
    static const MD2Anim CRATTACK;
    static const MD2Anim CRPAIN;
    static const MD2Anim CRDEATH;
    static const MD2Anim DEATH1;
    static const MD2Anim DEATH2;
    static const MD2Anim DEATH3;

private:
    // Milliseconds a frame lasts; 0 for a still animation.
    static constexpr int period(int fps) { return fps > 0 ? 1000 / fps : 0; }
    void checkLive() const;

    bool clone_ = false;
    int start_;
    int end_;
    int fps_;
    int countDown_;
    int frame_;
    bool loop_;
};

inline constexpr MD2Anim MD2Anim::STAND{0, 39, 9, true};
inline constexpr MD2Anim MD2Anim::RUN{40, 45, 10, true};
inline constexpr MD2Anim MD2Anim::ATTACK{46, 53, 9, true};
inline constexpr MD2Anim MD2Anim::PAIN1{54, 57, 9, true};
inline constexpr MD2Anim MD2Anim::PAIN2{58, 61, 9, true};
inline constexpr MD2Anim MD2Anim::PAIN3{62, 65, 9, true};
inline constexpr MD2Anim MD2Anim::JUMP{66, 71, 9, false};
inline constexpr MD2Anim MD2Anim::FLIPOFF{72, 83, 9, false};
inline constexpr MD2Anim MD2Anim::SALUTE{84, 94, 9, false};
inline constexpr MD2Anim MD2Anim::TAUNT{95, 111, 9, false};
inline constexpr MD2Anim MD2Anim::WAVE{112, 122, 9, false};
inline constexpr MD2Anim MD2Anim::POINT{123, 134, 9, false};
inline constexpr MD2Anim MD2Anim::CRSTAND{135, 153, 9, true};
inline constexpr MD2Anim MD2Anim::CRRUN{154, 159, 10, true};
inline constexpr MD2Anim MD2Anim::CRATTACK{160, 168, 10, true};
inline constexpr MD2Anim MD2Anim::CRPAIN{169, 172, 10, true};
inline constexpr MD2Anim MD2Anim::CRDEATH{173, 177, 10, false};
inline constexpr MD2Anim MD2Anim::DEATH1{178, 183, 10, false};
inline constexpr MD2Anim MD2Anim::DEATH2{184, 189, 10, false};
inline constexpr MD2Anim MD2Anim::DEATH3{190, 197, 10, false};

}  // namespace lumenfell::render
