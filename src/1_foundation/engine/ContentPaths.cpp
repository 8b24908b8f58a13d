/*
 * Turns extensionless resource names into file paths under one process-wide root, which SetRoot
 * replaces and each later Resolve reads afresh.
 */
#include "1_foundation/engine/ContentPaths.h"

#include <string>

namespace Velmora::Engine {

namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = "content";
    return root;
}

}  // namespace

const std::filesystem::path& ContentPaths::Root() {
    return RootPath();
}

void ContentPaths::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
}

std::filesystem::path ContentPaths::Resolve(std::string_view resourcePath, std::string_view extension) {
    if (resourcePath.empty()) return {};
    const std::filesystem::path relative{std::string(resourcePath)};
    if (relative.is_absolute() || relative.has_root_name()) return {};
    for (const auto& part : relative) {
        if (part == "..") return {};
    }
    std::filesystem::path file = RootPath() / relative;
    // Appends to the whole name, where replace_extension would cut at a dot: "a/b.c" becomes
    // content/a/b.c.json under the default root.
    file += std::string(extension);
    return file;
}

void ContentPaths::Reset() {
    RootPath() = "content";
}

}  // namespace Velmora::Engine
