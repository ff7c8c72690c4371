#pragma once
// The page's two forms as the view draws them itself: the address a
// submitted "get" form goes to, and the colours its buttons ask for.
#include <string>
#include <string_view>

namespace corvane {

// What a browser asks for when a "get" form is sent with one submit button:
// the action, "?", then the button's name and value, form-encoded.
std::string SubmittedFormLink(std::string_view action, std::string_view name,
                              std::string_view value);

// The value of one property of an inline style ("color: #000000; ..."),
// property names compared without letter case; "" when it is not there.
std::string StyleValue(std::string_view style, std::string_view property);

}  // namespace corvane
