/*
 * Keeps one process-wide font table, the faces opened from it and a cached fallback stack for each
 * requested font, size and style. Stack loads the table if needed, lays out the chain of assets
 * and opens faces until one works; FaceFor then walks that chain for a character and opens further
 * faces as it reaches them. A face id is an index into the list of open faces, so ids and stack
 * references end when the table is replaced or Reset is called. Failures to open a file and
 * unknown names are remembered, so that they are logged once.
 */
#include "1_foundation/engine/FontLibrary.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

namespace Velmora::Engine {

namespace {

constexpr std::string_view logContext = "Fonts";

// A key for lookups that borrows the name; StoredKey is its owning twin inside the maps, which
// must outlive the caller's string.
struct FaceKey {
    std::string_view font;
    int pixelSize;
    int style;
};

struct StoredKey {
    std::string font;
    int pixelSize;
    int style;
};

// Heterogeneous ordering, so that lookups by a name view allocate nothing.
struct KeyCompare {
    using is_transparent = void;
    // Both overloads give the same tuple, so stored and borrowed keys sort alike: by name, then
    // size, then style.
    static std::tuple<std::string_view, int, int> View(const StoredKey& k) {
        return {k.font, k.pixelSize, k.style};
    }
    static std::tuple<std::string_view, int, int> View(const FaceKey& k) {
        return {k.font, k.pixelSize, k.style};
    }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return View(a) < View(b);
    }
};

struct FaceRecord {
    // The pointer keeps a FontFace at one address while the vector of records grows, so a
    // reference from Face survives the opening of others.
    std::unique_ptr<FontFace> face;
    std::string font;
};

struct State {
    std::optional<FontTable> table;
    std::vector<FaceRecord> faces;
    std::map<StoredKey, int, KeyCompare> faceIds;  // asset, size and style → face id (-1: not opened)
    std::map<StoredKey, FontStack, KeyCompare> stacks;
    std::set<std::string, std::less<>> failedFiles;   // files already reported as unreadable
    std::set<std::string, std::less<>> unknownFonts;  // names already reported as unknown
};

State& Current() {
    static State state;
    return state;
}

void ReportAll(const std::vector<std::string>& errors) {
    for (const auto& error : errors) PlatformLog::Write(LogType::Error, error, logContext);
}

// Stacks and faceIds hold indices into `faces`, so the three are emptied together; ids start again
// at 0. The sets of reported failures stay, and Reset is what clears them.
void ClearFaces(State& state) {
    state.stacks.clear();
    state.faceIds.clear();
    state.faces.clear();
}

std::string ResolveFile(const std::string& file) {
    const std::filesystem::path path(file);
    if (path.is_absolute()) return file;
    return ContentPaths::Resolve(file, "").string();
}

// The face of one asset, opened on first use; -1 when its file cannot be opened.
int FaceOf(State& state, const FontAsset& asset, int pixelSize, int style) {
    const FaceKey key{asset.name, pixelSize, style};
    if (const auto found = state.faceIds.find(key); found != state.faceIds.end()) return found->second;

    int id = -1;
    const std::string file = ResolveFile(asset.file);
    // The face index is part of the key, since one face of a collection may fail while another
    // opens. Size is not: a file that failed at 12 pixels is not tried again at 20.
    const std::string fileKey = asset.file + "#" + std::to_string(asset.faceIndex);
    if (!state.failedFiles.contains(fileKey)) {
        std::string error;
        if (file.empty()) {
            error = "the path leaves the content folder";
        } else if (auto face = FontFace::Open(file, asset.faceIndex, pixelSize, style, error)) {
            // The id is the size before the push, so the first face gets 0.
            id = static_cast<int>(state.faces.size());
            state.faces.push_back({std::move(face), asset.name});
        }
        if (id < 0) {
            state.failedFiles.insert(fileKey);
            PlatformLog::Write(LogType::Error,
                               "Font \"" + asset.name + "\": cannot open \"" + asset.file + "\" (face " +
                                   std::to_string(asset.faceIndex) + "): " + error +
                                   "; its fallbacks draw the text",
                               logContext);
        }
    }
    // A failure is stored as -1 too, so the next request for this key ends at the first lookup.
    state.faceIds.emplace(StoredKey{asset.name, pixelSize, style}, id);
    return id;
}

}  // namespace

const FontTable& FontLibrary::Table() {
    State& state = Current();
    if (!state.table) LoadTable();
    return *state.table;
}

bool FontLibrary::LoadTable(std::string_view resourcePath) {
    State& state = Current();
    ClearFaces(state);
    // An empty table is in place before anything can fail. Table can then dereference it after a
    // failed load, and does not try the load again on each call.
    state.table = FontTable();
    const auto text = Assets::LoadText(resourcePath);
    if (!text) {
        PlatformLog::Write(LogType::Error,
                           "Font table \"" + std::string(resourcePath) +
                               "\" cannot be read; text is drawn as replacement boxes",
                           logContext);
        return false;
    }
    std::vector<std::string> errors;
    auto table = FontTable::Parse(*text, ContentPaths::Resolve(resourcePath).string(), errors);
    ReportAll(errors);
    if (!table) return false;
    state.table = std::move(*table);
    // A table that parsed with errors is still used; false tells the caller that problems were
    // logged.
    return errors.empty();
}

void FontLibrary::SetTable(FontTable table) {
    State& state = Current();
    ClearFaces(state);
    state.table = std::move(table);
}

