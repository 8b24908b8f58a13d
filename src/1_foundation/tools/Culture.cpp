/*
 * Keeps one language for the whole process and derives the decimal separator from it. Reads,
 * changes and the reset all go through the reference from CurrentSlot, so a change shows in the
 * next call.
 */
#include "1_foundation/tools/Culture.h"

namespace Velmora::Tools {

namespace {

SupportedLanguages& CurrentSlot() {
    static SupportedLanguages current = SupportedLanguages::UNKNOWN;
    return current;
}

}  // namespace

SupportedLanguages Culture::Current() {
    return CurrentSlot();
}

void Culture::SetCurrent(SupportedLanguages language) {
    CurrentSlot() = language;
}

std::string_view Culture::DecimalSeparator(SupportedLanguages language) {
    // Values outside the enum also reach the point below. The returned views refer to string
    // literals and stay valid throughout the run.
    switch (language) {
        case SupportedLanguages::FR:
        case SupportedLanguages::DE:
        case SupportedLanguages::RU:
        case SupportedLanguages::ES:
            return ",";
        case SupportedLanguages::UNKNOWN:
        case SupportedLanguages::EN:
        case SupportedLanguages::ZH:
        case SupportedLanguages::JA:
            break;
    }
    return ".";
}

std::string_view Culture::DecimalSeparator() {
    return DecimalSeparator(Current());
}

void Culture::Reset() {
    CurrentSlot() = SupportedLanguages::UNKNOWN;
}

}  // namespace Velmora::Tools
