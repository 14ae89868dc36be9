// The window's commands, for its buttons and its keyboard shortcuts alike.
#pragma once

namespace tesvan {

// Apart from IDOK and IDCANCEL (1 and 2), which the dialog keys Enter and Esc send.
enum TCommandId : int {
    CommandCalculate = 100,  // "Proracun", F9
    CommandCreep,            // "Izracunaj fi i eps"
    CommandWord,             // "Word"
    CommandSave,             // "Spremi ulaz...", Ctrl+S
    CommandOpen,             // "Ucitaj ulaz...", Ctrl+O
    CommandNew,              // the default case, Ctrl+N
    CommandClose,            // "Zatvori", Ctrl+W, Esc
};

}  // namespace tesvan
