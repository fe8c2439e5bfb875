/*
 * Writes contact sheets to a temporary PNG and checks the picture's size from the file itself, and
 * the message for a path that does not exist.
 */
#include "app/sheet/contact_sheet.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/engine_test.h"

namespace corvane {
namespace {

class ContactSheetTest : public EngineTest {
protected:
    ContactSheetTest() { stopEngine(); }
    ~ContactSheetTest() override { std::filesystem::remove(sheet.file); }

    /// The width and height in the header of the written PNG.
    std::pair<int, int> writtenSize() const {
        // In a PNG the width starts at byte 16 and the height at byte 20, as big-endian 32-bit
        // numbers. Their low two bytes are enough below 65536. A file that cannot be read leaves
        // zeros, which give 0 by 0.
        unsigned char header[24] = {};
        std::ifstream(sheet.file, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
        return {header[18] * 256 + header[19], header[22] * 256 + header[23]};
    }

    // The process id keeps test processes that run side by side from sharing a file.
    SheetOptions sheet{.file = testing::TempDir() + "corvane-sheet-" + std::to_string(getpid()) + ".png",
                       .cellSize = 64};
};

TEST_F(ContactSheetTest, HasACellForEachViewOfAModelAndEachMomentOfAnEffect) {
    sheet.paths = {"Models/Enemies/DesertScout", "Effects/Impact"};
    sheet.views = {"front", "40,90"};
    sheet.columns = 5;
    EXPECT_TRUE(writeContactSheet(sheet, options));
    // Five cells with four gaps of 4 pixels make 336, and two rows with one gap make 132.
    EXPECT_EQ(writtenSize(), std::pair(5 * 64 + 4 * 4, 2 * 64 + 4));
}

TEST_F(ContactSheetTest, SaysWhatCannotBeDrawn) {
    sheet.paths = {"Models/Enemies/DesertScoot"};
    EXPECT_THAT([&] { writeContactSheet(sheet, options); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("'Models/Enemies/DesertScout'")));
}

}  // namespace
}  // namespace corvane
