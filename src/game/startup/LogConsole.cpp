/*
 * Queues log entries as they are heard and turns them into text lines in a later Update, once the
 * panel is open. The queue and the list of shown lines are each held to mostLines, with the oldest
 * dropped first, so a long time with the panel closed costs little.
 */
#include "game/startup/LogConsole.h"

#include <limits>

#include "engine/core/Search.h"
#include "engine/data/Strings.h"

namespace {
constexpr std::size_t mostLines = 100;
constexpr std::size_t longestLine = 300;
}  // namespace

void LogConsole::OnCreate() {
    for (LogConsole* other : FindAll<LogConsole>())
        if (other != this) other->Owner().Destroy();  // From before the boot was started over.
    Owner().KeepAcrossScenes();
    // The callback holds this object's pointer, so the listener must be reset before the object
    // goes, as OnDestroy does.
    listener = Log::Listen([this](const Log::Entry& entry) { Hear(entry); });
}

void LogConsole::Hear(const Log::Entry& entry) {
    if (entry.muted) return;
    unshown.push_back({entry.level, Strings::OneLine(Strings::Cut(entry.text, longestLine))});
    if (unshown.size() > mostLines) unshown.pop_front();
}

void LogConsole::Update() {
    if (unshown.empty() || !panel->IsActive()) return;
    // The queue is emptied before the loop, so an entry heard while a line is being made lands in
    // the new queue and cannot disturb the iteration.
    for (const Log::Entry& entry : std::exchange(unshown, {})) AddLine(entry);
    list->ScrollTo(std::numeric_limits<float>::max());
}

void LogConsole::AddLine(const Log::Entry& entry) {
    Object& line = lineTemplate->Copy(&list->content->Owner());
    auto& text = line.Require<Text>();
    text.text = entry.text;
    // An Info line keeps the template's colour.
    if (entry.level != Log::Level::Info)
        text.style.color = entry.level == Log::Level::Error ? errorColor : warningColor;
    line.SetActive(true);

    lines.emplace_back(line);
    if (lines.size() <= mostLines) return;
    lines.front()->DestroyNow();
    lines.pop_front();
}

void LogConsole::On_Toggle() { panel->SetActive(!panel->IsActive()); }

void LogConsole::On_Clear() {
    for (const Ref<Object>& line : std::exchange(lines, {})) line->Destroy();
}
