// The part of `BaseSlotActivityHandler` that runs a generator's periods: it starts one, sees it end, works out what
// the periods that fitted since then made, and hands that to the controller.

#include <cmath>

#include "base/controller/base_controller.h"
#include "base/slots/base_slot_activity_handler.h"
#include "base/ui/base_building_crystal_progress_handler.h"
#include "level/session/level_controller.h"
#include "state/debug.h"
#include "state/utils.h"

namespace corvane {
namespace {

int periodOf(const BuildingGrindConfig& row) {
    return BaseController::TimeUnitToSeconds(row.TimeUnit, row.TimeUnitsAmount);
}

/// What the row's rate makes over a stretch of time, truncated toward zero.
int madeOver(const BuildingGrindConfig& row, std::int64_t seconds) {
    return toInt(BaseController::GrindAmountPerSecond(row.TimeUnit, row.TimeUnitsAmount, row.AmountPerTime) *
                 static_cast<float>(seconds));
}

/// A level beyond the table's array, which the designer's list promised.
bool lacksRow(const BuildingConfig& building, int level) {
    return level < 1 || level > std::ssize(building.GrindLevelsAsArray) || !building.GrindLevelsAsArray[level - 1];
}

}  // namespace

void BaseSlotActivityHandler::FindGrindCfgLevel(int& LevelFound) const {
    LevelFound = highestRowLevelUpTo(BuildingCfg.GrindLevels, slot().Level);
}

void BaseSlotActivityHandler::startPeriod(BaseSlot& S, const BuildingGrindConfig& row, std::int64_t now) const {
    S.IsGrinding = true;
    S.GrindTimeStart = S.GrindStartOverride != -1 ? std::exchange(S.GrindStartOverride, -1) : now;
    S.GrindTimeEnd =
        S.GrindEndOverride != -1 ? std::exchange(S.GrindEndOverride, -1) : S.GrindTimeStart + periodOf(row);
}

/// The production level for this pass, or -1 when nothing should happen. Gives the upgrade mark and the time too.
int BaseSlotActivityHandler::prepareProduction(std::int64_t& now) {
    const BaseSlot& S = slot();
    if (!BuildingCfg.Enabled || BuildingCfg.GrindLevels.empty() || BuildingCfg.Type != S.BuildingType ||
        BuildingCfg.GrindType == BuildingResourceType::RESOURCE_NONE || isPaused())
        return -1;
    // Only before the base is unlocked does an upgrade split the running period.
    BuildJustHaveCompletedAtTime = S.LastBuildTimeEnd;
    if (S.GrindTimeStart >= S.LastBuildTimeEnd || BaseController->TutorialSeen) BuildJustHaveCompletedAtTime = -1;
    now = Utils::getSystemTimestamp();
    if (CurrentCfgGrindLevelFound == -100) FindGrindCfgLevel(CurrentCfgGrindLevelFound);
    int level = CurrentCfgGrindLevelFound;
    // The period that has ended was made at the level before the upgrade.
    if (BuildJustHaveCompletedAtTime >= 1 && now >= S.GrindTimeEnd) --level;
    return level;
}

void BaseSlotActivityHandler::SimpleGrindingUpdate() {
    if (BaseController->ControllerMode != BaseControllerMode::MODE_MENU) return;
    std::int64_t now = 0;
    const int level = prepareProduction(now);
    if (level < 0) return;
    if (lacksRow(BuildingCfg, level)) {
        Debug::LogError("Wrong Configuration of BuildTimes...");
        return;
    }
    BaseSlot& S = slot();
    if (S.IsGrinding || S.Level < 1 || BuildJustHaveCompletedAtTime != -1) return;
    startPeriod(S, *BuildingCfg.GrindLevelsAsArray[level - 1], now);
    BaseController->SaveBaseData();
}

void BaseSlotActivityHandler::GrindingUpdate([[maybe_unused]] bool ProcessOfflineResources) {
    std::int64_t now = 0;
    const int level = prepareProduction(now);
    if (level < 0) return;
    BaseSlot& S = slot();
    for (const BuildingGrindConfig& R : std::vector(BuildingCfg.GrindLevels)) {
        if (R.Level != level) continue;
        const std::int64_t mark = BuildJustHaveCompletedAtTime;
        if (!S.IsGrinding && S.Level >= 1 && mark == -1 && BaseController->TutorialSeen) {
            startPeriod(S, R, now);
            BaseController->SaveBaseData();
        }

        // Only a running period is paid: one that was paid keeps its end, and would be paid again on every pass.
        if (S.IsGrinding && S.GrindTimeEnd != -1 && now >= S.GrindTimeEnd) {
            if (mark != -1) {
                const int first = madeOver(R, mark - S.GrindTimeStart);
                int after = -1;
                FindGrindCfgLevel(after);
                if (lacksRow(BuildingCfg, after)) {
                    Debug::LogError("Wrong Configuration of BuildTimes...");
                    continue;
                }
                const BuildingGrindConfig& N = *BuildingCfg.GrindLevelsAsArray[after - 1];
                const int second = madeOver(N, now - mark);
                // Both parts are paid up to now, so the next period runs at the new level from here.
                S.GrindStartOverride = now;
                S.GrindEndOverride = now + periodOf(N);
                BuildJustHaveCompletedAtTime = S.LastBuildTimeEnd = -1;
                payPeriod(S, first + second);
                continue;
            }
            if (S.GrindTimeStart < 1) {
                payPeriod(S, toInt(R.AmountPerTime));
                continue;
            }
            std::int64_t elapsed = now - S.GrindTimeStart;
            if (S.GrindPauseTotal >= 1) elapsed -= std::exchange(S.GrindPauseTotal, 0);
            const int period = periodOf(R);
            // A period of no length counts none, as the menu's claim does.
            const std::int64_t periods = period > 0 && elapsed > 0 ? elapsed / period : 0;
            const std::int64_t rest = period > 0 ? elapsed - periods * period : 0;
            if (rest >= 2) S.GrindStartOverride = now - rest;
            payPeriod(S, toInt(std::floor(R.AmountPerTime * static_cast<float>(periods))));
            continue;
        }

        if (S.GrindTimeStart < now && now < S.GrindTimeEnd && S.State == BaseSlotState::STATE_COMPLETE && mark >= 1) {
            const int made = madeOver(R, mark - S.GrindTimeStart);
            S.IsGrinding = false;
            S.GrindTimeStart = -1;
            BuildJustHaveCompletedAtTime = S.LastBuildTimeEnd = -1;
            BaseController->SaveBaseData();
            UnitsGrinded(BuildingCfg.GrindType, made, Id);
        } else if (S.GrindTimeEnd == -1) {
            SetCrystalsHandlerActive(false, -1);
        } else if (const Ref<LevelController> session = LevelController::Instance(); session && session->gameRunning) {
            const float left = static_cast<float>(S.GrindTimeEnd - now) / static_cast<float>(periodOf(R));
            SetCrystalsHandlerActive(true, 1 - left);
        } else {
            SetCrystalsHandlerActive(true, -1);
        }
    }
}

void BaseSlotActivityHandler::payPeriod(BaseSlot& S, int amount) {
    S.IsGrinding = false;
    S.GrindTimeStart = -1;
    BaseController->SaveBaseData();
    UnitsGrinded(BuildingCfg.GrindType, amount, Id);
}

void BaseSlotActivityHandler::UnitsGrinded(BuildingResourceType GrindType, int Amount, int SlotId) {
    if (BaseController->ProcessOfflineResources()) {
        BaseController->AddCurrentResourceForProcessing(GrindType, Amount, SlotId);
    } else {
        BaseController->AddAmountOfResourceToPlayer(GrindType, Amount, SlotId);
    }
}

void BaseSlotActivityHandler::SetCrystalsHandlerActive(bool Active, float ValueToSet) {
    const Ref<BaseBuildingCrystalProgressHandler> gauge =
        object().findInChildren<BaseBuildingCrystalProgressHandler>(Search::InactiveToo);
    if (!gauge) return;
    if (gauge->CrystalsProgressRoot && gauge->CrystalsProgressRoot->isActive() != Active)
        gauge->CrystalsProgressRoot->setActive(Active);
    if (ValueToSet >= 0 && Active) gauge->SetProgress(ValueToSet);
}

}  // namespace corvane
