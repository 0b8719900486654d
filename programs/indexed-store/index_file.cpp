#include "index_file.hpp"

#include <array>
#include <cstring>

namespace {

bool is_terminated(const Identifier& id) {
  return std::memchr(id.data(), '\0', id.size()) != nullptr;
}

}  // namespace

IndexFault check_index(const IndexTable& table) {
  int n = table[0].Poz;
  if (n < 0 || n > kMaxRecords) return IndexFault::count;
  std::array<bool, kMaxRecords> used{};
  for (int i = 1; i < kTableSize; ++i) {
    int slot = table[i].Poz;
    if (slot < 0 || slot >= kMaxRecords || used[slot]) return IndexFault::slots;
    used[slot] = true;
  }
  for (int i = 1; i <= n; ++i) {
    if (!is_terminated(table[i].Az)) return IndexFault::identifiers;
    // Both are terminated, so the byte-string order decides.
    if (i > 1 && std::strcmp(table[i - 1].Az.data(), table[i].Az.data()) >= 0) {
      return IndexFault::identifiers;
    }
  }
  return IndexFault::none;
}

IndexFault index_from_bytes(std::span<const unsigned char> bytes, IndexTable& table) {
  if (bytes.size() != sizeof(IndexTable)) return IndexFault::length;
  IndexTable loaded{};
  std::memcpy(&loaded, bytes.data(), sizeof loaded);
  IndexFault fault = check_index(loaded);
  if (fault == IndexFault::none) table = loaded;
  return fault;
}

IndexFault read_index_file(const char* name, IndexTable& table) {
  File f;
  if (open_file(name, Mode::read, f) != Open::ok) return IndexFault::cannot_open;
  // One byte more than a table, so that a longer file shows as one.
  std::array<unsigned char, sizeof(IndexTable) + 1> bytes{};
  std::size_t length = 0;
  bool readable = read_up_to(f, bytes.data(), bytes.size(), length);
  readable = close_file(f) && readable;
  if (!readable) return IndexFault::unreadable;
  return index_from_bytes(std::span(bytes).first(length), table);
}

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
