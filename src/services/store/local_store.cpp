#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/next_frame.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/data_folder.h"
#include "engine/data/data_node.h"
#include "engine/data/json.h"
#include "engine/data/settings.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/ui/text.h"
#include "services/local_service.h"
#include "services/service_screen.h"
#include "services/store/product_catalog.h"
#include "services/store/store_service.h"

namespace corvane {
namespace {

constexpr std::string_view kStateSetting = "store.state";
constexpr std::string_view kCurrency = "USD";
constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kSubscriptionPeriod = 30 * kDay;
constexpr std::int64_t kTrialDays = 3;

/// What the player chose, or what a script chose for the next purchase.
CORVANE_ENUM(Choice, Ask, Pay, Cancel, Decline);

std::string priceTextOf(double price) { return fmt::format("${:.2f}", price); }

/// A purchase that has been paid for: pending until it is confirmed, and owned for good if it is no consumable.
struct Transaction {
    std::string id;
    std::string product;
    std::int64_t time = 0;

    DataNode toNode() const { return DataNode::map({{"id", id}, {"product", product}, {"time", time}}); }
    static Transaction fromNode(const DataNode& node) {
        return {node.at("id").asText(), node.at("product").asText(), node.at("time").asInt64()};
    }
};

struct Subscription {
    std::string product;
    std::int64_t start = 0;
    std::int64_t trialEnd = 0;
    /// 0 while it renews.
    std::int64_t cancelledAt = 0;

    /// The end of the period that is paid for: the trial, then whole periods after it.
    std::int64_t expiry(std::int64_t now) const {
        const std::int64_t at = cancelledAt ? cancelledAt : now;
        const std::int64_t firstEnd = std::max(trialEnd, start + (trialEnd > start ? 0 : kSubscriptionPeriod));
        if (at < firstEnd) return firstEnd;
        return firstEnd + ((at - firstEnd) / kSubscriptionPeriod + 1) * kSubscriptionPeriod;
    }
    bool isActive(std::int64_t now) const { return !product.empty() && now < expiry(now); }
};

/// A store on this machine, where nothing is charged. Each purchase shows Prefabs/Services/Purchase, unless a command
/// has chosen its outcome: `pay-next`, `pay-always`, `cancel-next`, `decline-next` and `ask` (show the screen again).
/// `fail-next` and `fail-always` break initialisation, purchases and confirmations. `interrupt-next` takes the next
/// payment but delivers it only at the next initialisation, as if the game had closed; `cancel-subscription` stops
/// the renewal; `unlist PRODUCT` takes a product off sale.
class LocalStore final : public StoreService, public LocalService {
public:
    LocalStore() : LocalService("store") {
        addCommand("pay-next", {this, [this] { nextChoice = Choice::Pay; }});
        addCommand("pay-always", {this, [this] { standingChoice = Choice::Pay; }});
        addCommand("cancel-next", {this, [this] { nextChoice = Choice::Cancel; }});
        addCommand("decline-next", {this, [this] { nextChoice = Choice::Decline; }});
        addCommand("ask", {this, [this] { nextChoice = standingChoice = Choice::Ask; }});
        addCommand("interrupt-next", {this, [this] { interruptNext = true; }});
        addCommand("cancel-subscription", {this, &LocalStore::cancelSubscription});
        addCommand("unlist", {this, [this](std::string_view id) { unlisted.emplace(trim(id)); }});
        load();
    }

    void initialize(std::vector<ProductDefinition> definitions, StoreListener newListener) override {
        listener = std::move(newListener);
        record("initialize", DataNode::map({{"products", static_cast<int>(definitions.size())}}));
        answerLater({this, [this, definitions = std::move(definitions)](bool succeeded) {
                         if (!succeeded)
                             return listener.initializeFailed(StoreInitializationFailure::PurchasingUnavailable);
                         if (definitions.empty())
                             return listener.initializeFailed(StoreInitializationFailure::NoProductsAvailable);
                         list(definitions);
                         ready = true;
                         listener.initialized();
                         redeliver();
                     }});
    }

    bool isReady() const override { return ready; }

    const StoreProduct* product(std::string_view id) const override {
        if (!ready) return nullptr;
        const auto found = std::ranges::find(catalogue, id, &StoreProduct::id);
        if (found == catalogue.end()) return nullptr;
        // The receipt follows ownership, which the clock can end.
        found->receipt = receiptOf(*found);
        return &*found;
    }

