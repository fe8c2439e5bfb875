/*
 * Holds the run-time side of the type descriptions: loading, writing, copying and remapping an
 * instance field by field, and finding types by name. A TypeInfo walks its fields and leaves each
 * value to that field's ValueOps, reached through the field's offset. CopyMap is filled while a
 * tree is copied and then tells copy and remap which object replaces which. The registry lasts as
 * long as the program, while the marks for used and started types live in the run state.
 */
#include "engine/data/type.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/run_state.h"
#include "engine/core/suggestion.h"
#include "engine/core/text.h"
#include "engine/data/data_node.h"
#include "engine/data/unread_fields.h"

namespace corvane {
namespace {

std::string_view withoutUnderscore(std::string_view name) { return name.starts_with('_') ? name.substr(1) : name; }

// Strict reads, and reads with no current UnreadFields, let the error through to the caller.
// Otherwise a DataError costs only this field: its old value comes back, the problem is noted
// under its dotted path, and reading goes on with the next field.
void readField(const FieldInfo& field, void* instance, const DataNode& value, const ReadContext& context) {
    UnreadFields* const unread = context.isStrict ? nullptr : UnreadFields::current();
    if (!unread) return field.ops->read(field.in(instance), value, context);

    // A list or map that fails half-way through must not keep the half.
    const std::shared_ptr<void> before = field.ops->make();
    // The empty CopyMap has no copy for any handle, so references are saved and restored
    // unchanged.
    field.ops->copy(before.get(), field.in(instance), {});
    unread->path.push_back(field.name);
    try {
        field.ops->read(field.in(instance), value, context);
    } catch (const DataError& problem) {
        field.ops->copy(field.in(instance), before.get(), {});
        unread->problems.push_back(join(unread->path, ".") + ": " + problem.what());
    }
    unread->path.pop_back();
}

std::map<std::string, const TypeInfo*, std::less<>>& registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

struct TypeUse {
    std::set<const TypeInfo*> byContent;
    /// By `TypeInfo::index`: a start is marked often, and must cost next to nothing.
    std::vector<const TypeInfo*> startedByIndex;
};

}  // namespace

std::shared_ptr<void> ValueOps::make() const { return {create(), destroy}; }

void CopyMap::add(const Tracked& original, Tracked& copy) {
    const std::uint32_t slot = original.handle().slot;
    if (slot >= copiesBySlot.size()) copiesBySlot.resize(slot + 1);
    copiesBySlot[slot] = &copy;
    usedSlots.push_back(slot);
}

// The table is indexed by slot alone, so a dead handle must give null here and not whatever copy
// is stored under its slot.
Tracked* CopyMap::copyOf(Handle original) const {
    return original.isAlive() && original.slot < copiesBySlot.size() ? copiesBySlot[original.slot] : nullptr;
}

// Empties only the slots that were filled and keeps the table's size, so the cost follows the
// number of copied objects, not the highest slot.
void CopyMap::clear() {
    for (const std::uint32_t slot : usedSlots) copiesBySlot[slot] = nullptr;
    usedSlots.clear();
}

// An exact match wins over one without the underscore: given both "speed" and "_speed", "speed"
// finds the first, whatever their order. The pointer goes into `fields`, so it holds only until
// that vector changes.
const FieldInfo* TypeInfo::findField(std::string_view fieldName) const {
    auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    if (found == fields.end()) {
        found =
            std::ranges::find(fields, fieldName, [](const FieldInfo& field) { return withoutUnderscore(field.name); });
    }
    return found == fields.end() ? nullptr : &*found;
}

const MethodInfo* TypeInfo::findMethod(std::string_view methodName) const {
    // From the end, so that a subclass's method hides its base's.
    const auto found = std::ranges::find(methods.rbegin(), methods.rend(), methodName, &MethodInfo::name);
    return found == methods.rend() ? nullptr : &*found;
}

std::vector<std::string> TypeInfo::fieldNames() const {
    std::vector<std::string> names;
    for (const FieldInfo& field : fields) names.emplace_back(withoutUnderscore(field.name));
    return names;
}

std::vector<std::string> TypeInfo::methodNames() const {
    std::vector<std::string> names;
    for (const MethodInfo& method : methods) names.emplace_back(method.name);
    return names;
}

void TypeInfo::read(void* instance, const DataNode& node, const ReadContext& context) const {
    // This is how stored XML gives a record with no fields.
    if (!context.isStrict && node.isText() && isBlank(node.asText())) return;
    for (const auto& [key, value] : node.entries()) {
        const FieldInfo* field = findField(key);
        if (field && !field->isState) {
            // A null in stored data leaves the field as it is; in content it goes to the field's
            // own reader, which decides.
            if (context.isStrict || !value.isNull()) readField(*field, instance, value, context);
        } else if (context.isStrict) {
            value.fail(field ? "'" + key + "' is run-time state of " + name + " and cannot be set"
                             : unknownName(name + " field", key, fieldNames()));
        }
    }
}

// Names keep their leading underscore, which findField matches exactly when the data is read back.
DataNode TypeInfo::write(const void* instance) const {
    DataNode::Map entries;
    entries.reserve(fields.size());
    for (const FieldInfo& field : fields) {
        if (!field.isState) entries.push_back({std::string(field.name), field.ops->write(field.in(instance))});
    }
    return entries;
}

void TypeInfo::copy(void* to, const void* from, const CopyMap& copies) const {
    for (const FieldInfo& field : fields) {
        if (!field.isState) field.ops->copy(field.in(to), field.in(from), copies);
    }
}

// Unlike copy, this also visits run-time state.
void TypeInfo::remap(void* instance, const CopyMap& copies) const {
    for (const FieldInfo& field : fields) field.ops->remap(field.in(instance), copies);
}

// The parent's lists already hold what it inherited, so one shift is enough: a field at 8 in a
// parent that starts at 16 lands at 24. Call it before adding the type's own methods, because
// findMethod lets the last one of a name win.
void TypeInfo::inherit(const TypeInfo& parent, std::ptrdiff_t baseOffset) {
    base = &parent;
    for (const FieldInfo& field : parent.fields) fields.emplace_back(field).offset += baseOffset;
    for (const MethodInfo& method : parent.methods) methods.emplace_back(method).offset += baseOffset;
}

// Numbers follow the order in which types are first described. A subclass takes its number before
// its description asks for the base, so it can have the lower one.
std::size_t TypeInfo::nextIndex() {
    static std::size_t count = 0;
    return count++;
}

// Adding the same description twice does nothing. The registry keeps the pointer, so the
// description must outlive it.
void Types::add(const TypeInfo& type) {
    const TypeInfo* known = registry().emplace(type.name, &type).first->second;
    if (known != &type) throw std::logic_error("Two types are registered as " + type.name);
}

const TypeInfo* Types::find(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

const TypeInfo& Types::forContent(std::string_view name, TypeInfo::Kind kind, const DataNode& where) {
    // Without `create` there is nothing to make, so an abstract type is refused and also left out
    // of the suggested names.
    const auto fits = [kind](const TypeInfo* type) { return type && type->kind == kind && type->create; };
    if (const TypeInfo* type = find(name); fits(type)) {
        markUsedByContent(*type);
        return *type;
    }
    std::vector<std::string> names;
    for (const TypeInfo* type : all()) {
        if (fits(type)) names.push_back(type->name);
    }
    where.fail(unknownName(kind == TypeInfo::Kind::Component ? "component" : "asset type", name, names));
}

std::vector<const TypeInfo*> Types::all() {
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : registry()) types.push_back(type);
    return types;
}

void Types::markUsedByContent(const TypeInfo& type) { runState<TypeUse>().byContent.insert(&type); }

bool Types::isUsedByContent(const TypeInfo& type) { return runState<TypeUse>().byContent.contains(&type); }

// A kind of a type is that type too, so its bases start with it.
void Types::markStarted(const TypeInfo& type) {
    std::vector<const TypeInfo*>& started = runState<TypeUse>().startedByIndex;
    for (const TypeInfo* kind = &type; kind; kind = kind->base) {
        // For a type with index 5 and a base with index 2, the list grows to 6 entries, and 5 and
        // 2 are filled. Entries for types that have not started stay null, which started() skips.
        if (kind->index >= started.size()) started.resize(kind->index + 1);
        started[kind->index] = kind;
    }
}

std::vector<const TypeInfo*> Types::started() {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* type : runState<TypeUse>().startedByIndex) {
        if (type) types.push_back(type);
    }
    // Index order depends on which type was described first, so sorting by name keeps the result
    // steady.
    std::ranges::sort(types, {}, &TypeInfo::name);
    return types;
}

}  // namespace corvane
