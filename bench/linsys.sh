#!/bin/bash
# The typed lines of a whole stream-mode run of operation 2 or 3 with the
# largest system they serve, N = 127, on standard output.
#
# Usage: bench/linsys.sh 2|3 [N]
#   A well-conditioned random system (diagonally dominant, fixed seed): the
#   Enter of the title, the menu code, for operation 3 the form code 1
#   (algebraic), N, every coefficient in the order the dialog asks it, and
#   the empty line for the last prompt. bench/numpy_solve.py reads the same.
set -euo pipefail

op=${1:?usage: bench/linsys.sh 2|3 [N]}
n=${2:-127}

case $op in
  # Operation 2: A(i,1..N) then B(i), equation by equation.
  2) awk -v n="$n" 'BEGIN {
       srand(20240602)
       print ""; print 2; print n
       for (i = 1; i <= n; i++) {
         for (j = 1; j <= n; j++) {
           v = 2 * rand() - 1
           if (i == j) v += n + 1
           printf "%.6g\n", v
         }
         printf "%.6g\n", 200 * rand() - 100
       }
       print ""
     }' ;;
  # Operation 3, algebraic form: A(i,k), B(i,k) for each k, then C(i), D(i).
  3) awk -v n="$n" 'BEGIN {
       srand(20240603)
       print ""; print 3; print 1; print n
       for (i = 1; i <= n; i++) {
         for (k = 1; k <= n; k++) {
           re = 2 * rand() - 1; im = 2 * rand() - 1
           if (i == k) re += 2 * n
           printf "%.6g\n%.6g\n", re, im
         }
         printf "%.6g\n%.6g\n", 200 * rand() - 100, 200 * rand() - 100
       }
       print ""
     }' ;;
  *) echo "operation must be 2 or 3" >&2; exit 2 ;;
esac
