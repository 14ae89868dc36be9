// Where the window's controls stand and what it paints itself: the drawings and the charts.
// Positions are pixels at 96 dots per inch, scaled to the monitor's.
#include <algorithm>
#include <vector>

#include "windows/window/chart_painter.h"
#include "windows/window/command_ids.h"
#include "windows/window/list_widths.h"
#include "windows/window/main_window.h"
#include "windows/window/wide_text.h"
#include "pictures/pictures.h"

namespace tesvan {
namespace {

int TextWidth(HWND control, HFONT font) {
    const std::wstring text = TextOf(control);
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size.cx;
}

HFONT Font(UINT dpi, int weight) {
    return CreateFontW(-MulDiv(9, static_cast<int>(dpi), 72), 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Segoe UI");
}

void SetFontOf(HWND control, HFONT font) { SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }

}  // namespace

TColumns Columns(UINT dpi) {
    const auto px = [dpi](int x) { return MulDiv(x, static_cast<int>(dpi), 96); };
    const TListWidths lists = ListWidths(dpi);
    TColumns columns;
    columns.Middle = px(540);
    columns.MiddleWidth = std::max(px(380), lists.Results);
    columns.Right = columns.Middle + columns.MiddleWidth + px(14);
    // The right column's list stands 4 pixels in from each side.
    columns.RightWidth = std::max(px(358), lists.Additional + px(8));
    columns.ClientWidth = std::min(columns.Right + columns.RightWidth + px(8), px(MaxClientWidth));
    columns.RightWidth = columns.ClientWidth - px(8) - columns.Right;
    return columns;
}

SIZE WindowSize(DWORD style, DWORD exStyle, UINT dpi) {
    RECT client{0, 0, Columns(dpi).ClientWidth, MulDiv(ClientHeight, static_cast<int>(dpi), 96)};
    AdjustWindowRectExForDpi(&client, style, FALSE, exStyle, dpi);
    return {client.right - client.left, client.bottom - client.top};
}

void TMainWindow::Layout() {
    if (!fields_) return;
    const auto px = [this](int x) { return MulDiv(x, static_cast<int>(dpi_), 96); };
    for (HFONT font : {font_, boldFont_, fixedFont_})
        if (font) DeleteObject(font);
    font_ = Font(dpi_, FW_NORMAL);
    boldFont_ = Font(dpi_, FW_BOLD);
    fixedFont_ = ListFont(dpi_);
    EnumChildWindows(
        window_, [](HWND child, LPARAM font) { return SetFontOf(child, reinterpret_cast<HFONT>(font)), TRUE; },
        reinterpret_cast<LPARAM>(font_));
    SetFontOf(results_, fixedFont_);
    SetFontOf(additional_, fixedFont_);

    const SIZE size = WindowSize(static_cast<DWORD>(GetWindowLongW(window_, GWL_STYLE)),
                                 static_cast<DWORD>(GetWindowLongW(window_, GWL_EXSTYLE)), dpi_);
    RECT now{};
    GetWindowRect(window_, &now);
    if (now.right - now.left != size.cx || now.bottom - now.top != size.cy)
        SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The fields, group by group and line by line as the field table places them; fields
    // the form hides take no room.
    const int lineHeight = px(25), left = px(8), width = px(520);
    int y = px(8);
    const std::pair<TFormGroup, const char*> groups[] = {{TFormGroup::Title, nullptr},
                                                         {TFormGroup::Materials, "Materials"},
                                                         {TFormGroup::Section, "Section"},
                                                         {TFormGroup::Creep, "Creep"},
                                                         {TFormGroup::System, "System"}};
    for (const auto& [group, name] : groups) {
        const int top = y;
        if (name) y += px(20);
        int maxLine = -1;
        for (const TFieldControls& c : fields_->Fields())
            if (c.Field->Place.Group == group) maxLine = std::max(maxLine, c.Field->Place.Line);
        const auto labelWidth = [&](const TFieldControls& c) {
            return GetWindowTextLengthW(c.Label) ? TextWidth(c.Label, font_) + px(6) : 0;
        };
        for (int line = 0; line <= maxLine; ++line) {
            std::vector<const TFieldControls*> shown;
            for (const TFieldControls& c : fields_->Fields())
                if (c.Field->Place.Group == group && c.Field->Place.Line == line &&
                    (GetWindowLongW(c.Label, GWL_STYLE) & WS_VISIBLE))
                    shown.push_back(&c);
            // Texts share what the line leaves after the labels; of the title line's three, the
            // title, the longest, takes half.
            int texts = 0, textRoom = width - px(20);
            for (const TFieldControls* c : shown)
                if (c->Field->Kind == TFieldKind::Text) {
                    ++texts;
                    textRoom -= labelWidth(*c) + px(12);
                }
            int x = left + px(10), textIndex = 0;
            const auto textWidth = [&] {
                if (texts < 2) return textRoom;
                return textIndex++ == 0 ? textRoom / 2 : textRoom / 2 / (texts - 1);
            };
            for (const TFieldControls* field : shown) {
                const TFieldControls& c = *field;
                const int captionWidth = labelWidth(c);
                MoveWindow(c.Label, x, y + px(4), captionWidth, px(18), TRUE);
                x += captionWidth;
                for (HWND radio : c.Radios) {
                    const int w = TextWidth(radio, font_) + px(26);
                    MoveWindow(radio, x, y + px(2), w, px(20), TRUE);
                    x += w;
                }
                if (!c.Control) continue;
                int w = left + width - px(10) - x;
                if (c.Field->Kind == TFieldKind::Text) w = textWidth();
                if (c.Field->Kind == TFieldKind::Number) w = px(c.Field->Place.Chars * 6 + 12);
                if (c.Field->Kind == TFieldKind::Choice) w = std::min(w, px(c.Field->Key == "Sustav" ? 300 : 110));
                MoveWindow(c.Control, x, y, w, c.Field->Kind == TFieldKind::Choice ? px(300) : px(22), TRUE);
                x += w + px(12);
            }
            if (!shown.empty()) y += lineHeight;
        }
        if (group == TFormGroup::Creep) {
            MoveWindow(buttons_.at(CommandCreep), left + px(10), y, px(130), px(25), TRUE);
            MoveWindow(h0_, left + px(150), y + px(4), px(200), px(18), TRUE);
            y += lineHeight + px(4);
        }
        if (name) MoveWindow(groups_.at(name), left, top, width, y - top + px(6), TRUE);
        y += px(10);
    }
    MoveWindow(info_, left, y, width, px(ClientHeight) - y - px(8), TRUE);
    if (!fields_->Fields().empty()) SetFontOf(fields_->Fields().front().Control, boldFont_);

    // The commands, the drawings, the results and their verdict in the middle column.
    const TColumns columns = Columns(dpi_);
    const int middle = columns.Middle, middleWidth = columns.MiddleWidth;
    const int commands[] = {CommandCalculate, CommandWord, CommandSave, CommandOpen};
    for (int i = 0; i < 4; ++i)
        MoveWindow(buttons_.at(commands[i]), middle + (i % 2) * px(192), px(8) + (i / 2) * px(32), px(188), px(28),
                   TRUE);
    sectionArea_ = {middle, px(76), middle + middleWidth, px(246)};
    systemArea_ = {middle, px(252), middle + middleWidth, px(392)};
    MoveWindow(rez1_, middle, px(400), middleWidth, px(18), TRUE);
    MoveWindow(rez2_, middle, px(420), middleWidth, px(18), TRUE);
    MoveWindow(results_, middle, px(442), middleWidth, px(ClientHeight - 486), TRUE);
    MoveWindow(buttons_.at(CommandNew), middle, px(ClientHeight - 36), px(90), px(28), TRUE);
    MoveWindow(buttons_.at(CommandRecent), middle + px(96), px(ClientHeight - 36), px(90), px(28), TRUE);
    MoveWindow(buttons_.at(CommandClose), middle + middleWidth - px(110), px(ClientHeight - 36), px(110), px(28), TRUE);

    const int right = columns.Right, rightWidth = columns.RightWidth;
    MoveWindow(groups_.at("Additional"), right - px(4), px(2), rightWidth + px(8), px(ClientHeight - 8), TRUE);
    developmentArea_ = {right + px(4), px(22), right + rightWidth - px(4), px(222)};
    LayoutRightColumn();
}

// The additional results at the right: the charts with their verdicts, each text as high as
// its lines need at the column's width, the list taking what is left.
void TMainWindow::LayoutRightColumn() {
    const auto px = [this](int x) { return MulDiv(x, static_cast<int>(dpi_), 96); };
    const int left = developmentArea_.left, width = developmentArea_.right - developmentArea_.left;
    HDC dc = GetDC(window_);
    HGDIOBJ old = SelectObject(dc, font_);
    const auto height = [&](HWND label) {
        const std::wstring text = TextOf(label);
        RECT room{0, 0, width, 0};
        DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &room, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        return std::max<int>(room.bottom + px(2), px(18));
    };
    const auto place = [&](HWND label, int& y) {
        const int h = height(label);
        MoveWindow(label, left, y, width, h, TRUE);
        y += h;
    };
    const RECT oldMemberArea = memberArea_;
    int y = developmentArea_.bottom + px(4);
    place(prirast1_, y);
    place(prirast2_, y);
    y += px(2);
    place(as1Potr_, y);
    memberArea_ = {left, y + px(2), left + width, y + px(202)};
    y = memberArea_.bottom + px(4);
    place(poDuljini1_, y);
    place(poDuljini2_, y);
    int bottom = px(ClientHeight - 12);
    const int cracks2 = height(pukotine2_), cracks1 = height(pukotine1_);
    MoveWindow(pukotine2_, left, bottom - cracks2, width, cracks2, TRUE);
    bottom -= cracks2 + cracks1;
    MoveWindow(pukotine1_, left, bottom, width, cracks1, TRUE);
    MoveWindow(additional_, left, y + px(4), width, bottom - px(4) - y - px(4), TRUE);
    SelectObject(dc, old);
    ReleaseDC(window_, dc);
    if (!EqualRect(&oldMemberArea, &memberArea_)) {
        InvalidateRect(window_, &oldMemberArea, TRUE);
        InvalidateRect(window_, &memberArea_, TRUE);
    }
}

void TMainWindow::Paint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    for (const auto& [area, name] : {std::pair{sectionArea_, sectionPicture_}, {systemArea_, systemPicture_}}) {
        if (name.empty()) {
            FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            continue;
        }
        auto picture = pictures_.find(name);
        if (picture == pictures_.end()) picture = pictures_.emplace(name, TPngPicture(LoadResourceBytes(name))).first;
        picture->second.Paint(dc, area);
    }
    for (const auto& [area, chart] : {std::pair{developmentArea_, &developmentChart_}, {memberArea_, &memberChart_}}) {
        if (*chart)
            PaintLineChart(dc, area, **chart, font_);
        else
            FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    EndPaint(window_, &paint);
}

}  // namespace tesvan
