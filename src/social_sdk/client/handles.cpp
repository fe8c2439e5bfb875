#include "social_sdk/client/handles.h"

namespace social_sdk {

Handle Handles::add(Record record) {
    const Handle handle{++lastHandle};
    records.emplace(handle, std::move(record));
    return handle;
}

Record* Handles::findAny(Handle handle) {
    const auto found = records.find(handle);
    return found == records.end() ? nullptr : &found->second;
}

Handles& handles() {
    // Never destroyed: the application's own static objects may release their records after this library's are gone.
    static Handles& all = *new Handles;
    return all;
}

}  // namespace social_sdk
