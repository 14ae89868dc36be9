// The window's commands, for its buttons and its keyboard shortcuts alike.
#pragma once

namespace tesvan {

// Apart from IDOK and IDCANCEL (1 and 2), which the dialog keys Enter and Esc send.
enum TCommandId : int {
    CommandCalculate = 100,   // "Proračun", F9
    CommandCreep,             // "Izračunaj φ i ε"
    CommandWord,              // "Word", Ctrl+W
    CommandSave,              // "Spremi ulaz...", Ctrl+S
    CommandOpen,              // "Učitaj ulaz...", Ctrl+O
    CommandNew,               // "Novi", the default case, Ctrl+N
    CommandRecent,            // "Nedavne", the menu of the recently used files
    CommandClose,             // "Zatvori", Esc
    CommandRecentFile = 200,  // the recently used files' entries, the latest first
};

}  // namespace tesvan
