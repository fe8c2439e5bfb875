#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/backend_operator.h"
#include "backend/client/social_sdk.h"
#include "backend/game/kvel_manager.h"
#include "state/game_data.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace corvane {

/// The real managers and the real library on a backend file that several installs share. It fails when a test leaves
/// a record of the library unreleased.
class BackendTest : public EngineTest {
protected:
    static constexpr auto kSyncOn = R"("ProfileSyncEnabled": "true", "ServerAddress": "embedded", "ServerPort": "1")";

    BackendTest();
    ~BackendTest() override;

    /// Starts the game anew as the named install, with these attributes in the remote resource "KVEL".
    void launch(const std::string& install = "phone", const std::string& remote = kSyncOn);
    /// Launches and runs until the player is checked in.
    void launchAndCheckIn(const std::string& install = "phone");
    bool reaches(EConnectionState state);

    /// Has the player log in to the social network as `id`, and the backend account follow in the given way.
    void logIn(const std::string& id, LoginType type = LoginType::Initial);

    /// Starts an ask whose inputs `configure` sets, and runs until it has finished.
    template <class T>
    std::shared_ptr<T> ask(const std::function<void(T&)>& configure = [](T&) {}) {
        const std::shared_ptr<T> made = sdk().CreateAsk<T>();
        configure(*made);
        made->StartExecution();
        EXPECT_TRUE(runUntil([&] { return made->IsFinished(); }));
        return made;
    }

    /// Changes the backend's file behind the library's back, and gives the first value that the statements read.
    std::string sql(const std::string& statements) const;
    std::string backendFile() const { return folder.path() / "shared.db"; }

    /// A callback that adds `what` to `heard`.
    Callback<> note(const std::string& what) {
        return Callback<>::unowned([this, what] { heard.push_back(what); });
    }

    static SocialSDK& sdk() { return *SocialSDK::Instance(); }
    static KVELManager& manager() { return *KVELManager::Instance(); }
    static DefaultConnectionService& connection() { return *manager().ConnectionService(); }
    static DefaultLoginService& login() { return *manager().LoginService(); }
    static GameData& hub() { return *GameData::Instance(); }

    TempFolder folder;
    std::vector<std::string> heard;
};

}  // namespace corvane
