/*
 * Builds one tab-separated line of text per post in a shared static state and passes it to the log
 * file when the post ends. Begin starts the line, Played, Music and Silent append to it, and End
 * adds the newline and writes it. Whether a post is running, and its event, are tracked with or
 * without an open file; the line is built only with one.
 */
#include "1_foundation/engine/SoundLog.h"

#include "1_foundation/engine/Time.h"

#include <cstdio>
#include <fstream>

namespace Velmora::Engine {

namespace {

struct LogState {
    std::ofstream file;
    bool inPost = false;
    bool reported = false;
    std::string line;  // the moment being posted, reused between posts
    std::string event;
};

LogState& State() {
    static LogState state;
    return state;
}

void Append(std::string& _line, std::string_view _text) {
    _line.append(_text);
}

void AppendNumber(std::string& _line, float _value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(_value));
    _line.append(text);
}

}  // namespace

bool SoundLog::Open(const std::filesystem::path& file, std::string& error) {
    LogState& state = State();
    // Closing a stream that has no file sets its failbit, but a successful open clears it, so the
    // test below reflects this open alone.
    state.file.close();
    state.file.open(file, std::ios::trunc);
    if (!state.file) {
        error = "cannot write the sound log " + file.string();
        return false;
    }
    return true;
}

void SoundLog::Close() {
    State().file.flush();
    State().file.close();
}

bool SoundLog::IsOpen() {
    return State().file.is_open();
}

void SoundLog::Begin(std::string_view link, std::string_view event) {
    LogState& state = State();
    if (state.inPost) End();  // a post that never ended (the engine posted from inside one)
    state.inPost = true;
    state.reported = false;
    // Copied before the file check, so CurrentEvent works without a log and does not depend on the
    // caller's string.
    state.event.assign(event);
    if (!state.file.is_open()) return;
    state.line.assign("frame ");
    state.line.append(std::to_string(Time::FrameCount()));
    Append(state.line, "\tlink ");
    Append(state.line, link.empty() ? std::string_view("-") : link);
    Append(state.line, "\tevent ");
    Append(state.line, event.empty() ? std::string_view("-") : event);
}

// The view points into the shared state: the next Begin or Reset changes that string, so copy the
// name to keep it longer.
std::string_view SoundLog::CurrentEvent() {
    return State().inPost ? std::string_view(State().event) : std::string_view();
}

void SoundLog::Played(std::string_view file, std::string_view category, float volume, float pan) {
    LogState& state = State();
    // Begin clears this flag, so End adds "posted" only when the post reported no outcome.
    state.reported = true;
    if (!state.file.is_open() || !state.inPost) return;
    Append(state.line, "\tplayed ");
    Append(state.line, file);
    Append(state.line, "\tcategory ");
    Append(state.line, category.empty() ? std::string_view("-") : category);
    Append(state.line, "\tvolume ");
    AppendNumber(state.line, volume);
    Append(state.line, "\tpan ");
    AppendNumber(state.line, pan);
}

void SoundLog::Music(std::string_view track, float volume) {
    LogState& state = State();
    state.reported = true;
    if (!state.file.is_open() || !state.inPost) return;
    Append(state.line, "\tmusic ");
    Append(state.line, track.empty() ? std::string_view("silence") : track);
    Append(state.line, "\tvolume ");
    AppendNumber(state.line, volume);
}

void SoundLog::Silent(std::string_view reason) {
    LogState& state = State();
    state.reported = true;
    if (!state.file.is_open() || !state.inPost) return;
    Append(state.line, "\tsilent ");
    Append(state.line, reason);
}

void SoundLog::End() {
    LogState& state = State();
    if (!state.inPost) return;
    // Cleared before the file check, so a post ends without a log too; a second End does nothing.
    state.inPost = false;
    if (!state.file.is_open()) return;
    if (!state.reported) Append(state.line, "\tposted");
    state.line.push_back('\n');
    state.file << state.line;
}

void SoundLog::Dropped(std::string_view link, std::string_view event, std::string_view reason) {
    Begin(link, event);
    Silent(reason);
    End();
}

void SoundLog::Reset() {
    State().file.close();
    State().inPost = false;
    State().reported = false;
    State().event.clear();
}

}  // namespace Velmora::Engine
