/*
 * Turns a mission into the look of one planet button, and a press on that button into an event.
 * SetMission stores the mission, number and boss table first, because the helpers that mark and
 * pose the planet read those fields, and a later press sends the same three on. Whether a planet
 * is available comes from the game data, while its discovery, its final boss and the current
 * planet come from the campaign. SetSimplifiedApperance has to follow SetMission, which would
 * otherwise switch some marks back on and may grey the model.
 */
#include "campaign/map/planet_ui_handler.h"

#include "campaign/map/current_campaign.h"
#include "engine/core/random.h"
#include "engine/data/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "level/mission/mission.h"
#include "level/stars/mission_star_ui_handler.h"
#include "ui/motion/constant_rotation.h"

namespace corvane {
namespace {

constexpr std::string_view kColorMaterial = "Materials/PlayerMaterialForUI";
constexpr std::string_view kGrayedOutMaterial = "Materials/GrayMaterialForUI";
constexpr Color kClosedNumberColor{0.25f, 0.25f, 0.25f, 1};
constexpr std::int64_t kSeedFactor = 12345;
/// In degrees a second.
constexpr float kFastestTumble = 10;
constexpr float kSlowestSpin = 15;
constexpr float kFastestSpin = 40;
// A spin of 20 degrees a second slows to 5 on a planet that is not available.
constexpr float kClosedSpinShare = 0.25f;
constexpr float kSmallestScale = 8;
constexpr float kLargestScale = 13;
constexpr float kCurrentPlanetDepth = 300;
constexpr float kPlanetDepth = 500;

// Takes two draws from `Random`, first the speed and then its sign. A speed of -4 stays -4 if the
// second draw is 0 or more, and becomes 4 otherwise.
float drawTumble() {
    const float speed = Random::range(-kFastestTumble, 0.f);
    return Random::range(-1.f, 1.f) >= 0 ? speed : -speed;
}

}  // namespace

void PlanetUIHandler::describe(Type<PlanetUIHandler>& type) {
    DESCRIBE_FIELDS(type, PlanetNumberText, PlanetMeshes, PlanetMeshContainer, IconBoss, IconDerizi, AvailableGlow,
                    StarsContainer, MissionStars, PlanetRotator, PlanetSelectButton);
    DESCRIBE_METHODS(type, PlanetButtonPressed);
}

void PlanetUIHandler::SetMission(AssetRef<Mission> mission, int planetNumber,
                                 AssetRef<BossFightConfig> bossFightConfig) {
    currentMission = std::move(mission);
    currentMissionNumber = planetNumber;
    currentBossFightConfig = std::move(bossFightConfig);

    const bool isAvailable = isMissionAvailable();
    showPlanetOfType(PlanetMeshes, currentMission->PlanetType);
    paintModels(isAvailable);
    showMarks(isAvailable);
    poseModel(isAvailable);
}

void PlanetUIHandler::paintModels(bool inColor) {
    const AssetRef<Material> material = Resources::load<Material>(inColor ? kColorMaterial : kGrayedOutMaterial);
    // Hidden models are painted too, so the material is right whichever of them is active.
    for (const PlanetMesh& planet : PlanetMeshes) planet.Mesh->setMaterial(material);
}

void PlanetUIHandler::showMarks(bool isAvailable) {
    const bool isDiscovered = currentCampaign().IsMissionDiscovered(currentMissionNumber);
    const bool isFinalBoss = currentCampaign().IsDeriziFightMission(currentMissionNumber);
    PlanetNumberText->object().setActive(isDiscovered);
    PlanetNumberText->setText(std::to_string(currentMissionNumber));
    PlanetNumberText->setColor(isAvailable ? Color::white() : kClosedNumberColor);
    // A final boss gets only its own icon, even if its mission is a boss fight as well.
    IconBoss->setActive(isDiscovered && currentMission->IsBossFight() && !isFinalBoss);
    IconDerizi->setActive(isDiscovered && isFinalBoss);
    AvailableGlow->setActive(isAvailable);
    for (const Ref<MissionStarUIHandler>& star : MissionStars) star->SetStarState(currentMissionNumber);
}

void PlanetUIHandler::poseModel(bool isAvailable) {
    // The seed depends on the planet number alone. Adding, removing or reordering a draw below
    // would change the look of the planets. The 64-bit factor makes the product 64-bit too.
    Random::seed(currentMissionNumber * kSeedFactor);
    // Braces evaluate from left to right, so the draws always run x, y, z; the y speed is always
    // negative, so planets turn one way about that axis.
    const Vec3 spin{drawTumble(), Random::range(-kFastestSpin, -kSlowestSpin), drawTumble()};
    PlanetRotator->degreesPerSecond = isAvailable ? spin : spin * kClosedSpinShare;
    PlanetMeshContainer->setLocalScale(Vec3::one() * Random::range(kSmallestScale, kLargestScale));
    const bool isCurrent = currentMissionNumber == currentCampaign().GetPlayerCurrentMissionNumber();
    PlanetMeshContainer->setLocalPosition({0, 0, isCurrent ? kCurrentPlanetDepth : kPlanetDepth});
}

void PlanetUIHandler::PlanetButtonPressed() {
    if (isMissionAvailable()) {
        // A closed planet outside the player's chapter matches neither branch, and the press does
        // nothing.
        PlanetSelected(currentMission, currentMissionNumber, currentBossFightConfig);
    } else if (isMissionInNewestChapter()) {
        UnavailablePlanetSelected();
    }
}

bool PlanetUIHandler::isMissionAvailable() const {
    // Levels count from 0 and planets from 1, so planet 7 asks for level 6.
    return GameData::Instance()->isLevelAvailable(currentMissionNumber - 1);
}

bool PlanetUIHandler::isMissionInNewestChapter() const {
    return currentCampaign().GetMissionChapterNumber(currentMissionNumber) == playerChapter();
}

void PlanetUIHandler::SetSimplifiedApperance() {
    for (const Ref<SceneObject>& mark : {StarsContainer, AvailableGlow, IconBoss, IconDerizi}) mark->setActive(false);
    PlanetNumberText->object().setActive(false);
    PlanetSelectButton->object().setActive(false);
    paintModels(true);
}

}  // namespace corvane
