#pragma once

// The card table and statistics store a fuzz target reads into, made once
// for the whole run with a headless application around them.
void makeFuzzTable(int* argc, char*** argv);
// Puts the table's options, geometry and the statistics back to how a fresh
// start has them, so that every input is read from the same state.
void resetFuzzTable();
