// The rules below were printed by the kit's osprey-elf-gcc -MM (GCC 12) for
// files made with those names; each row holds the rule as printed and the
// names the compiler was given or found.
#include "builder/dependency_rule.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

struct RuleCase {
    const char* printed;
    std::vector<std::string> prerequisites;
};

TEST(DependencyRule, ReadsTheNamesTheCompilerQuoted) {
    const RuleCase cases[] = {
        {"main.o: main.c inc/board.h\n", {"main.c", "inc/board.h"}},
        {"m\\ a$$in.o: m\\ a$$in.c a\\ b.h inc\\ dir/x\\#y.h we$$ird/q.h c:d.h\n",
         {"m a$in.c", "a b.h", "inc dir/x#y.h", "we$ird/q.h", "c:d.h"}},
        {"-x.o: -x.c h1.h h2.h h3.h h4.h h5.h h6.h h7.h h8.h h9.h h10.h h11.h h12.h \\\n"
         " h13.h\n",
         {"-x.c", "h1.h", "h2.h", "h3.h", "h4.h", "h5.h", "h6.h", "h7.h", "h8.h", "h9.h", "h10.h",
          "h11.h", "h12.h", "h13.h"}},
        {"two.o: two.cpp /tmp/mm/abs\\ inc/sys\\ one.h a\\ b.h\n",
         {"two.cpp", "/tmp/mm/abs inc/sys one.h", "a b.h"}},
        {"bs.o: bs.c sp\\ace/t.h bs\\\\\\ x.h\n", {"bs.c", "sp\\ace/t.h", "bs\\ x.h"}},
        {"back\\slash.o: back\\slash.c\n", {"back\\slash.c"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DependencyRulePrerequisites(c.printed), c.prerequisites) << c.printed;
}

TEST(DependencyRule, TextWithoutARuleNamesNothing) {
    EXPECT_TRUE(DependencyRulePrerequisites("").empty());
    EXPECT_TRUE(DependencyRulePrerequisites("no rule here\n").empty());
    EXPECT_TRUE(DependencyRulePrerequisites("c:d.o\n").empty());
}

}  // namespace
}  // namespace corvane