    std::vector<StoreProduct> products() const override {
        std::vector<StoreProduct> listed;
        for (const StoreProduct& candidate : catalogue) listed.push_back(*product(candidate.id));
        return listed;
    }

    void buy(std::string_view id) override {
        record("buy", DataNode::map({{"product", id}}));
        const StoreProduct* wanted = product(id);
        StoreProduct failed = wanted ? *wanted : StoreProduct{.id = std::string(id)};
        if (!ready) return failLater(failed, PurchaseFailureReason::PurchasingUnavailable);
        if (!wanted || !wanted->availableToPurchase)
            return failLater(failed, PurchaseFailureReason::ProductUnavailable);
        if (buying) return failLater(failed, PurchaseFailureReason::ExistingPurchasePending);
        if (wanted->type != ProductType::Consumable && isOwned(wanted->id))
            return failLater(failed, PurchaseFailureReason::DuplicateTransaction);

        buying = true;
        const Choice preset = std::exchange(nextChoice, Choice::Ask);
        const Choice choice = preset != Choice::Ask ? preset : standingChoice;
        answerLater({this, [this, failed, choice](bool succeeded) {
                         if (!succeeded) return settle(failed, Choice::Decline);
                         if (choice != Choice::Ask) return settle(failed, choice);
                         ask(failed);
                     }});
    }

    bool isBuying() const override { return buying; }

    void confirm(const StoreProduct& confirmed) override {
        const auto pendingOne = std::ranges::find(pending, confirmed.transactionId, &Transaction::id);
        const bool isRestore = unconfirmedRestores.contains(confirmed.transactionId);
        if (pendingOne == pending.end() && !isRestore) return;
        if (!succeeds()) return record("confirm-lost", DataNode::map({{"transaction", confirmed.transactionId}}));

        if (pendingOne != pending.end()) {
            if (isOwned(pendingOne->product)) remember(*pendingOne);
            pending.erase(pendingOne);
            save();
        }
        if (const Transaction* bought = ownedTransaction(confirmed.id)) remember(*bought);
        unconfirmedRestores.erase(confirmed.transactionId);
        record("confirm", DataNode::map({{"transaction", confirmed.transactionId}, {"product", confirmed.id}}));
    }

    std::map<std::string, std::string> introductoryPrices() const override {
        std::map<std::string, std::string> table;
        for (const StoreProduct& listed : catalogue) {
            if (listed.type != ProductType::Subscription || !listed.availableToPurchase) continue;
            table[listed.storeSpecificId] = toJson(DataNode::map({{"introductoryPrice", "0"},
                                                                  {"introductoryPriceLocale", kCurrency},
                                                                  {"introductoryPriceNumberOfPeriods", 1},
                                                                  {"numberOfUnits", kTrialDays},
                                                                  {"unit", "day"}}));
        }
        return table;
    }

    std::optional<SubscriptionInfo> readSubscription(const StoreProduct& subscribed, std::string_view) const override {
        if (subscribed.type != ProductType::Subscription || subscription.product != subscribed.id) return std::nullopt;
        const std::int64_t now = WallClock::now();
        const auto answer = [](bool yes) { return yes ? StoreAnswer::Yes : StoreAnswer::No; };
        const bool active = subscription.isActive(now);
        return SubscriptionInfo{.productId = subscribed.id,
                                .subscribed = answer(active),
                                .freeTrial = answer(active && now < subscription.trialEnd),
                                .cancelled = answer(subscription.cancelledAt != 0),
                                .expiry = subscription.expiry(now)};
    }

    std::filesystem::path cacheFolder() const override {
        const std::string& data = Engine::options().dataFolder;
        return data.empty() ? std::filesystem::path() : std::filesystem::path(data) / "store-cache";
    }

