/*
 * Collects lines between the two sentinels and starts afresh at each of them, so a published list
 * holds one answer only.
 */
#include "debugger/response_parser.h"

namespace corvane {

void TextRowsParser::Take(std::string_view line) {
    if (line == kBeginSentinel) {
        rows_.clear();
        return;
    }
    if (line == kEndSentinel) {
        publish_(std::move(rows_));
        rows_.clear();
        return;
    }
    std::string row(line);
    if (row.starts_with('\t')) row.replace(0, 1, "    ");
    rows_.push_back(std::move(row));
}

}  // namespace corvane
