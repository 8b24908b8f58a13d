#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora {
class Configuration;
}

namespace Velmora::PlayerStatus {

// The content check: what the shipped pack must hold to be played, for the content test and for a
// content author's `velmora --check-content`. Each problem names its file and position
// ("definitions/Fights.json: entries[2].aiConfigurationId: no AiConfigs definition 'x'").
//
// Run checks a loaded configuration: no null entry and no duplicate id in any database, every id a
// definition or the tuning names resolves in its database, every filter text parses without a
// report and names only existing filters, an enemy filter of a fight finds a battleship and a named
// filter whose author asked for it keeps a definition of its kind, the fight data of every dialog's
// fight trigger and every outcome's Fight item reads without a rejected tag, and the EN and FR packs
// hold the text keys of the definitions; every choice gives what its kind promises beside its
// siblings (a risky choice's success more than a safe choice, a paid choice more than a free one);
// every stage of the story (a sector of a chapter) has its recap; every id the story names is there,
// every prerequisite can end before its item starts, every scene a dialog names is a cutscene and
// every cutscene dialog is reached from the story; and each sector of the chapters written so far
// has a story event and a boss event for its exit, each of those chapters a recap.
// Anything logged while checking is a problem too.
class ContentCheck {
public:
    static std::vector<std::string> Run(const Configuration& _configuration);
    // What the pack may hold but an author should look at, which does not stop it being played: a
    // speaker label whose name is fixed and whose portraits offer several faces, heard in two story
    // items of one chapter (two characters under one name).
    static std::vector<std::string> Warnings(const Configuration& _configuration);
    // Every scene layout under the content folder's scenes/ (templates included): it reads as a
    // JSON object, and holds every part its "requires" names, and its "hosts" list is well formed
    // (whether a host is provided is known only when its scene loads).
    static std::vector<std::string> CheckLayouts(const std::filesystem::path& _root);
    // Every cutscene of the game's list (the scene names of the story's cutscenes and the credits)
    // has its layout under scenes/, and the root graph (fsm/Root.json) loads it on its launch event
    // ("start-cutscene-" and the name).
    static std::vector<std::string> CheckCutscenes(const std::filesystem::path& _root);
    // The sound of the content folder `_root`: every named link, and every moment of the
    // configuration's weapons and squadrons, resolves to a sound or is listed as silent on purpose,
    // and every event of the link table has an entry in the audio table with its files there.
    static std::vector<std::string> CheckSounds(const std::filesystem::path& _root,
                                                const Configuration* _configuration);
    // Loads the content folder `_root` as the game does (its configuration, databases and packs)
    // and checks it: what the load reported, then the problems of Run, CheckLayouts, CheckCutscenes
    // and CheckSounds. The content paths and assets are left pointing at `_root`; what is logged
    // meanwhile is taken as problems, not echoed.
    // With `_warnings`, the configuration's Warnings are added there.
    static std::vector<std::string> CheckFolder(const std::filesystem::path& _root,
                                                std::vector<std::string>* _warnings = nullptr);
};

}  // namespace Velmora::PlayerStatus
