#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

namespace Velmora::Tutorial::Testing {

// The shipped content with the test pack beside its language packs, in a folder of symbolic links
// under the temporary directory (made again when a suite has removed it).
inline std::filesystem::path TutorialTestContent() {
    namespace fs = std::filesystem;
    const fs::path made = fs::temp_directory_path() / ("velmora-tutorial-content-" + std::to_string(getpid()));
    if (fs::exists(made / "LanguagePacks" / "TUTO_TranslationPack.json")) return made;
    {
        fs::remove_all(made);
        fs::create_directories(made / "LanguagePacks");
        for (const fs::directory_entry& entry : fs::directory_iterator(VELMORA_CONTENT_DIR)) {
            if (entry.path().filename() != "LanguagePacks") fs::create_directory_symlink(entry.path(), made / entry.path().filename());
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(VELMORA_CONTENT_DIR) / "LanguagePacks"))
            fs::create_symlink(entry.path(), made / "LanguagePacks" / entry.path().filename());
        fs::copy_file(fs::path(VELMORA_TEST_DATA_DIR) / "LanguagePacks" / "TUTO_TranslationPack.json",
                      made / "LanguagePacks" / "TUTO_TranslationPack.json");
    }
    return made;
}

}  // namespace Velmora::Tutorial::Testing
