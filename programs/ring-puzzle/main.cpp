// Solves the Chinese rings puzzle for up to nine rings, showing every state
// from all rings on to all rings off, one key press a state.
#include <climits>
#include <cstdio>

#include "console/answer_input.hpp"
#include "gyuruk.hpp"

namespace {

bool ures_karakter(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool szamjegy(int c) { return c >= '0' && c <= '9'; }

// The first byte of the next answer, left unread.
int kovetkezo_bajt() {
  int c;
  do {
    c = std::getchar();
  } while (ures_karakter(c));
  if (c != EOF) std::ungetc(c, stdin);
  return c;
}

// Drops what is left of a word that is no number.
void eldob() {
  int c;
  do {
    c = std::getchar();
  } while (c != EOF && !ures_karakter(c));
  if (c != EOF) std::ungetc(c, stdin);
}

// Reads the ring count into `n`. More rings than `Gyuruk` holds are asked for
// again; an answer that is not a number, or no answer, leaves `n` as it was.
void GyuruSzam() {
  for (;;) {
    std::printf("A gyűrűk száma (1-%d):", kMaxGyuru);
    std::fflush(stdout);
    int elso = kovetkezo_bajt();
    // A plus sign is taken here, so that a word rejected after a leading digit
    // can only be a number too big to hold: too many rings as well.
    if (elso == '+') {
      std::getchar();
      elso = std::getchar();
      if (elso != EOF) std::ungetc(elso, stdin);
      if (!szamjegy(elso)) {
        eldob();
        return;
      }
    }
    int ertek = 0;
    console::Scan eredmeny = console::scan_int(ertek, INT_MIN, INT_MAX);
    if (eredmeny == console::Scan::ok && ertek <= kMaxGyuru) {
      n = ertek;
      return;
    }
    // Whatever else is not a number leaves the count alone.
    bool sok = eredmeny == console::Scan::ok || (eredmeny == console::Scan::bad && szamjegy(elso));
    if (!sok) return;
    std::fputs(console::kUtf8Messages.bad_number, stdout);
  }
}

}  // namespace

int main() {
  GyuruSzam();
  for (int i = 0; i < n; ++i) Gyuruk[i] = 1;
  Kiir();
  // With no ring on there is nothing to take off (and n - 1 could overflow).
  if (n > 0) BalraLe(n - 1);
  return 0;
}
