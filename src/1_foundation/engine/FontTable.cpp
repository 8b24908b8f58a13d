/*
 * Turns the text of a font list into a table of assets and answers lookups by name, style and
 * fallback chain. Parsing runs in two passes: the first builds each entry and keeps it only when
 * its own fields hold up, the second drops references to names the finished table lacks. Lookups
 * hand out pointers into the table's own vector, so adding an asset or destroying the table can
 * leave them dangling.
 */
#include "1_foundation/engine/FontTable.h"

#include "1_foundation/engine/Json.h"

#include <algorithm>
#include <utility>

namespace Velmora::Engine {

namespace {

// Compares addresses, not names, so both finds must run on the same unchanged table. The asset is
// pushed before its fallbacks are walked, which ends loops: with A falling back to B and C, and B
// to C and A, the chain is A, B, C, because the second visits to A and C return at once.
void AppendChain(const FontTable& table, const FontAsset& asset, std::vector<const FontAsset*>& chain) {
    if (std::find(chain.begin(), chain.end(), &asset) != chain.end()) return;
    chain.push_back(&asset);
    for (const auto& fallback : asset.fallbacks) {
        if (const FontAsset* next = table.Find(fallback)) AppendChain(table, *next, chain);
    }
}

}  // namespace

std::optional<FontTable> FontTable::Parse(std::string_view text, std::string_view fileName,
                                          std::vector<std::string>& errors) {
    std::string parseError;
    const auto json = ParseJson(text, fileName, &parseError);
    if (!json) {
        errors.push_back(parseError);
        return std::nullopt;
    }
    const std::string file(fileName);
    // The contains test has to precede the indexing, since looking up a missing key with [] on a
    // const object is not allowed.
    if (!json->is_object() || !json->contains("fonts") || !(*json)["fonts"].is_array()) {
        errors.push_back(file + ": the font table needs a \"fonts\" array");
        return std::nullopt;
    }
    for (const auto& [key, value] : json->items()) {
        if (key != "fonts") errors.push_back(file + ": unknown field \"" + key + "\"");
    }

    FontTable table;
    int position = 0;
    for (const auto& entry : (*json)["fonts"]) {
        // Counted from 1 and raised for rejected entries too, so the number in a message matches
        // the entry's place in the array.
        ++position;
        std::string where = file + ": font " + std::to_string(position);
        if (!entry.is_object()) {
            errors.push_back(where + " is not an object");
            continue;
        }
        if (entry.contains("name") && entry["name"].is_string()) {
            where += " (\"" + entry["name"].get<std::string>() + "\")";
        }
        FontAsset asset;
        bool sound = true;
        for (const auto& [key, value] : entry.items()) {
            if (key == "name" && value.is_string()) {
                asset.name = value.get<std::string>();
            } else if (key == "file" && value.is_string()) {
                asset.file = value.get<std::string>();
            } else if (key == "index" && value.is_number_integer() && value.get<long long>() >= 0 &&
                       value.get<long long>() < 1000) {
                asset.faceIndex = value.get<int>();
            } else if (key == "fallbacks" && value.is_array() &&
                       std::all_of(value.begin(), value.end(), [](const Json& f) { return f.is_string(); })) {
                for (const auto& fallback : value) asset.fallbacks.push_back(fallback.get<std::string>());
            } else if ((key == "bold" || key == "italic" || key == "boldItalic") && value.is_string()) {
                (key == "bold"     ? asset.bold
                 : key == "italic" ? asset.italic
                                   : asset.boldItalic) = value.get<std::string>();
            } else if (key == "name" || key == "file" || key == "index" || key == "fallbacks" ||
                       key == "bold" || key == "italic" || key == "boldItalic") {
                errors.push_back(where + ": bad value for \"" + key + "\"");
                sound = false;
            } else {
                // An unknown field is only reported; unlike a bad value it leaves the entry sound.
                errors.push_back(where + ": unknown field \"" + key + "\"");
            }
        }
        if (asset.name.empty()) {
            errors.push_back(where + ": missing \"name\"");
            // Only entries already accepted count as taken names: the first sound one wins, and a
            // rejected entry does not reserve its name.
            sound = false;
        } else if (table.Find(asset.name) != nullptr) {
            errors.push_back(where + ": a font of this name is already listed");
            sound = false;
        }
        if (asset.file.empty()) {
            errors.push_back(where + ": missing \"file\"");
            sound = false;
        }
        if (sound) table.assets.push_back(std::move(asset));
    }

    // Fallbacks are checked once every name is known, so an entry may name a later one.
    for (auto& asset : table.assets) {
        // The predicate looks up names only, so it can run while this asset's fallback list is
        // being compacted. An asset that lists itself passes here and is dropped later when the
        // chain is built.
        std::erase_if(asset.fallbacks, [&](const std::string& fallback) {
            if (table.Find(fallback) != nullptr) return false;
            errors.push_back(file + ": font \"" + asset.name + "\": fallback \"" + fallback +
                             "\" names no font");
            return true;
        });
        // The pairs hold pointers to the asset's own strings, so clearing one empties the field
        // itself. An empty string means no such face is named and is skipped without a report.
        for (auto [field, face] : {std::pair{"bold", &asset.bold}, std::pair{"italic", &asset.italic},
                                   std::pair{"boldItalic", &asset.boldItalic}}) {
            if (face->empty() || table.Find(*face) != nullptr) continue;
            errors.push_back(file + ": font \"" + asset.name + "\": " + field + " face \"" + *face +
                             "\" names no font");
            face->clear();
        }
    }
    return table;
}

const FontAsset* FontTable::Find(std::string_view name) const {
    const auto it =
        std::find_if(assets.begin(), assets.end(), [&](const FontAsset& a) { return a.name == name; });
    return it == assets.end() ? nullptr : &*it;
}

FontAsset* FontTable::Find(std::string_view name) {
    const auto it =
        std::find_if(assets.begin(), assets.end(), [&](const FontAsset& a) { return a.name == name; });
    return it == assets.end() ? nullptr : &*it;
}

const FontAsset* FontTable::Styled(std::string_view name, int& style) const {
    const FontAsset* asset = Find(name);
    if (asset == nullptr) return nullptr;
    constexpr int bold = 1;
    constexpr int italic = 2;
    // Switches to the named face only if it exists and all of its bits are still wanted, then
    // removes those bits so they are not synthesised on top of a face that already has them.
    const auto take = [&](const std::string& face, int bits) {
        const FontAsset* found = face.empty() ? nullptr : Find(face);
        if (found == nullptr || (style & bits) != bits) return false;
        asset = found;
        style &= ~bits;
        return true;
    };
    if (take(asset->boldItalic, bold | italic)) return asset;
    // Each successful take moves `asset` to the new face, so the second take reads that face's
    // fields, not the first asset's. With style 3, a bold face and no bold italic, the result is
    // the bold face; if that names no italic, style is left at 2 for the caller to slant.
    if (take(asset->bold, bold)) {
        take(asset->italic, italic);  // the bold face's own italic
    } else if (take(asset->italic, italic)) {
        take(asset->bold, bold);
    }
    return asset;
}

std::vector<const FontAsset*> FontTable::Chain(std::string_view name) const {
    std::vector<const FontAsset*> chain;
    if (const FontAsset* asset = Find(name)) AppendChain(*this, *asset, chain);
    return chain;
}

}  // namespace Velmora::Engine
