/*
 * Loads assets by type and path, and shares them through one cache. Every load goes through
 * Locate, which finds the loader and builds the cache key, and LoadErased, which checks the cache
 * before running the loader. Asynchronous requests either complete at once from the cache or queue
 * until Tick runs them in a later frame, on the calling thread. Loaders, cache and queue sit in a
 * single state object that callbacks and loaders may re-enter.
 */
#include "1_foundation/engine/Assets.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <utility>
#include <vector>

namespace Velmora::Engine {

namespace {

constexpr std::string_view kLogContext = "Assets";

struct LoaderEntry {
    std::string extension;
    std::function<std::shared_ptr<const void>(const std::filesystem::path&)> load;
};

// Every waiter of one asynchronous load, in request order.
struct PendingLoad {
    std::type_index type;
    std::string resourcePath;
    // Frame of the first request; waiters that join later do not move it.
    std::int64_t requestFrame = 0;
    std::vector<std::shared_ptr<AssetRequest>> waiters;
};

using CacheKey = std::pair<std::type_index, std::string>;

std::string TypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    // The demangler allocates with malloc, so its buffer is freed here after the copy; on failure
    // this frees null, which does nothing.
    std::free(demangled);
    return name;
}

std::shared_ptr<const void> LoadTextFile(const std::filesystem::path& file) {
    std::string error;
    auto text = Files::ReadAllText(file, &error);
    if (!text) {
        PlatformLog::Write(LogType::Error, "Cannot read asset: " + error, kLogContext);
        return nullptr;
    }
    return std::make_shared<const std::string>(std::move(*text));
}

std::shared_ptr<const void> LoadJsonFile(const std::filesystem::path& file) {
    std::string error;
    auto text = Files::ReadAllText(file, &error);
    if (!text) {
        PlatformLog::Write(LogType::Error, "Cannot read asset: " + error, kLogContext);
        return nullptr;
    }
    auto json = ParseJson(*text, file.string(), &error);
    if (!json) {
        PlatformLog::Write(LogType::Error, error, kLogContext);
        return nullptr;
    }
    return std::make_shared<const Json>(std::move(*json));
}

struct AssetsState {
    // Text and JSON loaders are present from the start, and again after Reset, because they are
    // added by the constructor.
    AssetsState() {
        loaders.emplace(std::type_index(typeid(std::string)), LoaderEntry{".json", LoadTextFile});
        loaders.emplace(std::type_index(typeid(Json)), LoaderEntry{".json", LoadJsonFile});
    }

    std::map<std::type_index, LoaderEntry> loaders;
    // Holds one reference to each asset, which ReleaseUnused counts on.
    std::map<CacheKey, std::shared_ptr<const void>> cache;
    std::vector<PendingLoad> pending;
    std::vector<PendingLoad> due;  // kept to reuse its capacity from frame to frame
    bool ticking = false;
};

AssetsState& State() {
    static AssetsState state;
    return state;
}

// The cache key of a resource path, or nothing when there is no loader or no valid path (logged
// when `report` is set).
std::optional<std::pair<CacheKey, const LoaderEntry*>> Locate(std::type_index type,
                                                              std::string_view resourcePath,
                                                              const std::string* extension, bool report) {
    AssetsState& s = State();
    const auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        if (report)
            PlatformLog::Write(
                LogType::Error,
                "No asset loader for " + TypeName(type) + " (" + std::string(resourcePath) + ")",
                kLogContext);
        return std::nullopt;
    }
    const std::filesystem::path file =
        ContentPaths::Resolve(resourcePath, extension != nullptr ? *extension : loader->second.extension);
    if (file.empty()) {
        if (report)
            PlatformLog::Write(LogType::Error, "Invalid asset path \"" + std::string(resourcePath) + "\"",
                               kLogContext);
        return std::nullopt;
    }
    // The normalised path lets different spellings of one file share an entry. The loader pointer
    // stays good while other loaders are added, since map nodes do not move, but not across a
    // Reset.
    return std::make_pair(CacheKey{type, file.lexically_normal().string()}, &loader->second);
}

void Complete(const std::shared_ptr<AssetRequest>& request, const std::shared_ptr<const void>& asset) {
    // Released while queued: the load may still run for other waiters, but this one hears nothing.
    if (request->released) return;
    request->done = true;
    request->result = asset;
    // The result is set before the call so the handle can be read inside the callback. Moving the
    // callback out first lets it release its own handle without destroying the function that is
    // running.
    auto callback = std::move(request->callback);
    request->callback = nullptr;
    if (callback) callback(asset);
}

}  // namespace

