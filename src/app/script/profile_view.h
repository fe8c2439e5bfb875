#pragma once

#include "engine/data/data_node.h"
#include "engine/data/type.h"

namespace corvane {

/// The player's profile as a described record.
struct ProfileView {
    const TypeInfo* type = nullptr;
    /// Null in a scene that runs without the game's state.
    const void* record = nullptr;

    DataNode toData() const { return record ? type->write(record) : DataNode(); }
};

ProfileView viewProfile();

}  // namespace corvane
