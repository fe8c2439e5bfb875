/*
 * Imitates the device's notifications with toasts inside the game. `send` puts an entry in
 * `waiting`, which is mirrored in the settings to survive a restart. On each Events phase `update`
 * moves entries that have come due to `toShow` and displays them one at a time.
 */
#include <algorithm>
#include <deque>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/json.h"
#include "engine/data/settings.h"
#include "engine/scene/describe.h"
#include "engine/scene/engine.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "services/local_service.h"
#include "services/notifications/notification_service.h"

namespace corvane {
namespace {

constexpr std::string_view kWaitingSetting = "notifications.waiting";
constexpr float kToastSeconds = 4;

// What is kept of a notification. Its sounds, icons and grouping are dropped, and the channel is
// stored and journalled but not displayed.
struct Waiting {
    static void describe(Type<Waiting>& type) { DESCRIBE_FIELDS(type, id, due, title, message, channel); }

    int id = 0;
    /// On the wall clock.
    std::int64_t due = 0;
    std::string title;
    std::string message;
    std::string channel;
};

/// Keeps notifications in the settings and shows each as a toast once it is due: at the next launch, if the game was
/// closed at the time.
class LocalNotifications final : public NotificationService, public LocalService {
public:
    LocalNotifications() : LocalService("notifications") {
        load();
        Engine::onPhase(Phase::Events, {this, &LocalNotifications::update});
    }

    void send(const Notification& notification) override {
        // A failed request changes nothing, so an older notification with the same id stays in
        // place.
        if (!succeeds()) return;
        std::erase_if(waiting, [&](const Waiting& old) { return old.id == notification.id; });
        // Sent at 1000 with a delay of 60, it is due at 1060. A delay of zero makes it due at the
        // next update.
        waiting.push_back({notification.id, WallClock::now() + notification.delaySeconds, notification.title,
                           notification.message, notification.channelId});
        save();
    }

    void cancelAll() override {
        // Whatever has already come due is delivered first, as a real device would have shown it
        // by now. Only entries still in the future are cancelled, and toasts already queued still
        // appear.
        deliverDue();
        waiting.clear();
        save();
    }

private:
    void load() {
        try {
            waiting = fromData<std::vector<Waiting>>(parseJson(settings().getText(kWaitingSetting, "[]")));
        } catch (const DataError& error) {
            // The list stays empty and the game goes on. The unreadable text remains in the
            // settings until the next `save` replaces it.
            Log::warning(std::string("The waiting notifications cannot be read: ") + error.what());
        }
    }

    void save() const { settings().setText(kWaitingSetting, toJson(toData(waiting))); }

    void update() {
        deliverDue();
        // Destroyed at once, so that `toast` reads as empty on the next line and a queued toast
        // can follow in the same frame.
        if (toast && Time::realNow() >= toastEnd) destroyNow(toast);
        if (!toast && !toShow.empty()) showNextToast();
    }

    void deliverDue() {
        if (waiting.empty()) return;
        // The clock is read once for both passes. With two readings, an entry coming due in
        // between could be erased without having been shown.
        const auto isDue = [now = WallClock::now()](const Waiting& entry) { return entry.due <= now; };
        for (const Waiting& entry : waiting) {
            if (!isDue(entry)) continue;
            record("shown", toData(entry));
            toShow.push_back(entry);
        }
        if (std::erase_if(waiting, isDue) > 0) save();
    }

    // Needs a non-empty `toShow`; the entry is removed only after its texts have been copied to
    // the toast.
    void showNextToast() {
        toast = instantiate(loadTemplate("Prefabs/Services/Notification"));
        toast->setName("Notification");
        toast->keepAcrossScenes();
        toast->findChild("Card/Title")->find<Text>()->setText(toShow.front().title);
        toast->findChild("Card/Message")->find<Text>()->setText(toShow.front().message);
        toastEnd = Time::realNow() + kToastSeconds;
        toShow.pop_front();
    }

    std::vector<Waiting> waiting;
    std::deque<Waiting> toShow;
    Ref<SceneObject> toast;
    float toastEnd = 0;
};

}  // namespace

std::unique_ptr<NotificationService> NotificationService::create() { return std::make_unique<LocalNotifications>(); }

}  // namespace corvane
