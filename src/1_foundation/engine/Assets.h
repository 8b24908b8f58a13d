#pragma once

#include "1_foundation/engine/AssetHandle.h"
#include "1_foundation/engine/AssetReference.h"
#include "1_foundation/engine/Json.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace Velmora::Engine {

// The game's data assets under content/, by resource path ("scenes/Root" is
// content/scenes/Root.json). Loaded assets are shared, read-only and cached until
// ReleaseUnused finds nobody holding them. A missing or malformed asset gives nothing and an
// error in the log that names the file (and line:column for a JSON fault); loading never throws.
//
// Asynchronous loads complete on the main thread: at once when the asset is already loaded,
// else at the first Tick of a later frame. Requests for one asset share one load and complete in
// the order they were made. A failed load calls every waiter with nothing and is not remembered,
// so a later request tries again.
//
// Other kinds of asset (sprites, later) plug in with RegisterLoader: a loader per C++ type,
// with the file extension it reads.
class Assets {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<const T>(const std::filesystem::path& file)>;
    template <class T>
    using Callback = std::function<void(std::shared_ptr<const T>)>;

    static std::shared_ptr<const std::string> LoadText(std::string_view resourcePath,
                                                       std::string_view extension = ".json");
    static std::shared_ptr<const Json> LoadJson(std::string_view resourcePath);
    // An asset of a registered kind.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view resourcePath) {
        return std::static_pointer_cast<const T>(LoadErased(typeid(T), resourcePath, nullptr));
    }

    // Loads the asset a reference names and calls `callback` with it (a JSON asset unless T says
    // otherwise). The callback may be empty.
    template <class T = Json>
    static AssetHandle LoadAsync(const AssetReference& reference,
                                 std::type_identity_t<Callback<T>> callback) {
        std::function<void(std::shared_ptr<const void>)> erased;
        if (callback) {
            erased = [cb = std::move(callback)](std::shared_ptr<const void> asset) {
                cb(std::static_pointer_cast<const T>(std::move(asset)));
            };
        }
        return LoadAsyncErased(typeid(T), reference, std::move(erased));
    }

    // Completes the asynchronous loads that are due. Called once per frame.
    static void Tick();
    // Drops cached assets that nobody holds any more (handles included).
    static void ReleaseUnused();

    // Makes `loader` the way to load assets of type T, from files ending in `extension`. The
    // loader returns nothing on failure after logging why.
    template <class T>
    static void RegisterLoader(std::string extension, Loader<T> loader) {
        RegisterErased(
            typeid(T), std::move(extension),
            [load = std::move(loader)](const std::filesystem::path& file) -> std::shared_ptr<const void> {
                return load(file);
            });
    }

    // Forgets every asset, pending request and registered loader (the text and JSON loaders stay).
    static void Reset();

private:
    using ErasedLoader = std::function<std::shared_ptr<const void>(const std::filesystem::path& file)>;

    static std::shared_ptr<const void> LoadErased(std::type_index type, std::string_view resourcePath,
                                                  const std::string* extension);
    static AssetHandle LoadAsyncErased(std::type_index type, const AssetReference& reference,
                                       std::function<void(std::shared_ptr<const void>)> callback);
    static void RegisterErased(std::type_index type, std::string extension, ErasedLoader loader);
};

}  // namespace Velmora::Engine
