#pragma once

#include <string>
#include <string_view>

namespace Velmora {

// The pictures the screens draw where they show a thing: each chapter's vignette and each
// battleship's likeness. Each is a file under content/pictures/, and the content check holds every
// one to exist and read.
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
};

}  // namespace Velmora
