#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

struct LanguageName;

/// The list in which the player picks a language.
class LanguageSelectPopupHandler : public Component {
public:
    static void describe(Type<LanguageSelectPopupHandler>& type);

    /// Fills the list, unless that has been done. Call it before showing the popup.
    void GenerateLanguages();
    void SetLanguage(const std::string& code);

private:
    void onEnable() override;
    void addButton(const LanguageName& language, bool isCurrent);

    Ref<SceneObject> Content;
    Ref<SceneObject> LanguageButtonTemplate;
    Ref<SceneObject> LanguageButtonSelectedTemplate;
};

/// Writes the current language's name on the label beside it.
class LanguageButtonScript : public Component {
private:
    void onStart() override;
};

}  // namespace corvane
