#pragma once

#include <string>

#include "engine/scene/component.h"

namespace corvane {

class Text;

/// The credits, with the ids by which support finds the player. It opens by being activated.
class CreditsPanel : public Component {
public:
    static void describe(Type<CreditsPanel>& type);

private:
    void onEnable() override;
    void onDisable() override;

    /// Optional.
    Ref<Text> UserDeviceSwrveIdTextRef;
};

/// The build's revision, from the text resource "SVN_Revision".
class SVNRevision {
public:
    /// Empty when there is no such resource.
    static const std::string& GetRevision();

private:
    std::string revision;
};

/// Writes the game's version and revision on the label beside it.
class VersionUIHandler : public Component {
private:
    void onStart() override;
};

}  // namespace corvane
