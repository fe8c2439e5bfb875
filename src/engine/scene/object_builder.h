#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/scene/component.h"

namespace corvane {

/// Makes inactive objects from expanded descriptions, in two passes so that fields can refer to any object of the
/// batch. Both passes throw `DataError`; unless `readFields` succeeds, everything built is destroyed again.
class ObjectBuilder {
public:
    ObjectBuilder() = default;
    ObjectBuilder(const ObjectBuilder&) = delete;
    ~ObjectBuilder();

    SceneObject& build(DataNode description, SceneObject& parent);
    void readFields();

private:
    /// One entry of an `override:` map.
    struct Override {
        std::string path;
        DataNode changes;
        bool isUsed = false;
    };
    /// An override on its way down the tree, with what is left of its path.
    struct Descending {
        Override* source;
        std::string_view rest;
    };
    struct UnreadFields {
        Component* component;
        DataNode fields;
    };

    void buildChild(DataNode description, SceneObject& parent, const std::vector<Descending>& fromAbove);
    void fill(SceneObject& object, DataNode description, const std::vector<Descending>& fromAbove);
    void addComponent(SceneObject& object, std::string_view key, DataNode fields);

    std::vector<Ref<SceneObject>> unfinishedRoots;
    std::deque<Override> overrides;
    std::vector<UnreadFields> unread;
};

}  // namespace corvane
