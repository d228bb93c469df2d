#include "platform/web/FilePreferences.h"

#include "platform/Log.h"
#include "platform/PreferenceValues.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>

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

class FilePreferences final : public CachedPreferences {
public:
    explicit FilePreferences(std::unique_ptr<IDataFolder> folder) : _folder(std::move(folder)) { Load(); }

    void SetInt(std::string_view key, int value) override { Write(key, value); }
    void SetFloat(std::string_view key, float value) override {
        if (IsStorableFloat(key, value)) Write(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override { Write(key, std::string(value)); }
    void DeleteKey(std::string_view key) override {
        if (!_values.Has(key)) return;
        Change(key, [&] { _values.Erase(key); });
    }
    void DeleteAll() override { Change("(every key)", [&] { _values.Clear(); }); }

    void WriteTogether(const std::function<void()>& writes) override {
        if (_depth > 0) {
            writes();
            return;
        }
        const PreferenceValues before = _values;
        ++_depth;
        _dirty = false;
        try {
            writes();
        } catch (...) {
            --_depth;
            Finish(before, "a combined write");
            throw;
        }
        --_depth;
        Finish(before, "a combined write");
    }

private:
    void Write(std::string_view key, PreferenceValue value) {
        if (_values.Holds(key, value)) return;
        Change(key, [&] { _values.Set(key, std::move(value)); });
    }

    // Applies a change in memory, then (outside a combined write) writes the file; a refused
    // write undoes it.
    template <class F> void Change(std::string_view what, F&& apply) {
        if (_depth > 0) {
            apply();
            _dirty = true;
            return;
        }
        const PreferenceValues before = _values;
        apply();
        _dirty = true;
        Finish(before, what);
    }

    void Finish(const PreferenceValues& before, std::string_view what) {
        if (!_dirty) return;
        _dirty = false;
        if (_memoryOnly) return;
        if (_folder->WriteText(kFileName, Encode(_values.All()).dump())) return;
        Log::Error("Preferences: the write of \"{}\" was refused; the store keeps what it had", what);
        _values = before;
    }

    void Load() {
        auto text = _folder->ReadText(kFileName);
        if (!text) return;   // a first start (an unreadable file is logged by the folder)
        std::string error;
        if (auto values = Decode(*text, error)) {
            for (auto& [key, value] : *values) _values.Set(key, std::move(value));
            return;
        }
        std::string aside = std::string(kFileName) + ".corrupt-" + UtcStamp();
        for (int n = 2; _folder->Exists(aside) && n < 100; ++n) aside = std::string(kFileName) + ".corrupt-" + UtcStamp() + "-" + std::to_string(n);
        if (!_folder->Rename(kFileName, aside)) {
            Log::Error("Preferences: {} is corrupt or unreadable ({}); keeping preferences in memory", kFileName, error);
            _memoryOnly = true;   // the file stays as it is for whoever can read it
            return;
        }
        Log::Error("Preferences: {} is corrupt or unreadable ({}); moved it aside to {} and started a fresh store", kFileName, error, aside);
    }

    std::unique_ptr<IDataFolder> _folder;
    int _depth = 0;
    bool _dirty = false;
    bool _memoryOnly = false;
};

} // namespace

std::unique_ptr<IPreferences> OpenFilePreferences(std::unique_ptr<IDataFolder> folder) {
    return std::make_unique<FilePreferences>(std::move(folder));
}

} // namespace vz
