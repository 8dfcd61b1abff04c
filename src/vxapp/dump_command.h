#pragma once

#include <string>

struct TVxappOptions;

// dump: prints an entity file's schema (--dump) and writes its rows as CSV. Answers 0, or 1 after
// any reported failure.
int runDump();

// The Base64 key that dump reads an encrypted entity file with, from the first source that has
// one: -k,--key (kept for old scripts; runDump warns that it is visible to other users), the file
// of --key-file (white space around the text trimmed), VORTAB_CONTAINER_KEY, the installation's
// key file (never created here). Empty when there is none, which reads plain files only. A key
// file named by --key-file that cannot be read throws std::runtime_error naming the file, never
// its content.
std::string dumpKey(const TVxappOptions& options);
