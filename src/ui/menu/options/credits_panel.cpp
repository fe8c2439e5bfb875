#include "ui/menu/options/credits_panel.h"

#include "engine/core/format.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/data/resources.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "services/device/device_service.h"
#include "services/services.h"
#include "shell/support/customer_support.h"
#include "state/game_data.h"
#include "ui/popups/popup_handler.h"

namespace corvane {

void CreditsPanel::describe(Type<CreditsPanel>& type) { DESCRIBE_FIELDS(type, UserDeviceSwrveIdTextRef); }

void CreditsPanel::onEnable() {
    GameData::Instance()->pushWindowOnStack(object());
    GameData::Instance()->setAndroidBackButtonAction({this, [this] { object().setActive(false); }});
    springIn(object());
    if (!UserDeviceSwrveIdTextRef) return;
    UserDeviceSwrveIdTextRef->setText(
        formatText("ID: {0}/{1}", TolvCustomerSupport::GetAccountID(), TolvCustomerSupport::GetDeviceID()));
}

void CreditsPanel::onDisable() {
    const Ref<GameData> hub = GameData::Instance();
    if (!hub) return;
    hub->setAndroidBackButtonAction(nullptr);
    hub->popLastWindowFromStack();
}

const std::string& SVNRevision::GetRevision() {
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
