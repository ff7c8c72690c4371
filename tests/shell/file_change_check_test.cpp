#include "shell/file_change_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/show_message.h"
#include "support/outside_changes.h"

namespace corvane {
namespace {

FileStamp Stamp(std::int64_t modifiedNs, std::uint64_t size = 10, std::uint64_t inode = 7) {
    return FileStamp{true, modifiedNs, size, 1, inode};
}

// Open documents and files in memory; every action on a document is noted.
class World : public FileChangeHost {
  public:
    std::vector<WatchedDocument> SourceDocuments() override { return documents; }
    void Reload(std::uint64_t identity) override { Note("reload", identity); }
    void KeepAsModified(std::uint64_t identity) override { Note("keep", identity); }
    void Close(std::uint64_t identity, bool askToSave) override {
        Note(askToSave ? "close asking" : "close", identity);
        std::erase_if(documents, [&](const WatchedDocument& d) { return d.identity == identity; });
    }
    FileStamp Read(const std::string& path) const {
        auto found = files.find(path);
        return found == files.end() ? FileStamp{} : found->second;
    }
    void Open(std::uint64_t identity, const std::string& path, bool modified = false) {
        documents.push_back({identity, path, modified});
    }

    std::vector<WatchedDocument> documents;
    std::map<std::string, FileStamp> files;
    std::vector<std::string> actions;

  private:
    void Note(const std::string& what, std::uint64_t identity) {
        for (const auto& d : documents)
            if (d.identity == identity) return actions.push_back(what + " " + d.path);
        actions.push_back(what + " a closed document");
    }
};

// Answers Yes to the questions about the paths in yes, No to the others.
class ScriptedAnswers : public MessageSink {
  public:
    MessageAnswer Show(const std::string& text, MessageKind kind) override {
        asked.push_back(text);
        if (onQuestion) onQuestion();
        if (kind != MessageKind::YesNo) return MessageAnswer::Ok;
        for (const auto& path : yes)
            if (text.rfind(path + " ", 0) == 0) return MessageAnswer::Yes;
        return MessageAnswer::No;
    }
    std::set<std::string> yes;
    std::vector<std::string> asked;
    std::function<void()> onQuestion;
};

class FileChangeCheckTest : public testing::Test {
  protected:
    void SetUp() override { previous_ = SetMessageSink(answers_); }
    void TearDown() override { SetMessageSink(previous_); }

