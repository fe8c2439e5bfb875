/*
 * Drives a panel that pairs a skill list with a carousel of hero classes. The index of the viewed
 * class decides which skill is selected, which class can be bought or equipped and where the
 * carousel slots stand. A turn first works out the slots' targets, then changes the index, starts
 * the routine that moves the slots, and last selects and redraws. Equipping or buying a class goes
 * back through the same selection and redraw. Enabling borrows the preview's camera and saves its
 * position, which disabling puts back.
 */
#include "skills/menu/passive_skills_panel_handler.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/maths.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/localizer.h"
#include "skills/catalogue/skill.h"
#include "skills/menu/skill_button_handler.h"
#include "skills/preview/skills_3d_preview.h"
#include "skills/preview/skills_3d_preview_manager.h"
#include "state/game_data.h"
#include "ui/buttons/delayed_button.h"
#include "ui/buttons/disableable_button.h"
#include "ui/motion/sine_movement.h"

namespace corvane {
namespace {

/// The class skills lead the list, in the order of the class table.
constexpr int kLeadingClassSkills = 3;
constexpr float kTurnSeconds = 0.25f;
/// A hero's object stands at scale 1; his model carries its own size.
constexpr float kModelScale = 1;
constexpr float kPopFromScale = 0.5f;
// OutBack overshoots the final size before it settles, which gives the pop its bounce.
constexpr TweenTiming kPop{.seconds = 0.25f, .ease = Ease::OutBack, .delay = 0.02f};

Text& labelOf(const SceneObject& button) { return *button.findInChildren<Text>(); }

}  // namespace

void PassiveSkillsPanelHandler::describe(Type<PassiveSkillsPanelHandler>& type) {
    type.base<SkillsPanelHandler>();
    DESCRIBE_FIELDS(type, SkillsCameraPositionOverride, AllCorvaneModelPositions, LeftNavigationButton,
                    RightNavigationButton, EquipButton, EquippedIndicator, CorvaneClassSkills, UnlockButtonText);
    DESCRIBE_METHODS(type, NextCorvaneClicked, PreviousCorvaneClicked, EquipClassButtonClicked, UnlockSkillClicked);
}

// Sorts what follows the class skills and leaves those where they are. The minimum keeps the
// subspan valid for a short list: 10 skills sort entries 3 to 9, while 2 skills give an empty
// span.
void PassiveSkillsPanelHandler::DisplayedSkillsOrdering() {
    const auto leading = std::min<std::size_t>(kLeadingClassSkills, DisplayedSkills.size());
    orderByLevelRequirement(std::span(DisplayedSkills).subspan(leading));
}

void PassiveSkillsPanelHandler::onEnable() {
    preview().ResetModelsSkillsOnStart();
    SkillsPanelHandler::onEnable();
    AnalyticsManager::SendEvent("menu_enterSkills");
    AnalyticsManager::UpdateUserProperties();

    // Opens on the equipped class. The layout and the selection below both read the viewed index,
    // so it has to be set before them.
    view(GameData::Instance()->GetCorvaneClassEquipped());
    SceneObject& camera = Skills3dManager->myCamera->object();
    // Saved before the override replaces it, because onDisable restores the camera from this copy.
    SkillsCameraPosition = camera.localPosition();
    camera.setLocalPosition(SkillsCameraPositionOverride);
    RepositionCorvaneModels(false);
    showViewedClass();
}

void PassiveSkillsPanelHandler::onDisable() {
    SkillsPanelHandler::onDisable();
    if (Skills3dManager && Skills3dManager->myCamera)
        Skills3dManager->myCamera->object().setLocalPosition(SkillsCameraPosition);
    // A turn cut short leaves the slots between two places; the next onEnable lays them out afresh
    // without animation.
    corvaneModelsAnimationRoutine.stop();
    if (UnlockButtonText) UnlockButtonText->setText(Localizer::text(originalUnlockButtonText));
}

// Takes the first visible button whose skill belongs to the viewed class, and leaves the selection
// alone if there is none. ForceSelect tells the listeners even when that button is already
// selected.
void PassiveSkillsPanelHandler::selectDefaultSkill() {
    const EPlayerClassType heroClass = viewedClassSkill()->LimitedToClass;
    for (const Ref<SkillButtonHandler>& button : skillButtonHandlers) {
        if (button->object().isActiveSelf() && button->GetSkill()->LimitedToClass == heroClass)
            return button->ForceSelect();
    }
}

// The first class entry that matches the skill decides: its index must be the equipped one and the
// skill unlocked. With class 1 equipped, an unlocked skill of entry 0 gives false and one of entry
// 1 gives true. A skill without a class matches no entry, so it counts as equipped once it is
// unlocked.
bool PassiveSkillsPanelHandler::isSkillEquipped(const Skill& skill) const {
    const GameData& hub = *GameData::Instance();
    const std::vector<PlayerClassAndSkillConfig>& classes = hub.PlayerClassesAndSkills;
    for (std::size_t index = 0; index < classes.size(); ++index) {
        const EPlayerClassType heroClass = classes[index].PlayerClassSkill->LimitedToClass;
        if (heroClass == EPlayerClassType::PLAYER_CLASS_UNASSIGNED || heroClass != skill.LimitedToClass) continue;
        return toInt(index) == hub.GetCorvaneClassEquipped() && !skill.IsLocked();
    }
    return !skill.IsLocked();
}

void PassiveSkillsPanelHandler::onSkillSelected(const AssetRef<Skill>& skill) {
    SkillsPanelHandler::onSkillSelected(skill);
    // Both are hidden first, so a skill without a class, which returns early below, leaves neither
    // on show.
    EquipButton->object().setActive(false);
    EquippedIndicator->setActive(false);
    if (skill->LimitedToClass == EPlayerClassType::PLAYER_CLASS_UNASSIGNED) return;

    const bool isViewingEquipped = CurrentlyViewedCorvaneModel == GameData::Instance()->GetCorvaneClassEquipped();
    for (const PlayerClassAndSkillConfig& entry : GameData::Instance()->PlayerClassesAndSkills) {
        if (entry.PlayerClassSkill->LimitedToClass != skill->LimitedToClass) continue;
        EquipButton->object().setActive(!isViewingEquipped);
        EquippedIndicator->setActive(isViewingEquipped);
        labelOf(isViewingEquipped ? *EquippedIndicator : EquipButton->object())
            .setText(Localizer::text(isViewingEquipped ? "EQUIPED_CLASS" : "EQUIP_CLASS"));
        // Depends on the viewed class's own skill, not on the selected one: a locked class shows
        // its equip button disabled.
        EquipButton->SetState(!viewedClassSkill()->IsLocked());
    }
}

void PassiveSkillsPanelHandler::refresh() {
    SkillsPanelHandler::refresh();
    const AssetRef<Skill>& classSkill = viewedClassSkill();
    const bool isClassLocked = classSkill->IsLocked();
    // selectedSkill is dereferenced here, so this waits for the flag that RefreshSkills sets after
    // its first selection.
    if (isInitialized) {
        const bool isEquipped = isSkillEquipped(*selectedSkill);
        EquipButton->object().setActive(!isEquipped);
        // A class that is still for sale cannot be equipped, whatever is selected.
        EquipButton->SetState(!isEquipped && !isClassLocked);
    }

    // A locked class takes over the unlock panel whatever skill is selected, in line with
    // UnlockSkillClicked, which then buys the class.
    if (isClassLocked) {
        UnlockButtonText->setText(Localizer::text(classUnlockButtonText));
        LockedSkillPanel->setActive(true);
        showLockedSkillInfo(classSkill);
    } else {
        UnlockButtonText->setText(Localizer::text(originalUnlockButtonText));
    }

    // The button is reached through the parent of its text. Without one, the other buttons keep
    // their state too.
    if (const Ref<DelayedButton> upgrade = UpgradeButtonText->object().parent()->findInParents<DelayedButton>()) {
        upgrade->setInteractable(!isClassLocked);
        for (const Ref<DisableableButton>& button : DisableableButtons) button->SetState(!isClassLocked);
    }
    popEquippedModels();
}

// Runs once per equip: the class is cleared at the end, so later redraws do not repeat the pop.
void PassiveSkillsPanelHandler::popEquippedModels() {
    if (modelToScale == EPlayerClassType::PLAYER_CLASS_UNASSIGNED) return;
    for (const SkillCorvaneModel& model : preview().CorvaneModels) {
        if (model.Type != modelToScale) continue;
        SceneObject& hero = model.Animator->object();
        // Back to full size before the new pop, as an interrupted one may have left the model at a
        // size in between.
        hero.setLocalScale(Vec3::one() * kModelScale);
        tween(hero).stop();
        tween(hero).scaleFrom(kPopFromScale * kModelScale).timing(kPop);
    }
    modelToScale = EPlayerClassType::PLAYER_CLASS_UNASSIGNED;
}

void PassiveSkillsPanelHandler::EquipClassButtonClicked() {
    AudioManager::Instance()->playSound(SoundIds::SOUND_MENU_CLASS_EQUIP);
    // Set before RefreshSkills, whose redraw consumes it. The cast takes the carousel index as the
    // enum value, so the two must keep the same numbering.
    modelToScale = static_cast<EPlayerClassType>(CurrentlyViewedCorvaneModel);
    GameData::Instance()->SetCorvaneClassEquipped(CurrentlyViewedCorvaneModel);
    RefreshSkills();
}

void PassiveSkillsPanelHandler::UnlockSkillClicked() {
    const AssetRef<Skill> classSkill = viewedClassSkill();
    // Asked before the purchase, which can change the answer; the choice of redraw below still
    // depends on it.
    const bool buysClass = classSkill->IsLocked();
    const AssetRef<Skill> item = buysClass ? classSkill : selectedSkill;
    if (!buySkill(item)) return;
    sendUnlockPurchase(*item);
    // A bought class goes through the default selection again. A bought skill stays selected, and
    // onSkillSelected then settles the equip button and indicator after the redraw.
    if (buysClass) return RefreshSkills();
    refresh();
    onSkillSelected(item);
}

void PassiveSkillsPanelHandler::RefreshSkills() {
    selectDefaultSkill();
    // Set after the selection and before the redraw, since refresh reads the selected skill once
    // this is true.
    isInitialized = true;
    refresh();
}

void PassiveSkillsPanelHandler::showViewedClass() {
    RefreshSkills();
    selectDefaultSkill();
}

// An index without an entry in CorvaneClassSkills throws, as at() checks the range.
const AssetRef<Skill>& PassiveSkillsPanelHandler::viewedClassSkill() const {
    return CorvaneClassSkills.at(static_cast<std::size_t>(CurrentlyViewedCorvaneModel));
}

// Keeps the panel's index and the preview's index in step; change the viewed class through here.
void PassiveSkillsPanelHandler::view(int heroClass) {
    CurrentlyViewedCorvaneModel = heroClass;
    preview().CorvaneClassViewedModelIndex = heroClass;
}

void PassiveSkillsPanelHandler::NextCorvane() {
    // The shift fills GotoPositions from CurrentPositions, and has to come before the routine that
    // reads them starts.
    PositionArrayShiftRight();
    view((CurrentlyViewedCorvaneModel + 1) % kClasses);
    RepositionCorvaneModels(true);
    showViewedClass();
}

void PassiveSkillsPanelHandler::PreviousCorvane() {
    PositionArrayShiftLeft();
    // Adding kClasses first keeps the remainder from going negative: from class 0, (0 + 3 - 1) % 3
    // gives 2.
    view((CurrentlyViewedCorvaneModel + kClasses - 1) % kClasses);
    RepositionCorvaneModels(true);
    showViewedClass();
}

void PassiveSkillsPanelHandler::NextCorvaneClicked() {
    AudioManager::Instance()->playSound(SoundIds::SOUND_BUTTONS);
    NextCorvane();
}

void PassiveSkillsPanelHandler::PreviousCorvaneClicked() {
    AudioManager::Instance()->playSound(SoundIds::SOUND_BUTTONS);
    PreviousCorvane();
}

void PassiveSkillsPanelHandler::PositionArrayShiftRight() {
    // Places A B C D E F become F A B C D E, so slot 1 heads for A, where slot 0 stood.
    // CurrentPositions stays as it is, so a second shift before a move does not add up.
    std::ranges::rotate_copy(CurrentPositions, CurrentPositions.end() - 1, GotoPositions.begin());
}

void PassiveSkillsPanelHandler::PositionArrayShiftLeft() {
    // Places A B C D E F become B C D E F A.
    std::ranges::rotate_copy(CurrentPositions, CurrentPositions.begin() + 1, GotoPositions.begin());
}

// A slot is the parent of the model's animated object, so moving it leaves the scale that the pop
// changes on the model alone. CorvaneModels needs an entry for each of the six slots.
SceneObject& PassiveSkillsPanelHandler::carouselSlot(int index) const {
    return *preview().CorvaneModels.at(static_cast<std::size_t>(index)).Animator->object().parent();
}

void PassiveSkillsPanelHandler::setBobbing(bool isOn) const {
    for (int index = 0; index < kCarouselSlots; ++index) {
        SineMovement& bobbing = *carouselSlot(index).find<SineMovement>();
        if (!isOn) {
            bobbing.Pause();
            continue;
        }
        // Reset before the movement resumes, because the slot may have been moved while it was
        // paused.
        bobbing.ResetInitialPosition();
        bobbing.UnPause();
    }
}

void PassiveSkillsPanelHandler::RepositionCorvaneModels(bool animate) {
    // Stopped first, so that two routines do not move the same slots at once.
    corvaneModelsAnimationRoutine.stop();
    setBobbing(false);
    if (!animate) {
        // The authored places fit class 1. Class 2 is one turn on and class 0 one turn back, hence
        // the single shifts below. AllCorvaneModelPositions must hold at least six places.
        std::ranges::copy_n(AllCorvaneModelPositions.begin(), kCarouselSlots, CurrentPositions.begin());
        GotoPositions = CurrentPositions;
        if (CurrentlyViewedCorvaneModel == 2) PositionArrayShiftRight();
        if (CurrentlyViewedCorvaneModel == 0) PositionArrayShiftLeft();
    }
    corvaneModelsAnimationRoutine = start(ModelsPositionAnimating(animate ? kTurnSeconds : 0));
    scrollContent->setAnchoredPosition({});
}

Routine PassiveSkillsPanelHandler::ModelsPositionAnimating(float seconds) {
    const std::array<Vec3, kCarouselSlots> from = CurrentPositions;
    const std::array<Vec3, kCarouselSlots> to = GotoPositions;
    // The target is recorded at the start, so a turn that interrupts this one counts from the
    // places it was heading for, not from halfway.
    CurrentPositions = GotoPositions;
    float progress = 0;
    while (progress < 1) {
        // A frame of 0.05 s advances a turn of 0.25 s by 0.2. Zero seconds jumps straight to 1,
        // which avoids the division and still places the slots once.
        progress = seconds > 0 ? progress + Time::delta() / seconds : 1;
        for (int index = 0; index < kCarouselSlots; ++index)
            carouselSlot(index).setLocalPosition(lerp(from[index], to[index], progress));
        co_await endOfFrame();
    }
    setBobbing(true);
}

}  // namespace corvane
