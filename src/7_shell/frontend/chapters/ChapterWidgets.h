#pragma once

#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/engine/Color.h"

#include <string>

namespace Velmora::FrontEnd {

// What the chapter widgets share: their colour arithmetic and the profile's completion levels.
class ChapterWidgets {
public:
    // Red, green and blue times (1 - _darkness), alpha kept.
    static Engine::Color Darken(Engine::Color _color, float _darkness);
    static Engine::Color WithAlpha(Engine::Color _color, float _alpha);
    // The colour configuration's default neutral (grey when no configuration is loaded).
    static Engine::Color Neutral();
    // Chapters 1 to 5: the colour of the chapter's main faction in sector 1 (white for a faction
    // the colour list lacks); chapter 6: the primary colour.
    static Engine::Color ChapterColor(int _chapterNumber);
    // The highest difficulty at which the battleship won the chapter (none without a profile).
    static Difficulty CompletionLevel(int _chapterNumber, const std::string& _battleshipId);
};

}  // namespace Velmora::FrontEnd
