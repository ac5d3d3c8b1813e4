// How long reading a lesson takes: 300 records with every field at its limit, read
// [rounds] times (default 100). Linear reading takes a few milliseconds a round.
#include "core/lesson_file.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
    vox::LessonRecord full;
    full.question = std::string(100, 'q');
    for (auto& t : full.side1)
        t = std::string(100, 'a');
    for (auto& t : full.side2)
        t = std::string(100, 'b');
    while (full.hint.size() < 490)
        full.hint += "Hinweis\r\n";
    std::string file;
    for (int i = 0; i < 300; ++i)
        file += vox::formatRecord(full);
    auto lesson = std::make_unique<vox::Lesson>();
    const auto start = std::chrono::steady_clock::now();
    int records = 0;
    for (int round = 0; round < rounds; ++round)
        records += vox::parseLessonInto(file, *lesson).count;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%d rounds of %zu bytes, %d records: %.2f ms a round\n", rounds, file.size(),
                records, took.count() / rounds);
    return 0;
}
