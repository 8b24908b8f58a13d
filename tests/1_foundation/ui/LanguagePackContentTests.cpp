// The shipped translation packs against the English ones and against the fonts that draw them.
// Each test runs over whatever packs the content holds, so a new language is only new files.

#include "ManualFontLoader.h"
#include "WidgetFixture.h"

#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/tools/SupportedLanguagesExtensions.h"
#include "1_foundation/ui/FontManager.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace Velmora::UI {
namespace {

using Tools::SupportedLanguages;

constexpr const char* FOLDERS[] = {"LanguagePacks", "LanguagePacksEvents"};

struct Pack {
    std::string languageKey;  // as the file names it
    Engine::Json json;
    std::map<std::string, std::string> texts;  // id -> text
};

std::optional<Engine::Json> ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Engine::ParseJson(buffer.str(), path.string());
}

// Every pack of a folder, by language key.
std::map<std::string, Pack> PacksOf(const std::string& folder) {
    std::map<std::string, Pack> packs;
    const std::string suffix = "_TranslationPack.json";
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(VELMORA_CONTENT_DIR) / folder)) {
        const std::string name = file.path().filename().string();
        if (name.size() <= suffix.size() || !name.ends_with(suffix)) continue;
        Pack pack;
        pack.languageKey = name.substr(0, name.size() - suffix.size());
        auto json = ReadJson(file.path());
        if (!json) {
            ADD_FAILURE() << folder << "/" << name << " does not read";
            continue;
        }
        pack.json = std::move(*json);
        for (const auto& entry : pack.json["serializedTranslations"]) {
            const std::string id = entry.value("translationId", "");
            if (!pack.texts.emplace(id, entry.value("translationText", "")).second)
                ADD_FAILURE() << folder << "/" << name << ": " << id << " is listed twice";
        }
        packs.emplace(pack.languageKey, std::move(pack));
    }
    return packs;
}

std::vector<std::string> LanguagesInGame() {
    std::vector<std::string> keys;
    const auto configuration = ReadJson(std::filesystem::path(VELMORA_CONTENT_DIR) / "Configuration.json");
    if (!configuration) return keys;
    for (const auto& value : (*configuration)["languagesInGame"])
        keys.emplace_back(
            Tools::SupportedLanguagesExtensions::GetKey(static_cast<SupportedLanguages>(value.get<int>())));
    return keys;
}

// The placeholders ({{NAME}}) and markup tags (<hl>, </b>, <color=...>) of a text, with their counts.
std::map<std::string, int> Tokens(const std::string& text) {
    static const std::regex token(R"(\{\{[^{}]*\}\}|</?[A-Za-z][^<>]*>)");
    std::map<std::string, int> tokens;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token); it != std::sregex_iterator(); ++it)
        ++tokens[it->str()];
    return tokens;
}

std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// The English key a translated key stands for: a Russian "few" form translates the English plural
// (English has no such form, and no other language of the game has one).
std::string EnglishSourceOf(const std::string& id, const std::string& language) {
    const std::string few = ".$few";
    if (language == "RU" && id.ends_with(few)) return id.substr(0, id.size() - few.size()) + ".$plural";
    return id;
}

TEST(LanguagePacks, EveryLanguageOfTheGameHasEveryEnglishKeyAndNoOther) {
    const std::vector<std::string> languages = LanguagesInGame();
    ASSERT_FALSE(languages.empty());
    for (const std::string folder : FOLDERS) {
        const auto packs = PacksOf(folder);
        ASSERT_TRUE(packs.contains("EN")) << folder;
        const Pack& english = packs.at("EN");
        for (const std::string& language : languages) {
            const auto found = packs.find(language);
            if (found == packs.end()) {
                ADD_FAILURE() << folder << ": no pack for " << language;
                continue;
            }
            const Pack& pack = found->second;
            EXPECT_EQ(pack.json.value("languageKey", ""), language) << folder;
            if (language != "EN") {
                EXPECT_EQ(pack.json.value("masterLanguageKey", ""), "EN") << folder;
            }
            for (const auto& [id, text] : english.texts) {
                const auto translated = pack.texts.find(id);
                if (translated == pack.texts.end())
                    ADD_FAILURE() << folder << " " << language << ": no text for " << id;
                else if (translated->second.empty() && !text.empty())
                    ADD_FAILURE() << folder << " " << language << ": an empty text for " << id;
            }
            for (const auto& [id, text] : pack.texts) {
                if (!english.texts.contains(EnglishSourceOf(id, language)))
                    ADD_FAILURE() << folder << " " << language << ": " << id << " is not an English key";
            }
        }
    }
}

