/*
 * Calls the library's entry points, both by name and through the wrappers for arguments and
 * records, to pin down how handles, texts, lists and truth values cross the border. The
 * NativeLibrary tests cover bad input, clean-up, conversion and missing entries; the NativeRecords
 * tests cover copying, disposal and refused arguments. A record holds a handle that counts as
 * allocated until it is released, so several tests compare that count with an exact number. The
 * count belongs to the whole process, so a record leaked by one test can upset a later one.
 */
#include <gmock/gmock.h>

#include <functional>

#include "backend/native/native_functions.h"
#include "backend/records/data_records.h"
#include "backend/records/message_record.h"
#include "backend/records/player_records.h"
#include "backend/records/tournament_record.h"

namespace corvane::native {
namespace {

using Records = NativeRecordFunctions;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

/// Zero, null or false for every parameter, and the given value for every handle.
template <class T>
T emptyArgument(Handle handle) {
    // Handles have to be picked out first, since the general case below would turn them into zero
    // and the bad handle would never reach the entry.
    if constexpr (std::is_same_v<T, Handle>) return handle;
    return T{};
}

template <class Result, class... Parameters>
void callWithNothing(const char* name, Handle handle, std::type_identity<Result(Parameters...)>) {
    // The lookup gives an address without a type, so the cast has to match the real signature.
    // That is why the signature comes from the lists that the macros walk through.
    const auto function = reinterpret_cast<Result (*)(Parameters...)>(findEntryPoint(name));
    // An entry that gives back a handle may have made a new record. It is released at once, or the
    // count at the end could not be 0.
    if constexpr (std::is_same_v<Result, Handle>) {
        Records::Native_ReleaseHandle(function(emptyArgument<Parameters>(handle)...));
    } else {
        function(emptyArgument<Parameters>(handle)...);
    }
}

TEST(NativeLibrary, EveryEntryPointIsExportedAndSurvivesNullsAndBadHandles) {
    const Handle released = Records::Native_CreateSCUPackage();
    ASSERT_TRUE(Records::Native_ReleaseHandle(released));
    // The negative length still gives an array with a live handle, as its release at the end
    // shows.
    const Handle ofAnotherKind = Records::Native_CreateSCUPackageArray(-5);

    // Four kinds of bad handle: none, one already released, a made-up one, and a live one of a
    // kind that entries for other records do not expect.
    for (const Handle handle : {Handle::None, released, Handle{0xDEAD0000}, ofAnotherKind}) {
#define CALL_FIELD(Record, FieldType, Name)                                                                 \
    callWithNothing("Native_" #Record "_Set" #Name, handle, std::type_identity<void(Handle, FieldType)>()); \
    callWithNothing("Native_" #Record "_Get" #Name, handle, std::type_identity<FieldType(Handle)>());
// Leaves out Native_ReleaseHandle, which would free the live array in the fourth round, although
// the test still needs it at the end.
#define CALL_ENTRY(Result, Name, Parameters)               \
    if (std::string_view(#Name) != "Native_ReleaseHandle") \
        callWithNothing(#Name, handle, std::type_identity<Result Parameters>());
        SOCIAL_ALL_FIELDS(CALL_FIELD)
        SOCIAL_ALL_ENTRIES(CALL_ENTRY)
#undef CALL_ENTRY
#undef CALL_FIELD
        NativeCoreFunctions::Tick(0);
    }
    // The calls above may have left requests waiting, so the library is cleaned up before anything
    // is counted.
    NativeCoreFunctions::CleanUp();

    // A second release is refused, while the array can still be released, so none of the calls
    // above has freed it.
    EXPECT_FALSE(Records::Native_ReleaseHandle(released));
    EXPECT_TRUE(Records::Native_ReleaseHandle(ofAnotherKind));
    EXPECT_EQ(BaseData::GetAllocatedDataCount(), 0);
}

// Each request completes exactly once, also when the library is cleaned up before it ran or before its completion was
// delivered: then it fails, or is delivered, inside the clean-up.
TEST(NativeLibrary, RequestsThatWaitAtACleanUpCompleteOnceAndFail) {
    // Static, so that the callback can reach it without a capture, and therefore emptied below in
    // case the test runs more than once in a process.
    static std::vector<std::pair<uint32_t, bool>> heard;
    heard.clear();
    const EchoDelegate done = [](uint32_t askId, Text, Text, Bool succeeded) {
        heard.emplace_back(askId, isTrue(succeeded));
        // The first completion cleans the library up while the second waits to be delivered.
        if (askId == 1) NativeCoreFunctions::CleanUp();
    };
    NativeCoreFunctions::Echo(1, "", done, "first");
    NativeCoreFunctions::Echo(2, "", done, "second");
    NativeCoreFunctions::Tick(0);
    NativeCoreFunctions::Echo(3, "", done, "third");
    NativeCoreFunctions::CleanUp();
    // Further ticks give a second completion the chance to show up as an extra entry.
    for (int tick = 0; tick < 3; ++tick) NativeCoreFunctions::Tick(0);
    using testing::Pair;
    EXPECT_THAT(heard, ElementsAre(Pair(1, false), Pair(2, false), Pair(3, false)));
}

TEST(NativeLibrary, TextsTruthValuesAndListsCrossAsTheLibraryExpects) {
    const std::string empty;
    // A missing text crosses as a null pointer, an empty one as a pointer to its terminator, and
    // the two must not be mixed up.
    EXPECT_EQ(Argument<Text>(std::optional<std::string>()).get(), nullptr);
    ASSERT_NE(Argument<Text>(empty).get(), nullptr);
    EXPECT_EQ(*Argument<Text>(empty).get(), '\0');
    EXPECT_EQ(received(Text(nullptr)), std::nullopt);

    const std::vector<std::string> noTexts, twoTexts{"a", ""};
    const Argument<Texts> none(noTexts);
    // A null pointer ends a list, so an empty text inside does not: {"a", ""} has "" at index 1
    // and the end at index 2.
    EXPECT_EQ(none.get()[0], nullptr);
    const Argument<Texts> two(twoTexts);
    EXPECT_STREQ(two.get()[1], "");
    EXPECT_EQ(two.get()[2], nullptr);

    EXPECT_EQ(Argument<Bool>(true).get(), Bool{1});
    // Coming in, any value but 0 is true, even -1; going out, true is exactly 1.
    for (const int32_t bits : {1, 2, -1}) EXPECT_TRUE(received(Bool{bits})) << bits;
    EXPECT_FALSE(received(Bool{0}));
}

TEST(NativeLibrary, AMissingEntryPointFailsTheCallAndNamesItself) {
    // Making the entry point with an unknown name does not throw yet. The exception comes with the
    // call.
    const EntryPoint<void()> missing("NoSuchEntry");
    EXPECT_THAT([&] { missing(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("NoSuchEntry")));
}

TEST(NativeRecords, AWrongKindOrAnIndexOutOfRangeGivesAnEmptyAnswerAndAMissingText) {
    DataArray<SCMessage> messages = SCMessage::ConstructArray();
    SCMessage::AddMessageToArray(messages, "topic", "body", true);
    // The array holds one element, so -1 and 1 lie just outside on either side. Both give an empty
    // record instead of an exception, and the texts of such a record are missing.
    EXPECT_TRUE(messages.GetArrayElementCopy(-1).IsInvalid());
    EXPECT_EQ(messages.GetArrayElementCopy(1).Body(), std::nullopt);
    EXPECT_EQ(SCTournamentData().Name(), std::nullopt);

    // Puts the handle of one kind into the class of another. The write is dropped, the read gives
    // nothing and the array refuses the copy, so its length stays 1.
    SCMessage impostor(Records::Native_CreateSCUPlayerkData());
    impostor.SetBody("text");
    EXPECT_EQ(impostor.Body(), std::nullopt);
    EXPECT_FALSE(messages.CopyElementToArray(impostor));
    EXPECT_EQ(messages.Length(), 1);
}

TEST(NativeRecords, CopiesAreIndependentAndEachIsReleasedOnce) {
    DataArray<SCPackageData> packages = SCPackageData::ConstructArray(1);
    SCPackageData package = SCPackageData::Construct();
    package.SetPackage("first");
    packages.CopyElementToArray(package);
    package.SetPackage("changed");

    package = packages.GetArrayElementCopy(0);
    // The two are the array and the new copy: the assignment has released the record that package
    // held before.
    EXPECT_EQ(BaseData::GetAllocatedDataCount(), 2);
    // The second Dispose has nothing left to release, and the copy taken from the array outlives
    // it.
    packages.Dispose();
    packages.Dispose();
    EXPECT_EQ(package.Package(), "first");
    EXPECT_THROW(packages.Length(), std::invalid_argument);

    package.SetHandle(Handle::None);
    // Setting the empty handle released the copy as well, which takes the count from 1 to 0.
    EXPECT_TRUE(package.IsInvalid());
    EXPECT_EQ(BaseData::GetAllocatedDataCount(), 0);
}

TEST(NativeRecords, ADisposedRecordIsRefusedNamingTheParameterItWasGivenFor) {
    DataArray<SCMessage> disposedArray = SCMessage::ConstructArray();
    disposedArray.Dispose();
    SCPackageData disposedRecord = SCPackageData::Construct();
    disposedRecord.Dispose();
    DataArray<SCPackageData> packages = SCPackageData::ConstructArray(0);

    // Each case passes something disposed for a different parameter. The message must begin with
    // the name of that parameter, so that a caller learns which argument was refused.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { disposedRecord.Package(); }, "Handle"},
        {[&] { disposedArray.Length(); }, "ArrayHandle"},
        {[&] { packages.CopyElementToArray(disposedRecord); }, "ElementHandle"},
        {[&] { SCMessage::AddMessageToArray(disposedArray, "topic", "body", false); }, "InArray"},
    };
    for (const auto& [call, parameter] : cases) {
        EXPECT_THAT(call, testing::ThrowsMessage<std::invalid_argument>(testing::StartsWith(parameter + ":")));
    }
    // The refused copy has left the target array as it was.
    EXPECT_EQ(packages.Length(), 0);
}

TEST(NativeRecords, TextListsCrossUnharmedAndAnEmptyOneIsNone) {
    // The empty text in the middle must not cut the list short, and the letters outside ASCII must
    // arrive unchanged.
    EXPECT_THAT(SCStringArray::GetTestStringArray().GetStrings(), Optional(ElementsAre("first", "", "żółw ★")));
    EXPECT_EQ(SCStringArray().GetStrings(), std::nullopt);
}

}  // namespace
}  // namespace corvane::native
