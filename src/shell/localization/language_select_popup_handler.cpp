/*
 * Builds one button for each language in the list, and a press loads that language and goes back
 * to the main menu. The buttons and the separate label script take their names from the
 * Localizer's table of locales and show them in capitals.
 */
#include "shell/localization/language_select_popup_handler.h"

#include "engine/core/text.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"
#include "ui/popups/popup_handler.h"

namespace corvane {

void LanguageSelectPopupHandler::describe(Type<LanguageSelectPopupHandler>& type) {
    DESCRIBE_FIELDS(type, Content, LanguageButtonTemplate, LanguageButtonSelectedTemplate);
    DESCRIBE_METHODS(type, GenerateLanguages, SetLanguage);
}

void LanguageSelectPopupHandler::onEnable() { springIn(object()); }

void LanguageSelectPopupHandler::GenerateLanguages() {
    // Children already there mean that the list is filled, so a later call neither doubles the
    // buttons nor changes which one is marked as current.
    if (Content->childCount() > 0) return;
    const std::string current = Localizer::currentLanguage();
    for (const LanguageName& language : Localizer::GetSupportedLocales().values()) {
        if (language.ShownInList) addButton(language, language.ShortName == current);
    }
}

void LanguageSelectPopupHandler::addButton(const LanguageName& language, bool isCurrent) {
    const auto entry = instantiate(isCurrent ? LanguageButtonSelectedTemplate : LanguageButtonTemplate, Content);
    entry->setName(language.ShortName);
    entry->findInChildren<Text>()->setText(toUpper(language.LocalName));
    const Ref<Button> button = entry->find<Button>();
    if (isCurrent) {
        // The current language's button gets no listener, so it cannot load the same language
        // again.
        button->setInteractable(false);
    } else {
        // The lambda keeps its own copy of the code.
        button->onClick.add(this, [this, code = language.ShortName] { SetLanguage(code); });
    }
}

void LanguageSelectPopupHandler::SetLanguage(const std::string& code) { Localizer::Instance()->setLangCmd(code); }

void LanguageButtonScript::onStart() {
    const Ref<Text> TextRef = find<Text>();
    const std::string current = Localizer::currentLanguage();
    for (const LanguageName& language : Localizer::GetSupportedLocales().values()) {
        // The test for listed languages matters for "zhCN", which two locales share: only the
        // listed one may write its name. With no match the label keeps its text.
        if (language.ShownInList && language.ShortName == current) TextRef->setText(toUpper(language.LocalName));
    }
}

}  // namespace corvane
