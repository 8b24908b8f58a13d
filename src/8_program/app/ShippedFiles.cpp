#include "8_program/app/ShippedFiles.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/MixerSoundEngine.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/tools/TranslationPack.h"
#include "2_rules/playerstatus/ContentCheck.h"

namespace Velmora::App {
using PlayerStatus::ContentCheck;
}

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>

namespace Velmora::App {

namespace {

// Runs one reader; a reader that fails, or logs an error while reading, is a fault: the lines it
// logged (they carry the file and the place), or `_what` when it logged none.
void Read(const std::string& _what, const std::function<bool()>& _reader, std::vector<std::string>& _faults) {
    std::vector<std::string> logged;
    const Engine::Subscription listening =
        Engine::PlatformLog::OnMessage().Subscribe([&logged](const Engine::LogMessage& _message) {
            if (_message.type == Engine::LogType::Error || _message.type == Engine::LogType::Exception ||
                _message.type == Engine::LogType::Assert)
                logged.push_back(_message.text);
        });
    const bool ok = _reader();
    if (ok && logged.empty()) return;
    if (logged.empty()) logged.push_back(_what + ": did not load");
    _faults.insert(_faults.end(), logged.begin(), logged.end());
}

// The language packs of one folder, by name.
std::vector<std::string> PacksIn(std::string_view _folder) {
    std::vector<std::string> packs;
    std::error_code ec;
    const std::filesystem::path folder = Engine::ContentPaths::Root() / _folder;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(ec) && name.ends_with("_TranslationPack.json"))
            packs.push_back(std::string(_folder) + it->path().stem().string());
    }
    std::sort(packs.begin(), packs.end());
    return packs;
}

// The files of the content folder that the readers above and the configuration do not read,
// in the order of their paths: what the game reads as it plays (animations, state machines, icons,
// fight templates, skeletons, timelines, materials, the sound table and its links, the sounds and
// the pictures).
std::vector<std::filesystem::path> OtherFiles() {
    static constexpr std::string_view kReadElsewhere[] = {
        "Configuration.json",   "definitions/",  "input/", "fonts/Fonts.json", "scenes/",
        "LanguagePacksEvents/", "LanguagePacks/"};
    std::vector<std::filesystem::path> files;
    const std::filesystem::path root = Engine::ContentPaths::Root();
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().lexically_relative(root).generic_string();
        if (std::none_of(std::begin(kReadElsewhere), std::end(kReadElsewhere),
                         [&name](std::string_view _prefix) { return name.starts_with(_prefix); }))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Why one of those files does not read whole, by its kind's reader: the JSON reader's error (file,
// line, column), the sound's structure or the picture's decoder; empty when it reads whole (or is
// of a kind the game does not read).
std::string FaultOf(const std::filesystem::path& _file) {
    std::string extension = _file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char _c) { return static_cast<char>(std::tolower(_c)); });
    std::string error;
    if (extension == ".json") {
        const std::optional<std::string> text = Engine::Files::ReadAllText(_file, &error);
        if (!text) return error;
        if (!Engine::ParseJson(*text, _file.string(), &error)) return error;
        return {};
    }
    if (extension == ".ogg" || extension == ".wav") {
        const std::string fault = Engine::MixerSoundEngine::FileFault(_file);
        return fault.empty() ? fault : _file.string() + ": " + fault;
    }
    if (extension == ".png" && !Engine::PngFile::Read(_file, error)) return error;
    return {};
}

}  // namespace

std::vector<std::string> ShippedFiles::Check() {
    std::vector<std::string> faults;
    Read(
        "input/InputConfiguration.json", [] { return Engine::InputMapper::Load(); }, faults);
    Read(
        "fonts/Fonts.json", [] { return Engine::FontLibrary::LoadTable(); }, faults);
    for (const std::string& fault : ContentCheck::CheckLayouts(Engine::ContentPaths::Root()))
        faults.push_back(fault);
    for (const std::string_view folder : {"LanguagePacks/", "LanguagePacksEvents/"}) {
        const std::vector<std::string> packs = PacksIn(folder);
        if (packs.empty()) faults.push_back(std::string(folder) + ": no language pack");
        for (const std::string& pack : packs) {
            Read(
                pack + ".json",
                [&pack] {
                    const auto json = Engine::Assets::LoadJson(pack);
                    return json != nullptr &&
                           Tools::Internationalization::TranslationPack::FromJson(*json, pack) != nullptr;
                },
                faults);
        }
    }
    for (std::string& fault : CheckPlayFiles()) faults.push_back(std::move(fault));
    return faults;
}

std::vector<std::string> ShippedFiles::CheckPlayFiles() {
    std::vector<std::string> faults;
    for (const std::filesystem::path& file : OtherFiles()) {
        if (std::string fault = FaultOf(file); !fault.empty()) faults.push_back(std::move(fault));
    }
    return faults;
}

}  // namespace Velmora::App
