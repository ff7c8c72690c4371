#include "debugger/hex_mask.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(HexMaskTest, AnEditIsPutBackIntoTheMasksShape) {
    struct Case {
        const char* mask;
        const char* edited;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        // "2" typed after "0x" pushes a digit out at the end.
        {"0xHHHHHHH0", "0x200000000", "0x20000000"},
        {"0xHHHHHHH0", "0x2000ff000", "0x2000ff00"},
        // The last "0" is fixed: a digit typed at the end goes.
        {"0xHHHHHHH0", "0x000000005", "0x00000000"},
        {"0xHHHHHHH0", "0x2000ffe5", "0x2000ffe0"},
        // A deleted digit becomes 0 at the end.
        {"0xHHHHHHH0", "0x200000", "0x20000000"},
        {"0xHHHHHHH0", "0x", "0x00000000"},
        {"0xHHHHHHH0", "0xABCDEF10", "0xABCDEF10"},
        // Anything else keeps the previous text.
        {"0xHHHHHHH0", "20x00000000", std::nullopt},
        {"0xHHHHHHH0", "x00000000", std::nullopt},
        {"0xHHHHHHH0", "0x2g000000", std::nullopt},
        {"0xHHHHHHH0", "0x0;quit", std::nullopt},
        {"0xH", "0xf4", "0xf"},
        {"0xH", "0x", "0x0"},
        {"0xHHHH", "0x12345", "0x1234"},
    };
    for (const Case& c : cases) EXPECT_EQ(FitMask(c.mask, c.edited), c.text) << c.edited;
}

}  // namespace
}  // namespace corvane
