/*
 * Turns the words of a condition into a function that a step can put to the running game again and
 * again. Reading takes the words once and throws on a malformed comparison, while the function
 * looks up objects, fields and remembered values afresh at each call. The verdict pairs the
 * outcome with a text for the failure message. Comparisons pass through wantedValue, satisfies and
 * compare; the other conditions ask the scene, the pointing code or the run.
 */
#include "app/script/condition.h"

#include <compare>

#include "app/script/pointing.h"
#include "app/script/readings.h"
#include "app/script/script_run.h"
#include "app/script/words.h"
#include "engine/core/enum.h"
#include "engine/core/suggestion.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/text/markup.h"

namespace corvane {
namespace {

/// Numbers are ordered; anything else is only equal or not.
std::partial_ordering compare(const DataNode& actual, const DataNode& wanted) {
    // Asked for as a number whatever it spells, so that a slip such as "!= 5OO" fails instead of passing.
    const bool isNumericField = actual.isNumber() && !actual.isText();
    // A text that spells a number joins in when the wanted side spells one too, so the text "10"
    // ranks above "9". A text such as "ready" falls through to the comparison of texts.
    if (isNumericField || (actual.isNumber() && wanted.isNumber())) {
        // A float field must equal the decimal that a script spells it with.
        if (actual.kind() == DataNode::Kind::Float) return actual.asFloat() <=> wanted.asFloat();
        // A double holds any 32-bit integer exactly, while a float starts to merge neighbours from
        // 16,777,216 on.
        return actual.asDouble() <=> wanted.asDouble();
    }
    const bool isFlag = actual.kind() == DataNode::Kind::Bool;
    // For a flag the letter case of the wanted word does not count, so "True" and "true" ask the
    // same; other texts must match to the letter.
    const std::string text = isFlag ? toLower(wanted.toDisplayText()) : wanted.toDisplayText();
    // Unordered makes <, <=, > and >= come out false, whereas != holds.
    return actual.toDisplayText() == text ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

bool satisfies(const DataNode& actual, const std::string& relation, const DataNode& wanted) {
    if (relation == "contains") return contains(actual.toDisplayText(), wanted.toDisplayText());
    const std::partial_ordering order = compare(actual, wanted);
    if (relation == "==") return order == 0;
    if (relation == "!=") return order != 0;
    if (relation == "<") return order < 0;
    if (relation == "<=") return order <= 0;
    // Whatever is left counts as >=, which relies on readComparison having stopped at one of the
    // relations it lists.
    return relation == ">" ? order > 0 : order >= 0;
}

/// A number, or "$name" for a remembered value.
DataNode termValue(const std::string& term, const ScriptRun& run) {
    if (!term.starts_with('$')) return term;
    const DataNode* value = run.remembered.find(term.substr(1));
    if (!value) throw std::runtime_error("nothing was remembered as " + term);
    return *value;
}

/// Such as "$coins + $prize - 5".
DataNode sumValue(const std::string& text, const ScriptRun& run) {
    Words words(text);
    // A lone "$name" keeps its own kind, so a remembered text or flag can be compared too; a
    // second term turns the sum into a double. With 500 coins and a prize of 120, "$coins + $prize
    // - 5" goes from 500 to 620 and then 615.
    DataNode sum = termValue(words.take("a value"), run);
    while (!words.empty()) {
        const bool isSubtracted = words.takeIf("-");
        if (!isSubtracted) words.takeIf("+");
        const double term = termValue(words.take("a value"), run).asDouble();
        sum = sum.asDouble() + (isSubtracted ? -term : term);
    }
    return sum;
}

/// A literal, an enum's name, or a sum that starts with a remembered value.
DataNode wantedValue(const std::string& text, const Reading& reading, const ScriptRun& run) {
    if (text.starts_with('$')) return sumValue(text, run);
    if (!reading.names || parseInt(text)) return text;
    // The name becomes its number, because the reading holds a number too. The names come with the
    // reading, so a misspelt one throws when the condition is asked, not when it is read.
    const std::optional<int> value = reading.names->valueOf(text);
    if (!value) throw std::runtime_error(unknownName("value", text, reading.names->names));
    return *value;
}

Condition readComparison(Words& words) {
    const std::string name = words.takeUntil({"==", "!=", "<", "<=", ">", ">=", "contains"},
                                             "a condition, such as 'profile.coins == 500' or 'visible OBJECT'");
    if (!isReadingName(name))
        throw std::invalid_argument("expected profile.FIELD or OBJECT:Component.field, found " + name);
    const std::string relation = words.take("a comparison");
    return [name, relation, wanted = words.takeRest("a value")](const ScriptRun& run) -> Verdict {
        const Reading reading = takeReading(name);
        // Without a value no relation holds, not even !=, so a script cannot pass on an object
        // that is not there.
        if (!reading.absence.empty()) return {false, reading.absence};
        const std::string shown =
            reading.names ? reading.names->nameOf(reading.value.asInt()) : reading.value.toDisplayText();
        return {satisfies(reading.value, relation, wantedValue(wanted, reading, run)), name + " is " + shown};
    };
}

std::string withoutTags(const std::string& text) {
    std::string plain;
    for (const TextSpan& span : parseMarkup(text)) {
        if (span.kind == TextSpan::Kind::Characters) plain += span.content;
    }
    return plain;
}

Condition readTextCondition(Words& words) {
    const std::string name = words.takeUntil({"contains"}, "OBJECT contains WORDS");
    words.takeIf("contains");
    return [name, wanted = words.takeRest("the words")](const ScriptRun&) -> Verdict {
        std::vector<std::string> shown;
        for (const Ref<SceneObject>& object : SceneObject::findAllByName(name)) {
            for (const Ref<Text>& text : object->findAllInChildren<Text>()) {
                shown.push_back(withoutTags(text->text()));
            }
        }
        // Joined with spaces, so the wanted words may run across neighbouring texts: "Coins" and
        // "500" satisfy "Coins 500".
        const std::string all = join(shown, " ");
        return {contains(all, wanted), shown.empty() ? "no text is shown in " + name : name + " shows '" + all + "'"};
    };
}

}  // namespace

Condition readCondition(Words& words) {
    if (words.takeIf("text")) return readTextCondition(words);
    if (words.takeIf("scene")) {
        return [name = words.takeRest("a scene")](const ScriptRun&) -> Verdict {
            return {Scenes::active() == name, "the scene is " + Scenes::active()};
        };
    }
    if (words.takeIf("visible")) {
        return [name = words.takeRest("an object")](const ScriptRun&) -> Verdict {
            return {isVisible(name), name + " is not visible"};
        };
    }
    if (words.takeIf("gone")) {
        return [name = words.takeRest("an object")](const ScriptRun&) -> Verdict {
            return {!isVisible(name), name + " is visible"};
        };
    }
    if (const bool wantsFree = words.takeIf("tappable"); wantsFree || words.takeIf("covered")) {
        return [wantsFree, name = words.takeRest("an object")](const ScriptRun&) -> Verdict {
            const std::string obstacle = aimAt(name).obstacle;
            if (wantsFree) return {obstacle.empty(), obstacle};
            // Being hidden is an obstacle as well, so visibility is asked for separately.
            return {isVisible(name) && !obstacle.empty(), name + " is not both visible and covered"};
        };
    }
    if (words.takeIf("logged")) {
        return [text = words.takeRest("a text")](const ScriptRun& run) -> Verdict {
            return {run.wasLogged(text), "nothing of the kind was logged"};
        };
    }
    return readComparison(words);
}

}  // namespace corvane
