/* inih_convert: reads an INI file with inih and writes every section and key
 * straight out again, building nothing in between. The comparison's reader and
 * writer without a tree. With "-" for OUT it only parses.
 *   inih_convert IN OUT|- */
#include <ini.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct Writer {
  FILE* out;
  char* section; /* the section of the last key written, to start a new one */
  size_t capacity;
};

static int Remember(struct Writer* w, const char* section) {
  size_t length = strlen(section) + 1;
  if (length > w->capacity) {
    char* grown = realloc(w->section, length);
    if (!grown) return 0;
    w->section = grown;
    w->capacity = length;
  }
  memcpy(w->section, section, length);
  return 1;
}

static int WritePair(void* user, const char* section, const char* name, const char* value) {
  struct Writer* w = user;
  if (!w->out) return 1;
  if (!w->section || strcmp(w->section, section) != 0) {
    if (!Remember(w, section)) return 0;
    fprintf(w->out, "[%s]\n", section);
  }
  fputs(name, w->out);
  fputc('=', w->out);
  fputs(value, w->out);
  fputc('\n', w->out);
  return 1;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fputs("usage: inih_convert IN OUT|-\n", stderr);
    return 2;
  }
  /* Values as written: no inline comments, no continuation lines, long lines. */
  ini_allow_inline_comments = 0;
  ini_allow_multiline = 0;
  ini_use_stack = 0;
  ini_allow_realloc = 1;
  ini_max_line = 1 << 20;
  const int parse_only = strcmp(argv[2], "-") == 0;
  struct Writer w = {parse_only ? NULL : fopen(argv[2], "w"), NULL, 0};
  if (!parse_only && !w.out) {
    perror(argv[2]);
    return 1;
  }
  static char buffer[1 << 16];
  if (w.out) setvbuf(w.out, buffer, _IOFBF, sizeof buffer);
  const int error = ini_parse(argv[1], WritePair, &w);
  free(w.section);
  if ((w.out && fclose(w.out) != 0) || error < 0) {
    fprintf(stderr, "inih_convert: cannot read %s or write %s\n", argv[1], argv[2]);
    return 1;
  }
  return error == 0 ? 0 : 3;
}
