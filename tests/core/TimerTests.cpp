// Wall-clock timers and timers.txt.
#include "game/GameTypes.h"
#include "engine/ui/Text.h"
#include "game/core/TimerDisplayText.h"
#include "game/core/TimerManager.h"
#include "platform/DateTime.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

class Timers : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        // The instance pointer is static, so one left by an earlier test is cleared before this
        // test boots its own manager.
        TimerManager::Instance = nullptr;
        Timer::OnTimerFinished.Add<&Timers::OnFinished>(this);
    }
    void TearDown() override {
        Timer::OnTimerFinished.Remove<&Timers::OnFinished>(this);
        TimerManager::Instance = nullptr;
        RuntimeFixture::TearDown();
    }
    // Acts as an app restart: the old runtime goes, a scene with just a TimerManager is loaded,
    // and one frame runs so that the manager is up. The platform's files stay, which is how timers
    // carry over. Each call makes earlier TimerManager references stale.
    TimerManager& Boot() {
        runtime.reset();
        TimerManager::Instance = nullptr;
        content = std::make_unique<Content>();
        content->AddScene("Boot", R"({"objects": [{"name": "Timers", "components": [{"type": "TimerManager"}]}]})");
        Start();
        LoadNow("Boot");
        runtime->Frame();
        return *TimerManager::Instance;
    }
    void OnFinished(const std::string& tag) {
        finished.push_back(tag);
        // The wheel does this in its handler: remove the finished timer and add the next.
        if (tag == "Spin" && TimerManager::Instance) {
            // Changes the list while the manager is still raising the event for this very timer,
            // so the manager's loop has to survive both a removal and an addition.
            TimerManager::Instance->RemoveTimer("Spin");
            TimerManager::Instance->AddTimer(Timer("Next", AddSeconds(Platform::WallClock().Now(), 3600)));
        }
    }
    // Counts from the platform's clock rather than the machine's, so Shift and the simulated
    // frames bring the end time closer.
    LocalDateTime In(double seconds) { return AddSeconds(Platform::WallClock().Now(), seconds); }
    std::vector<std::string> finished;
};

TEST(TimerText, HoursMinutesSecondsWithoutDays) {
    struct Case { std::int64_t seconds; const char* text; };
    // 3909 = 3600 + 5 * 60 + 9 gives 01:05:09. Below an hour the hours are left out, and 25 hours
    // loses its whole day and shows 01:00:00.
    for (Case c : {Case{3909, "01:05:09"}, Case{3599, "59:59"}, Case{25 * 3600, "01:00:00"}, Case{0, "00:00"}, Case{59, "00:59"},
                   Case{3600, "01:00:00"}})
        EXPECT_EQ(Timer::FormatRemaining(c.seconds * 1000000), c.text) << c.seconds;
}

TEST(TimerDates, Iso8601RoundTripsAndHonoursTheOffset) {
    auto t = ParseIso8601("2026-12-18T05:25:06.1234567+01:00");
    ASSERT_TRUE(t);
    // Times are kept in microseconds, so the seventh digit of the fraction is lost and written
    // back as 0.
    EXPECT_EQ(FormatIso8601(*t), "2026-12-18T05:25:06.1234560+01:00");
    auto utc = ParseIso8601("2026-12-18T04:25:06.123456Z");
    ASSERT_TRUE(utc);
    // 05:25:06 at +01:00 is the same instant as 04:25:06 UTC.
    EXPECT_EQ(utc->utcMicros, t->utcMicros);
    // In order: month 13, 30 February, no T separator or seconds, plain words, no offset, a
    // one-digit offset hour, and text after the Z.
    for (const char* bad : {"2026-13-01T00:00:00Z", "2026-02-30T00:00:00Z", "2026-12-18 05:25", "yesterday", "2026-12-18T05:25:06",
                            "2026-12-18T05:25:06+1:00", "2026-12-18T05:25:06Zjunk"})
        EXPECT_FALSE(ParseIso8601(bad)) << bad;
}

TEST_F(Timers, AFirstStartWritesAnEmptyList) {
    Boot();
    EXPECT_EQ(*Platform::Files().ReadText("timers.txt"), "[]");
}

