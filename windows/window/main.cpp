// tesvan.exe: the window on Windows. A .tvn named on the command line (a double-click on
// one, once installed) is opened as "Učitaj ulaz..." opens it.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <optional>
#include <string>
#include <vector>

#include "windows/window/command_ids.h"
#include "windows/window/main_window.h"
#include "windows/window/wide_text.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace tesvan;
    (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const std::optional<std::string> file = argc > 1 ? std::optional(Utf8(argv[1])) : std::nullopt;
    LocalFree(argv);
    TMainWindow* window = TMainWindow::Create(file);
    std::vector<ACCEL> keys;
    for (const TShortcut& shortcut : Shortcuts)
        keys.push_back({shortcut.Flags, shortcut.Key, static_cast<WORD>(shortcut.Command)});
    HACCEL accelerators = CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
    MSG message;
    HWND handle = window->Handle();
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (TranslateAcceleratorW(handle, accelerators, &message)) continue;
        if (IsDialogMessageW(handle, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyAcceleratorTable(accelerators);
    CoUninitialize();
    return static_cast<int>(message.wParam);
}
