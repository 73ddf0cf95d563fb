#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace lumenfell::sound {

// The tracker formats a module is told apart by, from its header.
enum class ModuleFormat { FastTracker2, ScreamTracker3, ProTracker };

std::string_view formatName(ModuleFormat format);

// A music module as read from its file: the format its header names and the
// whole file. The replayer renders from it.
class Module {
public:
    Module(ModuleFormat format, std::vector<std::byte> bytes)
        : format_(format), bytes_(std::move(bytes)) {}

    ModuleFormat format() const { return format_; }
    std::span<const std::byte> bytes() const { return bytes_; }

private:
    ModuleFormat format_;
    std::vector<std::byte> bytes_;
};

}  // namespace lumenfell::sound