// An unknown font and a font without fallbacks both give an empty list.
std::vector<std::string> FontLibrary::Fallbacks(std::string_view font) {
    const FontAsset* asset = Table().Find(font);
    return asset == nullptr ? std::vector<std::string>{} : asset->fallbacks;
}

bool FontLibrary::SetFallbacks(std::string_view font, std::vector<std::string> fallbacks) {
    // Called for its side effect: it loads the table if there is none, so that state.table can be
    // dereferenced below.
    Table();
    State& state = Current();
    FontAsset* asset = state.table->Find(font);
    if (asset == nullptr) {
        PlatformLog::Write(LogType::Error,
                           "Cannot set the fallbacks of the unknown font \"" + std::string(font) + "\"",
                           logContext);
        return false;
    }
    // Names that are not in the table are logged and dropped; the others keep their order.
    std::erase_if(fallbacks, [&](const std::string& name) {
        if (state.table->Find(name) != nullptr) return false;
        PlatformLog::Write(LogType::Error,
                           "Font \"" + asset->name + "\": fallback \"" + name + "\" names no font",
                           logContext);
        return true;
    });
    asset->fallbacks = std::move(fallbacks);
    // Open faces do not depend on fallbacks and stay, with their ids. Stacks do, so references
    // obtained from Stack end here and must be fetched again.
    state.stacks.clear();
    return true;
}

FontStack& FontLibrary::Stack(std::string_view font, int pixelSize, int style) {
    Table();
    State& state = Current();
    const FaceKey key{font, pixelSize, style};
    if (const auto found = state.stacks.find(key); found != state.stacks.end()) return found->second;

    std::string_view resolved = font;
    if (state.table->Find(font) == nullptr) {
        if (!state.unknownFonts.contains(font)) {
            // Recorded by name alone, so asking for the same unknown font at another size or style
            // gives no second warning.
            state.unknownFonts.emplace(font);
            const bool hasDefault = state.table->Find(defaultFont) != nullptr;
            PlatformLog::Write(LogType::Warning,
                               "Unknown font \"" + std::string(font) + "\"; " +
                                   (hasDefault ? std::string("drawn with \"") + defaultFont + "\""
                                               : std::string("drawn as replacement boxes")),
                               logContext);
        }
        resolved = defaultFont;
    }
    FontStack stack;
    stack.pixelSize = pixelSize;
    stack.style = style;
    // A size outside the range leaves the stack without assets. It is cached like the others, and
    // FaceFor answers -1 for any character.
    if (pixelSize >= 1 && pixelSize <= maxPixelSize) {
        if (const FontAsset* styled = state.table->Styled(resolved, stack.style)) {
            for (const FontAsset* asset : state.table->Chain(styled->name)) {
                // `assets` and `faces` are parallel: index i in one belongs to index i in the
                // other.
                stack.assets.push_back(asset->name);
                stack.faces.push_back(FontStack::unopened);
            }
        }
        // The first face that opens sets the line's metrics; the fallbacks after it wait.
        for (std::size_t i = 0; i < stack.assets.size() && stack.primary < 0; ++i) {
            // For a chain A, B, C where A cannot be opened and B becomes face 0, `faces` ends as
            // -1, 0, unopened and `primary` as 0. If none opens, `primary` stays negative.
            stack.faces[i] = FaceOf(state, *state.table->Find(stack.assets[i]), pixelSize, stack.style);
            stack.primary = stack.faces[i];
        }
    }
    // Stored under the requested name, not the one it resolved to. Map nodes do not move, so the
    // returned reference survives the adding of other stacks.
    return state.stacks.emplace(StoredKey{std::string(font), pixelSize, style}, std::move(stack))
        .first->second;
}

// Searches front to back and returns the first face that has the character, or -1. The result of
// opening is written back into the stack, so later characters skip that step.
int FontLibrary::FaceFor(FontStack& stack, char32_t codePoint) {
    State& state = Current();
    for (std::size_t i = 0; i < stack.assets.size(); ++i) {
        if (stack.faces[i] == FontStack::unopened) {
            const FontAsset* asset = state.table ? state.table->Find(stack.assets[i]) : nullptr;
            stack.faces[i] = asset != nullptr ? FaceOf(state, *asset, stack.pixelSize, stack.style) : -1;
        }
        const int id = stack.faces[i];
        // The sign is tested first because Face throws for an id outside the list.
        if (id >= 0 && Face(id).HasGlyph(codePoint)) return id;
    }
    return -1;
}

std::vector<std::string> FontLibrary::OpenFonts() {
    std::vector<std::string> names;
    for (const FaceRecord& record : Current().faces) {
        // An asset open at 12 and at 20 pixels has two records but is listed once, at the place of
        // its first opening.
        if (std::find(names.begin(), names.end(), record.font) == names.end()) names.push_back(record.font);
    }
    return names;
}

FontFace& FontLibrary::Face(int id) {
    return *Current().faces.at(static_cast<std::size_t>(id)).face;
}

// The string lives inside the vector's record, so the reference holds until another face is opened
// or the faces are cleared.
const std::string& FontLibrary::FaceFont(int id) {
    return Current().faces.at(static_cast<std::size_t>(id)).font;
}

// Closes the faces and forgets the table and the reported failures. The next call that needs the
// table loads it again, and files that failed before get a new try.
void FontLibrary::Reset() {
    State& state = Current();
    ClearFaces(state);
    state.table.reset();
    state.failedFiles.clear();
    state.unknownFonts.clear();
}

}  // namespace Velmora::Engine
