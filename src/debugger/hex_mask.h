#pragma once
// A hex mask such as "0xHHHHHHH0": a fixed beginning ("0x"), then positions
// that hold hexadecimal digits ("H") or a fixed character. An edit field
// with a mask keeps its text in the mask's shape whatever the user types.
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// The text after an edit, put back into the mask's shape: the digits after
// the fixed beginning fill the positions from the left (missing ones are 0,
// extra ones are dropped) and fixed positions keep their character. Nothing
// when the edit removed the fixed beginning or brought in anything but hex
// digits: the field then keeps its previous text.
std::optional<std::string> FitMask(std::string_view mask, std::string_view edited);

}  // namespace corvane
