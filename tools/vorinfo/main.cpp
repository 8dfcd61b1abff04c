/*
 * Prints the engine's banner and information between init and destroy; an exception gives status
 * 1.
 */
#include <exception>
#include <iostream>

#include "vorengine/engine.h"

int main() {
  try {
    vor::init(nullptr);
    std::cout << vor::banner() << vor::info();
    vor::destroy();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
