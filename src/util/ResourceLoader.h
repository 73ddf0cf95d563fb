#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace lumenfell::util {

// A resource of the program's resource tree: its path, length and bytes. The
// bytes live as long as the program.
class Resource {
public:
    Resource(std::string_view path, std::span<const std::byte> bytes)
        : path_(path), bytes_(bytes) {}

    std::string_view path() const { return path_; }
    std::size_t length() const { return bytes_.size(); }
    std::span<const std::byte> bytes() const { return bytes_; }
    std::string_view text() const {
        return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
    }
    std::unique_ptr<std::istream> openStream() const;

private:
    std::string_view path_;
    std::span<const std::byte> bytes_;
};

// Finds the files carried inside the program by their exact relative path
// ("res/icon.tga", "maps/level-0-0.svg"). A resource that is not there is logged
// ("Resource not found: " and the path) and ends the process.
class ResourceLoader {
public:
    ResourceLoader() = delete;

    static std::unique_ptr<std::istream> getResourceAsStream(std::string_view path);
    static Resource getResource(std::string_view path);

    // Looks a resource up without ending the process when it is missing.
    static bool exists(std::string_view path);

    // Adds a resource beside the embedded ones, or replaces an added one (tests and
    // tools supply their own fixtures this way). Embedded resources cannot be
    // shadowed. Earlier results for a replaced path must no longer be used.
    static void addResource(std::string_view path, std::string bytes);
    static void removeResource(std::string_view path);
};

}  // namespace lumenfell::util
