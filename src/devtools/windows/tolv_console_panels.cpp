/*
 * Draws the profile, object finder and game browser panels anew in each pass. A press stores a
 * selection in a member, and whatever is drawn after it, in this pass or the next, follows that
 * selection. The finder and the browser keep their detail views apart, in detailObject and
 * detailSceneObject. The objects shown belong to the running game and may vanish between passes,
 * so references are tested or weeded out before use.
 */
#include "devtools/windows/component_reflection.h"
#include "devtools/windows/tolv_console.h"
#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/render/debug_gui.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "state/game_data.h"

// The explorer's panels, each drawn one control below the other in the explorer's body.

namespace corvane {
namespace {

constexpr Color kActive{1, 1, 1, 1};
constexpr Color kInactive{0.5f, 0.5f, 0.5f, 1};

std::string flagText(bool flag) { return flag ? "True" : "False"; }

/// Pixels, by whole division as the rows' buttons are measured.
float screenShare(int parts) { return static_cast<float>(Screen::width() / parts); }

}  // namespace

void TolvConsole::ViewProfile() {
    const Ref<GameData> hub = GameData::Instance();
    DebugGui gui;
    style(gui);
    gui.label("Profile Timestamp: " + toText(hub->getProfileCreationTimestamp()));
    gui.label(profileSizeText(hub->getPlayerDataAsBase64().size()));
}

/// A name that is no type's leaves the last result as it was.
void TolvConsole::ObjectFinder() {
    DebugGui gui;
    style(gui);
    gui.textField(objToSearch);
    gui.sameRow();
    if (gui.button("Search")) {
        if (auto found = ComponentReflection::findLive(trim(objToSearch))) {
            foundObjs = std::move(*found);
            // Otherwise the fields of a component from the previous search would stay below the
            // new results.
            detailObject = {};
        }
    }
    // Components found earlier may have been destroyed since, and the loop below goes through each
    // reference to its object.
    std::erase_if(foundObjs, [](const Ref<Component>& component) { return !component; });
    for (const Ref<Component>& component : foundObjs) {
        if (gui.button(component->object().name())) browsingObject = component;
        gui.sameRow();
        if (gui.button("@", screenShare(10))) detailObject = component;
    }
    if (detailObject) gui.label(ComponentReflection::describeFields(*detailObject));
}

std::vector<Ref<SceneObject>> TolvConsole::listedObjects() const {
    if (browsingSceneObject) return browsingSceneObject->children();
    const std::vector<Ref<SceneObject>> kept = Scenes::keptTopLevelObjects();
    std::vector<Ref<SceneObject>> listed;
    for (const Ref<SceneObject>& top : Scenes::topLevelObjects()) {
        // Kept objects also turn up among the top objects, so they are passed over here and added
        // at the end. With A, K and B on top and K kept, the list is A, B, K.
        if (!contains(kept, top)) listed.push_back(top);
    }
    listed.insert(listed.end(), kept.begin(), kept.end());
    return listed;
}

void TolvConsole::GameBrowser() {
    // A list of its own, so a press in the loop below can change browsingSceneObject without
    // disturbing the rows being drawn.
    std::vector<Ref<SceneObject>> listed = listedObjects();
    std::erase_if(listed, [](const Ref<SceneObject>& object) { return !object; });

    DebugGui gui;
    style(gui);
    if (browsingSceneObject && gui.button(".. (" + browsingSceneObject->name() + ")")) {
        // A top object has no parent, so going up from it leads back to the scenes' list. The
        // return is needed because `listed` still holds the children of the level just left.
        browsingSceneObject = browsingSceneObject->parent();
        return;
    }
    for (const Ref<SceneObject>& object : listed) {
        // Shows the object's own switch: a child that is on under a parent that is off still
        // appears white.
        gui.color = object->isActiveSelf() ? kActive : kInactive;
        if (gui.button(formatText("{0} [{1}]", object->name(), object->childCount()))) browsingSceneObject = object;
        gui.sameRow();
        if (gui.button("@", screenShare(10))) detailSceneObject = object;
    }
    // Independent of the level being browsed, so the details stay in view while the developer
    // moves through the tree.
    if (!detailSceneObject) return;
    for (const Ref<Component>& component : detailSceneObject->findAll<Component>()) {
        // Tested one by one, since an action pressed in an earlier component's panel may have
        // destroyed a later one.
        if (component) showComponent(*component);
    }
}

void TolvConsole::showComponent(Component& component) {
    DebugGui gui;
    style(gui);
    gui.label(ComponentReflection::describeFields(component));
    gui.label("Enabled: " + flagText(component.isEnabled()));
    // Differs from the line above when the component is enabled but its object is not active.
    gui.label("Active + Enabled: " + flagText(component.isEnabled() && component.object().isActive()));
    for (const MethodInfo* action : ComponentReflection::actions(component.type())) {
        // The action runs right here, in the middle of the drawing pass.
        if (gui.button(action->name, screenShare(4))) action->call(instanceOf(component), nullptr);
    }
}

}  // namespace corvane
