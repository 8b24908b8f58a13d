#pragma once

#include "1_foundation/ui/UIInputFixture.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/tools/i18n.h"

#include <filesystem>
#include <string>

#include <unistd.h>

namespace Velmora::Tutorial::Testing {

// The shipped content with the test pack beside its language packs, in a folder of symbolic links
// under the temporary directory. It is made afresh by the first call of each process, since a
// folder left under a reused process id may link into a checkout that is gone, and again when a
// suite has removed it.
inline std::filesystem::path TutorialTestContent() {
    namespace fs = std::filesystem;
    static bool madeByThisProcess = false;
    const fs::path made =
        fs::temp_directory_path() / ("velmora-tutorial-content-" + std::to_string(getpid()));
    if (madeByThisProcess && fs::exists(made / "LanguagePacks" / "TUTO_TranslationPack.json")) return made;
    madeByThisProcess = true;
    {
        fs::remove_all(made);
        fs::create_directories(made / "LanguagePacks");
        for (const fs::directory_entry& entry : fs::directory_iterator(VELMORA_CONTENT_DIR)) {
            if (entry.path().filename() != "LanguagePacks")
                fs::create_directory_symlink(entry.path(), made / entry.path().filename());
        }
        for (const fs::directory_entry& entry :
             fs::directory_iterator(fs::path(VELMORA_CONTENT_DIR) / "LanguagePacks"))
            fs::create_symlink(entry.path(), made / "LanguagePacks" / entry.path().filename());
        fs::copy_file(fs::path(VELMORA_TEST_DATA_DIR) / "LanguagePacks" / "TUTO_TranslationPack.json",
                      made / "LanguagePacks" / "TUTO_TranslationPack.json");
    }
    return made;
}

// A 1280 x 720 screen with the UI and render components, over the content with the test pack, in
// the test pack's language: what the lesson and recap tests build on. Tear-down puts the shipped
// content and language back.
class TutorialPackFixture : public UI::Testing::UIInputFixture {
protected:
    void SetUp() override {
        UIInputFixture::SetUp();
        Engine::Device::SetScreenSize(1280, 720);
        Engine::UIComponents::Register();
        Engine::RenderComponents::Register();
        Engine::TextEngine::Reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(TutorialTestContent());
        Tools::Internationalization::i18n::SetLang("TUTO");
    }
    void TearDown() override {
        Engine::SceneManager::Reset();
        Engine::TextEngine::Reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        Tools::Internationalization::i18n::Reset();
        UIInputFixture::TearDown();
    }
};

}  // namespace Velmora::Tutorial::Testing
