/*
 * Builds a record's numbers, leaving the texts empty; PartsResult also leaves modulus and angle
 * unset, which marks them as absent.
 */
#include "console/result_record.h"

namespace toecalc {

ResultRecord PartsResult(int operation, float re, float im) {
  ResultRecord r;
  r.operation = operation;
  r.re = re;
  r.im = im;
  return r;
}

ResultRecord ComplexResult(int operation, float re, float im, float modulus, float angle_deg) {
  ResultRecord r = PartsResult(operation, re, im);
  r.modulus = modulus;
  r.angle_deg = angle_deg;
  return r;
}

}  // namespace toecalc
