/*
 * Checks the three layers a remote value can come from: the default passed in code, the shipped
 * defaults, and the download laid over them. Before the download completes only the coded default
 * is given. Completion has to come even when the fetch or a file fails, since others wait for it.
 * After that the getters convert texts to the requested type and return the coded default, with an
 * error logged, for those that do not fit.
 */
#include "services/services.h"
#include "shell/remote_config/remote_config_manager.h"
#include "shell/shell_test.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Remote = RemoteConfigManager;

class RemoteConfig : public ShellTest {
protected:
    // Leaves the manager added but with no frame run, which is the state before completion. The
    // file has to be in place before the manager is added.
    void serve(std::string_view json) {
        folder.write("remote.json", json);
        Services::options().remoteFile = folder.path() / "remote.json";
        addManagers({"RemoteConfigManager"});
    }
    void download(std::string_view json) {
        serve(json);
        runFrames();
    }
};

TEST_F(RemoteConfig, GivesCodedDefaultsUntilTheDownloadIsLaidOverTheShippedOnes) {
    // The dot in the name is turned into an underscore, as the log line and the downloaded
    // resource show.
    EXPECT_EQ(Remote::GetResourceAttribute("Gear.Charge", "Power", 1), 1);
    EXPECT_TRUE(wasLogged("GetResource('Gear_Charge'): Resources are not available yet."));

    serve(R"({"Gear_Charge": {"Power": "7"}, "KVEL": {"ServerPort": "99"}})");
    EXPECT_FALSE(Remote::isInitializedAndDownloadedResources());
    EXPECT_EQ(Remote::GetResourceAttribute("Gear.Charge", "Power", 1), 1);

    runFrames();
    // The values have to outlast a change of scene.
    loadScene("");
    EXPECT_TRUE(Remote::isInitializedAndDownloadedResources());
    EXPECT_EQ(Remote::GetResourceAttribute("Gear.Charge", "Power", 1), 7);
    EXPECT_EQ(Remote::GetResourceAttribute("KVEL", "ServerPort", 0), 99);
    // The download has a KVEL resource without this attribute, and the shipped value still shows:
    // the layers merge by attribute, not by whole resource.
    EXPECT_TRUE(Remote::GetResourceAttribute("KVEL", "ProfileSyncEnabled", false));
}

TEST_F(RemoteConfig, AFailedFetchStillCompletesWithTheShippedDefaults) {
    // Steered first, so that the failure is waiting when the fetch begins. Had the fetch worked,
    // the value would be false.
    Services::steer("remote-config", "fail-next");
    download(R"({"KVEL": {"ProfileSyncEnabled": "false"}})");
    EXPECT_TRUE(Remote::GetResourceAttribute("KVEL", "ProfileSyncEnabled", false));
}

TEST_F(RemoteConfig, ABrokenRemoteFileIsReportedAndIgnored) {
    download("{\"KVEL\": ");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("remote.json")));
    EXPECT_TRUE(Remote::isInitializedAndDownloadedResources());
}

TEST_F(RemoteConfig, ShippedDefaultsThatCannotBeReadStillLetTheDownloadComplete) {
    folder.write("remote.json", R"({"KVEL": {"ServerPort": "99"}})");
    Services::options().remoteFile = folder.path() / "remote.json";
    // Spawned by hand, because the manager needs a defaults file other than its usual one.
    spawn("{RemoteConfigManager: {defaultsValuesJsonFile: Config/UnreadableDefaults}}");
    runFrames();
    EXPECT_THAT(takeErrors(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(Remote::isInitializedAndDownloadedResources());
    EXPECT_EQ(Remote::GetResourceAttribute("KVEL", "ServerPort", 0), 99);
}

// The resources are read in the service's order, the shipped ones first, and a malformed one ends the reading.
TEST_F(RemoteConfig, AMalformedResourceEndsTheReadingAndThoseBeforeItStay) {
    download(R"({"Before": {"A": "1"}, "Broken": [1], "After": {"A": "2"}})");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("'Broken'")));
    EXPECT_TRUE(Remote::GetResourceAttribute("KVEL", "ProfileSyncEnabled", false));
    EXPECT_EQ(Remote::GetResourceAttribute("Before", "A", 0), 1);
    // The coded default, as the reading ended before this resource.
    EXPECT_EQ(Remote::GetResourceAttribute("After", "A", 0), 0);
}