std::shared_ptr<const std::string> Assets::LoadText(std::string_view resourcePath,
                                                    std::string_view extension) {
    // The extension becomes part of the resolved path and so of the key, which keeps same-named
    // files with different extensions apart.
    const std::string ext(extension);
    return std::static_pointer_cast<const std::string>(LoadErased(typeid(std::string), resourcePath, &ext));
}

std::shared_ptr<const Json> Assets::LoadJson(std::string_view resourcePath) {
    return Load<Json>(resourcePath);
}

std::shared_ptr<const void> Assets::LoadErased(std::type_index type, std::string_view resourcePath,
                                               const std::string* extension) {
    const auto located = Locate(type, resourcePath, extension, true);
    if (!located) return nullptr;
    const auto& [key, loader] = *located;
    AssetsState& s = State();
    if (const auto cached = s.cache.find(key); cached != s.cache.end()) return cached->second;

    const std::filesystem::path file(key.second);
    if (!Files::Exists(file)) {
        PlatformLog::Write(LogType::Error,
                           "Missing asset \"" + std::string(resourcePath) + "\" (" + key.second + ")",
                           kLogContext);
        return nullptr;
    }
    // A copy, so that a loader which registers loaders or resets the assets stays alive.
    const auto load = loader->load;
    std::shared_ptr<const void> asset;
    try {
        asset = load(file);
    } catch (const std::exception& e) {
        PlatformLog::Write(LogType::Exception, "Loading " + key.second + " failed: " + e.what(), kLogContext);
        return nullptr;
    }
    // A failed load is not cached, so the next request tries again. State() is used afresh because
    // the loader may have changed the cache.
    if (asset) State().cache[key] = asset;
    return asset;
}

AssetHandle Assets::LoadAsyncErased(std::type_index type, const AssetReference& reference,
                                    std::function<void(std::shared_ptr<const void>)> callback) {
    auto request =
        std::make_shared<AssetRequest>(AssetRequest{type, std::move(callback), nullptr, false, false});
    AssetsState& s = State();
    for (PendingLoad& load : s.pending) {
        // Joins a queued load by the path as written; another spelling queues separately and meets
        // the first in the cache.
        if (load.type == type && load.resourcePath == reference.ResourcePath()) {
            load.waiters.push_back(request);
            return AssetHandle(request);
        }
    }
    // A reference that names nothing loadable fails, and is reported, when its load comes due.
    if (const auto located = Locate(type, reference.ResourcePath(), nullptr, false)) {
        const auto cached = s.cache.find(located->first);
        if (cached != s.cache.end()) {
            const std::shared_ptr<const void> asset = cached->second;
            // On a cache hit the callback runs before the caller has received the handle.
            Complete(request, asset);
            return AssetHandle(request);
        }
    }
    s.pending.push_back(PendingLoad{type, reference.ResourcePath(), Time::FrameCount(), {request}});
    return AssetHandle(request);
}

void Assets::Tick() {
    AssetsState& s = State();
    // A Tick called from a callback or loader returns at once, so loads are not nested.
    if (s.ticking || s.pending.empty()) return;
    s.ticking = true;
    const std::int64_t frame = Time::FrameCount();
    // Working on a local list keeps the loop valid when a callback queues requests or resets the
    // state.
    std::vector<PendingLoad> due = std::move(s.due);
    due.clear();
    std::erase_if(s.pending, [&](PendingLoad& load) {
        // A request made in frame 10 stays queued in frame 10 (10 >= 10) and loads in frame 11.
        // Requests made by callbacks below therefore wait for a later frame.
        if (load.requestFrame >= frame) return false;
        due.push_back(std::move(load));
        return true;
    });
    for (PendingLoad& load : due) {
        // Loads once for all waiters; a failure reaches them as a null asset.
        const std::shared_ptr<const void> asset = LoadErased(load.type, load.resourcePath, nullptr);
        for (const auto& waiter : load.waiters) Complete(waiter, asset);
    }
    due.clear();
    State().due = std::move(due);
    State().ticking = false;
}

void Assets::ReleaseUnused() {
    // A count of 1 means that only the cache holds the asset; a handle's result or a caller's
    // pointer raises it.
    std::erase_if(State().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// The loader must return an object of exactly `type`, since the typed loads cast the pointer back
// unchecked. Assets already cached stay.
void Assets::RegisterErased(std::type_index type, std::string extension, ErasedLoader loader) {
    State().loaders.insert_or_assign(type, LoaderEntry{std::move(extension), std::move(loader)});
}

void Assets::Reset() {
    // Queued requests are dropped without completing, so their callbacks do not run. Assets that
    // callers still hold live on outside the cache.
    State() = AssetsState{};
}

}  // namespace Velmora::Engine