TEST_F(Timers, ATimerFinishesOncePerRunAndItsHandlerMayChangeTheList) {
    TimerManager& m = Boot();
    m.AddTimer(Timer("Spin", In(0.5)));
    m.AddTimer(Timer("Spin", In(99)));   // same tag: refused, the first stays
    EXPECT_EQ(m.Count(), 1u);
    runtime->RunFrames(2);
    // At most half a second is left, which the text cuts down to 00:00 although the timer has not
    // finished yet.
    EXPECT_EQ(*m.GetTimer("Spin")->RemainingTimeText(), "00:00");
    runtime->RunFor(1.0);
    EXPECT_THAT(finished, ::testing::ElementsAre("Spin"));
    EXPECT_EQ(m.GetTimer("Spin"), nullptr);
    ASSERT_NE(m.GetTimer("Next"), nullptr);
    EXPECT_TRUE(log.Contains("Timer with tag Spin already exists"));
    // A timer that finished while the app was closed raises once in the next run.
    m.AddTimer(Timer("Old", In(1)));
    runtime->RunFor(2.0);
    finished.clear();
    // Ten seconds pass with no runtime frames: enough to finish Old, far too few for Next with its
    // 3600. Three frames then show that Old is raised once, not once per frame.
    Platform::WallClock().Shift(10);
    Boot();
    runtime->RunFrames(3);
    EXPECT_THAT(finished, ::testing::ElementsAre("Old"));
}

TEST_F(Timers, TheFileKeepsItsFormatAcrossRestarts) {
    TimerManager& m = Boot();
    m.AddTimer(Timer("SpinningWheel", In(12 * 3600)));
    auto text = *Platform::Files().ReadText("timers.txt");
    // Twelve hours ahead is midnight on 2 January, so the test clock stands at about noon on 1
    // January. The pattern leaves the fraction open, and the remaining text is null because no
    // frame has run since the timer was added.
    EXPECT_THAT(text, ::testing::MatchesRegex(
                          R"(\[\{"TimerTag":"SpinningWheel","EndTime":"2026-01-02T00:00:00\.[0-9]{7}\+00:00","RemainingTimeText":null,"IsTimerFinished":false\}\])"));
    // Copied out before the restart, because Boot discards the manager that m refers to.
    const LocalDateTime end = m.GetTimer("SpinningWheel")->EndTime();
    runtime->Frame();
    TimerManager& again = Boot();
    ASSERT_NE(again.GetTimer("SpinningWheel"), nullptr);
    EXPECT_EQ(again.GetTimer("SpinningWheel")->EndTime(), end);
}

// A display shows its timer's time left, nothing once it has finished, and picks up a
// timer of its tag added after it started; others' timers leave it alone.
TEST_F(Timers, ADisplayShowsItsTimerAndTakesUpOneAddedLater) {
    Platform::Files().WriteText("timers.txt", R"([{"TimerTag":"Early","EndTime":"2026-01-01T13:05:09.5000000+00:00"}])");
    runtime.reset();
    TimerManager::Instance = nullptr;
    content = std::make_unique<Content>();
    content->AddScene("Boot", R"({"objects": [{"name": "Timers", "components": [{"type": "TimerManager"}]},
        {"name": "Early", "components": [{"type": "Text", "text": "?"}, {"type": "TimerDisplayText", "timerTag": "Early", "_displayText": "/Early:Text"}]},
        {"name": "Wheel", "components": [{"type": "Text", "text": "?"}, {"type": "TimerDisplayText", "timerTag": "SpinningWheel", "_displayText": "/Wheel:Text"}]}]})");
    Start();
    LoadNow("Boot");
    runtime->RunFrames(2);
    auto shown = [&](const char* display) { return runtime->FindByPath(display)->GetComponent<Text>()->GetText(); };
    EXPECT_EQ(shown("Early"), "01:05:09");   // the timer read from the file before the first frame
    EXPECT_EQ(shown("Wheel"), "?");          // no timer yet: the text stays
    TimerManager::Instance->AddTimer(Timer("Other", In(60)));
    runtime->RunFrames(2);
    EXPECT_EQ(shown("Wheel"), "?");
    TimerManager::Instance->AddTimer(Timer("SpinningWheel", In(59 * 60 + 59.5)));
    runtime->RunFrames(2);
    EXPECT_EQ(shown("Wheel"), "59:59");
    // The wheel's free spin: the timer removed and added again at once.
    TimerManager::Instance->RemoveTimer("SpinningWheel");
    TimerManager::Instance->AddTimer(Timer("SpinningWheel", In(2 * 3600 + 0.5)));
    runtime->RunFrames(2);
    EXPECT_EQ(shown("Wheel"), "02:00:00");
    Platform::WallClock().Shift(2 * 3600 + 10);
    runtime->RunFrames(2);
    EXPECT_EQ(shown("Wheel"), "");
    // Removed for good: the display keeps what it showed and holds no timer.
    TimerManager::Instance->RemoveTimer("Early");
    runtime->RunFrames(2);
    EXPECT_EQ(runtime->FindByPath("Early")->GetComponent<TimerDisplayText>()->ShownTimer(), nullptr);
}

