#pragma once

#include <filesystem>
#include <string_view>

namespace Velmora::Engine {

// Where the game's data assets live. A resource path is a file's path under the content folder
// without its extension: "Wwise/WwiseEventLinks" is content/Wwise/WwiseEventLinks.json.
class ContentPaths {
public:
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // The file a resource path names, or an empty path when the path would leave the content
    // folder (absolute, or with ".." parts) — resource paths come from data files.
    static std::filesystem::path Resolve(std::string_view resourcePath, std::string_view extension = ".json");
    static void Reset();
};

}  // namespace Velmora::Engine
