#pragma once

// The few steps of the store's file handling that each system does its own
// way: one program at a time in a folder, bytes that must reach the disk, and
// the index replaced by a temporary file without a window in which it is
// damaged. Everything else goes through <cstdio>.
//
// Each function reports failure through its result and writes nothing.

#include <cstdio>

enum class Zarolas {
  megvan,   // the folder is ours until the program ends
  foglalt,  // another program holds it
  hiba,     // the system cannot lock the folder
};

// Takes the current folder for this program alone, before either file is
// looked at. The lock is the system's, not a file: nothing is created, and it
// goes when the program ends in any way, killed outright included.
Zarolas MappaZarolasa();

// Sends what `f` has written to the disk, not only to the system: its buffer
// first, then the system's copy of the file.
bool Lemezre(std::FILE* f);

// Creates the file `nev` anew, empty, for writing in binary mode, with the
// permissions a new file gets from fopen. Never follows a link at that name
// and never writes into a file that was already there: what a crash left at
// the name is removed first, and anything that appears there meanwhile makes
// the creation fail. nullptr when it cannot be created.
std::FILE* UjFajlKizarolag(const char* nev);

// Renames `regi` over `uj`, then makes the rename itself last on the disk by
// syncing the folder of `uj`. False when the rename failed, or its folder
// could not be synced.
bool Csere(const char* regi, const char* uj);
