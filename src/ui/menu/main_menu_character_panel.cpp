#include "ui/menu/main_menu_character_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"

namespace corvane {

void MainMenuCharacterPanel::describe(Type<MainMenuCharacterPanel>& type) {
    DESCRIBE_METHODS(type, showSkills, hideSkills);
}

void MainMenuCharacterPanel::onStart() {
    animator = find<Animator>();
    animator->setEnabled(true);
}

void MainMenuCharacterPanel::showSkills() { animator->play("show_skill_selection"); }

void MainMenuCharacterPanel::hideSkills() { animator->play("hide_skill_selection"); }

}  // namespace corvane
