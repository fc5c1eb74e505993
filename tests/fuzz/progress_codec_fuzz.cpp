// libFuzzer target: any bytes as a progress text of every form the codec
// reads. Whatever the reader takes, the writer writes, and that reads back
// as the same progress and writes as the same text; merged with itself it
// is written alike; and whatever it refuses, its message holds plain text
// alone, whatever the bytes were.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/plain_text.h"
#include "editions/editions.h"
#include "engine/progress_codec.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

bool sameProgress(const engine::StoredProgress& a, const engine::StoredProgress& b) {
  return a.nations == b.nations && a.kept == b.kept && a.newPerDay == b.newPerDay;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const engine::Edition& europe = editions::europeClassic;
  engine::ProgressProblem problem;
  const auto read = engine::readProgress(text, europe, problem);
  if (!read) {
    check(console::isPlainText(problem.message));
    return 0;
  }
  std::string failure;
  const auto written = engine::writeProgress(*read, europe, failure);
  check(written.has_value());
  check(written->size() <= engine::progress_limits::kMostBytes);
  const auto back = engine::readProgress(*written, europe, problem);
  check(back.has_value() && sameProgress(*back, *read));
  check(engine::writeProgress(*back, europe, failure) == written);
  engine::StoredProgress merged = *back;
  const engine::MergeOutcome outcome = engine::mergeProgress(merged, *back, europe);
  check(outcome.taken.empty() && outcome.added.empty());
  check(engine::writeProgress(merged, europe, failure) == written);
  check(console::isPlainText(engine::mergeText(outcome)));
  return 0;
}
