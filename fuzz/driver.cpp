// Runs a fuzz target where libFuzzer is not linked in (the g++ test build): every input of
// the corpus folders given, then inputs mutated from them for a few seconds, always in the
// same order (a fixed seed). An input that fails is written to "failure-<target>" in the
// working folder, to be replayed with: TARGET failure-TARGET.
//
//   TARGET [-seconds=N] [-runs=N] [-max_len=N] [-seed=N] FOLDER_OR_FILE...
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

// Defined by the fuzz target this driver is linked with.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Weak: the function's address is null when no sanitizer runtime is linked, so it is checked
// before being called.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

using Input = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// The input under test, for the report of a failure.
const Input* current = nullptr;
// A fixed array rather than a std::string, so the signal handler and the death callback can read
// it without allocating. main fills in the target's name.
char failure_path[512] = "failure";

// Uses only open, write and close, which a signal handler may call. Clearing current at the end
// means that a second call writes nothing more. That happens when the death callback runs and the
// abort it leads to then reaches OnDeadlySignal.
void SaveCurrent()
{
    if (!current) return;
    int fd = ::open(failure_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    (void)!::write(fd, current->data(), current->size());
    ::close(fd);
    const char note[] = "fuzz driver: the failing input is in ";
    (void)!::write(STDERR_FILENO, note, sizeof note - 1);
    (void)!::write(STDERR_FILENO, failure_path, std::strlen(failure_path));
    (void)!::write(STDERR_FILENO, "\n", 1);
    current = nullptr;
}

void OnDeadlySignal(int signal)
{
    SaveCurrent();
    // The default action is restored and the signal raised again, so the process still dies by
    // that signal and its exit status shows the crash.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

Input ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    // The whole file, as raw bytes. A file that cannot be opened gives an empty input.
    return Input(std::istreambuf_iterator<char>(in), {});
}

void Run(const Input& input)
{
    // Set only for the length of one target call, so a crash outside a run saves nothing.
    current = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    current = nullptr;
}

// One to four small changes of the kinds that find parser faults: bits, bytes, lengths,
// runs copied or cut, pieces of other inputs.
Input Mutate(const Input& from, const std::vector<Input>& corpus, std::mt19937_64& random, std::size_t max_len)
{
    Input out = from;
    // pick(0) gives 0 instead of dividing by zero. That case arises for the insert position in an
    // empty input.
    auto pick = [&](std::size_t n) { return n == 0 ? std::size_t(0) : std::size_t(random() % n); };
    static const std::uint8_t interesting[] = {0, 1, 2, 0x7f, 0x80, 0xff, 0xfe, 0x20, '\\', '.', '/', 0xc3, 0xe2};
    for (int changes = 1 + int(random() % 4); changes > 0; --changes) {
        switch (random() % 8) {
        case 0:
            if (!out.empty()) out[pick(out.size())] ^= std::uint8_t(1u << (random() % 8));
            break;
        case 1:
            if (!out.empty()) out[pick(out.size())] = interesting[pick(sizeof interesting)];
            break;
        case 2:
            if (!out.empty()) out[pick(out.size())] = std::uint8_t(random());
            break;
        case 3: out.insert(out.begin() + std::ptrdiff_t(pick(out.size() + 1)), std::uint8_t(random())); break;
        case 4:
            if (!out.empty()) {
                // n is at least 1 and never reaches past the end. For example, with size 5 and at
                // = 3, n = 1 + pick(2), so it is 1 or 2.
                std::size_t at = pick(out.size()), n = 1 + pick(std::min<std::size_t>(16, out.size() - at));
                out.erase(out.begin() + std::ptrdiff_t(at), out.begin() + std::ptrdiff_t(std::min(at + n, out.size())));
            }
            break;
        case 5:
            if (!out.empty()) {
                std::size_t at = pick(out.size()), n = 1 + pick(std::min<std::size_t>(32, out.size() - at));
                // The run is copied out first, because inserting a range of out into out itself
                // would use iterators the insert invalidates.
                Input run(out.begin() + std::ptrdiff_t(at), out.begin() + std::ptrdiff_t(at + n));
                out.insert(out.begin() + std::ptrdiff_t(pick(out.size() + 1)), run.begin(), run.end());
            }
            break;
        case 6: {
            // corpus always holds at least one input here, since main adds an empty one when none
            // were given.
            const Input& other = corpus[pick(corpus.size())];
            if (!other.empty()) {
                std::size_t at = pick(other.size()), n = 1 + pick(std::min<std::size_t>(64, other.size() - at));
                out.insert(out.begin() + std::ptrdiff_t(pick(out.size() + 1)), other.begin() + std::ptrdiff_t(at),
                           other.begin() + std::ptrdiff_t(at + n));
            }
            break;
        }
        default: // a little-endian length or count set to an edge value
            if (out.size() >= 4) {
                static const std::uint32_t edges[] = {0, 1, 0x7fffffff, 0xffffffff, 0xfffffff8, 16, 320, 28};
                std::uint32_t v = edges[pick(std::size(edges))];
                // pick(size - 3) keeps all four bytes inside the input. With size 4, the offset
                // can only be 0.
                std::memcpy(out.data() + pick(out.size() - 3), &v, 4);
            }
            break;
        }
    }
    // The length cap applies after every change, so it also cuts inserted runs and pieces.
    if (out.size() > max_len) out.resize(max_len);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    // With no -seconds and no -runs, the deadline has already passed, so only the corpus inputs
    // are run.
    double seconds = 0;
    // -1 means the run is bounded by time. Any other value is a total that includes the corpus
    // runs.
    long long runs = -1;
    std::size_t max_len = 4096;
    std::uint64_t seed = 1;
    std::vector<Input> corpus;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](const char* name) { return arg.substr(std::strlen(name)); };
        if (arg.rfind("-seconds=", 0) == 0)
            seconds = std::atof(value("-seconds=").c_str());
        else if (arg.rfind("-runs=", 0) == 0)
            runs = std::atoll(value("-runs=").c_str());
        else if (arg.rfind("-max_len=", 0) == 0)
            max_len = std::size_t(std::atoll(value("-max_len=").c_str()));
        else if (arg.rfind("-seed=", 0) == 0)
            seed = std::uint64_t(std::atoll(value("-seed=").c_str()));
        else if (fs::is_directory(arg)) {
            std::vector<fs::path> files;
            for (const auto& e : fs::directory_iterator(arg))
                if (e.is_regular_file()) files.push_back(e.path());
            // Sorted because directory_iterator gives no fixed order, and the same order is needed
            // to replay a run.
            std::sort(files.begin(), files.end());
            for (const auto& f : files) corpus.push_back(ReadFile(f));
        } else if (fs::is_regular_file(arg)) {
            corpus.push_back(ReadFile(arg));
        } else {
            std::fprintf(stderr, "%s: no such input or option: %s\n", argv[0], arg.c_str());
            return 2;
        }
    }
    // Named after the executable, so each target has its own failure file, for example
    // failure-store_fuzzer.
    std::snprintf(failure_path, sizeof failure_path, "failure-%s", fs::path(argv[0]).filename().c_str());
    for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE}) std::signal(s, OnDeadlySignal);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(SaveCurrent);

    for (const Input& input : corpus) Run(input);
    const std::size_t seeds = corpus.size();
    long long executed = static_cast<long long>(seeds);
    // The empty input is added only as a base for mutation. It comes after seeds is taken, so it
    // is neither run nor counted as a corpus input.
    if (corpus.empty()) corpus.push_back({});
    std::mt19937_64 random(seed);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // For example, -runs=100 with 30 corpus files gives 70 mutated inputs. The seeded generator
    // makes the same run give the same inputs every time.
    while (runs >= 0 ? executed < runs : std::chrono::steady_clock::now() < deadline) {
        const Input input = Mutate(corpus[std::size_t(random() % corpus.size())], corpus, random, max_len);
        Run(input);
        ++executed;
    }
    // Reached only if no property failed, since a failed check aborts the process.
    std::printf("%s: %lld inputs run (%zu from the corpus), no property failed\n", argv[0], executed, seeds);
    return 0;
}
