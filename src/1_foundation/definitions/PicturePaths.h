#pragma once

#include <string>
#include <string_view>

namespace Velmora {

// The pictures the screens draw where they show a thing: each chapter's vignette, each
// battleship's likeness and the strongholds the bosses hold their exits from. Each is a file under
// content/pictures/, and the content check holds every one to exist and read.
struct PicturePaths {
    static constexpr int ChapterCount = 6;

    // The vignette of chapters 1 to 6 (the chapter selection); empty for any other number.
    static std::string Chapter(int _chapterNumber) {
        if (_chapterNumber < 1 || _chapterNumber > ChapterCount) return {};
        return "pictures/chapter-" + std::to_string(_chapterNumber);
    }
    // The battleship's likeness (its thumbnails, badges and unlock); empty for no id.
    static std::string Battleship(std::string_view _battleshipId) {
        if (_battleshipId.empty()) return {};
        return "pictures/battleship-" + std::string(_battleshipId);
    }
    // The stronghold an event's "fortress" tag names, seen behind the bridge's glass ("scrapper-queen"
    // is pictures/fortress-scrapper-queen); empty for no name.
    static std::string Fortress(std::string_view _fortress) {
        if (_fortress.empty()) return {};
        return "pictures/fortress-" + std::string(_fortress);
    }
};

}  // namespace Velmora
