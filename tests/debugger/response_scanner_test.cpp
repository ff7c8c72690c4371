// The debugger's output as the reader splits it: recorded answers of the
// kit's debugger fed byte by byte.
#include "debugger/response_scanner.h"

#include <gtest/gtest.h>

#include "debugger/recorded_gdb_output.h"
#include "debugger/source_position.h"

namespace corvane::test {
namespace {

using Kind = ScanEvent::Kind;

std::vector<ScanEvent> Scan(std::string_view output) {
    ResponseScanner scanner;
    std::vector<ScanEvent> events;
    for (char byte : output)
        if (auto event = scanner.Add(byte)) events.push_back(std::move(*event));
    EXPECT_EQ(scanner.Pending(), "") << "output left after the last prompt";
    return events;
}

std::string Describe(const ScanEvent& e) {
    const char* kind = e.kind == Kind::Line     ? "line"
                       : e.kind == Kind::Prompt ? "prompt"
                                                : "position";
    return std::string(kind) + " " + e.text;
}

std::vector<std::string> Described(std::string_view output) {
    std::vector<std::string> described;
    for (const auto& e : Scan(output)) described.push_back(Describe(e));
    return described;
}

const std::string kDir(kRecordedProjectDir);

TEST(ResponseScanner, SplitsRecordedAnswersIntoLinesPositionsAndPrompts) {
    const struct {
        const char* recording;
        std::vector<std::string> events;
    } cases[] = {
        {"next", {"position " + kDir + "/main.c:122:2787:beg:0x380", "prompt (kestrel-gdb)"}},
        // A ")" inside ordinary output is text; only the marked prompt ends.
        {"ptype_function_pointer", {"line type = int (*)(int)", "prompt (kestrel-gdb)"}},
        // Interrupted at the prompt: a line, then a second prompt.
        {"interrupt_at_prompt", {"line Quit", "prompt (kestrel-gdb)"}},
        {"continue_to_stored_breakpoint",
         {"line Continuing.", "line ", "line Breakpoint 1, main () at main.c:121",
          "position " + kDir + "/main.c:121:2755:beg:0x368", "line Kestrel blinky on UART0",
          "prompt (kestrel-gdb)"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Described(RecordedGdbOutput(c.recording)), c.events) << c.recording;
}

// Every recording ends in exactly the prompts it holds; no line keeps a
// line feed, a leading blank or a position marker.
TEST(ResponseScanner, EveryRecordingEndsWithItsPrompt) {
    for (const std::string& name : RecordedGdbNames()) {
        const std::string output = RecordedGdbOutput(name);
        if (output.empty() || name.starts_with("breakpoint_info_")) continue;
        const auto events = Scan(output);
        ASSERT_FALSE(events.empty()) << name;
        EXPECT_EQ(events.back().kind, Kind::Prompt) << name;
        size_t prompts = 0;
        for (size_t at = output.find('\x19'); at != std::string::npos;
             at = output.find('\x19', at + 1))
            ++prompts;
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [](const ScanEvent& e) { return e.kind == Kind::Prompt; }),
                  static_cast<long>(prompts))
            << name;
        for (const auto& e : events) {
            EXPECT_EQ(e.text.find('\n'), std::string::npos) << name;
            EXPECT_FALSE(e.text.starts_with(' ')) << name << ": " << e.text;
            if (e.kind == Kind::Line) {
                EXPECT_FALSE(e.text.starts_with("\x1a")) << name;
            }
        }
    }
}

// Disassembly rows lose their indentation; the current row keeps its mark.
TEST(ResponseScanner, DisassemblyRowsLoseTheirIndentation) {
    const auto events = Scan(RecordedGdbOutput("disassemble"));
    ASSERT_GT(events.size(), 3u);
    EXPECT_TRUE(events[0].text.starts_with("Dump of assembler code")) << events[0].text;
    EXPECT_TRUE(events[1].text.starts_with("0x")) << events[1].text;
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const ScanEvent& e) { return e.text.starts_with("=> 0x"); }),
              1);
}

// The same answer with CR LF line ends and NUL bytes gives the same events.
TEST(ResponseScanner, CarriageReturnsBeforeLineFeedsAndNulBytesAreDropped) {
    const std::string output = RecordedGdbOutput("continue_to_stored_breakpoint");
    std::string mangled;
    for (char c : output) {
        if (c == '\n') mangled += '\r';
        mangled += c;
        if (c == 'C') mangled += '\0';
    }
    EXPECT_EQ(Described(mangled), Described(output));
}

TEST(SourcePosition, TakesTheFileAndLineOfEveryRecordedAnnotation) {
    int seen = 0;
    for (const std::string& name : RecordedGdbNames()) {
        for (const auto& e : Scan(RecordedGdbOutput(name))) {
            if (e.kind != Kind::Annotation) continue;
            ++seen;
            const auto position = ParseSourcePosition(e.text);
            ASSERT_TRUE(position) << e.text;
            EXPECT_TRUE(position->file.starts_with(kDir)) << e.text;
            EXPECT_GT(position->line, 0) << e.text;
        }
    }
    EXPECT_GT(seen, 5);
    EXPECT_EQ(ParseSourcePosition(kDir + "/main.c:122:2787:beg:0x380"),
              (SourcePosition{kDir + "/main.c", 122}));
}

TEST(SourcePosition, RefusesAnnotationsWithoutAFileAndLine) {
    for (const char* text : {"", "   ", "main.c", "::", "main.c::", "main.c:x:1", "main.c:0:1"})
        EXPECT_EQ(ParseSourcePosition(text), std::nullopt) << text;
    // Empty fields are skipped, leading blanks ignored.
    EXPECT_EQ(ParseSourcePosition("  main.c::12:3"), (SourcePosition{"main.c", 12}));
}

}  // namespace
}  // namespace corvane::test
