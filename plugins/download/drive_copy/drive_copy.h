#pragma once
// Copying an image onto a board's drag-and-drop drive: written under a
// temporary name in the drive folder, synced, renamed to its own name and
// read back.
#include <string>

#include "progress_worker.h"

namespace flashwick {

// Why folder cannot take a file ("" when it can): missing, no folder, or
// read-only.
std::string DriveFolderProblem(const std::string& folder);

// Copies image into folder under its own name; the error, or "" on success.
// The final name only ever holds the whole image.
std::string CopyToDrive(const std::string& image, const std::string& folder, WorkControl& control);

}  // namespace flashwick
