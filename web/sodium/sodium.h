// The web build's libsodium: the few calls the program makes, answered by
// libsodium's own WebAssembly build (the libsodium-sumo module the page or
// Node.js loads beside the program), so that hashes are made and checked by
// the same library as natively.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define crypto_pwhash_STRBYTES 128U
#define crypto_pwhash_OPSLIMIT_INTERACTIVE 2ULL
#define crypto_pwhash_MEMLIMIT_INTERACTIVE 67108864U
#define crypto_pwhash_OPSLIMIT_MODERATE 3ULL
#define crypto_pwhash_MEMLIMIT_MODERATE 268435456U

int sodium_init(void);
void sodium_memzero(void* pnt, size_t len);
int sodium_memcmp(const void* b1, const void* b2, size_t len);

int crypto_pwhash_str(char out[crypto_pwhash_STRBYTES], const char* passwd,
                      unsigned long long passwdlen, unsigned long long opslimit,
                      size_t memlimit);
int crypto_pwhash_str_verify(const char* str, const char* passwd,
                             unsigned long long passwdlen);
int crypto_pwhash_str_needs_rehash(const char* str, unsigned long long opslimit,
                                   size_t memlimit);

#ifdef __cplusplus
}
#endif
