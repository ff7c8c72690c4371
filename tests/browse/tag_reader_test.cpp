#include "browse/tag_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "support/test_environment.h"

namespace corvane {

void PrintTo(const TagEntry& e, std::ostream* os) {
    *os << e.name << " | " << e.file << " | " << e.pattern << " | " << e.kind << " | " << e.line
        << " | access " << static_cast<int>(e.access) << " | image " << static_cast<int>(e.image)
        << " | " << e.scope << " | container " << e.container;
}

namespace {

std::vector<TagEntry> RecordedEntries(const std::string& name) {
    return ReadTagFile(
        test::ReadFileBytes(std::string(CORVANE_SOURCE_DIR) + "/tests/browse/recorded/" + name));
}

const TagEntry* Find(const std::vector<TagEntry>& entries, const std::string& name,
                     const std::string& file) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const TagEntry& entry) {
        return entry.name == name && entry.file == file;
    });
    return it == entries.end() ? nullptr : &*it;
}

struct EntryCase {
    const char* recording;
    TagEntry expected;
};

using I = ClassViewImage;
using A = TagAccess;

const EntryCase kEntries[] = {
    // Functions and variables of a C file go to their kind's group.
    {"c_program.tags",
     {"main", "main.c", "int main(void)", 'f', 5, A::Public, I::PublicFunction, "Functions",
      false}},
    // The source line held a TAB: the pattern is joined back without it.
    {"c_program.tags",
     {"counter", "main.c", "intcounter;", 'v', 4, A::Public, I::PublicVariable, "Variables",
      false}},
    // Trimmed first, then the brace goes: the blank before it stays.
    {"c_program.tags",
     {"blink", "main.c", "static void blink(int times) ", 'f', 18, A::Public, I::PublicFunction,
      "Functions", false}},
    // Macros are addressed by line number: the source line is read later.
    {"c_program.tags",
     {"LED_PIN", "main.c", "", 'd', 1, A::Public, I::OtherSymbol, "Macros", false}},
    {"c_program.tags",
     {"point", "main.c", "struct point ", 's', 10, A::Public, I::Class, "ROOT", true}},
    {"c_program.tags",
     {"x", "main.c", "int x;", 'm', 11, A::Public, I::PublicVariable, "point", false}},
    // A union's members carry union:, which names no scope.
    {"c_program.tags",
     {"i", "main.c", "union word { int i; char c[4]; };", 'm', 17, A::Public, I::PublicVariable,
      "Members", false}},
    {"c_program.tags",
     {"word", "main.c", "union word { int i; char c[4]; };", 'u', 17, A::Public, I::OtherSymbol,
      "Unions", false}},
    {"c_program.tags",
     {"byte_t", "main.c", "typedef unsigned char byte_t;", 't', 15, A::Public, I::OtherSymbol,
      "Typedefs", false}},
    {"c_program.tags",
     {"RED", "main.c", "enum colour { RED, GREEN };", 'e', 16, A::Public, I::OtherSymbol, "Enum",
      false}},
    // An enumeration name has no group of its own.
    {"c_program.tags",
     {"colour", "main.c", "enum colour { RED, GREEN };", 'g', 16, A::Public, I::OtherSymbol,
      "Functions", false}},
    // Access decides the image of members and methods.
    {"cpp_classes.tags",
     {"Foo", "classes.cpp", "class Foo ", 'c', 1, A::Public, I::Class, "ROOT", true}},
    {"cpp_classes.tags",
     {"x", "classes.cpp", "int x;", 'm', 2, A::Private, I::PrivateVariable, "Foo", false}},
    {"cpp_classes.tags",
     {"bar", "classes.cpp", "void bar() {}", 'f', 5, A::Public, I::PublicFunction, "Foo", false}},
    {"cpp_classes.tags",
     {"Inner", "classes.cpp", "class Inner ", 'c', 10, A::Public, I::Class, "Outer", true}},
    {"cpp_classes.tags",
     {"depth", "classes.cpp", "int depth;", 'm', 12, A::Protected, I::ProtectedVariable,
      "Outer::Inner", false}},
    {"cpp_classes.tags",
     {"walk", "classes.cpp", "void walk() {}", 'f', 13, A::Protected, I::ProtectedFunction,
      "Outer::Inner", false}},
    {"cpp_classes.tags",
     {"tools", "classes.cpp", "namespace tools ", 'n', 17, A::Public, I::OtherSymbol, "Namespaces",
      false}},
    // namespace: is no scope: the structure stands at the top, its
    // namespace kept for the name its members give it.
    {"cpp_classes.tags",
     {"Gauge", "classes.cpp", "struct Gauge ", 's', 18, A::Public, I::Class, "ROOT", true,
      "tools"}},
    {"cpp_classes.tags",
     {"level", "classes.cpp", "int level;", 'm', 19, A::Public, I::PublicVariable, "tools::Gauge",
      false}},
    // Assembler symbols all go to "Tags"; an assembler macro is no member.
    {"assembler.tags",
     {"VECTORS", "startup.s", "#define VECTORS 16", 'd', 1, A::Public, I::OtherSymbol, "Tags",
      false}},
    {"assembler.tags",
     {"STACK_SIZE", "startup.s", "STACK_SIZE equ 0x400", 'd', 2, A::Public, I::OtherSymbol, "Tags",
      false}},
    {"assembler.tags",
     {"DELAY", "startup.s", "DELAY macro", 'm', 3, A::Public, I::OtherSymbol, "Tags", false}},
    // Labels are an assembler file's symbols.
    {"assembler.tags",
     {"reset_handler", "startup.s", "reset_handler:", 'l', 8, A::Public, I::OtherSymbol, "Tags",
      false}},
    // A structure known only by its typedef's name is shown as a structure
    // of that name, and its members name it.
    {"typedefs.tags", {"Pair", "typedefs.c", "} Pair;", 't', 4, A::Public, I::Class, "ROOT", true}},
    {"typedefs.tags",
     {"a", "typedefs.c", "int a;", 'm', 2, A::Public, I::PublicVariable, "Pair", false}},
    // A variable of an unnamed structure stays a variable; its members
    // name a structure that is never shown.
    {"typedefs.tags",
     {"gauge_state", "typedefs.c", "} gauge_state;", 'v', 14, A::Public, I::PublicVariable,
      "Variables", false}},
    {"typedefs.tags",
     {"level", "typedefs.c", "int level;", 'm', 13, A::Public, I::PublicVariable, "__anon3",
      false}},
    // A typedef of a named structure stays a typedef.
    {"typedefs.tags",
     {"Tagged", "typedefs.c", "typedef struct tagged { int z; } Tagged;", 't', 6, A::Public,
      I::OtherSymbol, "Typedefs", false}},
};

