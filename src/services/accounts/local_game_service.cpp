/*
 * Implements the account service on this device, with the settings as its storage. Calls that take
 * a callback go through answerLater, and the outcome it passes on decides the reply. Achievements
 * and best scores are stored under keys built from their ids, and the achievements screen reads
 * the same keys back. The sign-in state is shared: authenticate and signOut change it, and the
 * screen checks it both before opening and on closing.
 */
#include "engine/core/text.h"
#include "engine/data/data_node.h"
#include "engine/data/settings.h"
#include "services/accounts/game_service.h"
#include "services/local_service.h"
#include "services/service_screen.h"

namespace corvane {
namespace {

// The different prefixes keep an achievement and a leaderboard with the same id apart.
std::string achievementSetting(std::string_view id) { return "game-services.achievement." + std::string(id); }
std::string scoreSetting(std::string_view id) { return "game-services.score." + std::string(id); }

/// One account, which signs in without a question and keeps its achievements and best scores in the settings.
class LocalGameService final : public GameService, public LocalService {
public:
    LocalGameService() : LocalService("game-services") {}

    void activate(Configuration configuration) override {
        isActive = true;
        recordChange("state", "debugLog", toText(configuration.debugLog));
    }

    bool isAuthenticated() const override { return isSignedIn; }
    void signOut() override { isSignedIn = false; }

    void authenticate(Callback<bool> done) override {
        answerLater({this, [this, done](bool succeeded) {
                         // Activation is checked when the answer arrives, not when it is
                         // requested. The result replaces the earlier state, so a failed attempt
                         // also ends an existing sign-in.
                         isSignedIn = succeeded && isActive;
                         done(isSignedIn);
                     }});
    }

    void reportScore(std::string_view leaderboardId, std::int64_t score) override {
        if (!succeeds()) return;
        record("score", DataNode::map({{"leaderboard", leaderboardId}, {"score", score}}));
        const std::optional<std::int64_t> best = parseInt64(settings().getText(scoreSetting(leaderboardId)));
        // With a best of 120, a score of 90 is recorded but not stored, while 150 replaces it. If
        // no number can be read, any score becomes the best.
        if (!best || score > *best) settings().setText(scoreSetting(leaderboardId), toText(score));
    }

    void unlockAchievement(std::string_view id, Callback<bool> done) override {
        // The id is copied because the text behind a string_view may be gone by the time the
        // answer comes.
        answerLater({this, [this, done, id = std::string(id)](bool succeeded) {
                         if (succeeded) {
                             settings().setInt(achievementSetting(id), 1);
                             record("achievement", DataNode::map({{"id", id}}));
                         }
                         done(succeeded);
                     }});
    }

    void showAchievements(Callback<GameServiceStatus> closed) override {
        answerLater({this, [this, closed](bool succeeded) {
                         // Being signed out is reported ahead of any other failure.
                         if (!isSignedIn) return closed(GameServiceStatus::NotAuthorized);
                         // A screen that is already there counts as an error, so a second one is
                         // not opened over it.
                         if (!succeeded || screen) return closed(GameServiceStatus::InternalError);
                         openAchievements(closed);
                     }});
    }

private:
    void openAchievements(const Callback<GameServiceStatus>& closed) {
        screen = ServiceScreen::open(
            "Achievements", {this, [this, closed](const std::string& answer) {
                                 // Signing out comes before the status is chosen, so this answer
                                 // yields NotAuthorized.
                                 if (answer == "sign-out") signOut();
                                 closed(isSignedIn ? GameServiceStatus::Valid : GameServiceStatus::NotAuthorized);
                             }});
        // Each row is named after its achievement.
        for (const Ref<SceneObject>& row : screen->object().findChild("Window/Content")->children()) {
            // The presence of the key is what counts here, not its value.
            const bool isUnlocked = settings().has(achievementSetting(row->name()));
            row->findChild("Locked")->setActive(!isUnlocked);
            row->findChild("Unlocked")->setActive(isUnlocked);
        }
    }

    bool isActive = false;
    bool isSignedIn = false;
    Ref<ServiceScreen> screen;
};

}  // namespace

std::unique_ptr<GameService> GameService::create() { return std::make_unique<LocalGameService>(); }

}  // namespace corvane
