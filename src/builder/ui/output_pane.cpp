#include "builder/ui/output_pane.h"

#include <wx/app.h>
#include <wx/menu.h>

#include "builder/line_navigation.h"
#include "editor/ui/font_faces.h"

namespace corvane {

namespace {

// The most text appended at once. Output is appended while the GUI is idle,
// a flood of it in pieces of this size, so painting and input go on between
// them (a piece takes a few milliseconds).
constexpr size_t kAppendBudget = 128 * 1024;
// A keyboard-opened context menu appears this far inside the pane.
constexpr int kKeyboardMenuInset = 5;
// Scintilla's own styles occupy 32..39.
constexpr int kFirstReservedStyle = 32;
constexpr int kLastReservedStyle = 39;
constexpr int kLastStyle = 255;

// Characters, not bytes: UTF-8 continuation bytes do not count.
size_t Utf8CharacterCount(const char* text, size_t bytes) {
    size_t count = 0;
    for (size_t i = 0; i < bytes; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    return count;
}

// The number of bytes of text that hold at most room characters.
size_t BytesForCharacters(std::string_view text, size_t room) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == room) return i;
    }
    return text.size();
}

wxColour ToWx(Rgb colour) {
    return wxColour(colour.red, colour.green, colour.blue);
}

}  // namespace

COutputPane::COutputPane(wxWindow* parent, OutputPaneKind kind, OpenFileAtLine openFileAtLine,
                         wxWindowID id)
    : wxStyledTextCtrl(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE),
      kind_(kind),
      openFileAtLine_(std::move(openFileAtLine)),
      self_(static_cast<OutputPaneTarget*>(this), [](OutputPaneTarget*) {}) {
    SetUpLooks();
    Bind(wxEVT_IDLE, &COutputPane::OnIdle, this);
    Bind(wxEVT_LEFT_DOWN, &COutputPane::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &COutputPane::OnLeftDoubleClick, this);
    Bind(wxEVT_CONTEXT_MENU, &COutputPane::OnContextMenu, this);
    Bind(wxEVT_MENU, &COutputPane::OnMenu, this, kPaneClearId);
    Bind(wxEVT_MENU, &COutputPane::OnMenu, this, kPaneCopyId);
    Bind(wxEVT_MENU, &COutputPane::OnMenu, this, kPaneGoToId);
    Bind(wxEVT_MENU, &COutputPane::OnMenu, this, kPaneStopId);
}

COutputPane::~COutputPane() {
    // Work still queued for the pane is dropped from here on.
    self_.reset();
}

void COutputPane::SetUpLooks() {
    SetLexer(wxSTC_LEX_CONTAINER);  // the styles set here stay as they are
    SetModEventMask(0);             // no notification per change: appends stay cheap
    SetUndoCollection(false);
    UsePopUp(wxSTC_POPUP_NEVER);
    SetWrapMode(wxSTC_WRAP_NONE);
    SetScrollWidthTracking(true);
    SetScrollWidth(1);
    for (int margin = 0; margin < 5; ++margin) SetMarginWidth(margin, 0);
    StyleSetFaceName(wxSTC_STYLE_DEFAULT, wxString::FromUTF8(ResolveFontFace(kOutputFontName)));
    StyleSetSizeFractional(wxSTC_STYLE_DEFAULT, kPaneHalfPoints * 50);
    StyleSetForeground(wxSTC_STYLE_DEFAULT, *wxBLACK);
    StyleSetBackground(wxSTC_STYLE_DEFAULT, *wxWHITE);
    StyleClearAll();
    SetReadOnly(true);
}

int COutputPane::StyleNumber(const TextStyle& style) {
    const uint32_t rgb = style.colour.red | (style.colour.green << 8) | (style.colour.blue << 16);
    const auto key = std::make_tuple(rgb, style.bold, style.halfPoints);
    const auto found = styles_.find(key);
    if (found != styles_.end()) return found->second;
    if (nextStyle_ > kLastStyle) return 0;
    const int number = nextStyle_++;
    if (nextStyle_ == kFirstReservedStyle) nextStyle_ = kLastReservedStyle + 1;
    StyleSetForeground(number, ToWx(style.colour));
    StyleSetBold(number, style.bold);
    StyleSetSizeFractional(number, style.halfPoints * 50);
    styles_.emplace(key, number);
    return number;
}

void COutputPane::AppendRuns(const StyledRuns& runs) {
    // Appended when the GUI is next idle: everything that arrives until
    // then becomes one insertion.
    for (const auto& run : runs) AppendRun(backlog_, run.text, run.style);
    wxWakeUpIdle();
}

void COutputPane::Flush() {
    AppendFromBacklog(std::string::npos);
}

