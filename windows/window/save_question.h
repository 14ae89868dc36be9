// "Spremiti promjene?" with the buttons Spremi, Ne spremaj and Odustani, as the other
// front ends ask it (form/form_session.h): a task dialog, whose buttons take our texts.
#pragma once

#include <windows.h>

namespace tesvan {

enum class TSaveAnswer { Save, Discard, Cancel };

TSaveAnswer AskSaveChanges(HWND owner);

}  // namespace tesvan
