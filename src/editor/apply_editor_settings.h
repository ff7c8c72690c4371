#pragma once
// Pushing the shared editor settings into one source window's component, and
// the line-number switch that acts on every open source window at once.
#include <functional>
#include <string>
#include <vector>

#include "editor/editor_control.h"
#include "editor/editor_settings.h"
#include "editor/source_document.h"

namespace corvane {

// Maps a stored font name to a face the system has (the windowing side knows
// the installed fonts); without one the name is used as stored.
using FontFaceResolver = std::function<std::string(const std::string&)>;

// firstApplicationPending: true for a document never configured before; the
// one-time setup runs then and the flag is cleared.
void ApplyEditorSettings(CEditorControl& control, const CEditorSettings& settings,
                         DocumentType type, bool& firstApplicationPending,
                         const FontFaceResolver& resolveFont = {});

// Shows or hides the line-number margin, leaving a margin that already has
// the wanted state alone.
void SetLineNumberMargin(CEditorControl& control, bool shown);

// Flips the line-number setting and applies it to every given window.
void ToggleLineNumbers(CEditorSettings& settings, const std::vector<CEditorControl*>& controls);

}  // namespace corvane
