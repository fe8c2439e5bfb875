/*
 * Compares type names taken from a template argument with those taken from `typeid`, both without
 * the enclosing `corvane` and unnamed namespaces.
 */
#include "engine/core/runtime_type_name.h"

#include <gmock/gmock.h>

#include "engine/core/type_name.h"

namespace corvane {
namespace {

struct Plain {};
namespace inner {
struct Nested {
    // A virtual member makes `typeid` on a base reference report the object's real type.
    virtual ~Nested() = default;
};
struct Derived : Nested {};
}  // namespace inner

TEST(TypeName, ReadsTheSameAtCompileAndRunTime) {
    EXPECT_EQ(typeName<Plain>(), "Plain");
    EXPECT_EQ(runtimeTypeName(typeid(Plain)), "Plain");
    EXPECT_EQ(typeName<inner::Nested>(), "inner::Nested");
    EXPECT_EQ(runtimeTypeName(typeid(inner::Nested)), "inner::Nested");
}

TEST(TypeName, NamesTheDynamicTypeOfAnObject) {
    const inner::Derived derived;
    const inner::Nested& seenAsBase = derived;
    EXPECT_EQ(runtimeTypeName(typeid(seenAsBase)), "inner::Derived");
    EXPECT_EQ(runtimeTypeName(typeid(int)), "int");
}

}  // namespace
}  // namespace corvane
