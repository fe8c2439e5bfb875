/*
 * Localises a text label when its component is created, either by taking the whole text for a key
 * or by filling in the keys within it.
 */
#include "shell/localization/localize_this.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "shell/localization/localizer.h"

namespace corvane {

void LocalizeThis::describe(Type<LocalizeThis>& type) { DESCRIBE_FIELDS(type, StringId, HasBeenLocalized); }

void LocalizeThis::onCreate() {
    const Ref<Text> label = find<Text>();
    if (!label || HasBeenLocalized) return;
    // The key must be saved before the next line overwrites it.
    StringId = label->text();
    label->setText(Localizer::textWithLineBreaks(StringId));
    HasBeenLocalized = true;
}

void LocalizeMultiple::onCreate() {
    const Ref<Text> label = find<Text>();
    if (!label) return;
    // Running this on a label already resolved changes nothing, since a text without a "{" and a
    // "}" after it comes back as it was.
    label->setText(Localizer::LocalizeBracketsText(label->text()));
    HasBeenLocalized = true;
}

}  // namespace corvane
