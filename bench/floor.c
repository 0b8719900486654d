/* The floor of the benchmark: the least a C program with one answer and one
   line of output costs to start, run and end. */
#include <stdio.h>

int main(void) {
  int n = 0;
  if (scanf("%d", &n) != 1) n = 0;
  printf("%d\n", n);
  return 0;
}
