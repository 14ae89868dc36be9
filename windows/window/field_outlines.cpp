#include "windows/window/field_outlines.h"

#include <commctrl.h>

namespace tesvan {
namespace {

constexpr wchar_t OutlineProperty[] = L"TesvanOutline";
constexpr UINT_PTR SubclassId = 1;

void DrawOutline(HWND control) {
    const auto outline = static_cast<TOutline>(reinterpret_cast<INT_PTR>(GetPropW(control, OutlineProperty)));
    if (outline == TOutline::None) return;
    RECT area{};
    GetWindowRect(control, &area);
    OffsetRect(&area, -area.left, -area.top);
    HDC dc = GetWindowDC(control);
    const bool error = outline == TOutline::Error;
    const TColour colour = OutlineColour(outline);
    HPEN pen = CreatePen(error ? PS_SOLID : PS_DASH, 1, RGB(colour.Red, colour.Green, colour.Blue));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    // Two pixels wide, on the control's own border.
    for (int inset = 0; inset < 2; ++inset)
        Rectangle(dc, area.left + inset, area.top + inset, area.right - inset, area.bottom - inset);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    ReleaseDC(control, dc);
}

LRESULT CALLBACK Outlined(HWND control, UINT message, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
    const LRESULT answer = DefSubclassProc(control, message, w, l);
    // The border is drawn anew with the frame, the client area and on focus and hover.
    if (message == WM_PAINT || message == WM_NCPAINT || message == WM_SETFOCUS || message == WM_KILLFOCUS ||
        message == WM_MOUSEMOVE || message == WM_MOUSELEAVE)
        DrawOutline(control);
    if (message == WM_NCDESTROY) {
        RemovePropW(control, OutlineProperty);
        RemoveWindowSubclass(control, &Outlined, SubclassId);
    }
    return answer;
}

}  // namespace

void SetOutline(HWND control, TOutline outline) {
    if (!control) return;
    SetPropW(control, OutlineProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(outline)));
    SetWindowSubclass(control, &Outlined, SubclassId, 0);
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
}

}  // namespace tesvan
