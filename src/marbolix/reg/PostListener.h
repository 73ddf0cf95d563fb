#pragma once

#include <string>

namespace lumenfell::marbolix {

// Hears how a form post went. Both calls come on the post's own thread.
class PostListener {
public:
    virtual ~PostListener() = default;

    // The post failed or the server refused it; once an exchange, after its lines.
    virtual void failed() = 0;
    // One line of the server's answer, without its line end, in order.
    virtual void reportLine(const std::string& line) = 0;
};

}  // namespace lumenfell::marbolix
