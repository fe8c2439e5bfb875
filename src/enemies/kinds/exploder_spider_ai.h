#pragma once

#include "enemies/kinds/plain_kinds.h"

namespace corvane {

/// Dies on reaching its target. However it dies, it bursts over the friendly and neutral units around it.
class ExploderSpiderAI : public SpiderAI {
public:
    static void describe(Type<ExploderSpiderAI>& type);

    using AIHandler::kill;
    void kill() override;
    void reset() override;

private:
    void onUpdate() override;
    void explode();

    /// Both are left where it bursts, and must remove themselves.
    Ref<SceneObject> DoTAreaTemplate;
    Ref<SceneObject> ExplosionTemplate;
    int explosionDmg = 0;
    bool exploded = false;
};

}  // namespace corvane
