/*
 * Checks what reaches the crash reporter, analytics and attribution, and when. Crash calls are
 * held until a dependency check ends, and then sent in order or dropped. Analytics events are held
 * as well, until they are sent on request or by a pause, and both they and attribution events
 * depend on the player's consent. The tests steer a service before launching, let time pass, and
 * read what the service wrote to its journal.
 */
#include "engine/scene/engine.h"
#include "services/services.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/attribution/attribution_integration.h"
#include "shell/crash_reports/crash_report_helper.h"
#include "shell/crash_reports/crash_report_initializer.h"
#include "shell/shell_test.h"
#include "state/console_command_manager.h"

namespace corvane {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Reporting : public ShellTest {
protected:
    void launch(bool consent = true) {
        addManagers({"GameData", "Services"});
        hub().SetGDPRAnalyticsAndSupport(consent);
    }
    void relaunch() {
        restartEngine();
        launch();
    }
    // Sends the held events first, so an empty result means that nothing was recorded at all. A
    // test about the holding itself has to read the journal directly.
    std::vector<std::string> events() const {
        AnalyticsManager::SendHeldEvents();
        return journal("analytics", "event");
    }
};

TEST_F(Reporting, CrashCallsWaitInOrderUntilTheReporterIsReady) {
    launch();
    // The parts are joined by spaces, so the empty one leaves two spaces in a row.
    CrashReportHelper::Log("A", "", "B", 2.5f);
    CrashReportHelper::Log("second");
    CrashReportHelper::SetKeyValue("Flag", true);
    CrashReportHelper::SetKeyValue("State", DependencyStatus::Unavailable);
    EXPECT_THAT(journal("crash-reports", "log"), IsEmpty());

    ASSERT_TRUE(runUntil(&CrashReportInitializer::ServicesReady, 0.2f));
    EXPECT_THAT(journal("crash-reports", "log"), ElementsAre(R"({"text":"A  B 2.5"})", R"({"text":"second"})"));
    EXPECT_THAT(journal("crash-reports", "key"), AllOf(Contains(R"({"name":"Flag","value":"True"})"),
                                                       Contains(R"({"name":"State","value":"Unavailable"})")));
    // With the reporter ready the call goes through at once, with no frame in between.
    CrashReportHelper::SetUserIdentifier("42");
    EXPECT_THAT(journal("crash-reports", "user"), ElementsAre(R"({"id":"42"})"));
}

TEST_F(Reporting, AFailedDependencyCheckDropsHeldAndLaterCrashCalls) {
    Services::steer("crash-reports", "fail-next");
    launch();
    // Both callbacks hold a copy of this pointer. A count of 1 at the end proves that they were
    // destroyed, the one queued before the failure and the one added after it, and not merely left
    // uncalled.
    const auto held = std::make_shared<int>();
    CrashReportInitializer::whenReady([held](CrashReportService&) { FAIL(); });
    runSeconds(1);
    CrashReportInitializer::whenReady([held](CrashReportService&) { FAIL(); });

    EXPECT_EQ(held.use_count(), 1);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Unavailable")));
    EXPECT_EQ(AnalyticsManager::GetUserId(), "");
}

TEST_F(Reporting, ParametersAreTypedByTheirTextAndTheFirstValueWins) {
    AnalyticsEventBuilder builder;
    builder.AddParam("a", "12").AddParam("b", 12.5f).AddParam("c", "1,000").AddParam("d", "12ab").AddParam("e", true);
    // The number is 2^32 + 1 and arrives as 4294967296.0, the nearest value a float can hold. The
    // second "a" is ignored.
    builder.AddParam("f", 4'294'967'297).AddParam("a", 13);

    // The standard parameters come first. Whole numbers written as text become integers, "1,000"
    // becomes a floating-point 1000, and "12ab" stays text.
    const std::vector<AnalyticsParameter> expected{
        {"type", "event"},       {"user_id", ""}, {"app_version", AnalyticsManager::GetAppVersion()},
        {"a", std::int64_t{12}}, {"b", 12.5},     {"c", 1000.0},
        {"d", "12ab"},           {"e", "True"},   {"f", 4'294'967'296.0}};
    EXPECT_TRUE(builder.GetParametersArray("event") == expected);
}

TEST_F(Reporting, APurchaseGoesToBothServicesUnlessItIsFreeOrThereIsNoConsent) {
    launch();
    // A name that starts with SHOP_ has each SHOP_ rewritten as Shop_. X_SHOP_B does not start
    // with it and stays unchanged.
    AnalyticsManager::SendPurchase("SHOP_A_SHOP_B", "HC", 30, 2);
    AnalyticsManager::SendPurchase("X_SHOP_B", "SC", 5, 1);
    // A cost of zero, a quantity of zero and a missing consent each keep the purchase from both
    // services.
    AnalyticsManager::SendPurchase("Free", "SC", 0, 1);
    AnalyticsManager::SendPurchase("None", "SC", 5, 0);
    hub().SetGDPRAnalyticsAndSupport(false);
    AnalyticsManager::SendPurchase("Private", "SC", 5, 1);

    EXPECT_THAT(
        events(),
        ElementsAre(AllOf(HasSubstr(R"("type":"purchase")"), HasSubstr(R"("eventName":"user_purchase"})"),
                          HasSubstr(R"("item":"Shop_A_Shop_B","currency":"HC","cost":30,"quantity":2,"eventTime")")),
                    HasSubstr("X_SHOP_B")));
    // Attribution gets the cost as text and no quantity.
    EXPECT_THAT(
        journal("attribution", "event"),
        ElementsAre(R"({"name":"af_spent_credits","parameters":{"item":"Shop_A_Shop_B","currency":"HC","cost":"30"}})",
                    HasSubstr("X_SHOP_B")));
}

TEST_F(Reporting, AStorePurchaseWithABadArgumentIsRefused) {
    launch();
    // Both the price and the currency are bad, but only the currency is named, followed by the
    // general refusal.
    AnalyticsManager::SendIAPEvent(1, "gems", -1, "");
    EXPECT_THAT(takeErrors(), ElementsAre("IAP event illegal argument: currency cannot be empty",
                                          "ERROR: IAP event not sent because it received an illegal argument"));
    AnalyticsManager::SendIAPEvent(3, "gems", 1.99f, "USD");
    EXPECT_THAT(events(),
                ElementsAre(HasSubstr(R"("local_currency":"USD","cost":1.99,"product_id":"gems","quantity":1)")));
}

TEST_F(Reporting, TheFirstLaunchIsReportedOnceWithItsCampaign) {
    Services::steer("attribution", "campaign", "Spring");
    launch();
    runSeconds(4.9f);
    // Nothing is even held at 4.9 seconds. By 5.9 the user id and the campaign have arrived.
    EXPECT_THAT(events(), IsEmpty());
    runSeconds(1);
    const std::string id = AnalyticsManager::GetUserId();
    EXPECT_NE(id, "");
    EXPECT_THAT(journal("analytics", "property"), AllOf(Contains(R"({"name":"af_campaign_name","value":"Spring"})"),
                                                        Contains(HasSubstr("game_topMission"))));

    relaunch();
    runSeconds(7);
    // The journal covers both runs and holds a single first launch, so the second run did not
    // report it again.
    EXPECT_THAT(events(), ElementsAre(AllOf(HasSubstr("first_time_launch"), HasSubstr(id), HasSubstr("Non-organic")),
                                      HasSubstr("general_sessionEnd")));
}

TEST_F(Reporting, APauseSendsTheEventsHeldBack) {
    launch();
    AnalyticsManager::SendEvent("held");
    // Read directly, since events() would send what is being held.
    EXPECT_THAT(journal("analytics", "event"), IsEmpty());
    Engine::notifyPause(true);
    EXPECT_THAT(journal("analytics", "event"), ElementsAre(HasSubstr("held")));
}

TEST_F(Reporting, AFirstLaunchWithoutConsentIsNeverReported) {
    launch(false);
    runSeconds(7);
    // The flag is set although nothing was sent, so consent given later does not bring the report
    // back.
    EXPECT_TRUE(hub().GetFirstTimeLaunchAnalyticsSent());
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(Reporting, AFailedInstanceIdIsAskedForAgainAtTheNextLaunch) {
    Services::steer("analytics", "fail-next");
    launch();
    runSeconds(7);
    EXPECT_EQ(AnalyticsManager::GetUserId(), "");
    // Unlike a missing consent, a missing id leaves the flag unset, and so the next launch tries
    // again. The failure applies to one request only, so that attempt succeeds.
    EXPECT_FALSE(hub().GetFirstTimeLaunchAnalyticsSent());

    relaunch();
    runSeconds(7);
    EXPECT_TRUE(hub().GetFirstTimeLaunchAnalyticsSent());
}

TEST_F(Reporting, AttributionStartsOnceARun) {
    // The services object is added twice on purpose: the second copy must not start attribution
    // again.
    addManagers({"GameData", "Services", "Services"});
    runSeconds(2.2f);
    ConsoleCommandManager::CallConsoleCommand("attributionTestPurchase");

    EXPECT_EQ(journal("attribution", "start").size(), 1u);
    EXPECT_THAT(journal("attribution", "event"),
                ElementsAre(R"({"name":"AppLaunch","parameters":{}})",
                            AllOf(HasSubstr("spacecorvane.test"), HasSubstr(R"("af_revenue":"1.99")"))));
    // A field the conversion data lacks reads "empty" and not an empty text.
    EXPECT_EQ(AttributionIntegration::conversionData().value().adgroup, "empty");
}

TEST(ConversionRecord, NamesWhoBroughtThePlayer) {
    // From the strongest rule to the weakest: without a status the player is organic even if a
    // campaign is set; then the fb mark, then agency and campaign joined by a dot, then the
    // campaign alone, and last the status itself.
    const std::pair<ConversionData, const char*> cases[] = {
        {{.campaign = "C"}, "Organic"},
        {{.af_status = "Non-organic", .campaign = "C", .is_fb = "true"}, "fb"},
        {{.af_status = "Non-organic", .agency = "A", .campaign = "C"}, "A.C"},
        {{.af_status = "Non-organic", .campaign = "C"}, "C"},
        {{.af_status = "Non-organic"}, "Non-organic"},
    };
    for (const auto& [record, referrer] : cases) EXPECT_EQ(record.referrer_id(), referrer);
}

}  // namespace
}  // namespace corvane