// A translation names the same values and keeps the same highlights as the English text: a
// placeholder lost or misspelt shows the player its braces, a tag left open colours the rest.
TEST(LanguagePacks, EveryTranslationKeepsThePlaceholdersAndTagsOfTheEnglishText) {
    for (const std::string folder : FOLDERS) {
        const auto packs = PacksOf(folder);
        ASSERT_TRUE(packs.contains("EN")) << folder;
        const Pack& english = packs.at("EN");
        for (const auto& [language, pack] : packs) {
            if (language == "EN") continue;
            for (const auto& [id, text] : pack.texts) {
                const auto source = english.texts.find(EnglishSourceOf(id, language));
                if (source == english.texts.end()) continue;
                const auto expected = Tokens(source->second);
                const auto found = Tokens(text);
                for (const auto& [token, count] : expected) {
                    const auto it = found.find(token);
                    if (it == found.end() || it->second != count)
                        ADD_FAILURE()
                            << folder << " " << language << " " << id << ": " << token << " appears "
                            << (it == found.end() ? 0 : it->second) << " times, in English " << count;
                }
                for (const auto& [token, count] : found) {
                    if (!expected.contains(token))
                        ADD_FAILURE() << folder << " " << language << " " << id << ": " << token
                                      << " is not in the English text";
                }
            }
        }
    }
}

class LanguagePackGlyphs : public Testing::WidgetFixture {
protected:
    void TearDown() override {
        FontManager::SetLoader(nullptr);
        Engine::FontLibrary::Reset();
        WidgetFixture::TearDown();
    }
};

// Every character of every pack is drawn by the font the game uses for its language, with the
// fallbacks the language change puts in place: a character no face has would be a box on screen.
// The interface is set in the main fonts; the events' texts in the dialog fonts as well.
TEST_F(LanguagePackGlyphs, EveryCharacterOfEveryPackIsInTheFontsOfItsLanguage) {
    ASSERT_TRUE(Engine::FontLibrary::LoadTable());
    Testing::ManualFontLoader loader;
    FontManager::SetLoader(&loader);
    auto& object = NewObject("Fonts");
    auto& manager = object.AddComponent<FontManager>();

    const std::map<std::string, std::vector<const char*>> fontsOf = {
        {"LanguagePacks", {"Main", "MainBold"}},
        {"LanguagePacksEvents", {"Main", "MainBold", "Dialog", "DialogBold"}},
    };
    std::map<std::string, std::map<std::string, Pack>> packsByLanguage;  // language -> folder -> pack
    for (const std::string folder : FOLDERS) {
        for (auto& [language, pack] : PacksOf(folder)) packsByLanguage[language][folder] = std::move(pack);
    }
    ASSERT_TRUE(packsByLanguage.contains("EN"));
    for (const auto& [key, packs] : packsByLanguage) {
        const auto language = Tools::SupportedLanguagesExtensions::TryFromKey(key);
        if (!language) {
            ADD_FAILURE() << key << " is not a language of the game";
            continue;
        }
        manager.ApplyFontFallbacks(*language, {});
        loader.CompleteAll();
        for (const auto& [folder, pack] : packs) {
            for (const char* font : fontsOf.at(folder)) {
                Engine::FontStack& stack = Engine::FontLibrary::Stack(font, 24, Engine::FontFace::Regular);
                std::set<char32_t> reported;
                for (const auto& [id, text] : pack.texts) {
                    for (const char32_t point : CodePoints(text)) {
                        if (point < 0x20 || reported.contains(point)) continue;
                        if (Engine::FontLibrary::FaceFor(stack, point) >= 0) continue;
                        reported.insert(point);
                        std::ostringstream hex;
                        hex << std::hex << std::uppercase << static_cast<unsigned>(point);
                        ADD_FAILURE() << key << " " << folder << " " << id << ": U+" << hex.str()
                                      << " is in no face of " << font;
                    }
                }
            }
        }
    }
}