    void forgetDeliveries() override {
        remembered.clear();
        std::error_code error;
        if (!cacheFolder().empty()) std::filesystem::remove_all(cacheFolder(), error);
        // What a folder that cannot be changed still holds is forgotten until the next start.
        isCacheForgotten = static_cast<bool>(error);
    }

private:
    void list(const std::vector<ProductDefinition>& definitions) {
        const AssetRef<ProductCatalog> listing = ProductCatalog::load();
        catalogue.clear();
        for (const ProductDefinition& definition : definitions) {
            const CatalogItem* item = listing ? listing->find(definition.id) : nullptr;
            const bool onSale = item && item->price > 0 && !unlisted.contains(definition.id);
            catalogue.push_back({.id = definition.id,
                                 .storeSpecificId = definition.id,
                                 .type = definition.type,
                                 .price = onSale ? item->price : 0,
                                 .isoCurrencyCode = std::string(kCurrency),
                                 .priceText = onSale ? priceTextOf(item->price) : "",
                                 .title = item ? item->title : "",
                                 .availableToPurchase = onSale});
        }
    }

    /// Also after a restart: whatever was paid for and never confirmed, then what is owned and not in the cache.
    void redeliver() {
        for (const Transaction& paid : std::vector(pending)) deliver(paid, false);
        for (const Transaction& bought : std::vector(owned)) {
            const bool isPending = std::ranges::find(pending, bought.id, &Transaction::id) != pending.end();
            if (isPending || isRemembered(bought) || !isOwned(bought.product)) continue;
            unconfirmedRestores.insert(bought.id);
            deliver(bought, true);
        }
    }

    void ask(const StoreProduct& wanted) {
        screen = ServiceScreen::open(
            "Purchase",
            {this, [this, wanted](const std::string& answer) {
                 settle(wanted, answer == "pay" ? Choice::Pay : answer == "decline" ? Choice::Decline : Choice::Cancel);
             }});
        setText("Title", wanted.title);
        setText("Price", wanted.priceText);
    }

    void setText(std::string_view child, const std::string& text) {
        if (const Ref<SceneObject> label = screen->object().findChild(fmt::format("**/{}", child)))
            label->find<Text>()->setText(text);
    }

    void settle(const StoreProduct& wanted, Choice choice) {
        buying = false;
        if (choice == Choice::Cancel) return fail(wanted, PurchaseFailureReason::UserCancelled);
        if (choice == Choice::Decline) return fail(wanted, PurchaseFailureReason::PaymentDeclined);

        const std::int64_t now = WallClock::now();
        const Transaction paid{newTransactionId(), wanted.id, now};
        pending.push_back(paid);
        if (wanted.type != ProductType::Consumable) owned.push_back(paid);
        if (wanted.type == ProductType::Subscription) startSubscription(wanted.id, now);
        save();
        record("paid", DataNode::map({{"transaction", paid.id}, {"product", wanted.id}, {"price", wanted.price}}));
        if (!std::exchange(interruptNext, false)) deliver(paid, false);
    }

    /// The game keeps the ids of the purchases it has granted, and would take a new purchase under an old id for one
    /// granted already. A record that was damaged or lost, or a clock that was set back, may repeat the count, so the
    /// count comes with a random part.
    std::string newTransactionId() {
        return fmt::format("LOCAL.{:06}.{:016X}", ++lastTransaction,
                           std::uniform_int_distribution<std::uint64_t>()(idBits));
    }

    void startSubscription(const std::string& id, std::int64_t now) {
        const bool hasTrial = !hadTrial;
        hadTrial = true;
        subscription = {id, now, hasTrial ? now + kTrialDays * kDay : now, 0};
    }

    void cancelSubscription() {
        if (!subscription.isActive(WallClock::now())) throw std::invalid_argument("there is no subscription to cancel");
        subscription.cancelledAt = WallClock::now();
        save();
    }

    void deliver(const Transaction& paid, bool isRestore) {
        const StoreProduct* listed = product(paid.product);
        if (!listed) return;
        StorePurchase purchase{*listed, isRestore};
        purchase.product.transactionId = paid.id;
        purchase.product.receipt = receiptFor(paid, *listed);
        record("deliver", DataNode::map({{"transaction", paid.id}, {"product", paid.product}, {"restore", isRestore}}));

        PurchaseProcessingResult result = PurchaseProcessingResult::Pending;
        listener.processPurchase(purchase, result);
        if (result == PurchaseProcessingResult::Complete) confirm(purchase.product);
    }

    void fail(const StoreProduct& wanted, PurchaseFailureReason reason) {
        record("failed", DataNode::map({{"product", wanted.id}, {"reason", enumName(reason)}}));
        listener.purchaseFailed(wanted, reason);
    }

