#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/native/native_types.h"
#include "social_sdk/api/record_fields.h"

/// Gives a record class a row of its field table as `Name()` and `SetName(value)`. Each is one call into the library.
#define CORVANE_RECORD_PROPERTY(Record, FieldType, Name) \
    native::Managed<FieldType> Name() const;             \
    void Set##Name(const native::Managed<FieldType>& value);

namespace corvane {

/// Owns one record inside the library, and releases it once: when disposed, or else when destroyed.
class BaseData {
public:
    // Named by the field tables.
    using Bool = native::Bool;
    using Text = native::Text;

    BaseData() = default;
    explicit BaseData(native::Handle owned) : handle(owned) {}
    BaseData(BaseData&& other) noexcept { swap(other); }
    BaseData& operator=(BaseData&& other) noexcept;
    ~BaseData() { ReleaseHandle(); }

    /// An invalid record reads as zeros and missing texts, and as an array it is empty.
    bool IsInvalid() const { return handle == native::Handle::None; }
    /// Leaves the object empty. Returns whether the library knew the handle.
    bool ReleaseHandle();
    void SetHandle(native::Handle NewHandle);
    /// Releases the record; using the object afterwards throws.
    void Dispose();

    /// The handle, for the length of one call into the library. A disposed record is refused, naming the parameter of
    /// the call that it was given for.
    native::Handle lend(std::string_view parameter = "Handle") const;

    /// How many records the library holds for the game at the moment.
    static int GetAllocatedDataCount();

private:
    void swap(BaseData& other) noexcept;

    native::Handle handle = native::Handle::None;
    bool isDisposed = false;
};

class BaseDataArray : public BaseData {
public:
    using BaseData::BaseData;

    int Length() const;

protected:
    native::Handle copyElement(int index) const;
    bool append(const BaseData& element);
};

/// An array of records of one kind. A range-based `for` gives a copy of each element in turn.
template <class T>
class DataArray : public BaseDataArray {
public:
    using BaseDataArray::BaseDataArray;

    /// Invalid for an index out of range.
    T GetArrayElementCopy(int ArrayIndex) const { return T(copyElement(ArrayIndex)); }
    bool CopyElementToArray(const T& Element) { return append(Element); }

    struct Iterator {
        T operator*() const { return array->GetArrayElementCopy(index); }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;

        const DataArray* array;
        int index;
    };

    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Length()}; }
};

class SCStringArray : public BaseData {
public:
    using BaseData::BaseData;

    /// None, not an empty list, when it holds no text.
    std::optional<std::vector<std::string>> GetStrings() const;
    /// A few fixed texts, to check that lists cross unharmed.
    static SCStringArray GetTestStringArray();
};

}  // namespace corvane