// Chinese and Japanese share the ideographs but not their shapes (直, 骨, 角 are drawn apart):
// once a language is picked, its own face of the CJK font comes first in every font the packs
// are set in, the bold face in the bold fonts, and a Chinese face never draws the Japanese texts.
TEST_F(LanguagePackGlyphs, EachCjkLanguageIsDrawnWithItsOwnFaceOfTheCjkFont) {
    ASSERT_TRUE(Engine::FontLibrary::LoadTable());
    Testing::ManualFontLoader loader;
    FontManager::SetLoader(&loader);
    auto& object = NewObject("Fonts");
    auto& manager = object.AddComponent<FontManager>();
    const struct {
        SupportedLanguages language;
        std::string regular;  // the face that draws its ideographs in regular text
        std::string bold;     // in the bold fonts and bold runs
    } cases[] = {
        {SupportedLanguages::JA, "MainJA", "MainBoldJA"},
        {SupportedLanguages::ZH, "MainZH", "MainBoldZH"},
    };
    for (const auto& c : cases) {
        manager.ApplyFontFallbacks(c.language, {});
        loader.CompleteAll();
        for (const std::string font : {"Main", "MainBold", "Dialog", "DialogBold"}) {
            for (const int style : {Engine::FontFace::Regular, Engine::FontFace::Bold}) {
                const bool bold = style == Engine::FontFace::Bold || font.ends_with("Bold");
                Engine::FontStack& stack = Engine::FontLibrary::Stack(font, 24, style);
                for (const char32_t ideograph : {U'直', U'骨', U'角', U'戦'}) {
                    const int face = Engine::FontLibrary::FaceFor(stack, ideograph);
                    ASSERT_GE(face, 0) << font;
                    EXPECT_EQ(Engine::FontLibrary::FaceFont(face), bold ? c.bold : c.regular)
                        << Tools::SupportedLanguagesExtensions::GetKey(c.language) << " " << font << " style "
                        << style << " " << static_cast<unsigned>(ideograph);
                }
            }
        }
    }
}

// Han characters have Japanese and Simplified Chinese forms: in Chinese the game's fonts, bold ones
// too, draw them with the Simplified Chinese faces, and back in English the authored order returns.
TEST_F(LanguagePackGlyphs, SimplifiedChineseIsDrawnWithTheSimplifiedChineseFaces) {
    ASSERT_TRUE(Engine::FontLibrary::LoadTable());
    Testing::ManualFontLoader loader;
    FontManager::SetLoader(&loader);
    auto& manager = NewObject("Fonts").AddComponent<FontManager>();
    struct Case {
        const char* font;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {"Main", "MainZH", "MainJA"},
        {"MainBold", "MainBoldZH", "MainBoldJA"},
        {"Dialog", "MainZH", "MainJA"},
        {"DialogBold", "MainBoldZH", "MainBoldJA"},
    };
    auto faceOf = [](const char* font, char32_t point) {
        const int face = Engine::FontLibrary::FaceFor(
            Engine::FontLibrary::Stack(font, 24, Engine::FontFace::Regular), point);
        return face < 0 ? std::string("none") : Engine::FontLibrary::FaceFont(face);
    };
    for (auto [language, chinese] : {std::pair{SupportedLanguages::ZH, true},
                                     {SupportedLanguages::EN, false},
                                     {SupportedLanguages::ZH, true}}) {
        manager.ApplyFontFallbacks(language, {});
        loader.CompleteAll();
        for (const Case& c : cases) {
            for (const char32_t point : {U'骨', U'战', U'，'})
                EXPECT_EQ(faceOf(c.font, point), chinese ? c.chinese : c.english)
                    << c.font << " " << static_cast<unsigned>(point) << (chinese ? " in ZH" : " in EN");
        }
    }
}

}  // namespace
}  // namespace Velmora::UI
