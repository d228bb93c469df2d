#include "platform/web/FilePreferences.h"

#include "platform/Log.h"
#include "platform/SavingPreferences.h"
#include "platform/web/StorageCopies.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <iterator>
#include <map>

namespace vz {
namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kFormat = "vezer preferences 1";

using Json = nlohmann::json;

// JSON holds text only: a string that is not UTF-8 (a value is any bytes) goes as hex.
bool IsUtf8(std::string_view s) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = at(i);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the length and the range of the byte after it (no overlong
        // forms, no surrogates, nothing past U+10FFFF).
        int n = 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) n = 2;
        else if (c == 0xE0) n = 3, lo = 0xA0;
        else if (c == 0xED) n = 3, hi = 0x9F;
        else if (c >= 0xE1 && c <= 0xEF) n = 3;
        else if (c == 0xF0) n = 4, lo = 0x90;
        else if (c >= 0xF1 && c <= 0xF3) n = 4;
        else if (c == 0xF4) n = 4, hi = 0x8F;
        else return false;
        if (i + static_cast<std::size_t>(n) > s.size() || at(i + 1) < lo || at(i + 1) > hi) return false;
        for (int k = 2; k < n; ++k)
            if (at(i + k) < 0x80 || at(i + k) > 0xBF) return false;
        i += static_cast<std::size_t>(n);
    }
    return true;
}

std::string ToHex(std::string_view s) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (char c : s) {
        out += kDigits[static_cast<unsigned char>(c) >> 4];
        out += kDigits[static_cast<unsigned char>(c) & 0xF];
    }
    return out;
}

std::optional<std::string> FromHex(std::string_view s) {
    auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
    if (s.size() % 2) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        const int hi = digit(s[i]), lo = digit(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

// A key or string as it goes into the file: itself, or "hex:" and its bytes.
std::string EncodeText(const std::string& s) { return IsUtf8(s) && s.rfind("hex:", 0) != 0 ? s : "hex:" + ToHex(s); }
std::optional<std::string> DecodeText(const std::string& s) { return s.rfind("hex:", 0) == 0 ? FromHex(s.substr(4)) : s; }

// {"format": "vezer preferences 1", "values": {"Key": {"int": 3}, "Other": {"string": "x"}}}
Json Encode(const std::map<std::string, PreferenceValue, std::less<>>& values) {
    Json out = Json::object();
    for (const auto& [key, value] : values) {
        Json& entry = out[EncodeText(key)];
        if (const int* i = std::get_if<int>(&value)) entry = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value)) entry = {{"float", *f}};
        else entry = {{"string", EncodeText(std::get<std::string>(value))}};
    }
    return {{"format", kFormat}, {"values", out}};
}

// The values of a store file; empty with `error` set when it is not one.
std::optional<std::map<std::string, PreferenceValue, std::less<>>> Decode(const std::string& text, std::string& error) {
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!doc.is_object() || doc.value("format", "") != kFormat || !doc.contains("values") || !doc["values"].is_object()) {
        error = "not a preferences file";
        return std::nullopt;
    }
    std::map<std::string, PreferenceValue, std::less<>> values;
    for (const auto& [written, entry] : doc["values"].items()) {
        const std::optional<std::string> decoded = DecodeText(written);
        if (!decoded) {
            error = "the key \"" + written + "\" is not valid hex";
            return std::nullopt;
        }
        const std::string& key = *decoded;
        if (!entry.is_object() || entry.size() != 1) {
            error = "the value of \"" + written + "\" has no single type";
            return std::nullopt;
        }
        const auto only = entry.begin();
        const std::string& type = only.key();
        const Json& v = only.value();
        if (type == "int" && v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX)
            values.emplace(key, v.get<int>());
        else if (type == "float" && v.is_number() && std::isfinite(v.get<double>()))
            values.emplace(key, static_cast<float>(v.get<double>()));
        else if (auto text = type == "string" && v.is_string() ? DecodeText(v.get<std::string>()) : std::nullopt)
            values.emplace(key, std::move(*text));
        else {
            error = "the value of \"" + written + "\" is not a valid " + type;
            return std::nullopt;
        }
    }
    return values;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

// Every save writes the whole store as one file; what the folder refuses waits in the cache
// for the next save the folder takes (SavingPreferences.h).
class FilePreferences final : public SavingPreferences {
public:
    FilePreferences(std::unique_ptr<IDataFolder> folder, std::shared_ptr<const StorageCopies> copies)
        : SavingPreferences(folder->Path() + "/" + kFileName), _folder(std::move(folder)), _copies(std::move(copies)) {
        // The storage could not be read (StorageCopies tells the player): the folder may hold
        // a part of it or nothing, and no write may reach the storage.
        if (_copies && _copies->Unread()) KeepInMemory("the saved progress could not be read from the browser's storage");
        Load();
    }

