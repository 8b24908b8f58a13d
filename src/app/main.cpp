#include <cstdio>
#include <string_view>

#include "engine/PlatformLog.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--version") {
            std::printf("velmora %s\n", VELMORA_VERSION);
            return 0;
        }
    }
    Velmora::Engine::PlatformLog::Write(Velmora::Engine::LogType::Log, "velmora: nothing to run yet");
    return 0;
}
