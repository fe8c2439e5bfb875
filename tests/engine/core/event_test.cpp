/*
 * Exercises events, single callbacks and enum names. The event tests let listeners append letters
 * to one shared string, so its final text shows who was called, in what order and how often.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>

#include "engine/core/enum.h"

namespace corvane {
namespace {

struct Listener : Tracked {
    Listener(std::string& sharedLog, char letter) : log(sharedLog), name(letter) {}
    void hear(int times) { log.append(times, name); }

    std::string& log;
    char name;
};

TEST(Events, CallInOrderAllowDuplicatesAndRemoveByIdentity) {
    std::string log;
    Listener a(log, 'a'), b(log, 'b');
    Event<int> event;
    for (Listener* listener : {&a, &b, &a}) event.add(listener, &Listener::hear);
    event(1);
    // Of the two entries for `a` the later one goes: the next call gives "aabb", not "bbaa".
    event.remove(&a, &Listener::hear);
    event(2);
    EXPECT_EQ(log,
              "aba"
              "aabb");
}

TEST(Events, RaiseASnapshotMayBeReenteredAndSkipDestroyedOwners) {
    std::string log;
    Listener a(log, 'a'), b(log, 'b'), late(log, 'l');
    auto doomed = std::make_unique<Listener>(log, 'x');
    Event<int> event;
    event.add(&a, [&] {
        doomed.reset();
        event.clear();
        event.add(&late, &Listener::hear);
        // This inner call reaches just `late`, giving "ll". The outer call then carries on with
        // its own snapshot, skips the destroyed `doomed` and still reaches `b`, though the event
        // was cleared.
        event(2);
    });
    event.add(doomed.get(), &Listener::hear);
    event.add(&b, &Listener::hear);
    event(1);
    EXPECT_EQ(log, "llb");
}

TEST(Callbacks, MayReplaceThemselvesWhileRunning) {
    std::string result;
    Callback<> callback;
    callback = Callback<>::unowned([&, text = std::string(100, 'x')] {
        callback = nullptr;
        // `text` lives inside the callable that the line above replaced, so that callable must
        // outlive its own call. The second call finds an empty callback and does nothing.
        result = text;
    });
    callback();
    callback();
    EXPECT_EQ(result.size(), 100u);
}

CORVANE_ENUM(Fruit, NONE = -1, APPLE, PEAR = 5, PLUM, );

TEST(Enums, HaveNamesBothWays) {
    EXPECT_EQ(enumName(Fruit::APPLE), "APPLE");
    EXPECT_EQ(enumName(static_cast<Fruit>(3)), "3");
    EXPECT_EQ(parseEnum<Fruit>("PLUM"), Fruit::PLUM);
    EXPECT_EQ(parseEnum<Fruit>("plum"), std::nullopt);
    EXPECT_THAT(enumValues<Fruit>(), testing::ElementsAre(Fruit::NONE, Fruit::APPLE, Fruit::PEAR, Fruit::PLUM));
}

}  // namespace
}  // namespace corvane
