#pragma once

// Every step the store takes on its two files and the folder that holds
// them, each the system's own way: opening (regular files only, never
// blocking), positioning, reading, writing, sending to the disk, closing,
// replacing and removing, and one program at a time in a folder. Nothing
// else in the store touches a file, so that a test build can make any one
// of these steps fail.
//
// Each function reports failure through its result and writes nothing.

#include <cstddef>
#include <cstdint>

// A file the store opened; only this unit looks inside.
struct Fajl {
  std::intptr_t leiro = -1;
  const char* nev = nullptr;  // as it was opened, for the messages of a test build
};

enum class Mod {
  olvasas,       // for reading
  iras_olvasas,  // for reading and writing, the contents kept
  uj,            // for reading and writing, emptied or created
  kizarolag,     // for writing, created where nothing is (what a crash left there goes first)
};

enum class Nyitas {
  kesz,
  nincs,     // nothing at the name (or, for `uj`, a folder on the way is missing)
  nem_fajl,  // a folder, a FIFO, a device: never a store's file
  hiba,      // the system refused it
};

// Opens `nev`. Never waits: a FIFO is refused at once. Anything but a regular
// file is refused before it is changed in any way. A link at the name is
// followed, except by `kizarolag`, which never follows or writes into one.
Nyitas Megnyit(const char* nev, Mod mod, Fajl& f);

// Places the next read or write at byte `hely` from the start.
bool Pozicional(const Fajl& f, std::int64_t hely);

// Writes all `hossz` bytes, or reports failure.
bool Ir(const Fajl& f, const void* adat, std::size_t hossz);

// Reads up to `hossz` bytes; `kapott` is less only at the end of the file.
bool Olvas(const Fajl& f, void* adat, std::size_t hossz, std::size_t& kapott);

// Sends what was written to `f` to the disk, not only to the system.
bool Lemezre(const Fajl& f);

// Closes `f`; false when the system reports a fault in doing so.
bool Bezar(Fajl& f);

enum class Csereles {
  kesz,
  nem_tortent,        // the old file is in place as it was
  mappa_nem_lemezre,  // replaced, but the folder could not be sent to the disk
};

// Renames `regi` over `uj` in one step, then makes the rename last on the
// disk by syncing the folder of `uj`.
Csereles Csere(const char* regi, const char* uj);

// Removes the file `nev` (a link itself, never what it points to).
bool Eltavolit(const char* nev);

enum class Zarolas {
  megvan,   // the folder is ours until the program ends
  foglalt,  // another program holds it
  hiba,     // the system cannot lock the folder
};

// Takes the current folder for this program alone, before either file is
// looked at. The lock is the system's, not a file: nothing is created, and it
// goes when the program ends in any way, killed outright included. Also makes
// a file-size limit a refused write rather than the end of the program.
Zarolas MappaZarolasa();
