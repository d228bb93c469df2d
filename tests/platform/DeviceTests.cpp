// Vibration and web addresses: recorded headless, and only web pages are ever opened.
#include <gtest/gtest.h>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

#include <vector>

namespace vz {
namespace {

// The transcript writer and the opener are global, so TearDown clears both. The writer captures
// this fixture and would otherwise point to a destroyed object in the next test. Each line is
// copied into a string, because a string_view does not own its text.
class DeviceTest : public testing::Test {
protected:
    void SetUp() override {
        Transcript::SetWriter([this](std::string_view line) { _transcript.emplace_back(line); });
    }
    void TearDown() override {
        Transcript::SetWriter({});
        Device::SetOpener({});
    }
    std::vector<std::string> _transcript;
};

TEST(Device, SchemeOfAnAddress) {
    struct Case { const char* url; const char* scheme; };
    const Case cases[] = {
        {"https://example.com", "https"}, {"HTTP://EXAMPLE.COM", "http"}, {"mailto:a@b.c", "mailto"},
        {"JavaScript:alert(1)", "javascript"}, {"a+b-c.d:rest", "a+b-c.d"}, {"example.com", ""},
        {"example.com:8080/x", "example.com"}, {"/path:x", ""}, {"1http://x", ""}, {":x", ""},
        {" https://x", ""}, {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Device::SchemeOf(c.url), c.scheme) << c.url;
}

TEST_F(DeviceTest, OnlyWebPagesReachTheOpener) {
    std::vector<std::string> opened;
    Device::SetOpener([&](const std::string& url) { opened.push_back(url); });
    // `logged` must appear in the log and `hidden` must not: a refused address is reported by its
    // reason alone, without its content. Opened addresses are logged whole and leave `hidden`
    // empty.
    struct Case { std::string url; bool opens; const char* logged; const char* hidden; };
    const Case cases[] = {
        {"https://example.com/terms?lang=en", true, "OpenWebAddress: https://example.com/terms?lang=en", ""},
        {"HTTP://example.com/privacy", true, "OpenWebAddress: HTTP://example.com/privacy", ""},
        {"javascript:alert(document.cookie)", false, "scheme \"javascript\"", "alert"},
        {"file:///etc/passwd", false, "scheme \"file\"", "passwd"},
        {"intent://scan/#Intent;end", false, "scheme \"intent\"", "scan"},
        {"example.com/store", false, "without a scheme", "store"},
        {"https://example.com/a b", false, "spaces or control characters", "example"},
        {"https://example.com/\nSet-Cookie", false, "spaces or control characters", "Cookie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        LogCapture log;
        _transcript.clear();
        opened.clear();
        EXPECT_EQ(Device::OpenWebAddress(c.url), c.opens);
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        // Exactly one log line per address, Info when it opens and Warning when it is refused.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, c.opens ? LogLevel::Info : LogLevel::Warning);
        EXPECT_TRUE(log.Contains(c.logged));
        if (*c.hidden) {
            EXPECT_FALSE(log.Contains(c.hidden));
        }
        ASSERT_EQ(_transcript.size(), 1u);
        // The transcript, unlike the log, holds the full address even when refused. Quote escapes
        // it, so the line feed in the last case cannot split the record.
        EXPECT_EQ(_transcript[0], R"({"t":0,"frame":0,"kind":"device","action":"open_url","url":)" +
                                      Transcript::Quote(c.url) + R"(,"opened":)" +
                                      (c.opens ? "true" : "false") + "}");
    }
}

// No opener is set here, so even a valid address returns false, yet it still leaves its record.
TEST_F(DeviceTest, HeadlessAddressesAreOnlyRecorded) {
    EXPECT_FALSE(Device::OpenWebAddress("https://example.com"));
    ASSERT_EQ(_transcript.size(), 1u);
    EXPECT_NE(_transcript[0].find(R"("opened":false)"), std::string::npos);
}

// Vibrate needs no opener: one call gives one Info line and one record that has no fields beyond
// the action.
TEST_F(DeviceTest, VibrateIsLoggedAndRecorded) {
    LogCapture log;
    Device::Vibrate();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Vibrate");
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(_transcript, std::vector<std::string>{R"({"t":0,"frame":0,"kind":"device","action":"vibrate"})"});
}

} // namespace
} // namespace vz
