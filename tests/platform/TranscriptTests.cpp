// The transcript's line format: what two runs compare byte for byte.
#include <gtest/gtest.h>

#include "platform/Transcript.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <clocale>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace vz {
namespace {

// Records go through the static Transcript to an attached writer, and the resulting lines are
// compared with exact text. The fixture's writer collects lines in _lines, while a stamp callback,
// when set, supplies the time and frame of a record. The cases cover field order, number and
// string formatting, the state without a writer, and recording from two threads. Writer and stamp
// are shared by the whole process, so a test that sets them has to clear them before the locals or
// fixture they capture go away.
class TranscriptTest : public testing::Test {
protected:
    void SetUp() override {
        Transcript::SetWriter([this](std::string_view line) { _lines.emplace_back(line); });
    }
    void TearDown() override {
        // The writer holds `this`, and some stamps hold references to locals of a finished test.
        // Left attached, they would dangle in the next test.
        Transcript::SetWriter({});
        Transcript::SetStamp({});
    }
    std::vector<std::string> _lines;
};

TEST_F(TranscriptTest, OneJsonObjectPerRecordWithFieldsInTheirOrder) {
    // 3.0 / 60.0 is 0.05, the "t" expected below.
    Transcript::SetStamp([](double& t, long long& frame) { t = 3.0 / 60.0; frame = 3; });
    Transcript::Record("hub", {{"event", "PlayerDie"},
                               {"lives", 3},
                               {"speed", 0.1f},
                               {"ratio", 0.25},
                               {"ok", true},
                               {"none", nullptr},
                               {"raw", TranscriptValue::Raw{"[1,{\"a\":2}]"}},
                               {"big", 1LL << 40},
                               {"neg", -7}});
    ASSERT_EQ(_lines.size(), 1u);
    // 0.1f prints as 0.1, not as its longer double value, so the float type must survive until
    // formatting. Raw text goes in without quotes or escapes, and 1 << 40 keeps all its digits,
    // where a 32-bit integer would not hold it.
    EXPECT_EQ(_lines[0],
              R"({"t":0.05,"frame":3,"kind":"hub","event":"PlayerDie","lives":3,"speed":0.1,"ratio":0.25,)"
              R"("ok":true,"none":null,"raw":[1,{"a":2}],"big":1099511627776,"neg":-7})");
}

TEST_F(TranscriptTest, WithoutAStampTimeAndFrameAreZero) {
    Transcript::Record("scene", {});
    ASSERT_EQ(_lines.size(), 1u);
    EXPECT_EQ(_lines[0], R"({"t":0,"frame":0,"kind":"scene"})");
}

TEST_F(TranscriptTest, TimeIsRoundedToMicroseconds) {
    struct Case { double t; const char* text; };
    // 1/60 is 0.0166666..., which rounds up to 0.016667. 0.1 + 0.2 is slightly more than 0.3 as a
    // double, and the rounding removes the difference. NaN has no JSON number, so it becomes null.
    const Case cases[] = {
        {1.0 / 60.0, "0.016667"},
        {0.1 + 0.2, "0.3"},
        {10.0, "10"},
        {123456.7890126, "123456.789013"},
        {-0.5, "-0.5"},
        {std::nan(""), "null"},
    };
    for (const Case& c : cases) {
        _lines.clear();
        Transcript::SetStamp([&](double& t, long long& frame) { t = c.t; frame = 1; });
        Transcript::Record("x", {});
        ASSERT_EQ(_lines.size(), 1u);
        EXPECT_EQ(_lines[0], std::string(R"({"t":)") + c.text + R"(,"frame":1,"kind":"x"})") << c.text;
    }
    // A clock summed from 1/60 s steps prints the same as one computed from the frame.
    double summed = 0.0;
    // 3600 additions gather a rounding error, but one far below half a microsecond, so both clocks
    // print 60.
    for (int i = 0; i < 3600; ++i) summed += 1.0 / 60.0;
    _lines.clear();
    for (double t : {summed, 3600.0 / 60.0}) {
        Transcript::SetStamp([t](double& out, long long& frame) { out = t; frame = 3600; });
        Transcript::Record("x", {});
    }
    ASSERT_EQ(_lines.size(), 2u);
    EXPECT_EQ(_lines[0], _lines[1]);
}

TEST_F(TranscriptTest, NumbersInShortestRoundTripFormIgnoringTheLocale) {
    // Any installed locale with a decimal comma makes the point; without one, "C" still checks the form.
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"})
        if (std::setlocale(LC_ALL, locale)) break;
    // A float and a double need different digit counts to read back exactly: a third takes
    // 0.33333334 as a float and sixteen digits as a double. Negative zero keeps its sign, and
    // infinities and NaN become null.
    struct Case { TranscriptValue value; const char* text; };
    const Case cases[] = {
        {0.1, "0.1"},
        {0.1f, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1.f / 3.f, "0.33333334"},
        {1.0, "1"},
        {-0.0, "-0"},
        {1e21, "1e+21"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<float>::infinity(), "null"},
        {std::nan(""), "null"},
        {1234567, "1234567"},
    };
    for (const Case& c : cases) {
        _lines.clear();
        Transcript::Record("n", {{"v", c.value}});
        ASSERT_EQ(_lines.size(), 1u);
        EXPECT_EQ(_lines[0], std::string(R"({"t":0,"frame":0,"kind":"n","v":)") + c.text + "}") << c.text;
    }
    EXPECT_EQ(Transcript::Number(2.5), "2.5");
    EXPECT_EQ(Transcript::Number(std::numeric_limits<double>::quiet_NaN()), "null");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
}

TEST(Transcript, QuoteEscapesAndKeepsEveryLineValidJson) {
    struct Case { std::string text; std::string quoted; std::string decoded; };
    const Case cases[] = {
        {"plain", R"("plain")", "plain"},
        {"say \"hi\"", R"("say \"hi\"")", "say \"hi\""},
        {"C:\\path", R"("C:\\path")", "C:\\path"},
        {"line\nnext\ttab\r", R"("line\u000anext\u0009tab\u000d")", "line\nnext\ttab\r"},
        {std::string("nul\0end", 7), R"("nul\u0000end")", std::string("nul\0end", 7)},
        {"\x01\x1f", R"("\u0001\u001f")", "\x01\x1f"},
        {"Zoë 漢字 🙂 \x7f", "\"Zoë 漢字 🙂 \x7f\"", "Zoë 漢字 🙂 \x7f"},
        {"bad \xff byte", "\"bad \xEF\xBF\xBD byte\"", "bad \xEF\xBF\xBD byte"},
        {"cut \xe6\xbc", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\"", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong \xc0\xaf", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\"", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate \xed\xa0\x80", "\"surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"",
         "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"beyond \xf4\x90\x80\x80", "\"beyond \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"",
         "beyond \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quoted);
        const std::string quoted = Transcript::Quote(c.text);
        EXPECT_EQ(quoted, c.quoted);
        // With `false` the parser returns a discarded value instead of throwing, so bad JSON fails
        // the assertion below. The decoded text is compared as well, because valid JSON could
        // still carry the wrong characters.
        const auto parsed = nlohmann::json::parse(quoted, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded());
        EXPECT_EQ(parsed.get<std::string>(), c.decoded);
    }
}

TEST_F(TranscriptTest, KindsAndKeysAreEscapedToo) {
    Transcript::Record("ki\"nd", {{"k\ney", "v"}});
    ASSERT_EQ(_lines.size(), 1u);
    EXPECT_EQ(_lines[0], R"({"t":0,"frame":0,"kind":"ki\"nd","k\u000aey":"v"})");
}

