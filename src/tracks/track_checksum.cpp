#include "tracks/track_checksum.h"

#include <algorithm>
#include <bit>

#ifdef __SSE2__
#include <immintrin.h>
#endif

#include "tracks/track_bytes.h"

namespace pitboard {

TrackChecksum ComputeTrackChecksum(std::string_view bytes) {
  // 16-bit values throughout: the rotation must stay within 16 bits, or the
  // bits pushed out at the top would come back wrong.
  std::uint16_t a = 0;
  std::uint16_t b = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    a = static_cast<std::uint16_t>(a + byte);
    b = static_cast<std::uint16_t>(std::rotl(b, 3) + byte);
  }
  return {a, b};
}

namespace {

constexpr std::size_t kLanes = 16;
constexpr std::size_t kBlock = 4096;
// What a lane without a file reads.
constexpr unsigned char kNoBytes[kBlock] = {};

// Every lane one byte at a time from from to to.
void LockstepBytes(const unsigned char* const* lanes, std::size_t from, std::size_t to,
                   std::uint16_t* a, std::uint16_t* b) {
  for (std::size_t i = 0; i < kLanes; ++i) {
    for (std::size_t k = from; k < to; ++k) {
      a[i] = static_cast<std::uint16_t>(a[i] + lanes[i][k]);
      b[i] = static_cast<std::uint16_t>(std::rotl(b[i], 3) + lanes[i][k]);
    }
  }
}

#ifdef __SSE2__
// Eight lanes in the eight 16-bit parts of one vector register: sixteen
// bytes of each are loaded and turned so that each vector holds one byte
// of every lane.
inline void EightLanesByByte(const unsigned char* const* lanes, std::size_t k, __m128i* steps) {
  const __m128i zero = _mm_setzero_si128();
  __m128i r[8], p[8], q[8];
  for (std::size_t i = 0; i < 8; ++i)
    r[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes[i] + k));
  // Bytes of lane pairs, then of fours, then of all eight side by side.
  for (std::size_t i = 0; i < 4; ++i) {
    p[2 * i] = _mm_unpacklo_epi8(r[2 * i], r[2 * i + 1]);
    p[2 * i + 1] = _mm_unpackhi_epi8(r[2 * i], r[2 * i + 1]);
  }
  for (std::size_t h = 0; h < 2; ++h) {
    for (std::size_t j = 0; j < 2; ++j) {
      q[4 * h + 2 * j] = _mm_unpacklo_epi16(p[4 * h + j], p[4 * h + j + 2]);
      q[4 * h + 2 * j + 1] = _mm_unpackhi_epi16(p[4 * h + j], p[4 * h + j + 2]);
    }
  }
  for (std::size_t j = 0; j < 4; ++j) {
    const __m128i low = _mm_unpacklo_epi32(q[j], q[j + 4]);
    const __m128i high = _mm_unpackhi_epi32(q[j], q[j + 4]);
    steps[4 * j] = _mm_unpacklo_epi8(low, zero);
    steps[4 * j + 1] = _mm_unpackhi_epi8(low, zero);
    steps[4 * j + 2] = _mm_unpacklo_epi8(high, zero);
    steps[4 * j + 3] = _mm_unpackhi_epi8(high, zero);
  }
}

__m128i RotatedLeft3(__m128i b) {
  return _mm_or_si128(_mm_slli_epi16(b, 3), _mm_srli_epi16(b, 13));
}

// The eight lanes side by side, sixteen bytes at a time.
std::size_t LockstepVectors(const unsigned char* const* lanes, std::size_t count, std::uint16_t* a,
                            std::uint16_t* b) {
  __m128i sumA = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
  __m128i sumB = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
  std::size_t k = 0;
  for (; k + 16 <= count; k += 16) {
    __m128i steps[16];
    EightLanesByByte(lanes, k, steps);
    for (const __m128i& step : steps) {
      sumA = _mm_add_epi16(sumA, step);
      sumB = _mm_add_epi16(RotatedLeft3(sumB), step);
    }
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(a), sumA);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(b), sumB);
  return k;
}
#endif