    void failLater(StoreProduct wanted, PurchaseFailureReason reason) {
        runNextFrame({this, [this, wanted, reason] { fail(wanted, reason); }});
    }

    bool isOwned(const std::string& id) const {
        const auto listed = std::ranges::find(catalogue, id, &StoreProduct::id);
        if (listed != catalogue.end() && listed->type == ProductType::Subscription)
            return subscription.product == id && subscription.isActive(WallClock::now());
        return ownedTransaction(id) != nullptr;
    }

    const Transaction* ownedTransaction(std::string_view id) const {
        const auto found = std::ranges::find(owned, id, &Transaction::product);
        return found == owned.end() ? nullptr : &*found;
    }

    std::string receiptOf(const StoreProduct& listed) const {
        const Transaction* bought = listed.type == ProductType::Consumable ? nullptr : ownedTransaction(listed.id);
        return bought && isOwned(listed.id) ? receiptFor(*bought, listed) : "";
    }

    std::string receiptFor(const Transaction& paid, const StoreProduct& listed) const {
        const bool isTrial = listed.type == ProductType::Subscription && subscription.trialEnd > subscription.start;
        const std::string developerPayload =
            toJson(DataNode::map({{"is_free_trial", isTrial}, {"has_introductory_price_trial", isTrial}}));
        const std::string purchaseJson = toJson(DataNode::map({{"orderId", paid.id},
                                                               {"productId", listed.storeSpecificId},
                                                               {"purchaseTime", paid.time * 1000},
                                                               {"developerPayload", developerPayload}}));
        const std::string payload = toJson(DataNode::map({{"json", purchaseJson}, {"signature", "local"}}));
        return toJson(DataNode::map({{"Store", "GooglePlay"}, {"TransactionID", paid.id}, {"Payload", payload}}));
    }

    // The cache of deliveries: one file per confirmed transaction, also those that earlier runs left. A file is written
    // only while the settings store saves, since otherwise the goods of the delivery may never reach the stored
    // profile, and the next start must restore them. What no file holds (without a data folder, while nothing can be
    // saved, or after a failed write) is remembered in memory, so that the run does not deliver it again.

    std::filesystem::path cacheFile(const Transaction& bought) const { return cacheFolder() / bought.id; }

    bool hasCacheFiles() const { return !cacheFolder().empty() && !isCacheForgotten; }

    bool isRemembered(const Transaction& bought) const {
        if (remembered.contains(bought.id)) return true;
        std::error_code error;
        return hasCacheFiles() && std::filesystem::exists(cacheFile(bought), error);
    }

    void remember(const Transaction& bought) {
        if (hasCacheFiles() && settings().problem() == StorageProblem::none) {
            std::error_code error;
            std::filesystem::create_directories(cacheFolder(), error);
            if (std::ofstream(cacheFile(bought)) << bought.product << '\n' << std::flush) return;
            // An empty file, as a full disk can leave, would count as a delivery at the next start.
            std::filesystem::remove(cacheFile(bought), error);
        }
        remembered.insert(bought.id);
    }

    // What the store keeps between runs.

    /// What cannot be read of a damaged record is skipped, and the record itself is kept under another key first, since
    /// the next save replaces it and a payment that is forgotten is money lost. A record that was kept in its own file
    /// while the settings store could not save holds what came after the setting, and is added to it.
    void load() {
        readRecord(settings().getText(kStateSetting, "{}"));
        if (recordFile().empty() || !makeWayForFile(recordFile())) return;
        std::ifstream kept(recordFile());
        if (!kept) return;
        readRecord(std::string(std::istreambuf_iterator<char>(kept), {}));
        save();
    }

    /// Adds what the text holds to what is read already.
    void readRecord(const std::string& text) {
        bool isWhole = true;
        const auto readPart = [&](const auto& part) {
            try {
                part();
            } catch (const DataError&) {
                isWhole = false;
            }
        };
        const std::optional<DataNode> state = tryParseJson(text);
        if (state && state->isMap()) {
            const auto transactions = [&](std::string_view key, std::vector<Transaction>& into) {
                if (const DataNode* list = state->find(key)) {
                    readPart([&] {
                        for (const DataNode& entry : list->items()) {
                            readPart([&] {
                                Transaction transaction = Transaction::fromNode(entry);
                                if (std::ranges::find(into, transaction.id, &Transaction::id) == into.end())
                                    into.push_back(std::move(transaction));
                            });
                        }
                    });
                }
            };
            transactions("pending", pending);
            transactions("owned", owned);
            readPart([&] { readState(*state); });
        } else {
            isWhole = false;
        }
        if (!isWhole) keepDamaged(text);
    }

