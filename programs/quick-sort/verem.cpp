/*
 * Pushes onto and pops from a fixed array of ranges, with teto holding the index of the top entry.
 */
#include "verem.hpp"

void Verembe(Verem& verem, int& teto, int also, int felso) {
  ++teto;
  verem[teto] = Tartomany{also, felso};
}

void Verembol(const Verem& verem, int& teto, int& also, int& felso) {
  also = verem[teto].Also;
  felso = verem[teto].Felso;
  --teto;
}
