#pragma once

// The simulated reader's own entry besides the reader functions: applies command lines (see
// docs/nfcsim.md) and writes the answer ("state" gives the scene as name=value lines) into
// answer. Returns 0 when every line was understood.
extern "C" {
typedef int (*TNfcSim_Command)(const char* text, char* answer, int answerSize);
int NfcSim_Command(const char* text, char* answer, int answerSize);
}
