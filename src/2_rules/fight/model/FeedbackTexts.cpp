#include "2_rules/fight/model/FeedbackTexts.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/tools/i18n.h"

#include <deque>
#include <filesystem>
#include <utility>

namespace Velmora::Fight {

namespace {

using Tools::Internationalization::i18n;

struct FeedbackTextCache {
    const void* pack = nullptr;
    std::string language;
    std::filesystem::path root;
    // A deque, so that a text handed out keeps its place when another is added.
    std::deque<std::pair<std::string, std::string>> texts;
};

FeedbackTextCache& Cache() {
    static FeedbackTextCache cache;
    return cache;
}

}  // namespace

const std::string& FeedbackTexts::Get(std::string_view _key) {
    FeedbackTextCache& cache = Cache();
    const i18n& translations = i18n::Instance();
    // A pack read again (another language, or the content read from elsewhere) is another pack.
    if (translations.Pack() != cache.pack || translations.LanguageKey() != cache.language ||
        Engine::ContentPaths::Root() != cache.root) {
        cache.texts.clear();
        cache.pack = translations.Pack();
        cache.language = translations.LanguageKey();
        cache.root = Engine::ContentPaths::Root();
    }
    for (const auto& [key, text] : cache.texts) {
        if (key == _key) return text;
    }
    cache.texts.emplace_back(std::string(_key), i18n::t(_key));
    return cache.texts.back().second;
}

void FeedbackTexts::Reset() {
    FeedbackTextCache& cache = Cache();
    cache.texts.clear();
    cache.pack = nullptr;
    cache.language.clear();
    cache.root.clear();
}

}  // namespace Velmora::Fight
