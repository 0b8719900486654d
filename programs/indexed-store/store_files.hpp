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
struct File {
  std::intptr_t handle = -1;
  const char* name = nullptr;  // as it was opened, for the messages of a test build
};

enum class Mode {
  read,        // for reading
  read_write,  // for reading and writing, the contents kept
  emptied,     // for reading and writing, emptied or created
  exclusive,   // for writing, created where nothing is (what a crash left there goes first)
};

enum class Open {
  ok,
  missing,     // nothing at the name (or, for `emptied`, a folder on the way is missing)
  not_a_file,  // a folder, a FIFO, a device: never a store's file
  error,       // the system refused it
};

// Opens `name`. Never waits: a FIFO is refused at once. Anything but a regular
// file is refused before it is changed in any way. A link at the name is
// followed, except by `exclusive`, which never follows or writes into one.
Open open_file(const char* name, Mode mode, File& f);

// Places the next read or write at byte `offset` from the start.
bool seek_to(const File& f, std::int64_t offset);

// Writes all `length` bytes, or reports failure.
bool write_all(const File& f, const void* data, std::size_t length);

// Reads up to `length` bytes; `got` is less only at the end of the file.
bool read_up_to(const File& f, void* data, std::size_t length, std::size_t& got);

// Sends what was written to `f` to the disk, not only to the system.
bool sync_to_disk(const File& f);

// Closes `f`; false when the system reports a fault in doing so.
bool close_file(File& f);

enum class Rename {
  done,
  not_done,           // the old file is in place as it was
  folder_not_synced,  // replaced, but the folder could not be sent to the disk
};

// Renames `from` over `to` in one step, then makes the rename last on the
// disk by syncing the folder of `to`.
Rename rename_over(const char* from, const char* to);

// Removes the file `name` (a link itself, never what it points to).
bool remove_file(const char* name);

enum class Lock {
  held,   // the folder is ours until the program ends
  busy,   // another program holds it
  error,  // the system cannot lock the folder
};

// Takes the current folder for this program alone, before either file is
// looked at. The lock is the system's, not a file: nothing is created, and it
// goes when the program ends in any way, killed outright included. Also makes
// a file-size limit a refused write rather than the end of the program.
Lock lock_folder();
