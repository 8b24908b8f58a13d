/*
 * Turns a JSON layout file into a shared, read-only template and registers that conversion with
 * the asset system. Reading, parsing and the layout check each end the attempt with a logged error
 * and null, while problems met during the build are logged and the template is still made if it
 * has an object.
 */
#include "1_foundation/definitions/SceneObjectTemplate.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneLayoutReader.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace Velmora {

std::shared_ptr<const SceneObjectTemplate> SceneObjectTemplate::FromLayoutFile(
    const std::filesystem::path& _file) {
    const std::string fileName = _file.filename().string();
    std::ifstream stream(_file, std::ios::binary);
    if (!stream) {
        Engine::PlatformLog::Write(Engine::LogType::Error, "Unable to read the template " + _file.string());
        return nullptr;
    }
    std::stringstream text;
    text << stream.rdbuf();
    std::string error;
    std::optional<Engine::Json> layout = Engine::ParseJson(text.str(), fileName, &error);
    // The check runs only on a parsed layout; error carries the message of whichever step failed.
    if (!layout || !Engine::SceneLayoutReader::CheckLayout(*layout, fileName, error)) {
        Engine::PlatformLog::Write(Engine::LogType::Error, "Unable to read the template " + error);
        return nullptr;
    }
    auto scene = std::make_unique<Engine::Scene>(
        Engine::SceneLayoutReader::SceneName(*layout, _file.stem().string()), _file.string());
    std::vector<std::string> problems;
    Engine::SceneLayoutReader::Build(*layout, *scene, fileName, problems);
    for (std::string& missing : Engine::SceneLayoutReader::MissingParts(*layout, fileName))
        problems.push_back(std::move(missing));
    for (const std::string& problem : problems) Engine::PlatformLog::Write(Engine::LogType::Error, problem);
    // Refused here so that a template handed out has a first object for Root.
    if (scene->RootCount() == 0) {
        Engine::PlatformLog::Write(Engine::LogType::Error, "The template " + fileName + " holds no object");
        return nullptr;
    }
    // The template takes over the scene, which lives as long as the last shared pointer to it.
    return std::make_shared<const SceneObjectTemplate>(std::move(scene));
}

void SceneObjectTemplate::RegisterLoader() {
    Engine::Assets::RegisterLoader<SceneObjectTemplate>(
        ".json", [](const std::filesystem::path& _file) { return FromLayoutFile(_file); });
}

}  // namespace Velmora
