/*
 * Drives the local services through their public interfaces and through text commands that make
 * them fail, recover or change a setting. Results are read from callbacks, which answer on a later
 * frame and not inside the call, or from the JSON lines that a service writes to its journal.
 * Restarting the engine in mid-test shows what outlasts a run. The later tests cover journals
 * whose place is taken by a pipe or folder, and two desktop helpers that need no engine.
 */
#include "services/services.h"

#include <array>
#include <memory>

#include "engine/data/data_node.h"
#include "services/analytics/analytics_service.h"
#include "services/device/desktop.h"
#include "services/local_service.h"
#include "support/service_test.h"
#include "support/storage_faults.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalServices : public ServiceTest {
protected:
    // The callback writes into a local variable, so it has to fire during the runFrames call here.
    // If it hasn't by then, value() throws and the test ends with an error instead of going on
    // with an empty id.
    std::string fetchAdvertisingId() {
        std::optional<std::string> answer;
        service<DeviceService>().requestAdvertisingId(
            Callback<std::string>::unowned([&](std::string id) { answer = id; }));
        EXPECT_FALSE(answer) << "It answered inside the call";
        runFrames();
        return answer.value();
    }
};

TEST_F(LocalServices, FailOnceOrUntilTheyRecover) {
    // A failed request still answers, with an empty string. The command is used up by one request,
    // so the next gets a real id.
    Services::steer("device", "fail-next");
    EXPECT_EQ(fetchAdvertisingId(), "");
    const std::string id = fetchAdvertisingId();
    EXPECT_EQ(id.size(), 32u);

    Services::steer("device", "fail-always");
    // The joined text is empty only if both requests failed, which tells a lasting failure from a
    // single one.
    EXPECT_EQ(fetchAdvertisingId() + fetchAdvertisingId(), "");
    Services::steer("device", "recover");
    EXPECT_EQ(fetchAdvertisingId(), id);

    // A later clock and a new run must give the same id, so it can depend on neither.
    options.clock = kStartOfClock + 500;
    restartEngine();
    EXPECT_EQ(fetchAdvertisingId(), id);
}

TEST_F(LocalServices, SayWhatIsWrongWithACommand) {
    // Each row holds a service, a command, its arguments and a part of the expected message. The
    // rows cover an unknown service, an unknown command, a bad argument and a command that doesn't
    // fit the present state, such as dismissing when no dialog is open.
    const std::array<const char*, 4> cases[] = {
        {"weather", "fail-next", "", "there are ads, analytics"},
        {"device", "explode", "", "fail-next"},
        {"device", "memory", "lots", "MEGABYTES"},
        {"device", "language", "Martian", "German"},
        {"device", "dismiss", "", "no dialog"},
        {"remote-config", "set", "KVEL", "RESOURCE ATTRIBUTE TEXT"},
    };
    for (const auto& [name, command, arguments, problem] : cases) {
        // The call is wrapped in a lambda because the ThrowsMessage matcher invokes it itself to
        // catch the exception.
        EXPECT_THAT([&] { Services::steer(name, command, arguments); },
                    testing::ThrowsMessage<std::invalid_argument>(HasSubstr(problem)));
    }
}

TEST_F(LocalServices, TheDeviceAnswersFromItsSettings) {
    EXPECT_TRUE(service<DeviceService>().isNetworkReachable());
    EXPECT_EQ(service<DeviceService>().language(), DeviceLanguage::English);

    Services::steer("device", "offline");
    Services::steer("device", "language", "Thai");
    Services::steer("device", "memory", "1599");
    Services::steer("device", "graphics", "Mali 400");
    // The settings are made in one run and read in the next, so they have to be stored outside the
    // running engine.
    restartEngine();

    const DeviceService& device = service<DeviceService>();
    EXPECT_FALSE(device.isNetworkReachable());
    EXPECT_EQ(device.language(), DeviceLanguage::Thai);
    EXPECT_EQ(device.memoryMegabytes(), 1599);
    EXPECT_EQ(device.graphicsName(), "Mali 400");
}