TEST(Transcript, OffUntilAWriterIsAttached) {
    // Counts the stamp calls. Of the three records only "kept" has a writer, so the final count is
    // 1: a record made without a writer does not even ask for the time.
    int stamps = 0;
    Transcript::SetStamp([&](double&, long long&) { ++stamps; });
    EXPECT_FALSE(Transcript::Enabled());
    Transcript::Record("ignored", {{"a", 1}});
    EXPECT_EQ(stamps, 0);

    std::vector<std::string> lines;
    Transcript::SetWriter([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_TRUE(Transcript::Enabled());
    Transcript::Record("kept", {});
    Transcript::SetWriter({});
    EXPECT_FALSE(Transcript::Enabled());
    Transcript::Record("ignored", {});
    Transcript::SetStamp({});
    EXPECT_EQ(stamps, 1);
    EXPECT_EQ(lines.size(), 1u);
}

// The background worker's log lines are recorded while the main thread records: lines
// stay whole and none is lost.
TEST(Transcript, RecordsFromTwoThreadsStayWhole) {
    std::vector<std::string> lines;
    std::atomic<int> concurrent{0}, overlaps{0};
    Transcript::SetWriter([&](std::string_view line) {
        // fetch_add returns the value before adding, so anything but 0 means the other thread is
        // inside the writer too. The vector has no lock of its own and relies on Record letting
        // one call in at a time.
        if (concurrent.fetch_add(1) != 0) overlaps.fetch_add(1);
        lines.emplace_back(line);
        concurrent.fetch_sub(1);
    });
    constexpr int kEach = 2000;
    std::thread worker([] {
        for (int i = 0; i < kEach; ++i) Transcript::Record("log", {{"text", "SDK not ready"}, {"i", i}});
    });
    for (int i = 0; i < kEach; ++i) Transcript::Record("input", {{"i", i}});
    // The worker must be finished before the writer is detached, or its remaining records would be
    // dropped and the count of 4000 would fall short.
    worker.join();
    Transcript::SetWriter({});
    EXPECT_EQ(overlaps.load(), 0);
    ASSERT_EQ(lines.size(), 2u * kEach);
    for (const std::string& line : lines) ASSERT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded());
}

} // namespace
} // namespace vz
