#pragma once

#include <bit>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace corvane {

class Asset;
class Component;
class DataNode;
class EnumTable;
class SceneObject;

struct ReadContext {
    /// The object whose component is being read: where "./Child" and "../Sibling" start from.
    SceneObject* object = nullptr;
    /// Content is read strictly. Stored data may hold unknown keys, nulls and enum numbers that have no name.
    bool isStrict = true;
};

/// Pairs the objects and components of a tree being copied with their copies.
class CopyMap {
public:
    void add(const Tracked& original, Tracked& copy);
    Tracked* copyOf(Handle original) const;
    void clear();

private:
    std::vector<Tracked*> copiesBySlot;
    std::vector<std::uint32_t> usedSlots;
};

/// What can be done with a value of some type without knowing the type.
struct ValueOps {
    void (*read)(void* value, const DataNode& node, const ReadContext& context);
    DataNode (*write)(const void* value);
    /// Assigns, then points references into the copied tree at their copies.
    void (*copy)(void* to, const void* from, const CopyMap& copies);
    void (*remap)(void* value, const CopyMap& copies);
    void* (*create)();
    void (*destroy)(void* value);
    /// Null unless the type is an enum.
    const EnumTable& (*enumNames)();

    /// A new default value.
    std::shared_ptr<void> make() const;
};

/// Defined in codec.h.
template <class T>
const ValueOps& valueOps();

struct FieldInfo {
    std::string_view name;
    std::ptrdiff_t offset;
    const ValueOps* ops;
    /// Run-time state: shown to scripts and the inspector, but never loaded, copied or saved.
    bool isState;

    void* in(void* instance) const { return static_cast<char*>(instance) + offset; }
    const void* in(const void* instance) const { return static_cast<const char*>(instance) + offset; }
};

struct MethodInfo {
    std::string_view name;
    std::ptrdiff_t offset;
    /// Null for a method without an argument.
    const ValueOps* argument;
    void (*thunk)(void* self, const void* argument);

    void call(void* instance, const void* value) const { thunk(static_cast<char*>(instance) + offset, value); }
};

/// The one description of a component, asset or record, which serves loading, copying, saving and inspecting.
/// An `instance` is the address of the whole object; see `instanceOf`.
struct TypeInfo {
    enum class Kind { Record, Component, Asset };

    std::string name;
    /// Counts the described types from 0.
    std::size_t index = 0;
    Kind kind = Kind::Record;
    /// Null for records and abstract classes.
    Tracked* (*create)() = nullptr;
    /// The per-frame steps that a component overrides, one bit for each.
    unsigned steps = 0;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    const TypeInfo* base = nullptr;

    /// Whether this type, or one whose description it builds on, has that name.
    bool isA(std::string_view typeName) const { return name == typeName || (base && base->isA(typeName)); }
    /// A field's leading underscore may be left out.
    const FieldInfo* findField(std::string_view fieldName) const;
    const MethodInfo* findMethod(std::string_view methodName) const;
    std::vector<std::string> fieldNames() const;
    std::vector<std::string> methodNames() const;

    /// Sets the fields that `node` names and leaves the others as they are. Throws `DataError`.
    void read(void* instance, const DataNode& node, const ReadContext& context) const;
    DataNode write(const void* instance) const;
    void copy(void* to, const void* from, const CopyMap& copies) const;
    void remap(void* instance, const CopyMap& copies) const;

    void inherit(const TypeInfo& parent, std::ptrdiff_t baseOffset);
    static std::size_t nextIndex();
};

inline void* instanceOf(Tracked& tracked) { return dynamic_cast<void*>(&tracked); }
inline const void* instanceOf(const Tracked& tracked) { return dynamic_cast<const void*>(&tracked); }

template <class T>
const TypeInfo& typeInfo();

namespace detail {
template <class T, auto Method>
MethodInfo describeMethod(std::string_view name);
}

/// What a class's `static void describe(Type<T>& type)` fills in, mostly through the macros of describe.h.
/// A subclass with nothing to add needs no `describe`; one that has its own starts with `type.base<Base>()`.
template <class T>
class Type {
public:
    using Described = T;

    explicit Type(TypeInfo& target) : info(target) {}

    template <class Base>
    Type& base() {
        // Converting a pointer to the base's first byte gives the place of the base inside `T`.
        char T::* const start = std::bit_cast<char Base::*>(std::ptrdiff_t{0});
        info.inherit(typeInfo<Base>(), std::bit_cast<std::ptrdiff_t>(start));
        return *this;
    }

    template <class Field, class Owner>
    Type& field(std::string_view name, Field Owner::* member) {
        info.fields.push_back({name, offsetOf<Field>(member), &valueOps<Field>(), false});
        return *this;
    }

    template <class Field, class Owner>
    Type& state(std::string_view name, Field Owner::* member) {
        info.fields.push_back({name, offsetOf<Field>(member), &valueOps<Field>(), true});
        return *this;
    }

    /// A method with at most one argument that content may bind. One that returns a `Routine` is started.
    template <auto Method>
    Type& method(std::string_view name) {
        info.methods.push_back(detail::describeMethod<T, Method>(name));
        return *this;
    }

private:
    /// A pointer to a data member is its offset on every platform that clang and we support.
    template <class Field>
    static std::ptrdiff_t offsetOf(Field T::* member) {
        return std::bit_cast<std::ptrdiff_t>(member);
    }

    TypeInfo& info;
};

namespace detail {

template <class T, class Described>
void applyDescription(Type<T> type, void (*describe)(Type<Described>&)) {
    if constexpr (std::is_same_v<T, Described>) {
        describe(type);
    } else {
        type.template base<Described>();
    }
}

/// Defined in component.h.
template <class T>
constexpr unsigned stepsOverriddenBy();

template <class T>
TypeInfo makeTypeInfo() {
    TypeInfo info{.name = typeName<T>(), .index = TypeInfo::nextIndex()};
    if constexpr (std::is_base_of_v<Component, T>) {
        info.kind = TypeInfo::Kind::Component;
        info.steps = stepsOverriddenBy<T>();
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        info.kind = TypeInfo::Kind::Asset;
    }
    if constexpr (std::is_base_of_v<Tracked, T> && std::is_default_constructible_v<T>) {
        info.create = []() -> Tracked* { return new T(); };
    }
    if constexpr (requires { &T::describe; }) applyDescription(Type<T>(info), &T::describe);
    return info;
}

}  // namespace detail

template <class T>
const TypeInfo& typeInfo() {
    static const TypeInfo info = detail::makeTypeInfo<T>();
    return info;
}

/// The component and asset types that content can name.
class Types {
public:
    static void add(const TypeInfo& type);
    static const TypeInfo* find(std::string_view name);
    /// The type to make for content that names it at `where`; throws when it is unknown, abstract or of another kind.
    static const TypeInfo& forContent(std::string_view name, TypeInfo::Kind kind, const DataNode& where);
    /// Sorted by name.
    static std::vector<const TypeInfo*> all();

    static void markUsedByContent(const TypeInfo& type);
    static bool isUsedByContent(const TypeInfo& type);

    /// A component type starts with the first `onStart` of one of its kind, an asset type when one is made.
    static void markStarted(const TypeInfo& type);
    /// The types that have started in this run, sorted by name, registered or not.
    static std::vector<const TypeInfo*> started();
};

/// Makes component and asset types known to content. Each folder calls this from its one `register...Types()`.
template <class... T>
void registerTypes() {
    (Types::add(typeInfo<T>()), ...);
}

}  // namespace corvane
