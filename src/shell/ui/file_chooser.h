#pragma once
// The shared file dialog: every command that asks for files to open or a
// name to save under uses it, so it starts where the user last chose files.
#include <string>

class wxWindow;

namespace corvane {

class FileChooser {
  public:
    // Shows the dialog over parent with the title, the toolkit's flags and
    // the filter ("description|patterns|" pairs; "" gives the default). On OK
    // the chosen paths come back joined by "|" and the directory of the first
    // becomes the next starting point; false when cancelled (paths untouched).
    bool Choose(wxWindow* parent, std::string& paths, const std::string& title, long flags,
                bool open, std::string filter);

  private:
    std::string lastDirectory_;
};

}  // namespace corvane
