#pragma once
// A file shown by the binary viewer, read row by row when a row is drawn:
// the file is never held in memory as a whole.
#include <cstdint>
#include <memory>
#include <string>

#include "downloader/hex_rows.h"

namespace corvane {

class BinaryFile {
  public:
    // Opens a regular file (a pipe would block the program and a device may
    // never end, so neither is opened); reason says why another cannot be.
    static std::unique_ptr<BinaryFile> Open(const std::string& path, std::string& reason);
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // The size the file has now.
    uint64_t Size() const;
    // The row starting at address; a short row at the end of the file, an
    // empty one beyond it or when the read fails.
    HexRow RowAt(uint64_t address) const;

  private:
    explicit BinaryFile(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace corvane
