/*
 * Plays the social network on the player's own machine: the account is a single text setting, and
 * an empty text means that nobody is logged in. Logging in asks for a name on a screen and stores
 * it; logging out or the expire command clears it. Requests report through their callback with a
 * result whose error is empty on success, while logOut() throws. isLoggedIn() reads the setting
 * anew at each call, so a command changes the session at once.
 */
#include <stdexcept>

#include "engine/core/next_frame.h"
#include "engine/core/text.h"
#include "engine/data/data_node.h"
#include "engine/data/settings.h"
#include "engine/ui/input_field.h"
#include "services/accounts/social_network_service.h"
#include "services/local_service.h"
#include "services/service_screen.h"

namespace corvane {
namespace {

constexpr std::string_view kAccountSetting = "social-network.account";
constexpr auto kNoAnswer = "the social network did not answer";

/// Any typed name is an account, and is its own id in lower case.
class LocalSocialNetwork final : public SocialNetworkService, public LocalService {
public:
    LocalSocialNetwork() : LocalService("social-network") {
        addCommand("log-in", &setAccount);
        addCommand("expire", [] { setAccount(""); });
    }

    void initialize(Callback<> done) override {
        // The flag is set before done runs, so a callback that asks isInitialized() gets true.
        runNextFrame({this, [this, done] {
                          initialized = true;
                          done();
                      }});
    }

    bool isInitialized() const override { return initialized; }
    void activateApp() override { record("activate", DataNode::map()); }
    bool isLoggedIn() const override { return !account().empty(); }

    void logIn(const std::vector<std::string>& readPermissions, Answer done) override {
        record("login", DataNode::map({{"permissions", join(readPermissions, ",")}}));
        answerLater({this, [this, done](bool succeeded) {
                         if (!succeeded) return done({.error = kNoAnswer});
                         // Checked when the answer comes, not at the call: if two requests wait
                         // together, one opens the screen and the other, finding it there, ends as
                         // cancelled.
                         if (screen) return done({.cancelled = true});
                         askForName(done);
                     }});
    }

    void logOut() override {
        // The throw comes before the account is cleared, so a failed log-out leaves the player
        // logged in.
        if (!succeeds()) throw std::runtime_error(kNoAnswer);
        setAccount("");
    }

    void refreshAccessToken(Answer done) override {
        answerLater({this, [done](bool succeeded) { done({.error = succeeded ? "" : kNoAnswer}); }});
    }

    void get(std::string_view path, Answer done) override {
        // The path is compared now, since the view may no longer be valid when the answer comes;
        // the log-in state is read only then.
        answerLater({this, [this, done, isKnown = path == "/me?fields=id"](bool succeeded) {
                         if (!succeeded) return done({.error = kNoAnswer});
                         if (!isKnown || !isLoggedIn()) return done({.error = "not allowed"});
                         done({.values = {{"id", account()}}});
                     }});
    }

private:
    static std::string account() { return settings().getText(kAccountSetting); }

    static void setAccount(std::string_view name) {
        // " Anna " is stored as "anna", so case and outer spaces do not make a second account.
        settings().setText(kAccountSetting, toLower(trim(name)));
        settings().flush();
    }

    void askForName(const Answer& done) {
        screen = ServiceScreen::open("SocialLogin", {this, [this, done](const std::string& answer) {
                                                         const std::string name =
                                                             screen->findInChildren<InputField>()->text();
                                                         // A blank name counts as cancelled even with the
                                                         // right button, since storing it would end the
                                                         // session.
                                                         const bool cancelled = answer != "log-in" || isBlank(name);
                                                         if (!cancelled) setAccount(name);
                                                         done({.cancelled = cancelled});
                                                     }});
        screen->findInChildren<InputField>()->beginEditing();
    }

    bool initialized = false;
    Ref<ServiceScreen> screen;
};

}  // namespace

std::unique_ptr<SocialNetworkService> SocialNetworkService::create() { return std::make_unique<LocalSocialNetwork>(); }

}  // namespace corvane
