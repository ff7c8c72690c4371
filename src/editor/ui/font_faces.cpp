#include "editor/ui/font_faces.h"

#include <wx/font.h>
#include <wx/fontenum.h>

#include <map>

namespace corvane {

std::string ResolveFontFace(const std::string& name) {
    // Asking the system for its faces is slow, and every style of every
    // document asks: remember the answers.
    static std::map<std::string, std::string> resolved;
    auto known = resolved.find(name);
    if (known != resolved.end()) return known->second;
    std::string face = name;
    if (name.empty() || !wxFontEnumerator::IsValidFacename(wxString::FromUTF8(name.c_str()))) {
        wxFont fixed(wxFontInfo().Family(wxFONTFAMILY_TELETYPE));
        face = fixed.GetFaceName().utf8_string();
        if (face.empty()) face = "Monospace";
    }
    resolved.emplace(name, face);
    return face;
}

}  // namespace corvane
