/*
 * Runs the main menu's popup for the space base: a rendered picture of a building, a part for
 * collecting crystals or crates, and the way into the base. Enabling the popup starts a routine
 * that refreshes it about four times a second, with one-time setup on the first pass. Each refresh
 * chooses between the locked view, the building under construction and a randomly drawn building.
 * These views share one model, one 3D scene and one render texture, and two flags keep the model
 * from being loaded again on each pass. Disabling the popup clears all of that, so the next
 * opening starts afresh.
 */
#include "base/menu/base_details_popup_handler.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "base/controller/base_controller.h"
#include "base/model/base_building_config.h"
#include "base/slots/building_materials.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/chests/chests_config.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/device/quality_manager.h"
#include "shell/localization/localizer.h"
#include "shell/remote_config/remote_config_manager.h"
#include "state/game_data.h"
#include "state/utils.h"
#include "state/wait_utils.h"
#include "ui/buttons/delayed_button.h"
#include "ui/menu/navigation/menu_panel.h"
#include "ui/menu/navigation/menu_panels_manager.h"
#include "ui/motion/sine_movement.h"

namespace corvane {
namespace {

constexpr int kPictureSize = 512;
constexpr int kLowQualityPictureSize = 256;
/// A building under construction stands this much lower than the same building shown at random.
constexpr float kBuildingInProgressDrop = 1.5f;
constexpr Vec3 kBobbing{0, 0.25f, 0};
constexpr float kBobbingPeriod = 5;
constexpr float kPlayButtonPulseScale = 0.95f;
constexpr TweenTiming kPlayButtonPulse{.seconds = 0.4f, .ease = Ease::InOutCubic};
/// The animator's "state" of a standing building.
constexpr int kStandingState = 2;
/// The newest index of the prefab table that a building has.
constexpr int kLastPrefabIndex = 5;

/// The crate builder's offers: "chest:price:time", one for each crate slot.
std::vector<std::string> crateOffers() {
    return RemoteConfigManager::GetResourceAttributeArray<std::string>("BaseBuilding", "CratePanelSlots", {""});
}

// Parts count from 0: for "wood:300:60" part 1 is "300", and part 3 gives nothing instead of
// failing.
std::optional<std::string> partOfOffer(const std::string& offer, std::size_t part) {
    const std::vector<std::string> parts = split(offer, ':');
    if (parts.size() <= part) return {};
    return parts[part];
}

// Callers test the result for null before they use it.
const BuildingConfig* configOf(BaseBuildingType type) {
    return BaseBuildingConfig::Instance()->BuildingsConfigurationDictionary.get(type);
}

void showIfAny(const Ref<SceneObject>& part, bool shown) { setActiveIfAny(part, shown); }

template <class T>
void showIfAny(const Ref<T>& part, bool shown) {
    if (part) part->object().setActive(shown);
}

}  // namespace

void BaseDetails3dRandomBuilding::describe(Type<BaseDetails3dRandomBuilding>& type) {
    DESCRIBE_FIELDS(type, PrefabPath, BuildingType, Position, Rotation, Scale);
}

void BaseDetailsPopupHandler::describe(Type<BaseDetailsPopupHandler>& type) {
    type.base<BaseMenuEntry>();
    DESCRIBE_FIELDS(type, PopupRoot, BaseBuildingRawImage, RandomBuildingWrapper, RandomBuildingNameText,
                    RandomBuildingDescriptionText, BuildingWrapper, BuildingRawImage, BuildingNameText,
                    BuildingLevelText, BuildingDescriptionText, BuildingTimerText, RandomBuildingsPrefabPath,
                    RandomBuildings, RandomBuilding3dSceneWrapper, RandomBuilding3dSceneRoot,
                    BuildingObjectOverrideMaterial, BuildingInProgressWrapper, ResourcesWrapper, ResourceAmountToClaim,
                    ClaimButton, ClaimButtonBackgroundImage, ClaimButtonTopImage, ClaimButtonActiveBackgroundColor,
                    ClaimButtonActiveTopColor, ClaimButtonDisabledBackgroundColor, ClaimButtonDisabledTopColor,
                    PlayButtonWrapper, PlayButtonSprite, LockIcon, HintWrapper, HintText, BaseControllerRef,
                    ResourcesTitle, CraftingTitle, ResourcesClaimButtonText, CraftingPossibleClaimButtonText,
                    CraftingClaimButtonText, ResourceWrapperTitleTextRef, ResourceWrapperClaimButtonTextRef,
                    ResourcesAndChestImageRef, ResourcesIcon, ChestIcons);
    DESCRIBE_STATE(type, BaseIsLocked, BuildingPresent, RandomBuildingPresent, LastRandomBuildingIndex,
                   oneTimeProcessingIsDone, CratesActive, CurrentCrystalsAmount, CratesPossibleToCraft);
    DESCRIBE_METHODS(type, EnterBaseClicked, CloseClicked, ClaimResourcesClicked);
}

// Counts the offers whose price the crystals cover, each on its own and not as a sum. With 500
// crystals and prices of 100, 400 and 900 the result is 2, or 1 while a crate is being crafted.
int BaseDetailsPopupHandler::CountCratesPossibleToCraft(int crystals, int crateCraftingSlotIndex) {
    int affordable = 0;
    for (const std::string& offer : crateOffers()) {
        const std::optional<std::string> price = partOfOffer(offer, 1);
        // An offer with a missing or unreadable price has no amount and is not counted.
        const std::optional<int> amount = price ? parseInt(*price) : std::nullopt;
        if (amount && *amount <= crystals) ++affordable;
    }
    // A crate in the making takes up one of the places. If nothing is affordable this gives -1,
    // which the maximum below lifts back to 0.
    if (crateCraftingSlotIndex >= 0) --affordable;
    return std::max(affordable, 0);
}

// An index out of range takes the nearest icon: with three icons, 5 gives the last and -1 the
// first. The empty result is static because the method returns a reference, which must outlive the
// call.
const AssetRef<Sprite>& BaseDetailsPopupHandler::ChestIconFor(int index) const {
    static const AssetRef<Sprite> none;
    if (ChestIcons.empty()) return none;
    return ChestIcons[std::clamp(index, 0, static_cast<int>(ChestIcons.size()) - 1)];
}

// Draws again until the index differs from the last one, so the same building is not shown twice
// in a row. With a single entry that loop would not end, hence the early return, which also covers
// an empty list.
int BaseDetailsPopupHandler::DrawRandomBuildingIndex(int count, int last) {
    if (count <= 1) return 0;
    int index = last;
    while (index == last) index = Random::range(0, count);
    return index;
}

// The content stays hidden until firstRefresh shows it, so an opening popup does not flash
// unfilled parts.
void BaseDetailsPopupHandler::onCreate() { setActiveIfAny(PopupRoot, false); }

void BaseDetailsPopupHandler::onEnable() {
    GameData& hub = *GameData::Instance();
    // While the popup is open the back button closes it; onDisable gives the button up again.
    hub.setAndroidBackButtonAction({this, &BaseDetailsPopupHandler::CloseClicked});
    CurrentCrystalsAmount = hub.getCrystals();
    if (std::ranges::any_of(crateOffers(), [](const std::string& offer) { return !offer.empty(); }))
        CratesActive = true;
    // Worked out once for each opening. The later refreshes and the claim button go by this
    // number.
    CratesPossibleToCraft =
        CountCratesPossibleToCraft(CurrentCrystalsAmount, BaseControllerRef->GetCrateCraftingSlotIndex());
    // The routine first waits for the end of the frame, so the collect part is filled here without
    // that delay.
    refreshCollectPart();
    start(refreshRoutine());
}

void BaseDetailsPopupHandler::onDisable() {
    // Drops this object's hold on the picture; the images that showed it are hidden below.
    RT = {};
    oneTimeProcessingIsDone = false;
    destroyShownModel();
    showIfAny(RandomBuildingWrapper, false);
    showIfAny(BaseBuildingRawImage, false);
    showIfAny(BuildingRawImage, false);
    showIfAny(RandomBuilding3dSceneWrapper, false);
    // With both flags down the next opening loads a model again, and the random view draws another
    // building.
    BuildingPresent = RandomBuildingPresent = false;
    // GameData may already be gone when the popup is disabled during shutdown, so it is tested
    // here, unlike in onEnable.
    if (const Ref<GameData> hub = GameData::Instance()) hub->setAndroidBackButtonAction({});
    clearNotifications();
}

// The routine ends with the object, when the popup closes.
Routine BaseDetailsPopupHandler::refreshRoutine() {
    while (true) {
        co_await endOfFrame();
        // The flag is lowered in onDisable, so the setup runs once for each opening and not on
        // each pass.
        if (!oneTimeProcessingIsDone) firstRefresh();
        refresh();
        co_await WaitUtils::General::WaitFor250Ms;
    }
}

void BaseDetailsPopupHandler::firstRefresh() {
    setActiveIfAny(PopupRoot, true);
    if (PlayButtonSprite)
        tween(PlayButtonSprite).scaleTo(kPlayButtonPulseScale).local().timing(kPlayButtonPulse).pingPong();
    clearNotifications();
    AnalyticsManager::SendEvent("menu_clickSpaceBase");
    // The lock is read once here; refresh relies on the kept value for as long as the popup stays
    // open.
    BaseIsLocked = isBaseLockedByLevel();
    oneTimeProcessingIsDone = true;
}

void BaseDetailsPopupHandler::refresh() {
    // A locked base still shows a random building as a preview, but with the lock and the unlock
    // hint in place of the play button.
    if (BaseIsLocked) {
        showIfAny(PlayButtonWrapper, false);
        IsBuildingInProgressWrapperCenterPosition = true;
        showRandomBuilding();
        showIfAny(LockIcon, true);
        showIfAny(HintWrapper, true);
        HintText->setText(unlockHint());
        showIfAny(BuildingInProgressWrapper, false);
        showIfAny(RandomBuildingWrapper, true);
        showIfAny(BuildingWrapper, false);
    } else {
        showIfAny(PlayButtonWrapper, true);
        showIfAny(BuildingInProgressWrapper, false);
        // Asked anew on each pass, so when the construction ends with the popup open, the view
        // changes over to a random building.
        const BuildingBeingBuilt building = BaseControllerRef->GetBuildingBeingBuilt();
        if (building.BuildingType != BaseBuildingType::BUILDING_NONE) {
            // The timer is rewritten on each pass, which makes it count down. It stands outside
            // showBuildingInProgress because that method returns early once its model is there.
            BuildingTimerText->setText(formatText(Localizer::text("BASE_BUILDING_TIME_LEFT"),
                                                  Utils::timeInSecondsToDHMS(building.TimeLeft, 3, false)));
            showIfAny(BaseBuildingRawImage, false);
            showIfAny(RandomBuildingWrapper, false);
            showBuildingInProgress();
            showIfAny(BuildingWrapper, true);
        } else {
            showIfAny(RandomBuildingWrapper, true);
            showIfAny(BuildingWrapper, false);
            showRandomBuilding();
        }
        showIfAny(LockIcon, false);
        showIfAny(HintWrapper, false);
    }
    showIfAny(ResourcesWrapper, true);
    refreshCollectPart();
}

bool BaseDetailsPopupHandler::crateReady() const { return BaseControllerRef->IsCrateReady(); }

// Shows one of three states, in this order: a crate ready to claim, crates that can be crafted, or
// the crystals gathered while away. The first two keep the button usable, since it then leads into
// the base.
void BaseDetailsPopupHandler::refreshCollectPart() {
    const int accumulated = BaseControllerRef->GetGrindedOffline(BuildingResourceType::RESOURCE_CRYSTAL);
    const int capacity = BaseControllerRef->GetMaximumStorageCapacity(BuildingResourceType::RESOURCE_CRYSTAL);
    bool usable = true;
    if (crateReady() || CratesPossibleToCraft > 0) {
        ResourceWrapperTitleTextRef->setText(Localizer::text(CraftingTitle));
        if (crateReady()) {
            const int slot = BaseControllerRef->GetCrateClaimSlotIndex();
            ResourceAmountToClaim->setText(Localizer::text("READY_!"));
            ResourceWrapperClaimButtonTextRef->setText(Localizer::text(CraftingClaimButtonText));
            const std::vector<std::string> offers = crateOffers();
            // The slot comes from the base and the offers from the remote configuration, so the
            // slot may lie beyond the list. The general crafting title set above then stays, as it
            // does when the chest is not found.
            if (slot < std::ssize(offers)) {
                const std::optional<std::string> name = partOfOffer(offers[slot], 0);
                const Ref<ChestsConfig> chests = ChestsConfig::Instance();
                if (const AssetRef<TokenCurrencyChest> chest = name && chests ? chests->GetChest(*name) : nullptr)
                    ResourceWrapperTitleTextRef->setText(Localizer::text(chest->ChestName));
            }
            ResourcesAndChestImageRef->sprite = ChestIconFor(slot);
        } else {
            // Icons count from 0: two possible crates show the icon at index 1 and the text "2 /
            // 3".
            ResourcesAndChestImageRef->sprite = ChestIconFor(CratesPossibleToCraft - 1);
            ResourceAmountToClaim->setText(toText(CratesPossibleToCraft) + " / 3");
            ResourceWrapperClaimButtonTextRef->setText(Localizer::text(CraftingPossibleClaimButtonText));
        }
    } else {
        ResourcesAndChestImageRef->sprite = ResourcesIcon;
        ResourceWrapperTitleTextRef->setText(Localizer::text(ResourcesTitle));
        ResourceWrapperClaimButtonTextRef->setText(Localizer::text(ResourcesClaimButtonText));
        // More can be gathered than the store holds, so the display is capped: 130 gathered with
        // room for 100 reads "100 / 100".
        ResourceAmountToClaim->setText(toText(std::min(accumulated, capacity)) + " / " + toText(capacity));
        // With nothing gathered there is nothing to claim, and the button is disabled.
        usable = accumulated >= 1;
    }
    setClaimButtonUsable(usable);
}

void BaseDetailsPopupHandler::setClaimButtonUsable(bool usable) {
    ClaimButton->setInteractable(usable);
    if (ClaimButtonBackgroundImage)
        ClaimButtonBackgroundImage->setColor(usable ? ClaimButtonActiveBackgroundColor
                                                    : ClaimButtonDisabledBackgroundColor);
    if (ClaimButtonTopImage)
        ClaimButtonTopImage->setColor(usable ? ClaimButtonActiveTopColor : ClaimButtonDisabledTopColor);
}

void BaseDetailsPopupHandler::EnterBaseClicked() {
    playSound(SoundIds::SOUND_BUTTONS);
    startBaseBuildingMode();
}

void BaseDetailsPopupHandler::CloseClicked() {
    setActiveIfAny(PopupRoot, false);
    // Switching the object off sets off onDisable, which does the real clean-up and ends the
    // refresh routine.
    object().setActive(false);
}

// Tests the same condition as refreshCollectPart, so a click does what the button's label says.
// Keep the two in step.
void BaseDetailsPopupHandler::ClaimResourcesClicked() {
    if (crateReady() || CratesPossibleToCraft > 0) {
        // Set before the base mode starts, so that it is in place when the base is entered.
        GameData::Instance()->ShowCraftingMenuOnBaseEnter = true;
        startBaseBuildingMode();
    } else if (BaseControllerRef->GetGrindedOffline(BuildingResourceType::RESOURCE_CRYSTAL) > 0) {
        BaseControllerRef->ClaimCurrentlyGrindedCrystals();
        // Shows the new amount at once instead of on the next pass.
        refreshCollectPart();
    }
}

void BaseDetailsPopupHandler::destroyShownModel() {
    if (CurrentRandomBuilding) destroy(CurrentRandomBuilding);
    // The reference is cleared too, so a second call finds nothing left to destroy.
    CurrentRandomBuilding = {};
}

void BaseDetailsPopupHandler::showBuildingInProgress() {
    // refresh calls this on each pass; the model is loaded once and then kept.
    if (BuildingPresent) return;
    const BuildingBeingBuilt building = BaseControllerRef->GetBuildingBeingBuilt();
    const BuildingConfig* config = configOf(building.BuildingType);
    // Leaves the flag down, so the next pass tries again.
    if (!config || config->BuildingPrefabsPaths.empty()) return;
    showIfAny(RandomBuilding3dSceneWrapper, true);
    destroyShownModel();
    const int level = std::max(building.Level, 0);
    // Takes the smallest of the level, the last prefab index and the end of the list. Level 7 with
    // six paths gives 5, level 7 with four paths gives 3, and a negative level was raised to 0
    // above.
    const int prefab = std::min({level, kLastPrefabIndex, static_cast<int>(config->BuildingPrefabsPaths.size()) - 1});
    const Ref<SceneObject> model =
        instantiate(loadTemplate(config->BuildingPrefabsPaths[prefab]), RandomBuilding3dSceneRoot);
    // Searching from the back makes the last entry win when a type is listed more than once.
    // Without an entry the model keeps the placement of its template.
    const auto placement = std::ranges::find(RandomBuildings | std::views::reverse, building.BuildingType,
                                             &BaseDetails3dRandomBuilding::BuildingType);
    if (placement != (RandomBuildings | std::views::reverse).end()) {
        model->setLocalPosition(placement->Position - Vec3{0, kBuildingInProgressDrop, 0});
        model->setEulerAngles(placement->Rotation);
        model->setLocalScale(placement->Scale);
    }
    BuildingNameText->setText(Localizer::text(config->Name));
    BuildingDescriptionText->setText(Localizer::text(config->Description));
    // Levels count from 0 inside and from 1 on screen, so level 0 is shown as 1.
    BuildingLevelText->setText(formatText(Localizer::text("LEVEL_PREFIX"), level + 1));
    renderModel(model, config->BuildingInProgressMaterial);
    BuildingPresent = true;
    showIfAny(BuildingRawImage, true);
    showIfAny(BuildingWrapper, true);
    showIfAny(RandomBuildingWrapper, false);
}

void BaseDetailsPopupHandler::showRandomBuilding() {
    if (RandomBuildingPresent) return;
    showIfAny(BaseBuildingRawImage, true);
    showIfAny(RandomBuilding3dSceneWrapper, true);
    showIfAny(RandomBuildingWrapper, true);
    showIfAny(BuildingWrapper, false);
    // Raised before the list is checked, so an empty list is not tried again on each pass.
    RandomBuildingPresent = true;
    // Removes a building under construction as well, since both views keep their model in the same
    // field.
    destroyShownModel();
    if (RandomBuildings.empty()) return;
    LastRandomBuildingIndex =
        DrawRandomBuildingIndex(static_cast<int>(RandomBuildings.size()), LastRandomBuildingIndex);
    const BaseDetails3dRandomBuilding& entry = RandomBuildings[LastRandomBuildingIndex];
    const Ref<SceneObject> model =
        instantiate(loadTemplate(RandomBuildingsPrefabPath + entry.PrefabPath), RandomBuilding3dSceneRoot);
    model->setLocalPosition(entry.Position);
    model->setEulerAngles(entry.Rotation);
    model->setLocalScale(entry.Scale);
    // An entry without a configured building leaves the name and description as they were.
    if (const BuildingConfig* config = configOf(entry.BuildingType);
        config && entry.BuildingType != BaseBuildingType::BUILDING_NONE) {
        RandomBuildingNameText->setText(Localizer::text(config->Name));
        RandomBuildingDescriptionText->setText(Localizer::text(config->Description));
    }
    // The empty material selects the common override material and the bobbing in renderModel.
    renderModel(model, {});
}

// Takes over the model, dresses it and draws it into a fresh texture. The model becomes
// CurrentRandomBuilding whichever view asked for it, so destroyShownModel can remove it later.
void BaseDetailsPopupHandler::renderModel(const Ref<SceneObject>& model, const AssetRef<Material>& material) {
    CurrentRandomBuilding = model;
    SetSkinnedMeshRendererMaterials(*model, material ? material : BuildingObjectOverrideMaterial);
    if (const Ref<Animator> animator = model->findInChildren<Animator>()) animator->setInt("state", kStandingState);
    const int size =
        QualityManager::GetSelectedQuality() != QualityManager::LOW_QUALITY ? kPictureSize : kLowQualityPictureSize;
    RT = RenderTexture::create(size, size);
    // This search does not ask for inactive objects, so both callers switch the scene wrapper on
    // before they come here.
    const Ref<Camera> camera = RandomBuilding3dSceneWrapper->findInChildren<Camera>();
    camera->targetTexture = RT;
    // Renders at once, so the texture already holds the building when the images receive it.
    camera->render();
    // Both images get the same texture; the calling view decides which of them is visible.
    if (BaseBuildingRawImage) BaseBuildingRawImage->texture = RT;
    if (BuildingRawImage) BuildingRawImage->texture = RT;
    // A model with a material of its own, as a building under construction has when one is
    // configured, stands still; the others sway gently up and down.
    if (!material) model->add<SineMovement>()->SetSway(kBobbing, kBobbingPeriod, 0);
}

}  // namespace corvane
