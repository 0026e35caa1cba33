#pragma once
// The magnitude spectrum the listener reports: a rectangular-window FFT of 2n samples giving
// n bins. Bin k covers the frequency k x rate / (2n). The scale: |X_k| / n, so a sine of
// amplitude A centred on bin k (0 < k < n) reads A there; a constant c reads 2c in bin 0.
// All-zero input gives all-zero bins, exactly.

#include <span>

namespace engine {

class AudioSpectrum {
 public:
  // Bin counts: a power of two from 64 to 8192.
  static bool ValidBinCount(int bins);
  // `samples` holds 2 x bins.size() values, oldest first.
  static void Compute(std::span<const float> samples, std::span<float> bins);
};

}  // namespace engine
