#include "2_rules/events/DialogTextReveal.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Velmora::Dialogs::DialogModelTextInfo;
using Velmora::Dialogs::DialogTextReveal;

// One typewriter step after another over an entry of 150 characters with highlighted spans, as a
// dialog view formats it on every frame of the typing.
void BM_RevealA150CharacterEntry(benchmark::State& state) {
    DialogModelTextInfo info;
    info.rawText =
        "Admiral, the relay is still broadcasting on the old fleet band. "
        "Someone wants us to hear it, and they know exactly who is listening now.";
    info.rawText.resize(150, '.');
    info.formattedText = "<color=#3DA5FF>" + info.rawText.substr(0, 8) + "</color>" +
                         info.rawText.substr(8, 60) + "<b>" + info.rawText.substr(68, 30) + "</b>" +
                         info.rawText.substr(98);
    int count = 0;
    for (auto _ : state) {
        info.displayedCharactersCount = count;
        std::string shown = DialogTextReveal::FormatDialogText(info);
        benchmark::DoNotOptimize(shown);
        count = count >= 150 ? 0 : count + 1;
    }
}
BENCHMARK(BM_RevealA150CharacterEntry);

}  // namespace
