#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vortest {

// Checks an assembled program: walking by operand counts ends exactly at the end; every jump
// target is an instruction start inside the code and not the jump itself; every CALL_SUBROUTINE
// reaches a block that ends in RETURN and calls nothing; opcode 74 and STOPRUN end the code.
// Answers one text per fault, empty when the code is sound.
std::vector<std::string> validateCode(const std::vector<std::int64_t>& code);

}  // namespace vortest
