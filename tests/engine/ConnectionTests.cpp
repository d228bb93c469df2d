// Subscriptions that end themselves: connections to events and to a control's listeners,
// alone and held by behaviours, and the subscribe-only side of an owned event.
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Register.h"
#include "engine/ui/Button.h"
#include "support/RuntimeFixture.h"

#include <gmock/gmock.h>

#include <optional>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

struct Note {
    std::string name;
    void On(int v) { Journal::Add(name + " " + std::to_string(v)); }
};

class Connections : public ::testing::Test {
protected:
    void SetUp() override { Journal::Clear(); }
    Event<int> e{"Test", "Value"};
};

TEST_F(Connections, EndOnDestructionAndOnReset) {
    Note a{"a"}, b{"b"};
    Connection kept = e.Connect<&Note::On>(&a);
    {
        Connection scoped = e.Connect<&Note::On>(&b);
        EXPECT_TRUE(scoped.Connected());
        e.Raise(1);
    }
    e.Raise(2);
    kept.Reset();
    EXPECT_FALSE(kept);
    kept.Reset();   // twice: nothing
    e.Raise(3);
    EXPECT_THAT(Journal::Entries(), ElementsAre("a 1", "b 1", "a 2"));
    EXPECT_EQ(e.Count(), 0u);
}

// Duplicates are separate subscriptions: each connection ends its own, wherever it stands.
TEST_F(Connections, EachEndsItsOwnSubscriptionAndTheOrderStays) {
    Note a{"a"}, b{"b"};
    Connection first = e.Connect<&Note::On>(&a);
    Connection middle = e.Connect<&Note::On>(&b);
    Connection last = e.Connect<&Note::On>(&a);
    first.Reset();
    e.Raise(1);
    EXPECT_THAT(Journal::Entries(), ElementsAre("b 1", "a 1"));
}

TEST_F(Connections, AMovedConnectionEndsOnceFromWhereItWent) {
    Note a{"a"}, b{"b"};
    Connection other = e.Connect<&Note::On>(&b);
    std::optional<Connection> from(e.Connect<&Note::On>(&a));
    Connection to = std::move(*from);
    EXPECT_FALSE(from->Connected());
    EXPECT_TRUE(to.Connected());
    from.reset();   // the moved-from handle ends nothing
    e.Raise(1);
    Connection assigned;
    assigned = std::move(to);
    e.Raise(2);
    assigned = e.Connect<&Note::On>(&b);   // assigning over a connection ends the old one
    e.Raise(3);
    assigned.Reset();
    e.Raise(4);
    EXPECT_THAT(Journal::Entries(), ElementsAre("b 1", "a 1", "b 2", "a 2", "b 3", "b 3", "b 4"));
}

TEST_F(Connections, AnEventThatGoesFirstLeavesItsConnectionsEmpty) {
    Note a{"a"};
    Connection c;
    {
        Event<int> shortLived;
        c = shortLived.Connect<&Note::On>(&a);
        Connection dropped = shortLived.Connect<&Note::On>(&a);
        shortLived.Clear();   // dropped by the list: the connection turns empty
        EXPECT_FALSE(dropped.Connected());
        c = shortLived.Connect<&Note::On>(&a);
    }
    EXPECT_FALSE(c.Connected());
    c.Reset();   // nothing to end, nothing touched
}

// Remove by match takes connected subscriptions too; their connection turns empty.
TEST_F(Connections, RemoveByMatchEmptiesTheConnectionItTakes) {
    Note a{"a"};
    Connection c = e.Connect<&Note::On>(&a);
    e.Remove<&Note::On>(&a);
    EXPECT_FALSE(c.Connected());
    e.Raise(1);
    EXPECT_TRUE(Journal::Entries().empty());
}

// Ending a connection during a raise counts from the next raise, like any change.
struct Ender {
    std::string name;
    Connection* victim = nullptr;
    void On(int v) {
        Journal::Add(name + " " + std::to_string(v));
        if (victim) victim->Reset();
    }
};

TEST_F(Connections, EndedDuringARaiseStillRunsInThatRaiseOnly) {
    Ender self{"self"}, ender{"ender"};
    Note later{"later"};
    Connection selfConnection = e.Connect<&Ender::On>(&self);
    self.victim = &selfConnection;
    Connection laterConnection = e.Connect<&Note::On>(&later);
    ender.victim = &laterConnection;
    Connection enderConnection = e.Connect<&Ender::On>(&ender);
    e.Raise(1);   // self ends itself, ender ends later's (later already ran)
    e.Raise(2);
    EXPECT_THAT(Journal::Entries(), ElementsAre("self 1", "later 1", "ender 1", "ender 2"));
}

// ---- held by behaviours

class Hub {
public:
    static inline OwnedEvent<Hub, int> Value{"Hub", "Value"};
    static void OnValue(int v) { Value.Raise(v); }
};

class Subscriber final : public Behaviour {
    VZ_TYPE(Subscriber, Behaviour)
public:
    Ref<Subscriber> disableOnRaise;    // disabled by this one's handler
    ObjectRef destroyOnRaise;          // destroyed by this one's handler
    void OnValue(int v) {
        Journal::Add(Object().Name() + " " + std::to_string(v));
        if (Subscriber* s = disableOnRaise.Get()) s->SetEnabled(false);
        if (SceneObject* o = destroyOnRaise.Get()) Objects::Destroy(o);
    }
    void OnClick() { Journal::Add(Object().Name() + " click"); }
    Connection& OnValueConnection() { return _onValue; }