    void readState(const DataNode& state) {
        if (const DataNode* last = state.find("lastTransaction"))
            lastTransaction = std::max(lastTransaction, last->asInt64());
        if (const DataNode* trial = state.find("hadTrial")) hadTrial = hadTrial || trial->asBool();
        if (const DataNode* saved = state.find("subscription")) {
            const Subscription read{saved->at("product").asText(), saved->at("start").asInt64(),
                                    saved->at("trialEnd").asInt64(), saved->at("cancelledAt").asInt64()};
            // The later one, as the kept file may hold it.
            if (subscription.product.empty() || read.start >= subscription.start) subscription = read;
        }
    }

    static void keepDamaged(const std::string& text) {
        std::string key = fmt::format("{}.damaged", kStateSetting);
        for (int number = 2; settings().has(key) && settings().getText(key) != text; ++number) {
            key = fmt::format("{}.damaged-{}", kStateSetting, number);
        }
        settings().setText(key, text);
        settings().flush();
        Log::error(
            fmt::format("The store's record of purchases is damaged, and what can be read of it is used. It is "
                        "kept as the setting \"{}\".",
                        key));
    }

    /// At once, since a payment that is forgotten is money lost. While the settings store cannot save, as when only its
    /// file is read-only or the disk is full, the record goes to a file of its own, which is replaced whole; the first
    /// save that the settings store takes deletes it again.
    void save() {
        const auto transactions = [](const std::vector<Transaction>& list) {
            DataNode node = DataNode::list();
            for (const Transaction& entry : list) node.items().push_back(entry.toNode());
            return node;
        };
        const DataNode state =
            DataNode::map({{"lastTransaction", lastTransaction},
                           {"hadTrial", hadTrial},
                           {"pending", transactions(pending)},
                           {"owned", transactions(owned)},
                           {"subscription", DataNode::map({{"product", subscription.product},
                                                           {"start", subscription.start},
                                                           {"trialEnd", subscription.trialEnd},
                                                           {"cancelledAt", subscription.cancelledAt}})}});
        const std::string text = toJson(state);
        settings().setText(kStateSetting, text);
        std::error_code error;
        if (settings().flush() && !settings().isReadOnly()) {
            if (!recordFile().empty()) std::filesystem::remove(recordFile(), error);
            return;
        }
        keepInOwnFile(text);
    }

    std::filesystem::path recordFile() const {
        const std::string& data = Engine::options().dataFolder;
        return data.empty() ? std::filesystem::path() : std::filesystem::path(data) / "store-state.json";
    }

    /// What no file can hold lives in memory until the run ends.
    void keepInOwnFile(const std::string& text) const {
        if (recordFile().empty()) return;
        std::filesystem::path written = recordFile();
        written += ".new";
        std::error_code error;
        if (makeWayForFile(written) && std::ofstream(written, std::ios::trunc) << text << std::flush)
            std::filesystem::rename(written, recordFile(), error);
        else
            error = std::make_error_code(std::errc::io_error);
        if (error) std::filesystem::remove(written, error);
    }

    StoreListener listener;
    mutable std::vector<StoreProduct> catalogue;
    bool ready = false;
    bool buying = false;
    bool interruptNext = false;
    Choice nextChoice = Choice::Ask;
    Choice standingChoice = Choice::Ask;
    std::set<std::string, std::less<>> unlisted;
    Ref<ServiceScreen> screen;

    std::int64_t lastTransaction = 0;
    bool hadTrial = false;
    std::vector<Transaction> pending;
    std::vector<Transaction> owned;
    Subscription subscription;
    std::set<std::string> unconfirmedRestores;
    std::set<std::string> remembered;
    bool isCacheForgotten = false;
    std::mt19937_64 idBits{std::random_device()()};
};

}  // namespace

std::unique_ptr<StoreService> StoreService::create() { return std::make_unique<LocalStore>(); }

}  // namespace corvane
