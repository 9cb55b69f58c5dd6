#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Shared pieces of the fuzz targets: splitting one input into several texts,
// a silent dialog provider, a scratch folder and a check that ends the run.

// A broken property: prints where and aborts, which the fuzzer and the replay
// both report as a failure.
#define FUZZ_CHECK(condition)                                                  \
  do {                                                                         \
    if (!(condition)) {                                                        \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, \
                   #condition);                                                \
      std::abort();                                                            \
    }                                                                          \
  } while (false)

namespace Fuzz {

// The byte that separates the parts of one input (ASCII record separator).
inline constexpr char kSeparator = '\x1e';

// The input cut at every separator into exactly count parts: missing parts
// are empty, the last part keeps any further separators.
QList<QByteArray> Parts(const uint8_t* data, size_t size, int count);

// The bytes as UTF-16 code units (an odd last byte dropped), so that lone
// surrogates and every other code unit can occur.
QString Utf16(const QByteArray& bytes);

// Installs a dialog provider that shows nothing and answers "cancel", and
// points the application-support folder at a fresh scratch folder. Once per
// process; answers the scratch folder.
QString Setup();

// Messages shown through the dialog seam since the last call.
int TakeMessageCount();

// Starts an offscreen QGuiApplication (for targets that paint or ask the
// palette); once per process.
void StartGuiApplication();

}  // namespace Fuzz
