/*
 * Reads the script steps that need the engine but no game rules: waiting, asking, touching,
 * typing, the clock and drawing. A reader takes its words once, throws on a wrong line, and
 * returns an action that runs later with the ScriptRun and throws when the step fails. Input is
 * handed to InputFeed and followed by a frame, in which the game can react to it. Steps share the
 * remembered values and frame listeners of the run, and the held keys of the run state.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "app/script/condition.h"
#include "app/script/fingers.h"
#include "app/script/pointing.h"
#include "app/script/readings.h"
#include "app/script/script_run.h"
#include "app/script/words.h"
#include "engine/core/run_state.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"

namespace corvane {
namespace {

constexpr float kDefaultPatience = 20;
constexpr float kDefaultDragSeconds = 0.3f;
/// About three thousand years, which leaves the wall clock's milliseconds far from overflowing.
constexpr std::int64_t kLongestClockJump = 100'000'000'000;
constexpr int kPressingFinger = 2;

// Called while the line is read, so a negative time stops the script before the step runs. Zero is
// allowed.
float checkedSeconds(float seconds) {
    if (seconds < 0) throw std::invalid_argument("a time cannot be negative");
    return seconds;
}

Key takeKey(Words& words) {
    const std::string name = words.take("a key");
    const std::optional<Key> key = keyNamed(name);
    if (!key) throw std::invalid_argument("there is no key '" + name + "'");
    return *key;
}

ScriptAction readWait(Words& words) {
    return [seconds = checkedSeconds(words.takeNumber("seconds"))](ScriptRun& run) { run.runFor(seconds); };
}

/// Reads "CONDITION [within SECONDS]", and gives a step that does `meanwhile` until the condition holds.
ScriptAction readRepeatUntil(Words& words, ScriptAction meanwhile) {
    // The suffix must come off before readCondition, which takes the rest of the line and would
    // count "within 5" among its own words.
    const float patience = checkedSeconds(words.takeSuffix("within").value_or(kDefaultPatience));
    return [patience, meanwhile, condition = readCondition(words)](ScriptRun& run) {
        const float deadline = Time::realNow() + patience;
        // The condition is asked before any frame runs, so one that holds already costs no time,
        // and "within 0" still gets one try. It is also asked before the deadline is looked at, so
        // one that comes true in the last frame passes.
        for (Verdict verdict = condition(run); !verdict.holds; verdict = condition(run)) {
            // Checked each round, because frames of a game that has quit would otherwise be waited
            // for until the patience runs out.
            if (Engine::isQuitting()) throw std::runtime_error("the game has quit, and " + verdict.found);
            if (Time::realNow() >= deadline)
                throw std::runtime_error(fmt::format("after {} s, {}", patience, verdict.found));
            meanwhile(run);
        }
    };
}

ScriptAction readUntil(Words& words) { return readRepeatUntil(words, &ScriptRun::frame); }

ScriptAction readTapThrough(Words& words) {
    const std::vector<std::string> names = split(words.takeUntil({"until"}, "OBJECT... until CONDITION"), ' ');
    words.takeIf("until");
    return readRepeatUntil(words, [names](ScriptRun& run) {
        const auto isTappable = [](const std::string& name) { return aimAt(name).obstacle.empty(); };
        // One object is tapped in each round, the first in the script's order that can be tapped,
        // so the order sets the priority. A tap runs two frames of its own, which makes three with
        // the one below before the condition is asked again.
        if (const auto found = std::ranges::find_if(names, isTappable); found != names.end()) {
            tapOn(run, *found);
        }
        run.frame();
    });
}

ScriptAction readExpect(Words& words) {
    return [condition = readCondition(words)](ScriptRun& run) {
        if (const Verdict verdict = condition(run); !verdict.holds) throw std::runtime_error(verdict.found);
    };
}

ScriptAction readRemember(Words& words) {
    const std::string label = words.take("a name");
    const std::string name = words.takeRest("what to remember");
    // The field's name is checked while reading, but its value is taken when the step runs.
    if (!isReadingName(name)) throw std::invalid_argument("cannot read " + name);
    return [label, name](ScriptRun& run) {
        const Reading reading = takeReading(name);
        if (!reading.absence.empty()) throw std::runtime_error(reading.absence);
        // Kept without the "$" that conditions write before it; remembering the same label again
        // replaces the value.
        run.remembered[label] = reading.value;
    };
}

ScriptAction readPrint(Words& words) {
    return [name = words.takeRest("what to print")](ScriptRun&) {
        const Reading reading = takeReading(name);
        // An absent value is printed as its reason and does not fail the script, unlike in
        // remember and expect.
        fmt::print("{}: {}\n", name, reading.absence.empty() ? reading.value.toDisplayText() : reading.absence);
    };
}

ScriptAction readTap(Words& words) {
    return [name = words.takeRest("an object")](ScriptRun& run) { tapOn(run, name); };
}

ScriptAction readClick(Words& words) {
    return [name = words.takeRest("an object")](ScriptRun& run) { clickOn(run, name); };
}

ScriptAction readHold(Words& words) {
    // Taken from the end first, so that what remains is the object's name, even one with spaces in
    // it.
    const float seconds = checkedSeconds(words.takeLastNumber("seconds"));
    return [seconds, name = words.takeRest("an object")](ScriptRun& run) {
        const Vec2 pixel = landOn(run, name);
        run.runFor(seconds);
        // Lifts where the finger landed, even if the object has moved away from there in the
        // meantime.
        lift(run, pixel);
    };
}

ScriptAction readDrag(Words& words) {
    // The line is taken apart from its end, so these reads must keep their order. "Stick 40 -20
    // over 0.5 hold 1" gives a rest of 1, then 0.5 seconds, 20 pixels down, 40 to the right, and
    // last the name Stick.
    const float rest = checkedSeconds(words.takeSuffix("hold").value_or(0));
    const float seconds = checkedSeconds(words.takeSuffix("over").value_or(kDefaultDragSeconds));
    Vec2 offset;
    offset.y = words.takeLastNumber("pixels up");
    offset.x = words.takeLastNumber("pixels to the right");
    return [rest, seconds, offset, name = words.takeRest("an object")](ScriptRun& run) {
        dragOn(run, name, offset, seconds, rest);
    };
}

ScriptAction readPress(Words& words) {
    return [name = words.takeRest("an object")](ScriptRun& run) { landOn(run, name, kPressingFinger); };
}

ScriptAction readRelease(Words&) {
    return [](ScriptRun& run) {
        // The finger is looked up in the input, so it lifts where it is now, and a release without
        // a press throws.
        const Touch* touch = Input::findTouch(kPressingFinger);
        if (!touch) throw std::runtime_error("nothing is pressed");
        lift(run, touch->position, kPressingFinger);
    };
}

/// The keys that the script holds down. As a keyboard's do, they repeat while held: after half a second, once a frame.
class HeldKeys : public Tracked {
public:
    void press(ScriptRun& run, Key key) {
        if (since.contains(key)) throw std::runtime_error("the key " + enumName(key) + " is down already");
        // One listener serves all the keys. It is added with the first press and stays, since a
        // second would repeat each key twice a frame.
        if (!isListening) run.beforeFrame.add(this, &HeldKeys::repeat);
        isListening = true;
        since[key] = Time::realNow();
        InputFeed::keyDown(key);
    }

    void release(Key key) {
        // Erase returns how many entries went, so zero means that the script does not hold the
        // key.
        if (!since.erase(key)) throw std::runtime_error("the key " + enumName(key) + " is not down");
        InputFeed::keyUp(key);
    }

private:
    static constexpr float kRepeatDelay = 0.5f;

    void repeat() {
        for (auto held = since.begin(); held != since.end();) {
            const auto [key, downSince] = *held;
            // A key that went down at 10.0 repeats from 10.5 on, in real time, so the game's own
            // clock has no say in it.
            const bool isRepeating = Time::realNow() >= downSince + kRepeatDelay;
            // The game lets go of every key when it loses the focus, and a repeat would press it afresh.
            if (isRepeating && !Input::isHeld(key)) {
                // Erase gives the next entry, which is why the loop's header does not advance by
                // itself.
                held = since.erase(held);
                continue;
            }
            if (isRepeating) InputFeed::keyDown(key);
            ++held;
        }
    }

    // The real time at which each held key went down. A key without an entry counts as up for the
    // script.
    std::map<Key, float> since;
    bool isListening = false;
};

std::vector<Key> takeKeys(Words& words) {
    // The first key is taken outside the loop, so a line without any key throws.
    std::vector<Key> keys{takeKey(words)};
    while (!words.empty()) keys.push_back(takeKey(words));
    return keys;
}

void pressKeys(ScriptRun& run, const std::vector<Key>& keys) {
    // The keys go down together and share the one frame after them, so a combination such as a
    // modifier with a letter arrives as a whole.
    for (const Key key : keys) runState<HeldKeys>().press(run, key);
    run.frame();
}

void releaseKeys(ScriptRun& run, const std::vector<Key>& keys) {
    for (const Key key : keys) runState<HeldKeys>().release(key);
    run.frame();
}

ScriptAction readKey(Words& words) {
    // Must come off before takeKeys, which reads the words up to the end as keys. Without a hold
    // the keys still stay down for the frame that pressKeys runs.
    const float seconds = checkedSeconds(words.takeSuffix("hold").value_or(0));
    return [seconds, keys = takeKeys(words)](ScriptRun& run) {
        pressKeys(run, keys);
        run.runFor(seconds);
        releaseKeys(run, keys);
    };
}

ScriptAction readKeyDown(Words& words) {
    return [keys = takeKeys(words)](ScriptRun& run) { pressKeys(run, keys); };
}

ScriptAction readKeyUp(Words& words) {
    return [keys = takeKeys(words)](ScriptRun& run) { releaseKeys(run, keys); };
}

ScriptAction readType(Words& words) {
    return [text = words.takeRest("a text")](ScriptRun& run) {
        InputFeed::text(text);
        run.frame();
    };
}

ScriptAction readWheel(Words& words) {
    return [notches = words.takeNumber("notches")](ScriptRun& run) {
        InputFeed::wheel(notches);
        run.frame();
    };
}

ScriptAction readClock(Words& words) {
    const std::string text = words.take("seconds, such as +3600");
    const std::optional<std::int64_t> seconds = parseInt64(text);
    if (!seconds || *seconds < -kLongestClockJump || *seconds > kLongestClockJump) {
        throw std::invalid_argument("expected seconds, such as +3600, found '" + text + "'");
    }
    // The sign is looked up in the text, because the parsed number no longer tells "+3600" from
    // "3600".
    const bool isRelative = text.starts_with('+') || text.starts_with('-');
    return [isRelative, seconds = *seconds](ScriptRun& run) {
        // A signed number moves the clock by that much. An unsigned one is the time to arrive at:
        // with the clock at 1000, "5000" jumps by 4000.
        WallClock::jump(isRelative ? seconds : seconds - WallClock::now());
        run.frame();
    };
}

ScriptAction readShot(Words& words) {
    return [file = words.takeRest("a file name")](ScriptRun& run) { run.saveShot(file); };
}

ScriptAction readDraw(Words& words) {
    const float seconds = checkedSeconds(words.takeNumber("seconds"));
    return [seconds](ScriptRun& run) {
        // Owns the drawing listener below, so it has to live until runFor has returned; the
        // listener belongs to this step and not to the run.
        const Tracked step;
        // Without a window each frame is drawn here by hand; with one the step adds no drawing and
        // just runs the time.
        if (!Graphics::get().window()) run.beforeFrame.add(&step, [] { Graphics::get().drawFrame(); });
        run.runFor(seconds);
    };
}

}  // namespace

// The readers get the words after the step's name, so a new step needs a reader of that shape and
// its name here.
void addEngineSteps(StepReaders& readers) {
    readers.insert({{"wait", readWait},
                    {"until", readUntil},
                    {"expect", readExpect},
                    {"remember", readRemember},
                    {"print", readPrint},
                    {"tap", readTap},
                    {"tap-through", readTapThrough},
                    {"click", readClick},
                    {"hold", readHold},
                    {"drag", readDrag},
                    {"press", readPress},
                    {"release", readRelease},
                    {"key", readKey},
                    {"key-down", readKeyDown},
                    {"key-up", readKeyUp},
                    {"type", readType},
                    {"wheel", readWheel},
                    {"clock", readClock},
                    {"shot", readShot},
                    {"draw", readDraw}});
}

}  // namespace corvane
