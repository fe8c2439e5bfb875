/*
 * Runs the local store through payment, delivery, confirmation and restore, within one run and
 * across restarts. A purchase goes from buy() through a frame or two to the fixture's callbacks,
 * which note it in delivered or failures; it stays open until the test calls confirm(). What was
 * paid for is held in the settings, and what was already delivered in a separate cache, so the
 * tests damage, lock or delete one of them and look at what the next start delivers. Calling
 * initialize() again without a restart stands for the same run, relaunch() for a new one.
 */
#include <set>

#include "app/all_types.h"
#include "engine/core/time.h"
#include "engine/data/settings.h"
#include "services/service_screen.h"
#include "services/services.h"
#include "services/store/store_service.h"
#include "shop/store/shop_manager.h"
#include "support/service_test.h"
#include "support/storage_faults.h"

namespace corvane {
namespace {

constexpr auto kGems = "com.tolvengames.outercorvane.medium_hc";
constexpr auto kWeapon = "com.tolvengames.outercorvane.ext_off_2";
// A second weapon, so that one can be bought while the other is already owned.
constexpr auto kOtherWeapon = "com.tolvengames.outercorvane.ext_off_3";
constexpr auto kSubscription = "com.tolvengames.outercorvane.subscription.vip";
// In seconds, as the wall clock is moved: 24 * 60 * 60.
constexpr std::int64_t kDay = 86'400;

class LocalStore : public ServiceTest {
protected:
    LocalStore() {
        registerAllTypes();
        initialize();
    }

    StoreService& store() { return service<StoreService>(); }

    // Can be called again within a run, which makes the store go through its deliveries once more
    // while it keeps what it remembers in memory.
    void initialize() {
        store().initialize(
            {{kGems, ProductType::Consumable},
             {kWeapon, ProductType::NonConsumable},
             {kOtherWeapon, ProductType::NonConsumable},
             {kSubscription, ProductType::Subscription}},
            {.initialized = Callback<>::unowned([this] { ++readies; }),
             .processPurchase = Callback<const StorePurchase&, PurchaseProcessingResult&>::unowned(
                 [this](const StorePurchase& purchase, PurchaseProcessingResult& result) {
                     delivered.push_back(purchase);
                     // With Pending the store has to keep the purchase, and only a later confirm()
                     // settles it.
                     result = answer;
                 }),
             .purchaseFailed = Callback<const StoreProduct&, PurchaseFailureReason>::unowned(
                 [this](const StoreProduct&, PurchaseFailureReason reason) { failures.push_back(reason); })});
        const int before = readies;
        runFrames(0);
        EXPECT_EQ(readies, before) << "it answered inside the call";
        runFrames();
        ASSERT_TRUE(store().isReady());
    }

    void relaunch() {
        restartEngine();
        // Whatever delivered holds afterwards comes from the new start. The failures are not
        // cleared here.
        delivered.clear();
        initialize();
    }

