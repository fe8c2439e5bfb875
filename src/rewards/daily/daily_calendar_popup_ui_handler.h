#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class RenderedToTextureObjectHandler;
class Text;

/// Announces the current reward or task calendar, once per calendar: a 3D picture, a title and a text. OK runs the
/// calendar's link, which normally opens the daily login popup on it.
class DailyCalendarPopupUIHandler : public Component {
public:
    static void describe(Type<DailyCalendarPopupUIHandler>& type);

    void setTitleAndDescription();
    /// Also the back key. The calendar counts as seen however the popup is closed.
    void closePopup();
    void buttonOkPressed();

    const std::string& calendarName() const { return _calendarName; }
    const std::string& link() const { return _popupDeeplink; }

private:
    void onCreate() override;
    void onEnable() override;

    void onLoading3DObjectCompleted(Ref<SceneObject> loaded);

    Ref<RenderedToTextureObjectHandler> renderedTextureHandler;
    /// Below "Prefabs/Offers/".
    std::string rendered3DObjectPrefabName;
    Ref<SceneObject> loadingIndicator;
    Ref<Text> titleText, descriptionText;

    std::string _calendarName;
    std::string _popupDeeplink;
};

}  // namespace corvane
