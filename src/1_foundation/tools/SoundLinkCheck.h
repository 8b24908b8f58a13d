#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Velmora::Engine {
class SoundTable;
}

namespace Velmora::Tools::Audio {

class WwiseEventLinks;

// The content check of the game's sound: every moment the code fires reaches a sound. A moment is
// a named link (by its name) or a key ("asset=<path>|<context>"); it must have a row with a sound
// event, or be listed as silent on purpose, and every row's event must have an entry in the audio
// table whose files are there. Each problem names its file and what is wrong.
class SoundLinkCheck {
public:
    // `_audioFolder` is the audio table's folder, where its files are.
    static std::vector<std::string> Check(const WwiseEventLinks& _links, const Engine::SoundTable& _table,
                                          const std::filesystem::path& _audioFolder,
                                          std::span<const std::string> _moments);
    // Every named link the code can fire, by name.
    static std::vector<std::string> NamedMoments();
};

}  // namespace Velmora::Tools::Audio