    std::shared_ptr<ScriptedAnswers> answers_ = std::make_shared<ScriptedAnswers>();
    std::shared_ptr<MessageSink> previous_;
    World world_;
    FileChangeCheck check_{world_, [this](const std::string& path) { return world_.Read(path); }};
};

TEST_F(FileChangeCheckTest, ComparesWhatWasRememberedWithWhatIsFoundOnReturn) {
    const struct Case {
        const char* what;
        // Done while the application is inactive.
        std::function<void(World&)> meanwhile;
        std::set<std::string> yes;
        std::vector<std::string> questions;
        std::vector<std::string> actions;
    } cases[] = {
        {"nothing changed; a file missing before is still missing", [](World&) {}, {}, {}, {}},
        {"a newer time, reloaded",
         [](World& w) { w.files["/p/b.c"] = Stamp(2'000'000'000); },
         {"/p/b.c"},
         {test::ModifiedOutsideQuestion("/p/b.c")},
         {"reload /p/b.c"}},
        {"an older time (restored copy), kept",
         [](World& w) { w.files["/p/a.c"] = Stamp(999'999'999); },
         {},
         {test::ModifiedOutsideQuestion("/p/a.c")},
         {}},
        {"a rewrite within the same second",
         [](World& w) { w.files["/p/a.c"] = Stamp(1'000'000'001); },
         {},
         {test::ModifiedOutsideQuestion("/p/a.c")},
         {}},
        {"the same time, another size",
         [](World& w) { w.files["/p/a.c"] = Stamp(1'000'000'000, 11); },
         {},
         {test::ModifiedOutsideQuestion("/p/a.c")},
         {}},
        {"another file renamed over it with the same time and size",
         [](World& w) { w.files["/p/a.c"] = Stamp(1'000'000'000, 10, 8); },
         {},
         {test::ModifiedOutsideQuestion("/p/a.c")},
         {}},
        {"deleted, kept open",
         [](World& w) { w.files.erase("/p/a.c"); },
         {"/p/a.c"},
         {test::DeletedOutsideQuestion("/p/a.c")},
         {"keep /p/a.c"}},
        {"deleted, closed without a question",
         [](World& w) { w.files.erase("/p/a.c"); },
         {},
         {test::DeletedOutsideQuestion("/p/a.c")},
         {"close /p/a.c"}},
        {"deleted while holding edits: closing asks to save",
         [](World& w) { w.files.erase("/p/c.c"); },
         {},
         {test::DeletedOutsideQuestion("/p/c.c")},
         {"close asking /p/c.c"}},
        {"unreadable when remembered, there now",
         [](World& w) { w.files["/p/gone.c"] = Stamp(5); },
         {},
         {test::ModifiedOutsideQuestion("/p/gone.c")},
         {}},
        {"every document asked in order, one closed on the way",
         [](World& w) {
             w.files.erase("/p/a.c");
             w.files["/p/b.c"] = Stamp(3);
             w.files["/p/c.c"] = Stamp(4);
         },
         {"/p/b.c"},
         {test::DeletedOutsideQuestion("/p/a.c"), test::ModifiedOutsideQuestion("/p/b.c"),
          test::ModifiedOutsideQuestion("/p/c.c")},
         {"close /p/a.c", "reload /p/b.c"}},
        {"an untitled document first does not end the walk",
         [](World& w) {
             w.documents.insert(w.documents.begin(), w.documents.back());
             w.documents.pop_back();
             w.files["/p/a.c"] = Stamp(3);
         },
         {},
         {test::ModifiedOutsideQuestion("/p/a.c")},
         {}},
        {"a document closed meanwhile shifts nothing",
         [](World& w) { w.documents.erase(w.documents.begin()); },
         {},
         {},
         {}},
        {"a document opened meanwhile is not checked",
         [](World& w) {
             w.files["/p/new.c"] = Stamp(9);
             w.Open(9, "/p/new.c");
         },
         {},
         {},
         {}},
        {"a document saved under another name meanwhile is not checked",
         [](World& w) {
             w.documents[0].path = "/p/renamed.c";
             w.files["/p/renamed.c"] = Stamp(9);
         },
         {},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world_ = World();
        world_.files = {{"/p/a.c", Stamp(1'000'000'000)},
                        {"/p/b.c", Stamp(1'000'000'000, 20, 8)},
                        {"/p/c.c", Stamp(1'000'000'000, 30, 9)}};
        world_.Open(1, "/p/a.c");
        world_.Open(2, "/p/b.c");
        world_.Open(3, "/p/c.c", true);
        world_.Open(4, "/p/gone.c");
        world_.Open(5, "");
        answers_->asked.clear();
        answers_->yes = c.yes;

        check_.OnActivateApp(false);
        c.meanwhile(world_);
        check_.OnActivateApp(true);

        EXPECT_EQ(answers_->asked, c.questions);
        EXPECT_EQ(world_.actions, c.actions);
        EXPECT_TRUE(check_.Enabled());
    }
}

TEST_F(FileChangeCheckTest, AskedOnceUntilTheFileChangesAgain) {
    world_.files["/p/a.c"] = Stamp(1);
    world_.Open(1, "/p/a.c");
    world_.Open(2, "/p/gone.c");
    world_.files["/p/gone.c"] = Stamp(1);
    check_.OnActivateApp(false);
    world_.files["/p/a.c"] = Stamp(2);
    world_.files.erase("/p/gone.c");
    answers_->yes = {"/p/gone.c"};
    check_.OnActivateApp(true);
    ASSERT_EQ(answers_->asked.size(), 2u);

    // The toolkit may report a second activation without a deactivation.
    check_.OnActivateApp(true);
    check_.OnActivateApp(false);
    check_.OnActivateApp(true);
    EXPECT_EQ(answers_->asked.size(), 2u);

    check_.OnActivateApp(false);
    world_.files["/p/a.c"] = Stamp(3);
    check_.OnActivateApp(true);
    ASSERT_EQ(answers_->asked.size(), 3u);
    EXPECT_EQ(answers_->asked.back(), test::ModifiedOutsideQuestion("/p/a.c"));
}

TEST_F(FileChangeCheckTest, AnActivationDuringTheQuestionsStartsNoSecondCheck) {
    world_.files["/p/a.c"] = Stamp(1);
    world_.files["/p/b.c"] = Stamp(1);
    world_.Open(1, "/p/a.c");
    world_.Open(2, "/p/b.c");
    check_.OnActivateApp(false);
    world_.files["/p/a.c"] = Stamp(2);
    world_.files["/p/b.c"] = Stamp(2);
    std::vector<bool> enabledWhileAsking;
    answers_->onQuestion = [&] {
        enabledWhileAsking.push_back(check_.Enabled());
        // The question box takes the focus and gives it back.
        check_.OnActivateApp(false);
        check_.OnActivateApp(true);
    };
    check_.OnActivateApp(true);
    EXPECT_EQ(answers_->asked, (std::vector<std::string>{test::ModifiedOutsideQuestion("/p/a.c"),
                                                         test::ModifiedOutsideQuestion("/p/b.c")}));
    EXPECT_EQ(enabledWhileAsking, (std::vector<bool>{false, false}));
    EXPECT_TRUE(check_.Enabled());
}

TEST_F(FileChangeCheckTest, WithoutSourceDocumentsNothingIsAsked) {
    world_.files["/p/a.c"] = Stamp(1);
    world_.Open(1, "/p/a.c");
    check_.OnActivateApp(false);
    world_.documents.clear();
    check_.OnActivateApp(true);
    // The activation without documents remembered nothing: a document
    // opened afterwards was never seen in its old state.
    world_.Open(2, "/p/a.c");
    world_.files["/p/a.c"] = Stamp(2);
    check_.OnActivateApp(true);
    EXPECT_TRUE(answers_->asked.empty());
    EXPECT_TRUE(world_.actions.empty());
}

}  // namespace
}  // namespace corvane
