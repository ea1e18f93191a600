// Runs one target under libFuzzer, for scripts/fuzz. Only the fuzz preset builds this.
//
// libFuzzer is Clang's, and has no use for the calls that GCC's -fsanitize-coverage=trace-pc makes. The linker sends
// them here, where they become counters that it does read: so the code under test is built as it is shipped, by GCC.

#include "Fuzz/FuzzTarget.h"
#include "Fuzz/Mutation.h"

#include <cstring>

namespace {

[[gnu::used, gnu::section("__libfuzzer_extra_counters")]] uint8_t counters[1 << 16];

QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)};
}

} // namespace

extern "C" {

int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const uint8_t*, size_t));
size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t capacity);

[[gnu::no_sanitize("address", "undefined")]] void __wrap___sanitizer_cov_trace_pc()
{
    const auto place = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    ++counters[(place ^ place >> 16) % sizeof counters];
}

size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t capacity, unsigned seed)
{
    if (seed % 2 == 0)
        return LLVMFuzzerMutate(data, size, capacity);
    QRandomGenerator random(seed);
    const QByteArray bytes = orv::mutated(bytesOf(data, size), random).left(static_cast<qsizetype>(capacity));
    std::memcpy(data, bytes.data(), bytes.size());
    return bytes.size();
}

} // extern "C"

namespace orv {
namespace {

// It is a test so that it has the home folder, the fakes and the expectations that the targets have in CTest.
TEST(Engine, DISABLED_Run)
{
    static const FuzzTarget::Body& target = FuzzTarget::all().at(qgetenv("ORV_FUZZ_TARGET").toStdString());
    GTEST_FLAG_SET(break_on_failure, true);

    QByteArrayList arguments;
    std::vector<char*> pointers;
    for (const QString& argument : QCoreApplication::arguments())
        pointers.push_back(arguments.emplace_back(argument.toLocal8Bit()).data());
    int argc = static_cast<int>(pointers.size());
    char** argv = pointers.data();
    LLVMFuzzerRunDriver(&argc, &argv, [](const uint8_t* data, size_t size) {
        target(bytesOf(data, size));
        return 0;
    });
}

} // namespace
} // namespace orv
