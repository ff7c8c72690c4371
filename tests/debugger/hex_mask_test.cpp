#include "debugger/hex_mask.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

constexpr std::string_view kAddressMask = "0xHHHHHHH0";

TEST(HexMaskTest, DigitsGoOnlyToTheTypablePositions) {
    struct Case {
        MaskedText now;
        char typed;
        std::optional<MaskedText> next;
    };
    const Case cases[] = {
        {{"0x00000000", 0}, '2', MaskedText{"0x20000000", 3}},  // skips the fixed "0x"
        {{"0x20000000", 3}, 'F', MaskedText{"0x2F000000", 4}},
        {{"0x20000000", 8}, 'a', MaskedText{"0x200000a0", 9}},
        {{"0x20000000", 9}, '1', std::nullopt},  // the last "0" is fixed
        {{"0x20000000", 3}, 'g', std::nullopt},
        {{"0x20000000", 3}, ';', std::nullopt},
        {{"0x2000", 3}, '1', std::nullopt},  // not the mask's length
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypeInMask(kAddressMask, c.now, c.typed), c.next)
            << c.now.text << " at " << c.now.caret << " typing " << c.typed;
}

TEST(HexMaskTest, ErasingSetsADigitBackToZero) {
    EXPECT_EQ(EraseInMask(kAddressMask, {"0x2F000000", 4}, false), (MaskedText{"0x20000000", 3}));
    EXPECT_EQ(EraseInMask(kAddressMask, {"0x2F000000", 2}, false), std::nullopt);
    EXPECT_EQ(EraseInMask(kAddressMask, {"0x2F000000", 0}, true), (MaskedText{"0x0F000000", 3}));
    EXPECT_EQ(EraseInMask(kAddressMask, {"0x2F00000a", 9}, true), std::nullopt);
    EXPECT_EQ(EraseInMask("0xH", {"0xf", 3}, false), (MaskedText{"0x0", 2}));
}

TEST(HexMaskTest, StartsWithZerosInTheTypablePositions) {
    EXPECT_EQ(MaskZero(kAddressMask), "0x00000000");
    EXPECT_EQ(MaskZero("0xHHHH"), "0x0000");
}

}  // namespace
}  // namespace corvane
