// The "Information" dialog that announces a new version.
#include "shell/ui/information_dialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>

#include <vector>

namespace corvane {
namespace {

template <class T>
std::vector<T*> ChildrenOf(wxWindow& parent) {
    std::vector<T*> found;
    for (wxWindow* child : parent.GetChildren())
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    return found;
}

TEST(InformationDialog, AnnouncesTheVersionWithTheProductPage) {
    CInformationDialog dialog(nullptr, "https://www.orrinex.com/corvane");
    EXPECT_EQ(dialog.GetTitle(), "Information");

    std::vector<wxString> texts;
    for (auto* text : ChildrenOf<wxStaticText>(dialog)) texts.push_back(text->GetLabel());
    EXPECT_EQ(texts, (std::vector<wxString>{"New version is available.", "More Infomation:"}));

    auto links = ChildrenOf<wxHyperlinkCtrl>(dialog);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->GetURL(), "https://www.orrinex.com/corvane");

    auto buttons = ChildrenOf<wxButton>(dialog);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->GetId(), wxID_OK);
    EXPECT_EQ(buttons[0]->GetLabel(), "OK");

    auto boxes = ChildrenOf<wxCheckBox>(dialog);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->GetLabel(), "Do not alarm this version");
    EXPECT_FALSE(dialog.DoNotAlarm()) << "the box starts unticked";
    boxes[0]->SetValue(true);
    EXPECT_TRUE(dialog.DoNotAlarm());
}

}  // namespace
}  // namespace corvane