TEST_F(LocalServices, ADialogWaitsForItsButtonOrItsDismissal) {
    std::vector<std::optional<int>> answers;
    // A pressed button answers with its index, counted from 0, and a dismissal with no value.
    const auto closed =
        Callback<std::optional<int>>::unowned([&](std::optional<int> button) { answers.push_back(button); });
    // Both dialogs are asked for at once, but they are answered one at a time in the order of the
    // calls.
    service<DeviceService>().showDialog({"Offline", "Try again?", {"Quit", "Try again"}}, closed);
    service<DeviceService>().showDialog({"Offline", "Still?", {"OK"}}, closed);
    runFrames(5);

    // OK belongs to the second dialog while the first is still the open one, so the press is
    // refused. "Try again" is button 1 of the first dialog, and the dismissal then meets the
    // second, which gives 1 and nullopt.
    EXPECT_THROW(Services::steer("device", "press", "OK"), std::invalid_argument);
    Services::steer("device", "press", "Try again");
    Services::steer("device", "dismiss");
    // The answers arrive on the next frame, never inside the command that closed the dialog.
    EXPECT_TRUE(answers.empty());
    runFrames();
    EXPECT_THAT(answers, ElementsAre(1, std::nullopt));
}

TEST_F(LocalServices, OnlyWebAndMailAddressesAreOpened) {
    // The scheme is matched whatever its case. A refused address is journaled too, with opened set
    // to false, so an entry alone doesn't mean that anything was opened.
    service<DeviceService>().openAddress("HTTPS://example.com");
    service<DeviceService>().openAddress("file:///tmp/run.sh");
    EXPECT_THAT(journal("device", "address"), ElementsAre(R"({"address":"HTTPS://example.com","opened":true})",
                                                          R"({"address":"file:///tmp/run.sh","opened":false})"));
}

TEST_F(LocalServices, AnalyticsHoldEventsBackUntilABatchFillsOrItsOldestHasWaitedHalfAMinute) {
    AnalyticsService& analytics = service<AnalyticsService>();
    for (const char* name : {"first", "second"}) analytics.logEvent(name, {{"level", std::int64_t{3}}});
    runSeconds(29);
    EXPECT_THAT(journal("analytics", "event"), testing::IsEmpty());
    // This brings the wait to 30.5 seconds, just past the limit of 30, and both events go out
    // together in the order they were logged.
    runSeconds(1.5f);
    EXPECT_THAT(journal("analytics", "event"), ElementsAre(R"({"name":"first","parameters":{"level":3}})",
                                                           R"({"name":"second","parameters":{"level":3}})"));

    // With 24 events the batch is still held back; the 25th fills it. No frame runs before the
    // check, so the full batch must go out inside logEvent itself. The line with 2 events is left
    // from the timed batch above.
    for (int event = 0; event < 24; ++event) analytics.logEvent("many", {});
    EXPECT_THAT(journal("analytics", "batch"), ElementsAre(R"({"events":2})"));
    analytics.logEvent("many", {});
    EXPECT_THAT(journal("analytics", "batch"), ElementsAre(R"({"events":2})", R"({"events":25})"));
}

TEST_F(LocalServices, AnalyticsKeepABatchThatFailedToGoAndSendWhatTheyHoldAsTheRunEnds) {
    // The first flush fails and must keep the event without journaling it. The second sends it
    // exactly once, as ElementsAre would reject a duplicate.
    Services::steer("analytics", "fail-next");
    service<AnalyticsService>().logEvent("kept", {});
    service<AnalyticsService>().flush();
    EXPECT_THAT(journal("analytics", "event"), testing::IsEmpty());
    service<AnalyticsService>().flush();
    EXPECT_THAT(journal("analytics", "event"), ElementsAre(HasSubstr("kept")));

    service<AnalyticsService>().logEvent("last", {});
    // Nothing flushes this event or waits for its time, so only the end of the run can have sent
    // it.
    restartEngine();
    EXPECT_THAT(journal("analytics", "event"), ElementsAre(HasSubstr("kept"), HasSubstr("last")));
}

TEST_F(LocalServices, AnalyticsCollectNothingOnceSwitchedOffEvenAfterARestart) {
    // Switching collection off doesn't discard this event: it was logged earlier and still reaches
    // the journal.
    service<AnalyticsService>().logEvent("before", {});
    service<AnalyticsService>().setCollectionEnabled(false);
    restartEngine();
    service<AnalyticsService>().logEvent("after", {});
    EXPECT_THAT(journal("analytics", "event"), ElementsAre(HasSubstr("before")));
}

/// A service of the given name that records on request.
class Journaling : public LocalService {
public:
    // The name chooses the journal: "analytics" writes to analytics.jsonl in the test's folder.
    explicit Journaling(std::string name) : LocalService(std::move(name)) {}
    // Makes record callable from a test. The text "first" becomes a "note" entry with
    // {"what":"first"}.
    void note(std::string_view what) { record("note", DataNode::map({{"what", what}})); }
};

TEST_F(LocalServices, SetAsideAFolderOrPipeWhereTheirJournalBelongsAndStartAnother) {
    for (const char* name : {"analytics", "crash-reports", "store"}) {
        for (const NoFile kind : {NoFile::pipe, NoFile::folder}) {
            SCOPED_TRACE(name);
            const std::string file = fmt::format("{}.jsonl", name);
            // Both the journal and the copy set aside by the previous pass are removed, so that
            // each pass starts from nothing and its copy again gets the number 1. A path that
            // doesn't exist is no error for remove_all.
            std::filesystem::remove_all(folder.path() / (file + ".damaged-1"));
            std::filesystem::remove_all(folder.path() / file);
            // The pipe or folder must be in place before the service first writes, as that is what
            // makes it set the thing aside.
            placeNoFile(folder.path() / file, kind);
            Journaling journaling(name);
            journaling.note("first");
            EXPECT_THAT(journal(name, "note"), ElementsAre(R"({"what":"first"})"));
            EXPECT_TRUE(std::filesystem::exists(folder.path() / (file + ".damaged-1")));
            EXPECT_THAT(
                folder.read("corvane.log"),
                HasSubstr(fmt::format("{0} was a {1}, not a file. It is kept as {0}.damaged-1",
                                      (folder.path() / file).string(), kind == NoFile::pipe ? "pipe" : "folder")));
        }
    }
}

TEST_F(LocalServices, LeaveAJournalUnusedWhereAPipeInItsPlaceCannotBeMoved) {
    placeNoFile(folder.path() / "analytics.jsonl", NoFile::pipe);
    // The pipe is created first, since a read-only folder would refuse it as well. Some users,
    // such as root, may write there regardless; the pipe could then be moved, so the test is
    // skipped.
    const ReadOnlyPath readOnly(folder.path());
    if (!readOnly.holds()) GTEST_SKIP() << "this system lets the test write to a read-only folder";
    Journaling journaling("analytics");
    // Opening a pipe for writing normally blocks until someone reads from it. Both notes must
    // therefore return without the journal being opened, and the log has to tell why they are
    // lost.
    journaling.note("lost");
    journaling.note("lost again");
    EXPECT_TRUE(wasLogged("analytics.jsonl is a pipe, not a file, and cannot be moved"));
}

TEST(Desktop, ReadsTheLanguageOfALocale) {
    using enum DeviceLanguage;
    // Only part of a locale may be given, as in "da". The region matters for zh_TW, which means
    // the traditional script. "kok" begins with the letters of "ko", the code for Korean, so
    // comparing just two letters would give a wrong match.
    const std::pair<const char*, DeviceLanguage> cases[] = {{"pt_BR.UTF-8", Portuguese},
                                                            {"zh_TW.UTF-8", ChineseTraditional},
                                                            {"da", Danish},
                                                            {"kok_IN", Unknown},
                                                            {"C.UTF-8", Unknown}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(desktop::languageOfLocale(locale), language) << locale;
}

TEST(Desktop, TheHeapReadingFollowsAnAllocation) {
    const std::int64_t before = desktop::allocatedBytes();
    auto block = std::make_unique<std::array<char, 8 << 20>>();
    // Writing to each byte puts the block to real use before the second reading. The difference
    // must be at least 8 × 1,048,576 = 8,388,608 bytes; more is allowed.
    block->fill(1);
    EXPECT_GE(desktop::allocatedBytes() - before, std::int64_t{8 << 20}) << "the memory checker would see no change";
}

}  // namespace
}  // namespace corvane
