// The least that checking circuits can cost: for each file named on the
// command line, open it, take its size from the open file, read it whole
// and close it. With --checksum first, it also adds up the two sums of the
// track file checksum over every byte but the last four, which any check
// of a track file must do. Prints a sum of what it read, so that no work
// can be left out.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  int first = 1;
  const bool checksum = argc > 1 && std::strcmp(argv[1], "--checksum") == 0;
  if (checksum) ++first;
  std::vector<unsigned char> bytes;
  unsigned long long sum = 0;
  int failures = 0;
  for (int i = first; i < argc; ++i) {
    const int fd = open(argv[i], O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      std::perror(argv[i]);
      ++failures;
      continue;
    }
    struct stat status;
    if (fstat(fd, &status) != 0) {
      std::perror(argv[i]);
      ++failures;
      close(fd);
      continue;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    if (bytes.size() < size) bytes.resize(size);
    std::size_t got = 0;
    while (got < size) {
      const ssize_t n = read(fd, bytes.data() + got, size - got);
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    close(fd);
    sum += got;
    if (checksum && got >= 4) {
      unsigned a = 0;
      unsigned short b = 0;
      for (std::size_t k = 0; k < got - 4; ++k) {
        a += bytes[k];
        b = static_cast<unsigned short>(((b << 3) | (b >> 13)) + bytes[k]);
      }
      sum += (a & 0xFFFF) + b;
    } else if (got > 0) {
      sum += bytes[0];
    }
  }
  std::printf("%llu\n", sum);
  return failures == 0 ? 0 : 1;
}
