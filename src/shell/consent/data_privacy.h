#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

/// Has the button beside it open the page where the player sees the data held about them.
class DataPrivacyButton : public Component {
public:
    void OpenDataURL();

private:
    void onCreate() override;
};

/// Labels that button with a text and the name of whoever holds the data.
class DataPrivacyText : public Component {
public:
    static void describe(Type<DataPrivacyText>& type);

private:
    void onEnable() override;

    std::string textID;
};

}  // namespace corvane
