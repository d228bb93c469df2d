// The content files' JSON reader: it takes the JSON the content was always read as (the
// JSON library with comments), to the byte, and says why it refuses in the library's words.
#include "engine/content/Content.h"
#include "engine/content/JsonReader.h"

#include "support/JsonReference.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace vz {
namespace {

using namespace std::string_literals;
using Json = test::LibraryJson;
using test::FromLibrary;
using test::LibraryRefusal;
using test::SameData;

// The value written out, kinds and float bits included (a test failure shows it).
std::string Show(const DataValue& v) {
    switch (v.GetKind()) {
    case DataValue::Kind::Null: return "null";
    case DataValue::Kind::Bool: return v.AsBool() ? "true" : "false";
    case DataValue::Kind::Int: return "i" + std::to_string(v.AsInt());
    case DataValue::Kind::Float: {
        const double d = v.AsFloat();
        std::uint64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        return "f" + std::to_string(bits);
    }
    case DataValue::Kind::String: return Json(v.AsString()).dump(-1, ' ', true);
    case DataValue::Kind::Array: {
        std::string s = "[";
        for (const auto& e : v.Items()) s += Show(e) + ",";
        return s + "]";
    }
    case DataValue::Kind::Object: {
        std::string s = "{";
        for (const auto& [k, e] : v.Members()) s += Json(k).dump(-1, ' ', true) + ":" + Show(e) + ",";
        return s + "}";
    }
    }
    return "?";
}

TEST(JsonReader, ReadsWhatTheLibraryReadsAndRefusesWhatItRefuses) {
    const std::string texts[] = {
        // accepted
        R"({"objects": [{"name": "A", "position": [1, -2.5, 3e2]}]})"s,
        "  // a comment\n{\"a\": /* inside */ 1} // to the end"s,
        "{\"a\": 1 // a line comment ended by a NUL\0, \"b\": 2}"s,
        "\xEF\xBB\xBF{\"a\": [true, false, null]}"s,
        "{}\0 whatever follows a NUL"s,
        R"(["\u00e9\ud83d\ude00\n\t\"\\\/\b\f\r", "caf\u00e9", "\u0000"])"s,
        "[\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \x7F\"]"s,
        "[0, -0, -0.0, 0.5, 1E2, 1e-2, 9223372036854775807, 9223372036854775808, -9223372036854775808,"
        " -9223372036854775809, 18446744073709551615, 18446744073709551616, 1e-400, -1e-400, 4.9e-324,"
        " 2.4703282292062328e-324, 1.7976931348623157e308, 123456789012345678901234567890]"s,
        R"({"a": 1, "b": 2, "a": 3})"s,
        R"({"k0": 0, "k1": 1, "k2": 2, "k3": 3, "k4": 4, "k5": 5, "k6": 6, "k7": 7, "k8": 8, "k9": 9, "k10": 10,
            "k11": 11, "k12": 12, "k13": 13, "k14": 14, "k15": 15, "k16": 16, "k3": 33, "k17": 17, "k16": 66, "k3": 333})"s,
        R"({"": 1, "": 2})"s,
        "\"a lone string\""s,
        "17"s,
        " \t\r\n[ ]"s,
        // refused
        ""s,
        "   "s,
        "\0{}"s,
        R"({"objects": [)"s,
        "[1,]"s,
        R"({"a": 1,})"s,
        "[01]"s,
        "[1.]"s,
        "[.5]"s,
        "[-]"s,
        "[1e]"s,
        "[1e+]"s,
        "[1e400]"s,
        "[-1e400]"s,
        "nul"s,
        "[1]x"s,
        "[1] [2]"s,
        "[\"\t\"]"s,
        "[\"\x01\"]"s,
        R"(["\ud800"])"s,
        R"(["\udc00"])"s,
        R"(["\ud800\u0041"])"s,
        R"(["\u12"])"s,
        R"(["\x"])"s,
        "[\"\xC0\x80\"]"s,
        "[\"\xED\xA0\x80\"]"s,
        "[\"\xF4\x90\x80\x80\"]"s,
        "[\"\xE2\x82\"]"s,
        "[\"\x80\"]"s,
        "\xEF\xBB{}"s,
        " \xEF\xBB\xBF{}"s,
        "[1 /* open"s,
        "[1 / 2]"s,
        "/"s,
        "{\"a\" 1}"s,
        "{1: 2}"s,
        "[\"unclosed"s,
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(Json(text).dump(-1, ' ', true, Json::error_handler_t::replace));
        const Json library = Json::parse(text, nullptr, false, true);
        std::string error;
        const auto read = Content::ParseJson(text, error);
        ASSERT_EQ(read.has_value(), !library.is_discarded()) << error;
        if (read) EXPECT_TRUE(SameData(*read, FromLibrary(library))) << Show(*read) << "\n" << Show(FromLibrary(library));
        else EXPECT_EQ(error, LibraryRefusal(text));
    }
}

TEST(JsonReader, RefusesNestingDeeperThanTheContentEverNeeds) {
    // The depth counts the containers around a value or a key: 129 empty arrays, or 128
    // objects around a number, are as deep as it goes.
    auto arrays = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
    auto objects = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "{\"k\": ";
        return s + "1" + std::string(n, '}');
    };
    struct Case {
        std::string text;
        bool reads;
    };
    const Case cases[] = {
        {arrays(129), true},
        {arrays(130), false},
        {objects(128), true},
        {objects(129), false},
        {std::string(100000, '['), false},   // deep and broken: the depth is told, nothing is built
        {"[" + arrays(129) + ", x]", false},  // deep first, then broken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40) + "… (" + std::to_string(c.text.size()) + " bytes)");
        std::string error;
        EXPECT_EQ(Content::ParseJson(c.text, error).has_value(), c.reads);
        if (!c.reads) {
            EXPECT_EQ(error, "nested deeper than 128 levels");
        }
    }
    // Broken before it is deep: the fault is told.
    std::string error;
    EXPECT_FALSE(Content::ParseJson("[x" + arrays(200) + "]", error));
    EXPECT_EQ(error, LibraryRefusal("[x]"));
}

} // namespace
} // namespace vz