TEST_F(Timers, ADamagedFileIsMovedAsideAndBadEntriesAreDropped) {
    Platform::Files().WriteText("timers.txt", "{not json");
    EXPECT_EQ(Boot().Count(), 0u);
    EXPECT_EQ(*Platform::Files().ReadText("timers.txt.bad"), "{not json");
    EXPECT_EQ(*Platform::Files().ReadText("timers.txt"), "[]");
    // Of the four entries one survives: A has no valid date, the second B repeats a tag, and 7 is
    // not an object. The first B wins, so its 2027 end time is the one expected below.
    Platform::Files().WriteText("timers.txt", R"([{"TimerTag":"A","EndTime":"tomorrow"},
        {"TimerTag":"B","EndTime":"2027-01-01T00:00:00.0000000-05:00","RemainingTimeText":"01:00:00"},
        {"TimerTag":"B","EndTime":"2028-01-01T00:00:00.0000000+00:00"}, 7])");
    TimerManager& m = Boot();
    EXPECT_EQ(m.Count(), 1u);
    ASSERT_NE(m.GetTimer("B"), nullptr);
    EXPECT_EQ(FormatIso8601(m.GetTimer("B")->EndTime()), "2027-01-01T00:00:00.0000000-05:00");
    EXPECT_TRUE(log.Contains("Timer A in timers.txt has a bad end time"));
    EXPECT_TRUE(log.Contains("Timer B appears twice"));
}

// Every timer of a file that stays inside the data folder's bound is read, however many there
// are (each tag once: the duplicate check is a set, it was quadratic); a file beyond the bound
// is kept aside unread and the timers start empty.
TEST_F(Timers, AFileInsideTheBoundIsReadWholeAndOneBeyondItIsKeptAsideUnread) {
    // As many timers as fit: one takes about a hundred bytes.
    const std::size_t each = TimerManager::Serialize({std::make_shared<Timer>("T100000", In(3600))}).size();
    std::vector<std::shared_ptr<Timer>> many;
    for (std::size_t i = 0; i < kMaxDataFileBytes / each; ++i) {
        const std::string number = std::to_string(100000 + i);   // every tag as long as the measured one
        many.push_back(std::make_shared<Timer>("T" + number, In(3600)));
    }
    std::string text = TimerManager::Serialize(many);
    ASSERT_LE(text.size(), kMaxDataFileBytes);
    ASSERT_GT(text.size(), kMaxDataFileBytes * 99 / 100);   // at the bound, near enough
    ASSERT_GT(many.size(), 5000u);
    Platform::Files().WriteText("timers.txt", text);
    EXPECT_EQ(Boot().Count(), many.size());
    EXPECT_FALSE(log.Contains("appears twice"));

    Platform::Files().WriteText("timers.txt", text + std::string(kMaxDataFileBytes - text.size() + 1, ' '));
    log.Clear();
    EXPECT_EQ(Boot().Count(), 0u);
    EXPECT_TRUE(log.Contains("timers.txt holds 1048577 bytes, more than the game ever writes there"));
    EXPECT_TRUE(log.Contains("it is moved to timers.txt.bad and the timers start empty"));
    EXPECT_EQ(Platform::Files().Read("timers.txt.bad").state, FileRead::TooLarge);
    EXPECT_EQ(*Platform::Files().ReadText("timers.txt"), "[]");
}

} // namespace
} // namespace vz::test
