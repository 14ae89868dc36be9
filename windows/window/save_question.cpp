#include "windows/window/save_question.h"

#include <commctrl.h>

#include <string>

#include "form/form_session.h"
#include "windows/window/wide_text.h"

namespace tesvan {

TSaveAnswer AskSaveChanges(HWND owner) {
    // Each answer with its first letter as its Alt key.
    const std::wstring question = Wide(SaveChangesQuestion), save = L"&" + Wide(SaveAnswer),
                       discard = L"&" + Wide(DiscardAnswer), cancel = L"&" + Wide(CancelAnswer);
    const TASKDIALOG_BUTTON buttons[] = {{IDYES, save.c_str()}, {IDNO, discard.c_str()}, {IDCANCEL, cancel.c_str()}};
    TASKDIALOGCONFIG dialog{};
    dialog.cbSize = sizeof dialog;
    dialog.hwndParent = owner;
    dialog.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    dialog.pszWindowTitle = L"Tesvan";
    dialog.pszMainIcon = TD_WARNING_ICON;
    dialog.pszMainInstruction = question.c_str();
    dialog.cButtons = static_cast<UINT>(std::size(buttons));
    dialog.pButtons = buttons;
    dialog.nDefaultButton = IDYES;
    int answer = IDCANCEL;
    if (FAILED(TaskDialogIndirect(&dialog, &answer, nullptr, nullptr))) return TSaveAnswer::Cancel;
    return answer == IDYES ? TSaveAnswer::Save : answer == IDNO ? TSaveAnswer::Discard : TSaveAnswer::Cancel;
}

}  // namespace tesvan