TEST_F(RemoteConfig, ConvertsTextsAndFallsBackOnThoseThatDoNotFit) {
    download(R"({"R": {"yes": " TRUE ", "one": "1", "grouped": "1,5", "half": "1.5", "huge": "3000000000",
                       "empty": "", "absent": null, "list": "5, 15,30", "gap": "5,,30", "wide": "1,3000000000"}})");
    EXPECT_TRUE(Remote::GetResourceAttribute("R", "yes", false));
    // A comma counts as a grouping sign, so "1,5" is read as 15 and not as one and a half.
    EXPECT_EQ(Remote::GetResourceAttribute("R", "grouped", 0.0f), 15);
    EXPECT_EQ(Remote::GetResourceAttribute("R", "half", 0.0f), 1.5f);
    EXPECT_EQ(Remote::GetResourceAttribute<std::int64_t>("R", "huge", 0), 3'000'000'000);
    // An empty text is a value when a text is asked for, while null counts as absent.
    EXPECT_EQ(Remote::GetResourceAttribute("R", "empty", "default"), "");
    EXPECT_EQ(Remote::GetResourceAttribute("R", "absent", "default"), "default");
    EXPECT_THAT(Remote::GetResourceAttributeArray<int>("R", "list", {}), ElementsAre(5, 15, 30));
    EXPECT_THAT(Remote::GetResourceAttributeArray<int>("R", "empty", {9}), ElementsAre(9));
    EXPECT_THAT(Remote::GetResourceAttributeArray<std::string>("R", "gap", {}), ElementsAre("5", "", "30"));
    // What precedes is accepted silently; what follows is refused, with one error each.
    EXPECT_THAT(takeErrors(), testing::IsEmpty());

    EXPECT_FALSE(Remote::GetResourceAttribute("R", "one", false));
    // Three billion fits the 64-bit request above but not an int.
    EXPECT_EQ(Remote::GetResourceAttribute("R", "huge", 4), 4);
    // One element that does not convert refuses the whole list. The same gap was fine as a list of
    // texts.
    EXPECT_THAT(Remote::GetResourceAttributeArray<int>("R", "gap", {9}), ElementsAre(9));
    EXPECT_THAT(Remote::GetResourceAttributeArray<int>("R", "wide", {9}), ElementsAre(9));
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("R one"), HasSubstr("R huge"), HasSubstr("R gap"), HasSubstr("R wide")));
}

TEST_F(RemoteConfig, ANumberOutOfItsRangeOrAHugeCountIsRefused) {
    download(R"({"R": {"low": "-3", "high": "11", "fits": "10", "Count": "2147483647", "Negative": "-5"}})");
    EXPECT_EQ(Remote::GetResourceAttributeWithin("R", "fits", 1.0f, 0.0f, 10.0f), 10.0f);
    // Only values that were found are checked against the range, not the default.
    EXPECT_EQ(Remote::GetResourceAttributeWithin("R", "missing", -1, 1, 100), -1) << "the default may lie outside";
    EXPECT_THAT(Remote::GetNonNegativeResourceAttributeArray("R", "missing", std::vector<int>{-1, 5}),
                ElementsAre(-1, 5));
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
    EXPECT_EQ(Remote::GetResourceAttributeWithin("R", "low", 1, 0, 10), 1);
    EXPECT_EQ(Remote::GetResourceAttributeWithin("R", "high", 1.0f, 0.0f, 10.0f), 1.0f);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("out of range: R low"), HasSubstr("out of range: R high")));
    // There is no upper limit here, so the 11 refused above passes.
    EXPECT_EQ(Remote::GetNonNegativeResourceAttribute("R", "high", 1.0f), 11.0f);
    EXPECT_EQ(Remote::GetNonNegativeResourceAttribute("R", "low", 1), 1);
    EXPECT_THAT(Remote::GetNonNegativeResourceAttributeArray("R", "high", std::vector<int>{1}), ElementsAre(11));
    EXPECT_THAT(Remote::GetNonNegativeResourceAttributeArray("R", "low", std::vector<int>{1}), ElementsAre(1));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("out of range: R low"), HasSubstr("out of range: R low")));

    // The resource has five attributes, so a count of 2147483647 is cut to 5 and cannot drive a
    // huge loop. A negative count gives 0.
    EXPECT_EQ(Remote::GetRecordCount("R", "Count"), 5) << "no more records than the resource has attributes";
    EXPECT_EQ(Remote::GetRecordCount("R", "Negative"), 0);
    EXPECT_EQ(Remote::GetRecordCount("Missing", "Count"), 0);
}

TEST_F(RemoteConfig, VariantsNeverFallBackAndAnUnknownCountryIsNotTierOne) {
    download(R"({"Ads": {"Cap": "1", "Plain": "1"}, "Ads_Android": {"Cap": "2"}, "Ads_Tier1_Android": {"Cap": "3"},
                 "Countries": {"Tier1": "US,,DE"}})");
    EXPECT_EQ(Remote::GetPlatformSpecificResourceAttribute("Ads", "Cap", 0), 2);
    // Plain exists in the base resource alone. The platform lookup does not go there, so the
    // answer is the coded 0 and not 1.
    EXPECT_EQ(Remote::GetPlatformSpecificResourceAttribute("Ads", "Plain", 0), 0);
    // The tier list has an empty entry between its commas, which an unknown country must not
    // match. The answer is therefore the platform's 2 and not tier one's 3.
    EXPECT_EQ(Remote::GetTierAndPlatformSpecificResourceAttribute("Ads", "Cap", 0), 2);
}

}  // namespace
}  // namespace corvane
