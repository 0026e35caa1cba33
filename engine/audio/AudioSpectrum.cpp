/*
 * Turns a block of real samples into magnitudes with an in-place FFT, worked in double precision
 * and narrowed to float at the end. Compute relies on a power-of-two sample count, twice the
 * number of bins, and does not check it itself.
 */
#include "engine/audio/AudioSpectrum.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace engine {

bool AudioSpectrum::ValidBinCount(int bins) { return bins >= 64 && bins <= 8192 && (bins & (bins - 1)) == 0; }

void AudioSpectrum::Compute(std::span<const float> samples, std::span<float> bins) {
  const size_t n = samples.size();
  std::vector<std::complex<double>> x(n);
  // Bit-reversed load, then iterative radix-2 butterflies.
  size_t bitsCount = 0;
  while ((size_t{1} << bitsCount) < n) ++bitsCount;
  for (size_t i = 0; i < n; ++i) {
    size_t r = 0;
    // With n = 8 three bits are reversed, so i = 1 (001) loads into slot 4 (100).
    for (size_t b = 0; b < bitsCount; ++b)
      if (i & (size_t{1} << b)) r |= size_t{1} << (bitsCount - 1 - b);
    x[r] = samples[i];
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
    const std::complex<double> wStep(std::cos(angle), std::sin(angle));
    for (size_t start = 0; start < n; start += len) {
      std::complex<double> w(1, 0);
      for (size_t k = 0; k < len / 2; ++k) {
        std::complex<double> even = x[start + k];
        std::complex<double> odd = x[start + k + len / 2] * w;
        x[start + k] = even + odd;
        x[start + k + len / 2] = even - odd;
        w *= wStep;
      }
    }
  }
  const double scale = 1.0 / static_cast<double>(bins.size());
  // Only the first half of x is read, because for real input the upper half mirrors it.
  for (size_t k = 0; k < bins.size(); ++k) bins[k] = static_cast<float>(std::abs(x[k]) * scale);
}

}  // namespace engine
