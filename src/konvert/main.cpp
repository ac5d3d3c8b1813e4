/*
 * Passes the arguments to runKonvert without the program's name.
 */
#include "konvert.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    return vox::konvert::runKonvert(arguments, std::cout, std::cerr);
}
