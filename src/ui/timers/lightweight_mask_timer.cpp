/*
 * Splits a duration into units and writes them to labels, as a text mask prescribes. Processing
 * the mask sets flags for the units it names and fills the labels that hold the literal text
 * between them. Setting a time then reads those flags, so the mask has to be processed first. Both
 * steps walk the same table of units, from days down to hundredths of a second.
 */
#include "ui/timers/lightweight_mask_timer.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/scene/describe.h"
#include "engine/scene/optional_parts.h"
#include "engine/ui/text.h"

namespace corvane {
namespace {

using Timer = LightweightMaskTimer;
using Labels = TimerTextElements;

struct Unit {
    Timer::Units flag;
    char letter;
    std::int64_t hundredths;
    /// How many make up the next larger unit.
    std::int64_t range;
    // Pointers to members let one loop serve the labels of whichever unit it has reached.
    Ref<Text> Labels::* number;
    Ref<Text> Labels::* after;
};

// The order is relied on: tokens are collected in it, and the text between them is cut by it. The
// range for days is larger than any day count the capped time can reach, so the remainder leaves
// days unchanged.
constexpr Unit kUnits[] = {
    {Timer::DAYS_MASK, 'd', 8'640'000, Timer::MAX_TIMER_VALUE, &Labels::DaysText, &Labels::AfterDaysText},
    {Timer::HOURS_MASK, 'h', 360'000, 24, &Labels::HoursText, &Labels::AfterHoursText},
    {Timer::MINUTES_MASK, 'm', 6'000, 60, &Labels::MinutesText, &Labels::AfterMinutesText},
    {Timer::SECONDS_MASK, 's', 100, 60, &Labels::SecondsText, &Labels::AfterSecondsText},
    {Timer::MILLISECONDS_MASK, 'l', 1, 100, &Labels::MillisecondsText, &Labels::AfterMillisecondsText}};

void setShown(const Labels& labels, const Unit& unit, bool shown) {
    setActiveIfAny(labels.*unit.number, shown);
    setActiveIfAny(labels.*unit.after, shown);
}

/// The unit's token as the mask spells it, as a part of the mask; empty when there is none.
std::string_view findToken(std::string_view mask, const Unit& unit) {
    // The cast to unsigned char is needed because std::tolower is undefined for most negative
    // values, which a plain char may hold. Just the mask is lowered, so the letters in the table
    // have to be lower case.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    // The two-letter form is tried first, so a mask with both "[h]" and "[hh]" uses "[hh]".
    for (const std::size_t letters : {2u, 1u}) {
        const std::string token = '[' + std::string(letters, unit.letter) + ']';
        if (const auto found = std::ranges::search(mask, token, {}, lower)) return {found.begin(), found.end()};
    }
    return {};
}

std::int64_t toHundredths(float time) {
    // Written as a negation so that NaN also gives 0.
    if (!(time > 0)) return 0;
    // Whole seconds are multiplied apart, since a float has too few digits for the hundredths of several days.
    const float capped = std::min(time, static_cast<float>(Timer::MAX_TIMER_VALUE));
    const float whole = std::floor(capped);
    return static_cast<std::int64_t>(whole) * 100 + toInt((capped - whole) * 100);
}

}  // namespace

void TimerTextElements::describe(Type<TimerTextElements>& type) {
    DESCRIBE_FIELDS(type, DaysText, AfterDaysText, HoursText, AfterHoursText, MinutesText, AfterMinutesText,
                    SecondsText, AfterSecondsText, MillisecondsText, AfterMillisecondsText);
}

void LightweightMaskTimer::describe(Type<LightweightMaskTimer>& type) {
    DESCRIBE_FIELDS(type, timerTextElements, timerMask);
}

void LightweightMaskTimer::InitializeIfNotInitialized() {
    // The flag is set before the work starts, so a nested or later call does nothing.
    if (!std::exchange(isInitialized, true)) initialize();
}

void LightweightMaskTimer::initialize() {
    for (int value = 0; value < kPooledValues; ++value) {
        numbersPool[value] = (value < 10 ? "0" : "") + std::to_string(value);
        if (value < 10) numbersPoolNoLeadingZero[value] = std::to_string(value);
    }
    // The pools and the flags have to be ready before SetTime, which reads both.
    processMask();
    SetTime(0);
}

void LightweightMaskTimer::ChangeMask(std::string mask) {
    // The mask is stored before it is processed because the tokens are views into the stored text.
    // Numbers are not rewritten here; they follow with the next SetTime.
    timerMask = std::move(mask);
    processMask();
}

void LightweightMaskTimer::processMask() {
    // Units of an earlier mask stay in the flags, but only this mask's tokens divide its text.
    Units found = 0;
    for (const Unit& unit : kUnits) {
        const std::string_view token = findToken(timerMask, unit);
        setShown(timerTextElements, unit, !token.empty());
        if (token.empty()) continue;

        const std::string_view letters = token.substr(1, token.size() - 2);
        showingMask |= unit.flag;
        // Both letters need the same case: "[hh]" and "[HH]" get a leading zero, "[hH]" does not.
        if (letters.size() == 2 && letters[0] == letters[1]) showingLeadingZeroMask |= unit.flag;
        // The search ignored case, so a token without the lower-case letter is all capitals:
        // "[SS]" stays visible at 0, "[Ss]" does not.
        if (letters.find(unit.letter) == letters.npos) showingWhenZeroMask |= unit.flag;
        tokens.push_back(token);
        found |= unit.flag;
    }
    int index = 0;
    for (const Unit& unit : kUnits) {
        if ((found & unit.flag) == 0) continue;
        std::string after = getTextAfter(unit.flag, index);
        if (const Ref<Text>& label = timerTextElements.*unit.after) label->setText(std::move(after));
    }
    // The views would dangle once the mask's text is replaced.
    tokens.clear();
}

std::string LightweightMaskTimer::getTextAfter(Units flag, int& index) const {
    if (!isShowing(flag) || index >= static_cast<int>(tokens.size())) return {};
    const std::string_view token = tokens[index++];
    // The tokens stand in the mask in the order of the units, so the next one found ends this unit's text.
    const char* begin = token.data() + token.size();
    const char* end =
        index < static_cast<int>(tokens.size()) ? tokens[index].data() : timerMask.data() + timerMask.size();
    // In "[MM]:[hh]" the hours come first in the table, but the token after them, the minutes,
    // begins earlier in the text, so there is nothing to cut.
    if (end < begin) {
        Log::warning("The units of the timer mask '" + timerMask + "' are out of order", object().path());
        return {};
    }
    return {begin, end};
}

void LightweightMaskTimer::SetTime(float time) {
    const std::int64_t hundredths = toHundredths(time);
    for (const Unit& unit : kUnits) {
        if (!isShowing(unit.flag)) continue;
        // For 90.25 s the count is 9025: 9025 / 6000 % 60 is 1 minute, 9025 / 100 % 60 is 30
        // seconds, and 25 hundredths remain.
        const std::int64_t value = hundredths / unit.hundredths % unit.range;
        // The text after a unit goes with its number, so no stray separator is left behind.
        setShown(timerTextElements, unit, value != 0 || shouldShowWhenZero(unit.flag));
        if (const Ref<Text>& number = timerTextElements.*unit.number) number->setText(numberText(unit.flag, value));
    }
}

std::string LightweightMaskTimer::numberText(Units flag, std::int64_t value) const {
    // Values the pools do not reach, such as a hundred days or more, are written out.
    if (value >= kPooledValues) return std::to_string(value);
    const auto index = static_cast<std::size_t>(value);
    return value > 9 || shouldShowLeadingZero(flag) ? numbersPool[index] : numbersPoolNoLeadingZero[index];
}

void LightweightMaskTimer::HideAllTimerElements() {
    for (const Unit& unit : kUnits) setShown(timerTextElements, unit, false);
}

}  // namespace corvane
