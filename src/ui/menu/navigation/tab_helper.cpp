/*
 * Switches the objects of one tab: SetActive turns the panel and the onTab parts one way and the
 * offTab parts the other, while SetEnableTab touches only the buttons.
 */
#include "ui/menu/navigation/tab_helper.h"

#include "engine/scene/describe.h"

namespace corvane {

void TabHelper::describe(Type<TabHelper>& type) { DESCRIBE_FIELDS(type, Panel, onTab, offTab, tabs); }

void TabHelper::SetActive(bool state) const {
    Panel->setActive(state);
    for (const Ref<SceneObject>& part : onTab) part->setActive(state);
    for (const Ref<SceneObject>& part : offTab) part->setActive(!state);
}

void TabHelper::SetEnableTab(bool state) const {
    for (const Ref<SceneObject>& button : tabs) button->setActive(state);
}

}  // namespace corvane
