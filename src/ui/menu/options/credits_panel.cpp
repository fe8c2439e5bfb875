/*
 * Puts the credits on the window stack while they are active, and writes the player's ids and the
 * game's version on labels. The revision is read from a resource on demand and kept for later
 * calls.
 */
#include "ui/menu/options/credits_panel.h"

#include "backend/client/social_sdk.h"
#include "backend/game/kvel_manager.h"
#include "engine/core/format.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/data/resources.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "state/game_data.h"

namespace corvane {

void CreditsPanel::describe(Type<CreditsPanel>& type) { DESCRIBE_FIELDS(type, UserDeviceSwrveIdTextRef); }

void CreditsPanel::onEnable() {
    // Both calls come before the early return below, so that the pop in onDisable has its push
    // even without an id label. The back button only deactivates the object, which leaves the
    // cleanup to onDisable.
    GameData::Instance()->pushWindowOnStack(object());
    GameData::Instance()->setAndroidBackButtonAction({this, [this] { object().setActive(false); }});
    if (!UserDeviceSwrveIdTextRef) return;
    // The account is the last one that the backend gave, so that it shows offline too.
    const Ref<KVELManager> backend = KVELManager::Instance();
    const Ref<SocialSDK> client = SocialSDK::Instance();
    // A manager that does not exist shows as 0, so with neither the label reads "ID: 0/0".
    UserDeviceSwrveIdTextRef->setText(
        formatText("ID: {0}/{1}", backend ? backend->GetAccountId() : 0, client ? client->DeviceID() : 0));
}

void CreditsPanel::onDisable() {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub) return;
    hub->setAndroidBackButtonAction(nullptr);
    hub->popLastWindowFromStack();
}

const std::string& SVNRevision::GetRevision() {
    // A reference into the run's state, so assigning to it fills the cache. An empty result does
    // not count as known, and the next call tries the resource again.
    std::string& known = runState<SVNRevision>().revision;
    if (!known.empty()) return known;
    if (const AssetRef<TextAsset> file = Resources::load<TextAsset>("SVN_Revision")) known = trim(file->text);
    return known;
}

void VersionUIHandler::onStart() {
    find<Text>()->setText(
        formatText("{0} r.{1}", service<DeviceService>().applicationVersion(), SVNRevision::GetRevision()));
}

}  // namespace corvane
