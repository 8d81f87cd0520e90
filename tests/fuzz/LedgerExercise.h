#pragma once

#include <string_view>

// Runs arbitrary bytes through everything the ledger does with a data file: reading in
// chunks, saving and reading back, the roll-forward, mark as paid, the marks, the totals,
// the spending figures and the field readers. It aborts when a saved file does not read
// back as the fields it was written from; a crash or a sanitizer report is a fault too.
void ExerciseLedger(std::string_view bytes);
