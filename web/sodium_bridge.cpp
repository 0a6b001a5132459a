// Bridge from the program's libsodium calls to libsodium's WebAssembly build,
// which lives in its own memory: strings are copied there for the call and
// wiped and freed after it.
#include <emscripten/emscripten.h>

#include <cstring>

#include "sodium.h"

namespace {

// Every call: copy the C strings (pointer, length) into the library's heap,
// call, copy `out_len` bytes back to `out`, wipe and free the copies.
// Returns -1 when the library is not there.
EM_JS(int, toecalc_sodium_call, (int which, const char* a, int a_len, const char* b,
                                 int b_len, double opslimit, double memlimit, char* out,
                                 int out_len), {
  var s = Module['toecalcSodium'];
  if (!s) return -1;
  function copyIn(ptr, len) {
    var p = s._malloc(len + 1);
    s.HEAPU8.set(HEAPU8.subarray(ptr, ptr + len), p);
    s.HEAPU8[p + len] = 0;
    return p;
  }
  var pa = copyIn(a, a_len);
  var pb = b ? copyIn(b, b_len) : 0;
  var po = out_len ? s._malloc(out_len) : 0;
  var rc;
  // 64-bit arguments are passed as (low, high) pairs.
  if (which === 0) rc = s._crypto_pwhash_str_verify(pa, pb, b_len, 0);
  else if (which === 1) rc = s._crypto_pwhash_str_needs_rehash(pa, opslimit, 0, memlimit);
  else rc = s._crypto_pwhash_str(po, pa, a_len, 0, opslimit, 0, memlimit);
  if (po) {
    HEAPU8.set(s.HEAPU8.subarray(po, po + out_len), out);
    s.HEAPU8.fill(0, po, po + out_len);
    s._free(po);
  }
  s.HEAPU8.fill(0, pa, pa + a_len + 1);
  s._free(pa);
  if (pb) {
    s.HEAPU8.fill(0, pb, pb + b_len + 1);
    s._free(pb);
  }
  return rc;
});

EM_JS(int, toecalc_sodium_init, (), {
  var s = Module['toecalcSodium'];
  return s ? s._sodium_init() : -1;
});

// The page loads libsodium only when the program first needs it: until
// then there is a loader and no library.
EM_JS(int, toecalc_sodium_loadable, (), {
  return !Module['toecalcSodium'] && Module['toecalcLoadSodium'] ? 1 : 0;
});

EM_ASYNC_JS(void, toecalc_sodium_load, (), {
  Module['toecalcSodium'] = await Module['toecalcLoadSodium']();
});

int Length(const char* s) { return static_cast<int>(std::strlen(s)); }

}  // namespace

extern "C" {

int sodium_init(void) {
  if (toecalc_sodium_loadable() != 0) toecalc_sodium_load();
  return toecalc_sodium_init();
}

void sodium_memzero(void* pnt, size_t len) {
  volatile unsigned char* p = static_cast<volatile unsigned char*>(pnt);
  for (size_t i = 0; i < len; ++i) p[i] = 0;
}

int sodium_memcmp(const void* b1, const void* b2, size_t len) {
  const volatile unsigned char* a = static_cast<const volatile unsigned char*>(b1);
  const volatile unsigned char* b = static_cast<const volatile unsigned char*>(b2);
  unsigned char d = 0;
  for (size_t i = 0; i < len; ++i) d |= a[i] ^ b[i];
  return d == 0 ? 0 : -1;
}

int crypto_pwhash_str(char out[crypto_pwhash_STRBYTES], const char* passwd,
                      unsigned long long passwdlen, unsigned long long opslimit,
                      size_t memlimit) {
  return toecalc_sodium_call(2, passwd, static_cast<int>(passwdlen), nullptr, 0,
                             static_cast<double>(opslimit), static_cast<double>(memlimit),
                             out, crypto_pwhash_STRBYTES);
}

int crypto_pwhash_str_verify(const char* str, const char* passwd,
                             unsigned long long passwdlen) {
  return toecalc_sodium_call(0, str, Length(str), passwd, static_cast<int>(passwdlen), 0, 0,
                             nullptr, 0);
}

int crypto_pwhash_str_needs_rehash(const char* str, unsigned long long opslimit,
                                   size_t memlimit) {
  return toecalc_sodium_call(1, str, Length(str), nullptr, 0, static_cast<double>(opslimit),
                             static_cast<double>(memlimit), nullptr, 0);
}

}  // extern "C"
