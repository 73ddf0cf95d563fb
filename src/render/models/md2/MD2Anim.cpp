/*
 * Advances an animation's frame by a millisecond countdown and draws the model at that frame; only
 * objects made by copy() may tick or draw.
 */
#include "render/models/md2/MD2Anim.h"

#include <cstdint>
#include <stdexcept>

#include "render/models/md2/MD2InterpolatedModel.h"
#include "render/models/md2/MD2Model.h"
#include "util/Numbers.h"

namespace lumenfell::render {

void MD2Anim::checkLive() const {
    if (!clone_) {
        throw std::runtime_error("Do not use the raw anims, clone them");
    }
}

void MD2Anim::update(int delta) {
    checkLive();
    if (fps_ <= 0) {
        return;
    }
    countDown_ = util::clampToInt(std::int64_t{countDown_} - delta);
    // At 10 frames a second the countdown starts at 100: update(100) leaves 0 and stays,
    // update(101) moves on.
    if (countDown_ >= 0) {
        return;
    }
    if (frame_ >= end_) {
        frame_ = loop_ ? start_ : end_;
    } else {
        ++frame_;
    }
    countDown_ = period(fps_);
}

float MD2Anim::interpolation() const {
    if (fps_ <= 0 || (!loop_ && frame_ == end_)) {
        return 0.0F;
    }
    // With 25 of 100 ms left this is 25 / -100 + 1 = 0.75. A countdown of 0 gives 1, which is
    // lowered to 0.99.
    float t = static_cast<float>(countDown_) / (-1000.0F / static_cast<float>(fps_)) + 1.0F;
    if (t >= 1.0F) {
        t = 0.99F;
    }
    return t;
}

void MD2Anim::render(const MD2Model& model) const {
    checkLive();
    model.renderFrame(frame_);
}

void MD2Anim::render(const MD2InterpolatedModel& model) const {
    checkLive();
    model.renderFrame(frame_, interpolation());
}

MD2Anim MD2Anim::copy() const {
    MD2Anim live(start_, end_, fps_, loop_);
    live.clone_ = true;
    return live;
}

}  // namespace lumenfell::render
