#pragma once

#include <string>

namespace Velmora {

// The text keys of the chapter names.
class ChaptersConfiguration {
public:
    // "velx.chapter.one" to "velx.chapter.six" for chapters 1 to 6; any other number reports and
    // gives the empty key.
    std::string GetChapterKey(int _chapterNumber) const;

    template <class V>
    void Visit(V&) {}
};

}  // namespace Velmora