    // What waits for the folder, and what the folder took but its lasting storage has not yet.
    int UnsavedChanges() const override {
        if (!_copies) return WaitingChanges();
        int unsaved = WaitingChanges();
        for (const auto& [key, write] : _uncopied)
            if (!_copies->Copied(write) && _waiting.count(key) == 0) ++unsaved;
        if (!_clearWaiting && _clearWrite > 0 && !_copies->Copied(_clearWrite)) ++unsaved;
        return unsaved;
    }

    ~FilePreferences() override { SaveBeforeClosing(); }

    void DeleteAll() override {
        _values.Clear();
        _uncopied.clear();
        _waiting.clear();
        _clearWaiting = true;
        if (_together == 0) Save("every key");
    }

private:
    void Changed(std::string_view key) override {
        _waiting.emplace(key);
        if (_together == 0) Save("\"" + std::string(key) + "\"");
    }

    void Flush() override { Save(); }

    // Everything that waits, as one atomic write of the file.
    void Save(const std::string& what = {}) {
        const int waiting = WaitingChanges();
        if (waiting == 0 || _memoryOnly) return;
        if (!_folder->WriteText(kFileName, Encode(_values.All()).dump())) {
            return Refused(!what.empty() ? what : waiting == 1 ? "a change" : std::to_string(waiting) + " changes",
                           "the data folder refused the write");
        }
        if (_copies) Written();
        _waiting.clear();
        _clearWaiting = false;
        if (Told()) SavedAgain(waiting);
    }

    // The file now holds what waited: it lasts once a copy that takes this write (the folder's
    // last change) or a later one has ended well (each write holds the whole store).
    void Written() {
        const int write = _copies->LastChange();
        for (auto it = _uncopied.begin(); it != _uncopied.end();) it = _copies->Copied(it->second) ? _uncopied.erase(it) : std::next(it);
        for (const std::string& key : _waiting) _uncopied[key] = write;
        if (_clearWaiting) _clearWrite = write;
    }

    // Plays on from what it holds, in memory: nothing of this run reaches the file, and every
    // change counts as unsaved.
    void KeepInMemory(const std::string& why) {
        _memoryOnly = true;
        Troubled(why);
    }

    void Load() {
        TextFile file = _folder->Read(kFileName);
        std::string error;
        switch (file.state) {
        case FileRead::Missing: return;   // a first start
        case FileRead::Unreadable:
            // It may hold the player's progress: left as it is, and never written over.
            Log::Error("Preferences: your progress cannot be saved in this run: {} cannot be read; it is kept as it is and the "
                       "game plays on from a fresh start",
                       _where);
            return KeepInMemory(std::string(kFileName) + " cannot be read");
        case FileRead::TooLarge: error = "larger than any store the game writes"; break;
        case FileRead::Read:
            if (auto values = Decode(file.text, error)) {
                for (auto& [key, value] : *values) _values.Set(key, std::move(value));
                return;
            }
            break;
        }
        // Damaged: kept aside for a look later, and a fresh store takes its place.
        std::string aside = std::string(kFileName) + ".corrupt-" + UtcStamp();
        for (int n = 2; _folder->Exists(aside) && n < 100; ++n) aside = std::string(kFileName) + ".corrupt-" + UtcStamp() + "-" + std::to_string(n);
        if (!_folder->Rename(kFileName, aside)) {
            Log::Error("Preferences: {} is damaged ({}) and could not be moved aside; keeping preferences in memory", _where, error);
            return KeepInMemory("it is damaged and could not be moved aside");
        }
        Log::Error("Preferences: {} is damaged ({}); moved it aside to {} and started a fresh store", _where, error, aside);
    }

    std::unique_ptr<IDataFolder> _folder;
    std::shared_ptr<const StorageCopies> _copies;   // the folder's copies into lasting storage, if it has them
    std::map<std::string, int, std::less<>> _uncopied;   // key → the folder's change that wrote it to the file
    int _clearWrite = 0;                                // the change that wrote the last DeleteAll
    bool _memoryOnly = false;                           // nothing reaches the file in this run
};

} // namespace

std::unique_ptr<IPreferences> OpenFilePreferences(std::unique_ptr<IDataFolder> folder, std::shared_ptr<const StorageCopies> copies) {
    return std::make_unique<FilePreferences>(std::move(folder), std::move(copies));
}

} // namespace vz
