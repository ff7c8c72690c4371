// Source files changed or deleted by another program while the IDE was not
// the active application, on a real main frame with real documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/show_message.h"
#include "editor/editor_control.h"
#include "editor/sci.h"
#include "editor/ui/corvane_doc.h"
#include "editor/ui/open_source_documents.h"
#include "support/app_activation.h"
#include "support/main_frame_fixture.h"
#include "support/modal_answers.h"
#include "support/outside_changes.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

std::string Text(CCorvaneDoc& doc) {
    CEditorControl& control = *doc.Control();
    return control.TextRange(0, control.Length());
}

std::string WindowTitle(CCorvaneDoc& doc) {
    return doc.GetFirstView()->GetFrame()->GetLabel().utf8_string();
}

constexpr timespec kThen{1'700'000'000, 100};

class FileChangesTest : public test::MainFrameFixture {
  protected:
    void SetUp() override {
        MainFrameFixture::SetUp();
        CreateFrame();
    }
    CCorvaneDoc* OpenWith(const std::string& name, const std::string& text) {
        test::WriteFileBytes(dir_ / name, text);
        return OpenSource(dir_ / name);
    }
    bool IsOpen(CCorvaneDoc* doc) {
        for (CCorvaneDoc* open : OpenSourceDocuments(*manager_))
            if (open == doc) return true;
        return false;
    }
    // The user switches to another program, which does what it does, and
    // comes back.
    template <typename Meanwhile>
    void AwayWhile(Meanwhile meanwhile) {
        test::SendAppActivation(false);
        meanwhile();
        test::SendAppActivation(true);
        Settle();
    }
};

TEST_F(FileChangesTest, AChangedFileIsReloadedOnYesAndKeptOnNo) {
    const struct {
        MessageAnswer answer;
        const char* shown;
    } cases[] = {{MessageAnswer::Yes, "int changed;\n"}, {MessageAnswer::No, "int mine;\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        CCorvaneDoc* doc = OpenWith("main.c", "int mine;\n");
        ASSERT_NE(doc, nullptr);
        sink_->Clear();
        sink_->SetYesNoAnswer(c.answer);
        AwayWhile([&] { test::WriteFileBytes(dir_ / "main.c", "int changed;\n"); });
        EXPECT_EQ(sink_->Messages(),
                  std::vector<std::string>{test::ModifiedOutsideQuestion(dir_ / "main.c")});
        EXPECT_EQ(Text(*doc), c.shown);
        EXPECT_FALSE(doc->IsModified());

        // Not asked again until the file changes again.
        AwayWhile([] {});
        EXPECT_EQ(sink_->Messages().size(), 1u);
        AwayWhile([&] { test::WriteFileBytes(dir_ / "main.c", "int again, and longer;\n"); });
        EXPECT_EQ(sink_->Messages().size(), 2u);
        doc->DiscardChanges();
        manager_->CloseDocument(doc);
    }
}

TEST_F(FileChangesTest, ADeletedFileIsKeptAsModifiedOnYesAndClosedOnNo) {
    const struct {
        const char* what;
        bool edited;
        MessageAnswer answer;
        int saveAnswer;  // to the save question, when asked
        int saveQuestions;
        bool stays;
        bool fileBack;
    } cases[] = {
        {"kept", false, MessageAnswer::Yes, wxID_NO, 0, true, false},
        {"closed", false, MessageAnswer::No, wxID_NO, 0, false, false},
        {"edits kept by cancelling the save question", true, MessageAnswer::No, wxID_CANCEL, 1,
         true, false},
        {"edits dropped at the save question", true, MessageAnswer::No, wxID_NO, 1, false, false},
        {"edits saved at the save question", true, MessageAnswer::No, wxID_YES, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir_ / "gone.c";
        CCorvaneDoc* doc = OpenWith("gone.c", "int gone;\n");
        ASSERT_NE(doc, nullptr);
        if (c.edited) doc->Control()->SendText(sci::SCI_ADDTEXT, 3, "// ");
        Settle();
        sink_->Clear();
        sink_->SetYesNoAnswer(c.answer);
        test::ModalAnswers saveQuestion(c.saveAnswer);
        AwayWhile([&] { fs::remove(path); });
        EXPECT_EQ(sink_->Messages(), std::vector<std::string>{test::DeletedOutsideQuestion(path)});
        EXPECT_EQ(saveQuestion.Asked().size(), static_cast<size_t>(c.saveQuestions));
        ASSERT_EQ(IsOpen(doc), c.stays);
        if (c.stays) {
            EXPECT_TRUE(doc->IsModified());
            EXPECT_EQ(WindowTitle(*doc), path + " *");
            // Asked once: the file being gone is known now.
            AwayWhile([] {});
            EXPECT_EQ(sink_->Messages().size(), 1u);
            doc->DiscardChanges();
            manager_->CloseDocument(doc);
        }
        EXPECT_EQ(fs::exists(path), c.fileBack);
        if (c.fileBack) {
            EXPECT_EQ(test::ReadFileBytes(path), "// int gone;\n");
        }
        fs::remove(path);
    }
}

TEST_F(FileChangesTest, AnUntitledDocumentFirstDoesNotEndTheCheck) {
    ASSERT_NE(manager_->CreateDocument("", wxDOC_NEW), nullptr);
    Settle();
    CCorvaneDoc* doc = OpenWith("later.c", "int old;\n");
    ASSERT_NE(doc, nullptr);
    sink_->SetYesNoAnswer(MessageAnswer::Yes);
    AwayWhile([&] { test::WriteFileBytes(dir_ / "later.c", "int new_one;\n"); });
    EXPECT_EQ(sink_->Messages(),
              std::vector<std::string>{test::ModifiedOutsideQuestion(dir_ / "later.c")});
    EXPECT_EQ(Text(*doc), "int new_one;\n");
}

TEST_F(FileChangesTest, AQuickRewriteOfTheSameSizeIsNoticed) {
    const struct {
        const char* what;
        void (*rewrite)(const std::string& path, const std::string& spare);
    } cases[] = {
        {"in place within the same second",
         [](const std::string& path, const std::string&) {
             test::WriteFileBytes(path, "int b;\n");
             test::SetFileTime(path, {kThen.tv_sec, kThen.tv_nsec + 1});
         }},
        {"renamed over it with the same time",
         [](const std::string& path, const std::string& spare) {
             test::WriteFileBytes(spare, "int c;\n");
             test::SetFileTime(spare, kThen);
             fs::rename(spare, path);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir_ / "quick.c";
        test::WriteFileBytes(path, "int a;\n");
        test::SetFileTime(path, kThen);
        CCorvaneDoc* doc = OpenSource(path);
        ASSERT_NE(doc, nullptr);
        sink_->Clear();
        sink_->SetYesNoAnswer(MessageAnswer::Yes);
        AwayWhile([&] { c.rewrite(path, dir_ / "spare.c"); });
        EXPECT_EQ(sink_->Messages(), std::vector<std::string>{test::ModifiedOutsideQuestion(path)});
        EXPECT_NE(Text(*doc), "int a;\n");
        manager_->CloseDocument(doc);
    }
}

// Answers every question with Yes; while a question is open, the focus goes
// to the question box and back, as with a real one.
class FocusMovingAnswers : public MessageSink {
  public:
    MessageAnswer Show(const std::string& text, MessageKind) override {
        asked.push_back(text);
        test::SendAppActivation(false);
        test::SendAppActivation(true);
        return MessageAnswer::Yes;
    }
    std::vector<std::string> asked;
};

TEST_F(FileChangesTest, TheQuestionsDoNotNest) {
    CCorvaneDoc* first = OpenWith("first.c", "int a;\n");
    CCorvaneDoc* second = OpenWith("second.c", "int b;\n");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    auto answers = std::make_shared<FocusMovingAnswers>();
    SetMessageSink(answers);
    AwayWhile([&] {
        test::WriteFileBytes(dir_ / "first.c", "int a2;\n");
        test::WriteFileBytes(dir_ / "second.c", "int b2;\n");
    });
    SetMessageSink(sink_);
    EXPECT_EQ(answers->asked,
              (std::vector<std::string>{test::ModifiedOutsideQuestion(dir_ / "first.c"),
                                        test::ModifiedOutsideQuestion(dir_ / "second.c")}));
    EXPECT_EQ(Text(*first), "int a2;\n");
    EXPECT_EQ(Text(*second), "int b2;\n");
}

}  // namespace
}  // namespace corvane
