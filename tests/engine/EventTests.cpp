// Multicast semantics of the game's events.
#include "engine/core/Event.h"
#include "support/Journal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// Handlers are subscribed to an Event, the event is raised, and the journal lines they leave
// behind are compared with the expected list, so the journal shows both who ran and in what order.
// Handlers that change the subscriptions do so from inside a raise, through the listener's own
// event pointer. The journal is static shared state, so the fixture empties it before each test,
// and tests that care only about a later raise empty it again in between.
struct Listener {
    std::string name;
    // Must be set before UnsubscribeSelf or SubscribeOther is called, as both dereference it
    // without a check. The other handlers work with null.
    Event<int>* event = nullptr;
    void OnValue(int v) { Journal::Add(name + " " + std::to_string(v)); }
    void OnValueOther(int v) { Journal::Add(name + " other " + std::to_string(v)); }
    void UnsubscribeSelf(int v) {
        Journal::Add(name + " leaving " + std::to_string(v));
        event->Remove<&Listener::UnsubscribeSelf>(this);
    }
    void SubscribeOther(int v) {
        Journal::Add(name + " adding " + std::to_string(v));
        event->Add<&Listener::OnValueOther>(this);
    }
    void Throw(int) { throw std::runtime_error("boom"); }
};

class Events : public ::testing::Test {
protected:
    void SetUp() override { Journal::Clear(); }
    Event<int> e{"Test", "Value"};
};

TEST_F(Events, RaiseCallsHandlersInSubscriptionOrderAndDuplicatesTwice) {
    Listener a{"a"}, b{"b"};
    e.Add<&Listener::OnValue>(&a);
    e.Add<&Listener::OnValue>(&b);
    e.Add<&Listener::OnValue>(&a);
    e.Raise(1);
    EXPECT_THAT(Journal::Entries(), ElementsAre("a 1", "b 1", "a 1"));
}

TEST_F(Events, RemoveTakesTheMostRecentMatchAndIgnoresStrangers) {
    Listener a{"a"}, b{"b"}, c{"c"};
    e.Add<&Listener::OnValue>(&a);
    e.Add<&Listener::OnValue>(&b);
    e.Add<&Listener::OnValue>(&a);
    e.Remove<&Listener::OnValue>(&a);        // the second a goes
    e.Remove<&Listener::OnValue>(&c);        // never subscribed: nothing
    e.Remove<&Listener::OnValueOther>(&b);   // another method of b: nothing
    e.Raise(2);
    EXPECT_THAT(Journal::Entries(), ElementsAre("a 2", "b 2"));
    // Three subscriptions less the one match leave two; the two removals without a match do not
    // change the count.
    EXPECT_EQ(e.Count(), 2u);
}

TEST_F(Events, ChangesDuringARaiseCountFromTheNextRaise) {
    Listener a{"a", &e}, b{"b", &e}, c{"c", &e};
    e.Add<&Listener::UnsubscribeSelf>(&a);
    e.Add<&Listener::SubscribeOther>(&b);
    e.Add<&Listener::OnValue>(&c);
    e.Raise(1);
    EXPECT_THAT(Journal::Entries(), ElementsAre("a leaving 1", "b adding 1", "c 1"));
    Journal::Clear();
    e.Raise(2);
    // The handler b added in the first raise sits at the end, so it runs after c. The one b adds
    // during this raise waits again, which is why "b other 2" appears once.
    EXPECT_THAT(Journal::Entries(), ElementsAre("b adding 2", "c 2", "b other 2"));
}

TEST_F(Events, AHandlerThatThrowsStopsThatRaiseOnly) {
    Listener a{"a"}, bad{"bad"}, c{"c"};
    e.Add<&Listener::OnValue>(&a);
    e.Add<&Listener::Throw>(&bad);
    e.Add<&Listener::OnValue>(&c);
    // The exception passes out of Raise to the caller, so c, which comes after the throwing
    // handler, is not reached.
    EXPECT_THROW(e.Raise(1), std::runtime_error);
    EXPECT_THAT(Journal::Entries(), ElementsAre("a 1"));
    e.Remove<&Listener::Throw>(&bad);   // the list is usable after a failed raise
    Journal::Clear();
    e.Raise(2);
    EXPECT_THAT(Journal::Entries(), ElementsAre("a 2", "c 2"));
}

TEST_F(Events, RaisingWithoutSubscribersDoesNothingAndTraceSeesEveryRaise) {
    // Static so that the lambda can use it without a capture. It outlives the test, hence the
    // clear before use.
    static std::vector<std::string> seen;
    seen.clear();
    EventTrace::hook = [](std::string_view hub, std::string_view name, std::string_view arg) {
        seen.push_back(std::string(hub) + "." + std::string(name) + "(" + std::string(arg) + ")");
    };
    e.Raise(5);
    Event<> plain{"Test", "Plain"};
    plain.Raise();
    // The hook is shared by all events, so it is taken off before the next test can raise
    // anything.
    EventTrace::hook = nullptr;
    EXPECT_THAT(seen, ElementsAre("Test.Value(5)", "Test.Plain()"));
    EXPECT_TRUE(Journal::Entries().empty());
}

void FreeHandler(int v) { Journal::Add("free " + std::to_string(v)); }

TEST_F(Events, FreeFunctionsSubscribeToo) {
    // The function itself is the template argument, so no object is passed, and Remove finds it by
    // the same argument.
    e.Add<&FreeHandler>();
    e.Raise(3);
    e.Remove<&FreeHandler>();
    e.Raise(4);
    EXPECT_THAT(Journal::Entries(), ElementsAre("free 3"));
}

} // namespace
} // namespace vz::test
