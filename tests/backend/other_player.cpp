/*
 * Plays a second player inside the test process by loading another copy of the social library next
 * to the one the game uses. SecondLibrary finds the entry points by name; the methods of
 * OtherPlayer call them and then tick the copy, so that the effect is there when they return. The
 * copy is loaded once and kept, and each OtherPlayer sets it up and cleans it up again, so two at
 * a time would disturb each other. The two players meet in the backend file.
 */
#include "backend/other_player.h"

#include <dlfcn.h>

#include "backend/native/native_types.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "social_sdk/api/entry_points.h"
#include "support/temp_folder.h"

namespace corvane::native {
namespace {

/// Under another path the loader takes the library for a different one, with state of its own.
void* loadSecondCopy() {
    // A temporary folder is enough: on Linux a loaded library stays mapped after its file has been
    // deleted.
    const TempFolder folder;
    // The link leads to the running test program, and the library is expected in the same folder.
    const auto original = std::filesystem::canonical("/proc/self/exe").replace_filename("libSocialSDKWrapper.so");
    std::filesystem::copy_file(original, folder.path() / "copy.so");
    // RTLD_LOCAL keeps the names of the copy out of the lookups of other libraries, so the two do
    // not mix.
    return dlopen((folder.path() / "copy.so").c_str(), RTLD_NOW | RTLD_LOCAL);
}

struct SecondLibrary {
    // Must stay the first member: members are initialised in the order of their declaration, and
    // each pointer below is looked up in this library.
    void* library = loadSecondCopy();

#define BIND(Result, Name, Parameters) \
    Result(*Name) Parameters = reinterpret_cast<decltype(Name)>(dlsym(library, #Name));
    SOCIAL_ALL_ENTRIES(BIND)
    BIND(void, Native_SDKSettingsData_SetUDID, (Handle, Text))
    BIND(void, Native_SDKSettingsData_SetGameVersion, (Handle, Text))
    BIND(void, Native_SDKSettingsData_SetServerAddress, (Handle, Text))
    BIND(void, Native_SDKSettingsData_SetProvidedUserName, (Handle, Text))
    BIND(Text, Native_SCMessage_GetBody, (Handle))
#undef BIND

    void settle() const {
        for (int tick = 0; tick < 2; ++tick) Tick(0);
    }

    std::vector<std::string> received;
};

SecondLibrary& second() {
    static SecondLibrary library;
    return library;
}

void onMessage(Text, Handle message, Bool) {
    // The body is copied into the list before the release, because its pointer belongs to the
    // message, which this listener has to release.
    second().received.push_back(second().Native_SCMessage_GetBody(message));
    second().Native_ReleaseHandle(message);
}

}  // namespace
}  // namespace corvane::native

namespace corvane {

using native::second;
using native::toBool;

OtherPlayer::OtherPlayer(const std::string& name, const std::string& backendFile) {
    const auto settings = second().Native_CreateSDKSettingsData();
    second().Native_SDKSettingsData_SetUDID(settings, name.c_str());
    second().Native_SDKSettingsData_SetProvidedUserName(settings, name.c_str());
    second().Native_SDKSettingsData_SetGameVersion(settings, "1");
    second().Native_SDKSettingsData_SetServerAddress(settings, native::kEmbeddedAddress);
    second().SetBackendFile(backendFile.c_str());
    // Shares the clock that tests move with WallClock::jump, so a jump counts for this player too.
    // File, clock and listener are all set before Setup and Start.
    second().SetTimeSource(&WallClock::now);
    second().RegisterGetMessagesListener("", native::onMessage);
    second().Setup(settings, nullptr, nullptr);
    second().Native_ReleaseHandle(settings);
    second().Start(toBool(true));
    second().settle();
}

OtherPlayer::~OtherPlayer() {
    second().CleanUp();
    // The list lives in the static library object, so without this the next player would begin
    // with the messages of this one.
    second().received.clear();
}

int OtherPlayer::accountId() const { return second().GetAccountId(); }

void OtherPlayer::takeLink(const std::string& id) {
    second().AddNetwork(1, ENetworkType::Facebook, id.c_str(), toBool(true), toBool(true), nullptr, nullptr, nullptr);
    second().settle();
}

void OtherPlayer::checkInWithLink(const std::string& id) {
    second().CheckInWithNetwork(ENetworkType::Facebook, id.c_str(), nullptr);
    second().settle();
}

void OtherPlayer::send(int recipient, const std::string& title, const std::string& body, bool isDurable) {
    const auto messages = second().Native_CreateSCUMessageDataArray();
    second().Native_SCUMessageDataArray_AddMessage(messages, title.c_str(), body.c_str(), toBool(isDurable));
    second().SendMessages(1, &recipient, 1, "", nullptr, messages);
    second().Native_ReleaseHandle(messages);
    second().settle();
}

void OtherPlayer::setState(const std::string& state) {
    second().SetState(1, "", nullptr, state.c_str());
    second().settle();
}

void OtherPlayer::score(int tournament, int league, int board, int value) {
    // A board refuses scores from a player who has not joined, so the join goes out first.
    second().JoinTournament(1, "", nullptr, tournament, league);
    second().SetScore(2, "", nullptr, board, value);
    second().settle();
}

std::string OtherPlayer::received() {
    // Lets messages that were sent since the last call arrive. The list is not emptied, so a
    // second call gives the earlier ones again.
    second().settle();
    return join(second().received, ",");
}

}  // namespace corvane
