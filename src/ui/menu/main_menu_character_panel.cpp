#include "ui/menu/main_menu_character_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"

namespace corvane {

void MainMenuCharacterPanel::describe(Type<MainMenuCharacterPanel>& type) {
    DESCRIBE_METHODS(type, showSkills, hideSkills);
}

// Taken as soon as the panel exists, since the button that opens it asks for the skills in the same tap.
void MainMenuCharacterPanel::onCreate() { animator = find<Animator>(); }

void MainMenuCharacterPanel::onStart() { animator->setEnabled(true); }

void MainMenuCharacterPanel::showSkills() { animator->play("show_skill_selection"); }

void MainMenuCharacterPanel::hideSkills() { animator->play("hide_skill_selection"); }

}  // namespace corvane
