/*
 * Fills a popup for the calendar that is running and remembers that it was shown. Enabling it
 * claims the back key, starts loading the 3D object behind a loading indicator and picks the texts
 * and the link, from the task calendar if it can be announced and otherwise from the reward
 * calendar. Closing stores the calendar's name in the profile, and OK does the same before it runs
 * the link.
 */
#include "rewards/daily/daily_calendar_popup_ui_handler.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "rewards/daily/daily_reward_calendar.h"
#include "rewards/daily/daily_rewards.h"
#include "rewards/tasks/daily_task_calendar.h"
#include "rewards/tasks/daily_tasks.h"
#include "shell/deep_links/deeplink.h"
#include "shell/localization/localizer.h"
#include "state/game_data.h"
#include "ui/rendering/rendered_to_texture_object_handler.h"

namespace corvane {
namespace {

constexpr std::string_view kTitleSuffix = "_POPUP_TITLE", kTextSuffix = "_POPUP_TEXT";

bool isTranslated(const std::string& key) {
    // The answer is also no while there is no Localizer, which sends the caller to its general
    // keys.
    return !key.empty() && Localizer::Instance() && Localizer::Instance()->hasLocalizationFor(key);
}

}  // namespace

void DailyCalendarPopupUIHandler::describe(Type<DailyCalendarPopupUIHandler>& type) {
    DESCRIBE_FIELDS(type, renderedTextureHandler, rendered3DObjectPrefabName, loadingIndicator, titleText,
                    descriptionText);
    DESCRIBE_METHODS(type, closePopup, buttonOkPressed);
}

void DailyCalendarPopupUIHandler::onCreate() {
    // The parent is set at creation because onEnable(), which comes later, already asks for the
    // object to be shown there.
    if (const Ref<SceneObject> stage = SceneObject::findByName("3DObjects")) {
        renderedTextureHandler->setRenderedObjectsParent(stage);
    }
}

void DailyCalendarPopupUIHandler::onEnable() {
    GameData::Instance()->setAndroidBackButtonAction({this, &DailyCalendarPopupUIHandler::closePopup});
    renderedTextureHandler->OnOfferObjectAsyncLoadingCompleted.add(
        this, &DailyCalendarPopupUIHandler::onLoading3DObjectCompleted);
    renderedTextureHandler->ShowOfferObject(rendered3DObjectPrefabName);
    loadingIndicator->setActive(true);
    setTitleAndDescription();
}

void DailyCalendarPopupUIHandler::onLoading3DObjectCompleted(Ref<SceneObject>) {
    // The listener serves one load and then removes itself; onEnable() adds it again for the next.
    renderedTextureHandler->OnOfferObjectAsyncLoadingCompleted.remove(
        this, &DailyCalendarPopupUIHandler::onLoading3DObjectCompleted);
    loadingIndicator->setActive(false);
}

void DailyCalendarPopupUIHandler::setTitleAndDescription() {
    // Emptied first, so that a call which finds nothing to announce does not keep the name and
    // link of an earlier calendar.
    _calendarName.clear();
    _popupDeeplink.clear();
    const GameData& hub = *GameData::Instance();
    const std::shared_ptr<DailyTaskCalendar> tasks = hub.dailyTasksDatabase->GetCurrentCalendar();
    const std::shared_ptr<DailyRewardCalendar> rewards = hub.dailyRewardsDatabase->GetCurrentCalendar();

    std::string titleKey, textKey;
    // Both keys grow from one stem: SPRING gives SPRING_POPUP_TITLE and SPRING_POPUP_TEXT. The
    // default link steps in only where the calendar has none of its own.
    const auto announce = [&](const std::string& name, const std::string& title, const std::string& link,
                              std::string_view defaultLink) {
        titleKey = title + std::string(kTitleSuffix);
        textKey = title + std::string(kTextSuffix);
        _calendarName = name;
        _popupDeeplink = link.empty() ? std::string(defaultLink) : link;
    };
    // A task calendar without a name or a text stem is passed over, and the reward calendar gets
    // its turn under the same conditions.
    if (tasks && !tasks->calendarName.empty() && !tasks->lockitName.empty()) {
        announce(tasks->calendarName, tasks->lockitName, tasks->popupDeeplink, "menueventrewards");
    } else if (rewards && !rewards->calendarName.empty() && !rewards->lockitName.empty()) {
        announce(rewards->calendarName, rewards->lockitName, rewards->popupDeeplink, "menudailyrewards");
    }
    // Title and text fall back separately, so a calendar with just its title translated keeps that
    // title above the general text. With no calendar announced the keys are still empty and both
    // end up general.
    if (!isTranslated(titleKey)) {
        titleKey = tasks ? "CALENDAR_TASKS_EVENT_POPUP_TITLE" : "CALENDAR_REWARDS_EVENT_POPUP_TITLE";
    }
    if (!isTranslated(textKey)) textKey = "CALENDAR_GENERAL_EVENT_POPUP_TEXT";
    titleText->setText(Localizer::text(titleKey));
    descriptionText->setText(Localizer::text(textKey));
}

void DailyCalendarPopupUIHandler::closePopup() {
    const Ref<GameData> hub = GameData::Instance();
    // The back key's action points at this object, so it is released before the object is
    // destroyed.
    hub->setAndroidBackButtonAction(nullptr);
    // Stored and saved before the popup goes, so that the calendar still counts as seen if the
    // game ends right after.
    hub->setLastSawCalendarPopup(_calendarName);
    hub->savePlayerData();
    destroy(Ref(object()));
}

void DailyCalendarPopupUIHandler::buttonOkPressed() {
    closePopup();
    // The link is empty when there was no calendar to announce; OK then does no more than close.
    if (_popupDeeplink.empty()) return;
    if (const Ref<Deeplink> links = Deeplink::Instance()) links->execute(_popupDeeplink, false);
}

}  // namespace corvane
