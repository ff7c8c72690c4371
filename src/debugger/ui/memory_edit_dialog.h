#pragma once
// "Memory Edit": the eight halfwords of a Memory row in masked fields, to be
// changed and written back.
#include <wx/dialog.h>

#include <array>
#include <optional>
#include <string>

#include "debugger/memory_command.h"

namespace corvane {

class CMaskedHexField;

class CMemoryEditDialog : public wxDialog {
  public:
    CMemoryEditDialog(wxWindow* parent, const MemoryHalfwords& values);

    MemoryHalfwords Values() const;
    CMaskedHexField& Field(size_t index) { return *fields_[index]; }

  private:
    std::array<CMaskedHexField*, 8> fields_{};
};

// The halfwords as the user left them; nothing after Cancel.
std::optional<MemoryHalfwords> EditMemoryRow(wxWindow* parent, const MemoryHalfwords& values);

}  // namespace corvane
