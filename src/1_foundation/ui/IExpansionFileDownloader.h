#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::UI {

// The store's downloader of a mobile build's expansion file, where one exists.
class IExpansionFileDownloader {
public:
    virtual ~IExpansionFileDownloader() = default;
    virtual void SetPublicKey(std::string_view key) = 0;
    // The folder of expansion files, or none without external storage.
    virtual std::optional<std::string> ExpansionFilePath() = 0;
    // The main expansion file's full path when it exists.
    virtual std::optional<std::string> MainExpansionFilePath() = 0;
    virtual std::string ExpectedMainFilePath() = 0;
    virtual void Fetch() = 0;
};

}  // namespace Velmora::UI
