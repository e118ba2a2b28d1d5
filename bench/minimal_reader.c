/* The least that reading a circuit can cost: for each file named on the
 * command line, open it, take its size from the open file, read its first
 * 520 bytes and close it. Prints a sum of what it read, so that no work can
 * be left out. */
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
  char head[520];
  unsigned long long sum = 0;
  int failures = 0;
  for (int i = 1; i < argc; ++i) {
    const int fd = open(argv[i], O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      perror(argv[i]);
      ++failures;
      continue;
    }
    struct stat status;
    if (fstat(fd, &status) == 0) sum += (unsigned long long)status.st_size;
    const ssize_t got = read(fd, head, sizeof head);
    if (got > 0) sum += (unsigned char)head[0];
    close(fd);
  }
  printf("%llu\n", sum);
  return failures == 0 ? 0 : 1;
}
