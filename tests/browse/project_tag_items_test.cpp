#include "browse/project_tag_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/test_environment.h"

namespace corvane {
namespace {

// The project's items after inserting a recorded tag file's entries in order.
ProjectTagItems RecordedItems(const std::string& name) {
    ProjectTagItems items;
    for (TagEntry& entry : ReadTagFile(test::ReadFileBytes(std::string(CORVANE_SOURCE_DIR) +
                                                           "/tests/browse/recorded/" + name)))
        items.Insert(std::move(entry));
    return items;
}

int FindItem(const ProjectTagItems& items, const std::string& text, const std::string& file) {
    const auto& all = items.items();
    auto it = std::find_if(all.begin(), all.end(), [&](const ClassViewItem& item) {
        return item.text == text && item.entry && item.entry->file == file;
    });
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

size_t GroupCount(const ProjectTagItems& items, const std::string& text) {
    return static_cast<size_t>(
        std::count_if(items.items().begin(), items.items().end(),
                      [&](const ClassViewItem& item) { return item.text == text && !item.entry; }));
}

struct PlaceCase {
    const char* text;
    const char* file;
    std::vector<std::string> parentPath;  // empty: directly under the project item
    ClassViewImage image;
};

const PlaceCase kPlaces[] = {
    {"main", "main.c", {"Functions"}, ClassViewImage::PublicFunction},
    {"counter", "main.c", {"Variables"}, ClassViewImage::PublicVariable},
    {"LED_PIN", "main.c", {"Macros"}, ClassViewImage::OtherSymbol},
    {"point", "main.c", {}, ClassViewImage::Class},
    {"x", "main.c", {"point"}, ClassViewImage::PublicVariable},
    {"Foo", "classes.cpp", {}, ClassViewImage::Class},
    {"x", "classes.cpp", {"Foo"}, ClassViewImage::PrivateVariable},
    {"bar", "classes.cpp", {"Foo"}, ClassViewImage::PublicFunction},
    // Nested classes are found through the name ctags gives their members.
    {"Inner", "classes.cpp", {"Outer"}, ClassViewImage::Class},
    {"depth", "classes.cpp", {"Outer", "Inner"}, ClassViewImage::ProtectedVariable},
    {"walk", "classes.cpp", {"Outer", "Inner"}, ClassViewImage::ProtectedFunction},
    {"tools", "classes.cpp", {"Namespaces"}, ClassViewImage::OtherSymbol},
    // Members of a structure inside a namespace name it with the namespace.
    {"Gauge", "classes.cpp", {}, ClassViewImage::Class},
    {"level", "classes.cpp", {"Gauge"}, ClassViewImage::PublicVariable},
    {"peak", "classes.cpp", {"Gauge"}, ClassViewImage::PublicVariable},
    // A union member's group "Members" is never made: a member whose scope
    // is not found goes to "Unknown Member".
    {"i", "main.c", {"Unknown Member"}, ClassViewImage::PublicVariable},
    {"VECTORS", "startup.s", {"Tags"}, ClassViewImage::OtherSymbol},
    {"DELAY", "startup.s", {"Tags"}, ClassViewImage::OtherSymbol},
    {"reset_handler", "startup.s", {"Tags"}, ClassViewImage::OtherSymbol},
};

TEST(ProjectTagItemsTest, EntriesLandUnderTheirGroupOrClass) {
    const ProjectTagItems items = RecordedItems("project.tags");
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(std::string(c.file) + " " + c.text);
        const int item = FindItem(items, c.text, c.file);
        ASSERT_GE(item, 0);
        EXPECT_EQ(items.ParentPath(item), c.parentPath);
        EXPECT_EQ(items.items()[static_cast<size_t>(item)].image, c.image);
    }
}

TEST(ProjectTagItemsTest, GroupsAreMadeOnceAndOnlyWhenNeeded) {
    const ProjectTagItems items = RecordedItems("project.tags");
    for (const char* group : {"Functions", "Variables", "Unknown Member", "Tags"})
        EXPECT_EQ(GroupCount(items, group), 1u) << group;
    // Classes are items of their own, not groups; nothing goes to "ROOT".
    for (const char* notGroup : {"Foo", "Outer", "Outer::Inner", "ROOT", "Structures", "Members"})
        EXPECT_EQ(GroupCount(items, notGroup), 0u) << notGroup;
    for (const ClassViewItem& item : items.items())
        if (!item.entry) {
            EXPECT_EQ(item.image, ClassViewImage::Group);
            EXPECT_EQ(item.parent, ClassViewItem::kProjectItem);
        }
}

TEST(ProjectTagItemsTest, AMemberOfAnUnknownClassKeepsTheGroupAsItsScope) {
    const ProjectTagItems items = RecordedItems("c_program.tags");
    const int member = FindItem(items, "i", "main.c");
    ASSERT_GE(member, 0);
    EXPECT_EQ(items.items()[static_cast<size_t>(member)].entry->scope, "Unknown Member");
}

TEST(ProjectTagItemsTest, TypedefStructuresHoldTheirMembers) {
    const ProjectTagItems items = RecordedItems("typedefs.tags");
    for (const char* member : {"a", "b"}) {
        const int item = FindItem(items, member, "typedefs.c");
        ASSERT_GE(item, 0) << member;
        EXPECT_EQ(items.ParentPath(item), std::vector<std::string>{"Pair"}) << member;
    }
    EXPECT_EQ(items.ParentPath(FindItem(items, "code", "typedefs.c")),
              std::vector<std::string>{"Reply"});
    // A variable's unnamed structure is no typedef: its member is unknown.
    EXPECT_EQ(items.ParentPath(FindItem(items, "level", "typedefs.c")),
              std::vector<std::string>{"Unknown Member"});
}

// Parents come before their children, siblings in alphabetical order with
// letter case deciding only between equal texts.
TEST(ProjectTagItemsTest, AppendOrderIsTreeOrder) {
    const ProjectTagItems items = RecordedItems("project.tags");
    const std::vector<int> order = items.AppendOrder();
    ASSERT_EQ(order.size(), items.items().size());
    std::vector<int> position(order.size());
    for (size_t i = 0; i < order.size(); ++i) position[static_cast<size_t>(order[i])] = int(i);
    std::map<int, std::vector<std::string>> siblings;
    for (int item : order) {
        const ClassViewItem& own = items.items()[static_cast<size_t>(item)];
        if (own.parent != ClassViewItem::kProjectItem) {
            EXPECT_LT(position[static_cast<size_t>(own.parent)],
                      position[static_cast<size_t>(item)]);
        }
        siblings[own.parent].push_back(own.text);
    }
    EXPECT_EQ(siblings[ClassViewItem::kProjectItem],
              (std::vector<std::string>{"Enum", "Foo", "Functions", "Gauge", "Macros", "Namespaces",
                                        "Outer", "point", "Tags", "Typedefs", "Unions",
                                        "Unknown Member", "Variables"}));
    for (const auto& [parent, texts] : siblings)
        EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end(), ClassViewTextBefore)) << parent;
    EXPECT_TRUE(ClassViewTextBefore("Abc", "abc"));
    EXPECT_TRUE(ClassViewTextBefore("abc", "ABD"));
}

// A method defined in a source file parsed before its class's header makes
// a group of the class name; that group stays the place of the class's
// members, the class item itself stands at the top.
TEST(ProjectTagItemsTest, TheFirstItemOfAScopeNameKeepsItsMembers) {
    const ProjectTagItems items = RecordedItems("sources_then_headers.tags");
    const int draw = FindItem(items, "draw", "widget.cpp");
    const int widget = FindItem(items, "Widget", "widget.h");
    const int size = FindItem(items, "size", "widget.h");
    ASSERT_GE(draw, 0);
    ASSERT_GE(widget, 0);
    ASSERT_GE(size, 0);
    EXPECT_EQ(items.ParentPath(widget), std::vector<std::string>{});
    const int group = items.items()[static_cast<size_t>(draw)].parent;
    ASSERT_NE(group, ClassViewItem::kProjectItem);
    EXPECT_FALSE(items.items()[static_cast<size_t>(group)].entry);
    EXPECT_EQ(items.items()[static_cast<size_t>(size)].parent, group);
}

}  // namespace
}  // namespace corvane