    int readies = 0;
    std::vector<StorePurchase> delivered;
    std::vector<PurchaseFailureReason> failures;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
};

TEST_F(LocalStore, ThePlayerPaysCancelsOrIsDeclinedOnItsSheet) {
    // No reason means that the purchase succeeds. Leaving the sheet with "back" counts as
    // cancelling.
    const std::pair<const char*, std::optional<PurchaseFailureReason>> cases[] = {
        {"pay", std::nullopt},
        {"cancel", PurchaseFailureReason::UserCancelled},
        {"back", PurchaseFailureReason::UserCancelled},
        {"decline", PurchaseFailureReason::PaymentDeclined},
    };
    for (const auto& [button, failure] : cases) {
        SCOPED_TRACE(button);
        delivered.clear();
        failures.clear();
        store().buy(kGems);
        runFrames();
        const Ref<SceneObject> sheet = SceneObject::findByName("Purchase");
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(sheet->findChild("**/Notice")) << "it says that nothing is charged";
        sheet->find<ServiceScreen>()->close(button);
        runFrames();
        EXPECT_EQ(delivered.size(), failure ? 0u : 1u);
        EXPECT_EQ(failures, failure ? std::vector{*failure} : std::vector<PurchaseFailureReason>{});
        // An open purchase would block the next one of the same product, so it is settled before
        // the next case.
        if (!delivered.empty()) store().confirm(delivered.front().product);
    }
}

TEST_F(LocalStore, KeepsWhatIsPaidForUntilItIsConfirmed) {
    Services::steer("store", "pay-always");
    store().buy(kGems);
    runFrames(2);
    store().buy(kWeapon);
    runFrames(2);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_NE(delivered[0].product.transactionId, delivered[1].product.transactionId);

    relaunch();
    ASSERT_EQ(delivered.size(), 2u) << "both are delivered again";
    // Owning a weapon is not enough for a restore: an unconfirmed one comes as an ordinary
    // purchase, so its goods are still due.
    EXPECT_FALSE(delivered[1].isRestore) << "it was never confirmed, so it is no restore";
    for (const StorePurchase& purchase : delivered) {
        store().confirm(purchase.product);
        store().confirm(purchase.product);
    }
    EXPECT_EQ(journal("store", "confirm").size(), 2u) << "a second confirmation does nothing";

    relaunch();
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(store().product(kWeapon)->hasReceipt());
    // A confirmed consumable is used up and may be bought again, while the weapon stays owned and
    // keeps its receipt.
    EXPECT_FALSE(store().product(kGems)->hasReceipt());

    store().buy(kWeapon);
    runFrames(2);
    EXPECT_EQ(failures, std::vector{PurchaseFailureReason::DuplicateTransaction}) << "it is owned";

    // Without its cache the store delivers what it owns again, as a restore.
    std::filesystem::remove_all(store().cacheFolder());
    relaunch();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(delivered[0].isRestore);
    // Only the weapon comes back; the gem pack was consumed when it was confirmed.
    EXPECT_EQ(delivered[0].product.id, kWeapon);
}

/// Each file below the folder, with its size.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // A folder counts as 0 bytes. The size lets a comparison notice a file that grew or
        // shrank, not only one that came or went.
        const std::uintmax_t size = entry.is_regular_file() ? entry.file_size() : 0;
        files.push_back(fmt::format("{} {}", std::filesystem::relative(entry.path(), folder).string(), size));
    }
    // The iterator promises no order, so two listings could differ without a change on disk.
    std::ranges::sort(files);
    return files;
}

TEST_F(LocalStore, ADeliveryThatItsCacheCannotKeepIsNotRestoredAgainInTheRun) {
    Services::steer("store", "pay-always");
    store().buy(kWeapon);
    runFrames(2);
    ASSERT_EQ(delivered.size(), 1u);
    store().confirm(delivered[0].product);
    // Stopped before the listing, so that the running engine cannot change the folder between the
    // two listings.
    stopEngine();
    const std::vector<std::string> before = filesIn(folder.path());
    {
        const ReadOnlyPath readOnly(folder.path());
        if (!readOnly.holds()) GTEST_SKIP() << "this system lets the test write to a read-only folder";
        relaunch();
        EXPECT_TRUE(delivered.empty()) << "the cache of earlier runs is still read";

        Services::steer("store", "pay-always");
        store().buy(kOtherWeapon);
        runFrames(2);
        ASSERT_EQ(delivered.size(), 1u);
        store().confirm(delivered[0].product);
        delivered.clear();
        // No restart in between: the cache could not be written, so only the store's memory holds
        // the delivery back.
        initialize();
        EXPECT_TRUE(delivered.empty()) << "it is remembered for the run";

        // As at a reset of progress: both are restored, though the cache of earlier runs cannot be deleted.
        store().forgetDeliveries();
        initialize();
        EXPECT_EQ(delivered.size(), 2u);
        // Stopped while the folder is still read-only, so that anything written at shutdown meets
        // the same obstacle and the listing below covers it.
        stopEngine();
    }
    EXPECT_EQ(filesIn(folder.path()), before) << "nothing is written in a read-only folder";

    // A cache that cannot be written where it lies, as on a full disk.
    std::filesystem::remove_all(folder.path() / "store-cache");
    // A plain file now lies where the cache folder belongs, so nothing can be created below it.
    folder.write("store-cache", "");
    relaunch();
    // One delivery and not two: the other weapon was bought while the folder was read-only, so the
    // saved record does not know it.
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(delivered[0].isRestore);
    store().confirm(delivered[0].product);
    delivered.clear();
    initialize();
    EXPECT_TRUE(delivered.empty()) << "a write that failed still keeps the run from delivering it again";
}

