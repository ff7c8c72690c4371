#pragma once
// Text between the program's UTF-8 strings and the toolkit's strings.
#include <wx/string.h>

#include <string>

namespace corvane {

inline std::string Utf8(const wxString& text) {
    return std::string(text.utf8_str());
}

inline wxString FromUtf8(const std::string& text) {
    return wxString::FromUTF8(text.c_str());
}

}  // namespace corvane