    Ref<Button> button;

protected:
    void OnEnabled() override {
        _onValue = Hub::Value.Connect<&Subscriber::OnValue>(this);
        if (Button* b = button.Get()) _onClick = b->OnClick().Connect<&Subscriber::OnClick>(this);
    }

private:
    Connection _onValue;
    Connection _onClick;
};

class HeldConnections : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        TypeRegistry::Instance().Add<Subscriber>();
        Hub::Value.Clear();
        Start();
    }
    void TearDown() override {
        RuntimeFixture::TearDown();
        EXPECT_EQ(Hub::Value.Count(), 0u) << "a subscription outlived its runtime";
    }
    Subscriber* Make(const std::string& name) { return runtime->CreateObject(name)->AddComponent<Subscriber>(); }
};

TEST_F(HeldConnections, EndWhenTheBehaviourIsDisabledAndComeBackOnceWhenEnabled) {
    Subscriber* a = Make("a");
    Subscriber* b = Make("b");
    Hub::OnValue(1);
    a->SetEnabled(false);
    EXPECT_FALSE(a->OnValueConnection().Connected());
    Hub::OnValue(2);
    a->SetEnabled(true);   // subscribes again, after b
    Hub::OnValue(3);
    b->Object().SetActive(false);   // deactivating the object disables it too
    Hub::OnValue(4);
    EXPECT_THAT(Journal::Entries(), ElementsAre("a 1", "b 1", "b 2", "b 3", "a 3", "a 4"));
}

TEST_F(HeldConnections, EndWhenTheBehaviourIsDestroyed) {
    Subscriber* a = Make("a");
    Make("b");
    Objects::Destroy(&a->Object());
    Hub::OnValue(1);   // destruction waits for the end of the frame
    runtime->Frame();
    Hub::OnValue(2);
    EXPECT_THAT(Journal::Entries(), ElementsAre("a 1", "b 1", "b 2"));
}

// The list as it stood when the raise began runs to its end: a behaviour disabled by an
// earlier handler still hears that raise, and none after it.
TEST_F(HeldConnections, ABehaviourDisabledDuringARaiseHearsThatRaiseOnly) {
    Subscriber* a = Make("a");
    Subscriber* b = Make("b");
    a->disableOnRaise = b;
    Hub::OnValue(1);
    EXPECT_FALSE(b->OnValueConnection().Connected());
    Hub::OnValue(2);
    EXPECT_THAT(Journal::Entries(), ElementsAre("a 1", "b 1", "a 2"));
    EXPECT_EQ(Hub::Value.Count(), 1u);
}

TEST_F(HeldConnections, ABehaviourDestroyedDuringARaiseEndsWithItsObject) {
    Subscriber* a = Make("a");
    Subscriber* b = Make("b");
    a->destroyOnRaise = ObjectRef(&b->Object());
    Hub::OnValue(1);
    runtime->Frame();   // b goes here
    a->destroyOnRaise = {};
    Hub::OnValue(2);
    EXPECT_THAT(Journal::Entries(), ElementsAre("a 1", "b 1", "a 2"));
    EXPECT_EQ(Hub::Value.Count(), 1u);
}

TEST_F(HeldConnections, AControlsListenerEndsWithTheBehaviourToo) {
    Button* button = runtime->CreateObject("Button")->AddComponent<Button>();
    SceneObject* o = runtime->CreateObject("s");
    o->SetActive(false);
    Subscriber* s = o->AddComponent<Subscriber>();
    s->button = button;
    o->SetActive(true);
    EXPECT_TRUE(button->Click());
    s->SetEnabled(false);
    EXPECT_EQ(button->OnClick().Count(), 0u);
    EXPECT_TRUE(button->Click());
    s->SetEnabled(true);
    EXPECT_TRUE(button->Click());
    EXPECT_THAT(Journal::With("s click"), ElementsAre("s click", "s click"));
}

// ---- only the owner raises

template <class E> concept Raisable = requires(E& e) { e.Raise(0); };
template <class E> concept Subscribable = requires(E& e, Note* n) {
    e.template Add<&Note::On>(n);
    e.template Remove<&Note::On>(n);
    { e.template Connect<&Note::On>(n) } -> std::same_as<Connection>;
};

static_assert(Raisable<Event<int>>);
static_assert(!Raisable<decltype(Hub::Value)>, "outside its owner an owned event cannot be raised");
static_assert(Subscribable<decltype(Hub::Value)>, "everyone may subscribe to an owned event");

TEST(OwnedEvents, TheOwnerRaisesThroughItsOperation) {
    Journal::Clear();
    Note a{"a"};
    Connection c = Hub::Value.Connect<&Note::On>(&a);
    Hub::OnValue(7);
    EXPECT_THAT(Journal::Entries(), ElementsAre("a 7"));
    EXPECT_EQ(Hub::Value.Name(), "Value");
}

} // namespace
} // namespace vz::test