TEST_F(LocalStore, ARestoreConfirmedWhileNothingCanBeSavedComesAgainAtTheNextStart) {
    Services::steer("store", "pay-next");
    store().buy(kWeapon);
    runFrames(2);
    store().confirm(delivered.at(0).product);
    // Without the cache the next start treats the owned weapon as not yet delivered and restores
    // it.
    std::filesystem::remove_all(store().cacheFolder());
    relaunch();
    ASSERT_EQ(delivered.size(), 1u);
    {
        // The profile that holds the restored goods cannot be saved.
        const FullDisk disk(0);
        settings().setText("profile", "restored");
        // Makes sure that the profile really is unsaved when the restore is confirmed; the rest of
        // the test depends on it.
        EXPECT_FALSE(settings().flush());
        takeErrors();
        store().confirm(delivered[0].product);
        delivered.clear();
        initialize();
        EXPECT_TRUE(delivered.empty()) << "not in the same run";
    }
    // The disk has room again. Had the cache noted the delivery although the profile was lost, the
    // player would own a weapon whose goods never came.
    relaunch();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(delivered[0].isRestore);
}

TEST_F(LocalStore, WhatIsPaidWhileTheSettingsFileIsReadOnlyIsKeptBesideItUntilItCanBeSaved) {
    Services::steer("store", "pay-always");
    store().buy(kGems);
    runFrames(2);
    stopEngine();
    {
        // Only the settings file is locked; its folder stays writable, so a file can be put beside
        // it.
        const ReadOnlyPath readOnly(folder.path() / "settings.db");
        if (!readOnly.holds()) GTEST_SKIP() << "this system lets the test write to a read-only file";
        relaunch();
        Services::steer("store", "pay-next");
        store().buy(kWeapon);
        runFrames(2);
        // The gem pack, never confirmed, comes again from the earlier run, and the weapon is new.
        ASSERT_EQ(delivered.size(), 2u);
        stopEngine();
    }
    // Transaction ids tell a repeated delivery from a second purchase of the same product.
    const auto ids = [this] {
        std::vector<std::string> each;
        for (const StorePurchase& purchase : delivered) each.push_back(purchase.product.transactionId);
        return each;
    };
    const std::vector<std::string> paid = ids();
    const std::string kept = folder.read("store-state.json");
    ASSERT_FALSE(kept.empty());

    relaunch();
    EXPECT_EQ(ids(), paid) << "both are delivered again";
    EXPECT_TRUE(folder.read("store-state.json").empty()) << "the settings store holds it now";
    // As a kill leaves it after the settings store took the record, before the file was deleted: each comes once.
    folder.write("store-state.json", kept);
    relaunch();
    // Both places now hold the same purchases. They are matched by transaction, so two come and
    // not four.
    EXPECT_EQ(ids(), paid);
}

