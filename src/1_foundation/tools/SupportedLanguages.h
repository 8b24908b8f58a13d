#pragma once

namespace Velmora::Tools {

// The languages the game ships texts for. A language's key is its value name ("EN", "FR", ...).
enum class SupportedLanguages { UNKNOWN = 0, EN = 1, FR = 2, DE = 3, RU = 4, ZH = 5, ES = 6, JA = 7 };

}  // namespace Velmora::Tools
