#pragma once
// The component's style queries, which the program itself never sends.
namespace corvane::test {

constexpr unsigned kStyleGetFore = 2481;
constexpr unsigned kStyleGetBack = 2482;
constexpr unsigned kStyleGetBold = 2483;
constexpr unsigned kStyleGetItalic = 2484;
constexpr unsigned kStyleGetSize = 2485;
constexpr unsigned kStyleGetUnderline = 2488;

}  // namespace corvane::test
