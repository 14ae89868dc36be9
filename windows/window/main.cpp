// tesvan.exe: the window on Windows. A .tvn named on the command line (a double-click on
// one, once installed) is opened as "Učitaj ulaz..." opens it.
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <shellapi.h>

#include <optional>
#include <string>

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
    ACCEL keys[] = {{FVIRTKEY, VK_F9, CommandCalculate},
                    {FVIRTKEY | FCONTROL, 'S', CommandSave},
                    {FVIRTKEY | FCONTROL, 'O', CommandOpen},
                    {FVIRTKEY | FCONTROL, 'N', CommandNew},
                    {FVIRTKEY | FCONTROL, 'W', CommandWord}};
    HACCEL accelerators = CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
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
