// The window's commands, for its buttons and its keyboard shortcuts alike.
#pragma once

namespace tesvan {

enum TCommandId : int {
    CommandCalculate = 1,  // "Proracun", F9
    CommandCreep,          // "Izracunaj fi i eps"
    CommandWord,           // "Word"
    CommandSave,           // "Spremi ulaz...", Ctrl+S
    CommandOpen,           // "Ucitaj ulaz...", Ctrl+O
    CommandNew,            // the default case, Ctrl+N
    CommandClose,          // "Zatvori", Ctrl+W
};

}  // namespace tesvan