#if defined(__GNUC__) && defined(__x86_64__)
#define PITBOARD_CHECKSUM_AVX2 1
// Sixteen lanes in one 256-bit register where the processor has them: the
// same turning of bytes works in each of its two halves, eight lanes each.
__attribute__((target("avx2"))) std::size_t LockstepAvx2(const unsigned char* const* lanes,
                                                         std::size_t count, std::uint16_t* a,
                                                         std::uint16_t* b) {
  __m256i sumA = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
  __m256i sumB = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b));
  const __m256i zero = _mm256_setzero_si256();
  std::size_t k = 0;
  for (; k + 16 <= count; k += 16) {
    __m256i r[8], p[8], q[8], steps[16];
    for (std::size_t i = 0; i < 8; ++i)
      r[i] = _mm256_inserti128_si256(
          _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes[i] + k))),
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes[i + 8] + k)), 1);
    for (std::size_t i = 0; i < 4; ++i) {
      p[2 * i] = _mm256_unpacklo_epi8(r[2 * i], r[2 * i + 1]);
      p[2 * i + 1] = _mm256_unpackhi_epi8(r[2 * i], r[2 * i + 1]);
    }
    for (std::size_t h = 0; h < 2; ++h) {
      for (std::size_t j = 0; j < 2; ++j) {
        q[4 * h + 2 * j] = _mm256_unpacklo_epi16(p[4 * h + j], p[4 * h + j + 2]);
        q[4 * h + 2 * j + 1] = _mm256_unpackhi_epi16(p[4 * h + j], p[4 * h + j + 2]);
      }
    }
    for (std::size_t j = 0; j < 4; ++j) {
      const __m256i low = _mm256_unpacklo_epi32(q[j], q[j + 4]);
      const __m256i high = _mm256_unpackhi_epi32(q[j], q[j + 4]);
      steps[4 * j] = _mm256_unpacklo_epi8(low, zero);
      steps[4 * j + 1] = _mm256_unpackhi_epi8(low, zero);
      steps[4 * j + 2] = _mm256_unpacklo_epi8(high, zero);
      steps[4 * j + 3] = _mm256_unpackhi_epi8(high, zero);
    }
    for (const __m256i& step : steps) {
      sumA = _mm256_add_epi16(sumA, step);
      sumB = _mm256_add_epi16(
          _mm256_or_si256(_mm256_slli_epi16(sumB, 3), _mm256_srli_epi16(sumB, 13)), step);
    }
  }
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(a), sumA);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(b), sumB);
  return k;
}
#endif

// One step of every lane over count bytes.
void Lockstep(const unsigned char* const* lanes, std::size_t count, std::uint16_t* a,
              std::uint16_t* b) {
  std::size_t done = 0;
#ifdef PITBOARD_CHECKSUM_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) {
    done = LockstepAvx2(lanes, count, a, b);
    LockstepBytes(lanes, done, count, a, b);
    return;
  }
#endif
#ifdef __SSE2__
  // Two groups of eight, one after the other; both stop at the same byte.
  done = LockstepVectors(lanes, count, a, b);
  LockstepVectors(lanes + 8, count, a + 8, b + 8);
#endif
  LockstepBytes(lanes, done, count, a, b);
}

}  // namespace

std::vector<TrackChecksum> ComputeTrackChecksums(std::span<const std::string_view> files) {
  std::vector<TrackChecksum> sums(files.size());
  for (std::size_t first = 0; first < files.size(); first += kLanes) {
    std::size_t file[kLanes];
    std::size_t done[kLanes] = {};
    bool active[kLanes] = {};
    std::uint16_t a[kLanes] = {};
    std::uint16_t b[kLanes] = {};
    for (std::size_t i = 0; i < kLanes; ++i) {
      file[i] = first + i;
      active[i] = file[i] < files.size() && !files[file[i]].empty();
    }
    while (true) {
      std::size_t step = kBlock;
      bool any = false;
      for (std::size_t i = 0; i < kLanes; ++i) {
        if (!active[i]) continue;
        any = true;
        step = std::min(step, files[file[i]].size() - done[i]);
      }
      if (!any) break;
      const unsigned char* lanes[kLanes];
      for (std::size_t i = 0; i < kLanes; ++i)
        lanes[i] = active[i]
                       ? reinterpret_cast<const unsigned char*>(files[file[i]].data()) + done[i]
                       : kNoBytes;
      Lockstep(lanes, step, a, b);
      for (std::size_t i = 0; i < kLanes; ++i) {
        if (!active[i]) continue;
        done[i] += step;
        if (done[i] < files[file[i]].size()) continue;
        active[i] = false;
        sums[file[i]] = {a[i], b[i]};
      }
    }
  }
  return sums;
}

TrackChecksum StoredTrackChecksum(std::string_view file) {
  if (file.size() < 4) return {};
  const std::size_t at = file.size() - 4;
  return {Uint16At(file, at), Uint16At(file, at + 2)};
}

}  // namespace pitboard
