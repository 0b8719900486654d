#include "index_mentes.hpp"

Rename save_index_file(const IndexTable& table, const char* name, const char* temp_name) {
  File f;
  if (open_file(temp_name, Mode::exclusive, f) != Open::ok) return Rename::not_done;
  // A half-written file is never renamed over the index.
  bool ok = write_all(f, &table, sizeof table) && sync_to_disk(f);
  ok = close_file(f) && ok;
  Rename result = ok ? rename_over(temp_name, name) : Rename::not_done;
  // Ours to remove: it was created above. After a rename it is gone already.
  if (result == Rename::not_done) remove_file(temp_name);
  return result;
}
