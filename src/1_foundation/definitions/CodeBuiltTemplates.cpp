/*
 * Reads a JSON list of template ids and their builders once, then answers lookups from memory. Get
 * fills a single shared slot on first use and Reset empties it, so the next Get reads the file
 * again. FromText does the parsing and drops entries without a builder, which lets an empty answer
 * from BuilderOf stand for an unlisted id.
 */
#include "1_foundation/definitions/CodeBuiltTemplates.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace Velmora {
namespace {

std::optional<CodeBuiltTemplates>& CodeBuiltSlot() {
    static std::optional<CodeBuiltTemplates> templates;
    return templates;
}

}  // namespace

// The reference points into the shared slot, so it must not be kept across a Reset.
const CodeBuiltTemplates& CodeBuiltTemplates::Get() {
    std::optional<CodeBuiltTemplates>& templates = CodeBuiltSlot();
    if (!templates) {
        const auto path = Engine::ContentPaths::Resolve(RESOURCE_PATH);
        // Without the file no template is code-built (a content folder of tests); the content check
        // makes sure the shipped pack has it.
        std::error_code ignored;
        const std::optional<std::string> text =
            std::filesystem::exists(path, ignored) ? Engine::Files::ReadAllText(path) : std::nullopt;
        // An empty list is stored too, so a missing file is not looked for again until Reset.
        templates = text ? FromText(*text, path.string()) : CodeBuiltTemplates();
    }
    return *templates;
}

void CodeBuiltTemplates::Reset() {
    CodeBuiltSlot().reset();
}

CodeBuiltTemplates CodeBuiltTemplates::FromText(const std::string& _text, const std::string& _fileName) {
    CodeBuiltTemplates templates;
    std::string error;
    const std::optional<Engine::Json> json = Engine::ParseJson(_text, _fileName, &error);
    if (!json || !json->is_object() || !json->contains("templates") || !(*json)["templates"].is_object()) {
        Engine::PlatformLog::Assert("Unable to read the code-built templates: " +
                                    (json ? _fileName + " needs a \"templates\" object" : error));
        return templates;
    }
    const Engine::Json& section = (*json)["templates"];
    for (auto it = section.begin(); it != section.end(); ++it) {
        // With {"A": "Shots", "B": "", "C": 3} only A is kept; B and C are reported and the loop
        // goes on. The type test must come before get, which fails on a value that is not a
        // string.
        if (!it.value().is_string() || it.value().get<std::string>().empty()) {
            Engine::PlatformLog::Assert("The code-built template \"" + it.key() + "\" of " + _fileName +
                                        " does not name what builds it");
            continue;
        }
        templates.entries.emplace_back(it.key(), it.value().get<std::string>());
    }
    return templates;
}

bool CodeBuiltTemplates::Contains(std::string_view _templateId) const {
    return !BuilderOf(_templateId).empty();
}

std::string_view CodeBuiltTemplates::BuilderOf(std::string_view _templateId) const {
    const auto at = std::find_if(entries.begin(), entries.end(),
                                 [_templateId](const auto& _entry) { return _entry.first == _templateId; });
    // The view refers to the string held in entries, so it lasts only as long as this object.
    return at != entries.end() ? std::string_view(at->second) : std::string_view();
}

}  // namespace Velmora