TEST(TagReaderTest, EntriesOfRecordedTagFiles) {
    for (const EntryCase& c : kEntries) {
        SCOPED_TRACE(std::string(c.recording) + " " + c.expected.name);
        const std::vector<TagEntry> entries = RecordedEntries(c.recording);
        const TagEntry* entry = Find(entries, c.expected.name, c.expected.file);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(*entry, c.expected);
    }
}

struct CountCase {
    const char* recording;
    size_t entries;  // the lines that are not header lines, less the dropped ones
};

const CountCase kCounts[] = {
    {"c_program.tags", 15},
    {"cpp_classes.tags", 11},
    {"assembler.tags", 4},
    {"project.tags", 30},
};

TEST(TagReaderTest, HeaderLinesAndDroppedKindsGiveNoEntries) {
    for (const CountCase& c : kCounts) {
        SCOPED_TRACE(c.recording);
        const std::vector<TagEntry> entries = RecordedEntries(c.recording);
        EXPECT_EQ(entries.size(), c.entries);
        for (const TagEntry& entry : entries) EXPECT_NE(entry.name.front(), '!');
    }
}

// Kind l in a C or C++ file (ctags' local variables, when asked for) is
// dropped: the recorded label line, as if it came from a C file.
TEST(TagReaderTest, LabelsAreKeptForAssemblerFilesOnly) {
    const std::string text = test::ReadFileBytes(std::string(CORVANE_SOURCE_DIR) +
                                                 "/tests/browse/recorded/assembler.tags");
    const size_t start = text.find("reset_handler\t");
    ASSERT_NE(start, std::string::npos);
    std::string line = text.substr(start, text.find('\n', start) - start);
    EXPECT_TRUE(ReadTagLine(line).has_value());
    line.replace(line.find("startup.s"), 9, "startup.c");
    EXPECT_FALSE(ReadTagLine(line).has_value());
}

// The typedef goes ahead of the members it names, so that they find it.
TEST(TagReaderTest, AnonymousStructureComesBeforeItsMembers) {
    std::vector<std::string> names;
    for (const TagEntry& entry : RecordedEntries("typedefs.tags")) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Pair", "a", "b", "tagged", "z", "Tagged", "Reply",
                                               "code", "level", "gauge_state"}));
}

TEST(TagReaderTest, EntriesKeepTheFileOrder) {
    const std::vector<TagEntry> entries = RecordedEntries("project.tags");
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().name, "Foo");
    EXPECT_EQ(entries.back().name, "reset_handler");
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i].file == entries[i - 1].file) {
            EXPECT_GE(entries[i].line, entries[i - 1].line);
        }
}

struct TooltipCase {
    const char* name;
    std::string tooltip;
};

const TooltipCase kTooltips[] = {
    {"main", "int main(void)"},
    // Longer source lines are cut.
    {"banner", "static const char banner[] = \"Corvane blinky example firmware, built for the Kes"},
};

TEST(TagReaderTest, TooltipIsTheSourceLineCutTo80Characters) {
    const std::vector<TagEntry> entries = RecordedEntries("c_program.tags");
    for (const TooltipCase& c : kTooltips) {
        SCOPED_TRACE(c.name);
        const TagEntry* entry = Find(entries, c.name, "main.c");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(TagTooltip(*entry), c.tooltip);
    }
}

// Characters outside ASCII count as one each and are never cut in two.
TEST(TagReaderTest, TooltipCountsCharactersNotBytes) {
    TagEntry entry = *Find(RecordedEntries("c_program.tags"), "banner", "main.c");
    entry.pattern = std::string(79, 'a') + "\xC3\xA9\xC3\xA9";
    EXPECT_EQ(TagTooltip(entry), std::string(79, 'a') + "\xC3\xA9");
}

// A tag file written on Windows ends its lines with CR LF.
TEST(TagReaderTest, CarriageReturnsAtLineEndsAreNotPartOfTheFields) {
    std::string text = test::ReadFileBytes(std::string(CORVANE_SOURCE_DIR) +
                                           "/tests/browse/recorded/cpp_classes.tags");
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(ReadTagFile(crlf), ReadTagFile(text));
}

}  // namespace
}  // namespace corvane
