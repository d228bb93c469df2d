/*
 * Loads the timer list before the first frame, updates its timers every frame and writes the whole
 * list back when one is added or removed. The list owns the timers through shared pointers, so
 * other code can hold weak handles that empty on removal. A manager that fails to claim Instance
 * in OnCreated marks itself a duplicate and neither loads nor updates. Serialize and Deserialize
 * hold the file format and touch no member state.
 */
#include "game/core/TimerManager.h"
#include "game/core/PersistentInstance.h"

#include "engine/scene/Objects.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

#include <unordered_set>

void TimerManager::OnCreated() { _duplicate = !ClaimPersistentInstance(Instance, *this); }

void TimerManager::OnBeforeFirstFrame() {
    if (_duplicate) return;
    auto& files = vz::Platform::Files();
    const vz::TextFile file = files.Read(FileName);
    // On a first run the empty list is written at once, so the file then holds "[]".
    if (file.state == vz::FileRead::Missing) {
        _timers.clear();
        Save();
        return;
    }
    if (file.state == vz::FileRead::Unreadable) {
        // The file may hold the wheel's wait: it stays as it is, and this run's timers are
        // not written over it.
        vz::Log::Error("timers.txt cannot be read; it is left as it is and the timers of this run are not saved");
        _timers.clear();
        _saveRefused = true;
        return;
    }
    auto timers = file.state == vz::FileRead::Read ? Deserialize(file.text) : std::nullopt;
    if (!timers) {
        // Kept for a look, never read again; the game goes on with no timers.
        vz::Log::Error("timers.txt cannot be read as a timer list; it is moved to timers.txt.bad and the timers start empty");
        // The bad file must be moved before Save, which writes to the same name and would
        // otherwise replace it.
        files.KeepAside(FileName);
        _timers.clear();
        Save();
        return;
    }
    _timers = std::move(*timers);
}

void TimerManager::OnFrame() {
    if (_duplicate) return;
    // A finished timer's handlers add and remove timers: walk a copy of the list.
    std::vector<std::shared_ptr<Timer>> snapshot = _timers;
    // The copied pointers also keep a timer alive if a handler removes it during its own Update. A
    // timer removed by an earlier handler still gets this frame's Update, and one added now waits
    // for the next frame.
    for (const auto& t : snapshot) t->Update();
}

void TimerManager::AddTimer(Timer newTimer) {
    // Tags are unique in the list: a second timer with a known tag is refused, with no save and no
    // event.
    if (GetTimer(newTimer.TimerTag())) {
        vz::Log::Error("Timer with tag {} already exists", newTimer.TimerTag());
        return;
    }
    // Copied first, because newTimer is moved from on the next line and the event still needs the
    // tag.
    std::string tag = newTimer.TimerTag();
    _timers.push_back(std::make_shared<Timer>(std::move(newTimer)));
    Save();
    // Raised once the timer is in the list, so a handler that looks the tag up, as
    // TimerDisplayText does, finds it.
    OnTimerAdded.Raise(tag);
}

void TimerManager::RemoveTimer(const std::string& timerTag) {
    std::erase_if(_timers, [&](const std::shared_ptr<Timer>& t) { return t->TimerTag() == timerTag; });
    Save();
}

void TimerManager::RemoveAllTimers() {
    _timers.clear();
    _saveRefused = false;   // what the file held is given up on purpose
    Save();
}

Timer* TimerManager::GetTimer(const std::string& timerTag) const { return TimerHandle(timerTag).lock().get(); }

std::weak_ptr<Timer> TimerManager::TimerHandle(const std::string& timerTag) const {
    for (const auto& t : _timers)
        if (t->TimerTag() == timerTag) return t;
    return {};
}

void TimerManager::Save() {
    // While saving is refused, changes live in memory only; RemoveAllTimers lifts this.
    if (!_saveRefused) vz::Platform::Files().WriteText(FileName, Serialize(_timers));
}

std::string TimerManager::Serialize(const std::vector<std::shared_ptr<Timer>>& timers) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& t : timers) {
        nlohmann::ordered_json e;
        e["TimerTag"] = t->TimerTag();
        e["EndTime"] = vz::FormatIso8601(t->EndTime());
        if (t->RemainingTimeText()) e["RemainingTimeText"] = *t->RemainingTimeText();
        else e["RemainingTimeText"] = nullptr;
        e["IsTimerFinished"] = t->IsTimerFinished();
        list.push_back(std::move(e));
    }
    return list.dump();
}

std::optional<std::vector<std::shared_ptr<Timer>>> TimerManager::Deserialize(const std::string& text) {
    // With exceptions turned off, malformed text gives a discarded value, tested on the next line.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) return std::nullopt;
    std::vector<std::shared_ptr<Timer>> out;
    std::unordered_set<std::string> tags;   // the first timer of a tag is kept
    for (const auto& e : doc) {
        if (!e.is_object() || !e.contains("TimerTag") || !e["TimerTag"].is_string() || !e.contains("EndTime") ||
            !e["EndTime"].is_string()) {
            vz::Log::Warning("A timer in timers.txt has no tag or end time; it is dropped");
            continue;
        }
        std::string tag = e["TimerTag"].get<std::string>();
        auto end = vz::ParseIso8601(e["EndTime"].get<std::string>());
        if (!end) {
            vz::Log::Warning("Timer {} in timers.txt has a bad end time \"{}\"; it is dropped", tag, e["EndTime"].get<std::string>());
            continue;
        }
        // Checked after the date, so an entry with a bad end time does not claim its tag: a bad
        // "A" followed by a good "A" keeps the second.
        if (!tags.insert(tag).second) {
            vz::Log::Warning("Timer {} appears twice in timers.txt; the first is kept", tag);
            continue;
        }
        auto timer = std::make_shared<Timer>(tag, *end);
        // Serialize writes null for a timer without text; that is not a string and is skipped
        // here.
        if (e.contains("RemainingTimeText") && e["RemainingTimeText"].is_string())
            timer->SetRemainingTimeText(e["RemainingTimeText"].get<std::string>());
        out.push_back(std::move(timer));
    }
    return out;
}
