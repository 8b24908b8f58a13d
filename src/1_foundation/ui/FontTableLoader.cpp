/*
 * Looks a font up by name, checks that its file opens, and hands back a handle that a queued
 * main-thread callback completes.
 */
#include "1_foundation/ui/FontTableLoader.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/MainThreadQueue.h"

#include <filesystem>
#include <fstream>

namespace Velmora::UI {

namespace {
// A relative path is taken from the content root; only opening is tested, not the file's contents.
bool Opens(const Engine::FontAsset& asset) {
    std::filesystem::path file(asset.file);
    if (file.is_relative()) file = std::filesystem::path(Engine::ContentPaths::Root()) / file;
    std::ifstream in(file, std::ios::binary);
    return in.good();
}
}  // namespace

std::shared_ptr<FontLoadHandle> FontTableLoader::Load(std::string_view fontAsset,
                                                      std::function<void(FontLoadHandle&)> completed) {
    auto handle = std::make_shared<FontLoadHandle>();
    const Engine::FontAsset* asset = Engine::FontLibrary::Table().Find(fontAsset);
    std::optional<std::string> result;
    if (asset != nullptr && Opens(*asset)) result = std::string(fontAsset);
    // The callback shares ownership of the handle, so it stays valid if the caller drops it. An
    // unknown or unopenable font completes with an empty result.
    Engine::MainThreadQueue::Post([handle, result, completed = std::move(completed)] {
        handle->done = true;
        handle->result = result;
        if (completed) completed(*handle);
    });
    return handle;
}

void FontTableLoader::Release(const std::shared_ptr<FontLoadHandle>&) {}

}  // namespace Velmora::UI
