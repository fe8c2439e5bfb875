#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class UiRect;

namespace velta {
class ILocalizationIDProvider;
}

/// Tags a button for QA automation. Nothing reads the tag in this game.
class TolvRATButton : public Component {
public:
    static void describe(Type<TolvRATButton>& type);

private:
    std::string buttonName;
    std::string buttonSuffix;
    int id = 0;
    bool dontUseTextID = false;
};

/// QA automation is not part of the game, so these take their objects away as soon as they are made.
class TolvRATEnabler : public Component {
public:
    static void describe(Type<TolvRATEnabler>& type);
    static void AddComponent() {}

private:
    void onCreate() override;
};

class VELTAManager : public Component {
public:
    static void describe(Type<VELTAManager>& type);

private:
    void onCreate() override;
};

// The places in a scene that the QA-automation kit would report on; here they do nothing.

class VTCommandHandler : public Component {
public:
    static void describe(Type<VTCommandHandler>& type);
};

class VTObjectElement : public Component {
public:
    static void describe(Type<VTObjectElement>& type);
};

class VTScreen : public Component {
public:
    static void describe(Type<VTScreen>& type);

    std::string ScreenName;
};

class VTButtonProvider : public Component {
public:
    static void describe(Type<VTButtonProvider>& type);
};

class VTButtonListProvider : public Component {
public:
    static void describe(Type<VTButtonListProvider>& type);

    std::string ListName;
};

class VTButtonListElement : public Component {
public:
    static void describe(Type<VTButtonListElement>& type);
};

/// The same roles for objects drawn in the world rather than on a canvas.
class VTWorldObjectElement : public Component {
public:
    static void describe(Type<VTWorldObjectElement>& type);

    bool CheckVisibility = false;
};

class VTWorldButtonProvider : public Component {
public:
    static void describe(Type<VTWorldButtonProvider>& type);

    bool CheckVisibility = false;
};

class VTWorldButtonListProvider : public Component {
public:
    static void describe(Type<VTWorldButtonListProvider>& type);

    std::string ListName;
};

class VTWorldButtonListElement : public Component {
public:
    static void describe(Type<VTWorldButtonListElement>& type);
};

/// A text box, with the text id that its object's localisation gives.
class VTTextBoxProvider : public Component {
public:
    static void describe(Type<VTTextBoxProvider>& type);

    /// Empty when the object has no provider.
    std::string LocID() const;

    Ref<UiRect> MyRectTransform;
    Ref<velta::ILocalizationIDProvider> LocIDProvider;

private:
    void onCreate() override;
};

}  // namespace corvane
