/*
 * Gives the scene components of the QA-automation kit their descriptions, so that scenes can hold
 * them with their data. Most do nothing more. Two destroy their own object on creation, and the
 * text box looks up its neighbours then and later passes on the text id of one of them.
 */
#include "devtools/console/qa_automation_hooks.h"

#include "devtools/console/qa_automation_sdk.h"
#include "engine/scene/describe.h"
#include "engine/ui/ui_rect.h"

namespace corvane {

void TolvRATButton::describe(Type<TolvRATButton>& type) {
    DESCRIBE_FIELDS(type, buttonName, buttonSuffix, id, dontUseTextID);
}

void TolvRATEnabler::describe(Type<TolvRATEnabler>&) {}

// Destroys the whole object and not just this component, so anything else placed on it goes too.
void TolvRATEnabler::onCreate() { destroy(object()); }

void VELTAManager::describe(Type<VELTAManager>&) {}

void VELTAManager::onCreate() { destroy(object()); }

void VTCommandHandler::describe(Type<VTCommandHandler>&) {}
void VTObjectElement::describe(Type<VTObjectElement>&) {}
void VTScreen::describe(Type<VTScreen>& type) { DESCRIBE_FIELDS(type, ScreenName); }
void VTButtonProvider::describe(Type<VTButtonProvider>&) {}
void VTButtonListProvider::describe(Type<VTButtonListProvider>& type) { DESCRIBE_FIELDS(type, ListName); }
void VTButtonListElement::describe(Type<VTButtonListElement>&) {}
void VTWorldObjectElement::describe(Type<VTWorldObjectElement>& type) { DESCRIBE_FIELDS(type, CheckVisibility); }
void VTWorldButtonProvider::describe(Type<VTWorldButtonProvider>& type) { DESCRIBE_FIELDS(type, CheckVisibility); }
void VTWorldButtonListProvider::describe(Type<VTWorldButtonListProvider>& type) { DESCRIBE_FIELDS(type, ListName); }
void VTWorldButtonListElement::describe(Type<VTWorldButtonListElement>&) {}

void VTTextBoxProvider::describe(Type<VTTextBoxProvider>&) {}

void VTTextBoxProvider::onCreate() {
    // Both are looked up once, on creation, so a component added to the object later is not
    // noticed. Either may be null.
    MyRectTransform = object().find<UiRect>();
    LocIDProvider = object().find<velta::ILocalizationIDProvider>();
}

// The provider is asked on each call and nothing is cached, so a changed text id shows at once.
std::string VTTextBoxProvider::LocID() const { return LocIDProvider ? LocIDProvider->GetTextID() : std::string(); }

}  // namespace corvane