TEST_F(LocalStore, ADamagedRecordIsKeptAsideAndWhatCanBeReadOfItIsDelivered) {
    Services::steer("store", "pay-always");
    store().buy(kGems);
    runFrames(2);
    ASSERT_EQ(delivered.size(), 1u);
    const std::string paid = delivered[0].product.transactionId;
    // The paid purchase beside one that cannot be read, and a count of purchases that is no number.
    std::string partly = settings().getText("store.state");
    // Puts the unreadable entry directly after the opening bracket, ahead of the paid one, so
    // reading must go on past it.
    partly.insert(partly.find("[{") + 1, R"({"id":"LOCAL.000007","product":"x","time":"soon"},)");
    // 19 is the length of the text being replaced, "lastTransaction":1 with its quotes. If the
    // record were written differently, replace() would throw instead of leaving the count
    // undamaged.
    partly.replace(partly.find(R"("lastTransaction":1)"), 19, R"("lastTransaction":"many")");
    const std::string damaged[] = {
        "not a record",
        "[1, 2]",
        R"({"pending": 5, "owned": {"id": 1}, "lastTransaction": "many", "subscription": {"product": 3}})",
        partly,
    };

    // Damaged again and again at the same clock, and on a clock that was set back to its start.
    std::set<std::string> ids{paid};
    for (const std::int64_t clock : {kStartOfClock, std::int64_t{0}}) {
        options.clock = clock;
        for (const std::string& text : damaged) {
            SCOPED_TRACE(fmt::format("{} at {}", text, clock));
            settings().setText("store.state", text);
            settings().flush();
            relaunch();
            // Exactly one error for each damaged record, naming the key under which the old text
            // is kept.
            EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("store.state.damaged")));
            EXPECT_EQ(settings().getText("store.state.damaged"), text);
            // Removed so that the next round finds its own copy and not this one.
            settings().remove("store.state.damaged");

            Services::steer("store", "pay-next");
            store().buy(kGems);
            runFrames(2);
            // The new purchase is the last delivery; one saved from the damaged record comes
            // before it.
            ASSERT_FALSE(delivered.empty());
            EXPECT_TRUE(ids.insert(delivered.back().product.transactionId).second)
                << "a new purchase takes no id of an earlier one";
            for (const StorePurchase& purchase : delivered) store().confirm(purchase.product);
        }
    }
    // Holds for the last round, whose text is the partly readable record.
    EXPECT_EQ(delivered.front().product.transactionId, paid) << "the purchase that could be read is delivered again";
}

TEST_F(LocalStore, FailsToInitialiseOrBuyWhenTold) {
    Services::steer("store", "fail-next");
    std::optional<StoreInitializationFailure> failure;
    store().initialize({{kGems, ProductType::Consumable}},
                       {.initializeFailed = Callback<StoreInitializationFailure>::unowned(
                            [&](StoreInitializationFailure reason) { failure = reason; })});
    runFrames();
    EXPECT_EQ(failure, StoreInitializationFailure::PurchasingUnavailable);

    // The steering covered one attempt only, so the same store now starts normally.
    initialize();
    Services::steer("store", "fail-next");
    store().buy(kGems);
    // No frame runs between the two calls, so the first is still open: it is declined as steered,
    // and the second is refused because of it.
    store().buy(kGems);
    runFrames(2);
    EXPECT_EQ(failures,
              (std::vector{PurchaseFailureReason::PaymentDeclined, PurchaseFailureReason::ExistingPurchasePending}));
    // This id was not in the list given at initialization.
    store().buy("com.tolvengames.outercorvane.nothing");
    runFrames();
    EXPECT_EQ(failures.back(), PurchaseFailureReason::ProductUnavailable);
}

TEST_F(LocalStore, TheSubscriptionFollowsTheClock) {
    Services::steer("store", "pay-next");
    store().buy(kSubscription);
    runFrames(2);
    ASSERT_EQ(delivered.size(), 1u);
    const StoreProduct& product = *store().product(kSubscription);
    EXPECT_TRUE(ShopManager::checkIfProductIsAvailableForSubscriptionManager(product.receipt));
    EXPECT_FALSE(ShopManager::checkIfProductIsAvailableForSubscriptionManager(R"({"Store": "GooglePlay"})"));

    // Looks the product up anew for each reading, so that every answer rests on its current
    // receipt.
    const auto read = [&] { return *store().readSubscription(*store().product(kSubscription), ""); };
    EXPECT_EQ(read().freeTrial, StoreAnswer::Yes);
    // One second past three days ends the trial.
    WallClock::jump(3 * kDay + 1);
    EXPECT_EQ(read().freeTrial, StoreAnswer::No);
    EXPECT_EQ(read().subscribed, StoreAnswer::Yes) << "it renews";

    Services::steer("store", "cancel-subscription");
    EXPECT_EQ(read().cancelled, StoreAnswer::Yes);
    EXPECT_EQ(read().subscribed, StoreAnswer::Yes) << "until the paid period ends";
    // Counted from the jump before, so more than 34 days after the purchase. The cancelled
    // subscription does not renew, and its receipt goes with it.
    WallClock::jump(31 * kDay);
    EXPECT_EQ(read().subscribed, StoreAnswer::No);
    EXPECT_FALSE(store().product(kSubscription)->hasReceipt());
}

}  // namespace
}  // namespace corvane
