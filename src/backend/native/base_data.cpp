/*
 * Ties each library record to one object that releases it. Calls that read a record or an array
 * borrow its handle through `lend`, which throws once the object is disposed, while an empty
 * object's `None` still goes through to the library. Moving hands the record on and leaves the
 * source empty.
 */
#include "backend/native/base_data.h"

#include <stdexcept>

#include "backend/native/native_functions.h"

namespace corvane {

using Native = native::NativeRecordFunctions;

// The old record ends up in `replaced` and is released on return. Moving an object onto itself
// keeps its record, as the swap brings it back.
BaseData& BaseData::operator=(BaseData&& other) noexcept {
    BaseData replaced(std::move(other));
    swap(replaced);
    return *this;
}

void BaseData::swap(BaseData& other) noexcept {
    std::swap(handle, other.handle);
    std::swap(isDisposed, other.isDisposed);
}

bool BaseData::ReleaseHandle() {
    // The handle is cleared as it is passed on, so a second release finds `None` and returns true
    // without calling the library.
    return IsInvalid() || Native::Native_ReleaseHandle(std::exchange(handle, native::Handle::None));
}

void BaseData::SetHandle(native::Handle NewHandle) {
    ReleaseHandle();
    handle = NewHandle;
}

void BaseData::Dispose() {
    ReleaseHandle();
    isDisposed = true;
}

native::Handle BaseData::lend(std::string_view parameter) const {
    if (isDisposed) throw std::invalid_argument(std::string(parameter) + ": the backend record has been disposed");
    return handle;
}

int BaseData::GetAllocatedDataCount() { return Native::Native_GetAllocatedDataCount(); }

int BaseDataArray::Length() const { return Native::Native_GetArrayLength(lend("ArrayHandle")); }
native::Handle BaseDataArray::copyElement(int index) const {
    return Native::Native_CreateArrayElementHandle(lend("ArrayHandle"), index);
}
bool BaseDataArray::append(const BaseData& element) {
    return Native::Native_CopyElementToArray(lend("ArrayHandle"), element.lend("ElementHandle"));
}

std::optional<std::vector<std::string>> SCStringArray::GetStrings() const {
    const int count = Native::Native_GetStringArraySize(lend("ArrayHandle"));
    if (count < 1) return std::nullopt;

    std::vector<std::string> strings;
    for (int index = 0; index < count; ++index)
        strings.push_back(Native::Native_GetStringFromArray(lend("ArrayHandle"), index).value_or(""));
    return strings;
}

SCStringArray SCStringArray::GetTestStringArray() { return SCStringArray(Native::Native_CreateTestStringArray()); }

}  // namespace corvane