void COutputPane::AppendFromBacklog(size_t budget) {
    // One insertion and one styling call per batch: the control redoes its
    // line index and scroll bars once per call, not once per run.
    std::string text;
    std::string styles;
    size_t used = 0;
    while (backlogRun_ < backlog_.size() && used < budget && characters_ < kOutputPaneCapacity) {
        const StyledRun& run = backlog_[backlogRun_];
        const std::string_view rest = std::string_view(run.text).substr(backlogFront_);
        const std::string_view piece = rest.substr(0, budget - used);
        const size_t bytes = BytesForCharacters(piece, kOutputPaneCapacity - characters_);
        characters_ += Utf8CharacterCount(piece.data(), bytes);
        text.append(piece.data(), bytes);
        styles.append(bytes, static_cast<char>(StyleNumber(run.style)));
        used += piece.size();
        backlogFront_ += piece.size();
        if (backlogFront_ == run.text.size()) {
            ++backlogRun_;
            backlogFront_ = 0;
        }
    }
    if (backlogRun_ == backlog_.size()) {
        DropBacklog();
    } else if (backlogRun_ > 1024 && backlogRun_ * 2 > backlog_.size()) {
        // A long flood never empties the backlog: let go of what is done.
        backlog_.erase(backlog_.begin(), backlog_.begin() + static_cast<long>(backlogRun_));
        backlogRun_ = 0;
    }
    // Text beyond the capacity is not taken.
    if (characters_ >= kOutputPaneCapacity) DropBacklog();
    if (!text.empty()) {
        const int start = GetLength();
        SetReadOnly(false);
        AppendTextRaw(text.data(), static_cast<int>(text.size()));
        SetReadOnly(true);
        StartStyling(start);
        SetStyleBytes(static_cast<int>(styles.size()), styles.data());
        GotoPos(GetLength());
    }
}

void COutputPane::DropBacklog() {
    backlog_.clear();
    backlogRun_ = 0;
    backlogFront_ = 0;
}

void COutputPane::OnIdle(wxIdleEvent& event) {
    event.Skip();
    if (backlog_.empty()) return;
    AppendFromBacklog(kAppendBudget);
    if (!backlog_.empty()) event.RequestMore();
}

void COutputPane::ClearText() {
    DropBacklog();
    SetReadOnly(false);
    ClearAll();
    SetReadOnly(true);
    characters_ = 0;
}

std::string COutputPane::PlainText() const {
    auto* self = const_cast<COutputPane*>(this);
    self->Flush();
    const wxCharBuffer bytes = self->GetTextRaw();
    return std::string(bytes.data(), bytes.length());
}

std::string COutputPane::CaretLine() {
    const wxCharBuffer bytes = GetLineRaw(GetCurrentLine());
    return CutPaneLine(std::string_view(bytes.data(), bytes.length()));
}

bool COutputPane::CanGoToLine() {
    const std::string line = CaretLine();
    return kind_ == OutputPaneKind::Build ? IsDiagnosticPaneLine(line) : IsResultPaneLine(line);
}

void COutputPane::GoToLine() {
    Navigate(CaretLine());
}

void COutputPane::Navigate(const std::string& line) {
    // A relative name of the Build pane is resolved by the frame, against
    // the project's folder; a find pane's against the search's folder.
    const auto target = kind_ == OutputPaneKind::Build ? DiagnosticTarget(line, "")
                                                       : ResultTarget(line, resultFolder_);
    if (target && openFileAtLine_) openFileAtLine_(*target);
}

void COutputPane::SelectLineAndNavigate() {
    const std::string text = CaretLine();
    const int line = GetCurrentLine();
    // The selection ends at the next line's start, and the caret with it.
    SetSelection(PositionFromLine(line), PositionFromLine(line + 1));
    if (kind_ == OutputPaneKind::Build && !IsDiagnosticPaneLine(text)) return;
    Navigate(text);
}

wxMenu* COutputPane::CreateContextMenu() {
    auto* menu = new wxMenu;
    menu->Append(kPaneClearId, "Clear", "Clear the all Text");
    menu->Append(kPaneCopyId, "Copy", "Copies the selection to the Clipboard");
    if (kind_ == OutputPaneKind::Build) {
        menu->Append(kPaneGoToId, "goto Error Line", "Moves to the containing the current Error");
    } else {
        menu->Append(kPaneGoToId, "goto Line", "Moves to the containing the current tag");
        menu->Append(kPaneStopId, "Stop", "Stops the search");
        menu->Enable(kPaneStopId, CanStop());
    }
    menu->Enable(kPaneGoToId, CanGoToLine());
    return menu;
}

void COutputPane::OnLeftDown(wxMouseEvent& event) {
    if (!busy_) event.Skip();
}

void COutputPane::OnLeftDoubleClick(wxMouseEvent&) {
    // Not skipped: the control's own double-click would select a word.
    if (!busy_) SelectLineAndNavigate();
}

void COutputPane::OnContextMenu(wxContextMenuEvent& event) {
    wxPoint where = event.GetPosition();
    where = where == wxDefaultPosition ? wxPoint(kKeyboardMenuInset, kKeyboardMenuInset)
                                       : ScreenToClient(where);
    std::unique_ptr<wxMenu> menu(CreateContextMenu());
    PopupMenu(menu.get(), where);
}

void COutputPane::OnMenu(wxCommandEvent& event) {
    switch (event.GetId()) {
        case kPaneClearId:
            ClearText();
            break;
        case kPaneCopyId:
            Copy();
            break;
        case kPaneGoToId:
            GoToLine();
            break;
        case kPaneStopId:
            if (CanStop()) stop_();
            break;
    }
}

}  // namespace corvane
