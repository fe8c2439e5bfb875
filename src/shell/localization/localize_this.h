#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

/// Takes the text of the label beside it for a key, and puts that key's text in its place.
class LocalizeThis : public Component {
public:
    static void describe(Type<LocalizeThis>& type);

    /// The key that the label held.
    std::string StringId;
    /// It is copied with the label, so a copy of a live label is not localised a second time.
    bool HasBeenLocalized = false;

private:
    void onCreate() override;
};

/// Resolves the "{KEY}" placeholders of the label beside it.
class LocalizeMultiple : public Component {
public:
    bool HasBeenLocalized = false;

private:
    void onCreate() override;
};

}  // namespace corvane
