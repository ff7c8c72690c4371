#pragma once
#include <string>

namespace corvane {

// The stored font name when the system has that face, else the toolkit's
// fixed-width face (the stored default "Fixedsys" rarely exists here).
std::string ResolveFontFace(const std::string& name);

}  // namespace corvane
