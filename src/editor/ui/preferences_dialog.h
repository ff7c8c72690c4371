#pragma once
// The Preferences dialog: a tree of pages (General, Editor, Editor::Font,
// Editor::Color, Build) with OK and Cancel.
#include "editor/preferences_model.h"

class wxWindow;

namespace corvane {

inline constexpr char kPreferencesTitle[] = "Preferences";

// Shows the dialog over a copy of values. On OK values takes what the pages
// hold and the result is true; on Cancel values stay as they were.
bool RunPreferences(wxWindow* parent, PreferenceValues& values);

}  // namespace corvane
