// The test build's driver of a fuzz target: it hands the target every file of the folders it is
// given, once, in name order, so the seed corpus runs under the test build's sanitizers in every
// test run, where the libFuzzer build (clang, -DZENTORIA_FUZZ=ON) is made only by hand. A check of
// the target that fails aborts, and so fails the test.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<std::filesystem::path> CorpusFiles(const std::filesystem::path& Folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& File)
{
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv)
{
    std::size_t inputs = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::filesystem::is_directory(argv[i])) {
            std::fprintf(stderr, "no corpus folder: %s\n", argv[i]);
            return 1;
        }
        for (const auto& file : CorpusFiles(argv[i])) {
            const std::vector<uint8_t> bytes = ReadAll(file);
            // libFuzzer hands an empty input over at a valid address too, never a null one.
            static const uint8_t none = 0;
            LLVMFuzzerTestOneInput(bytes.empty() ? &none : bytes.data(), bytes.size());
            ++inputs;
        }
    }
    if (inputs == 0) {
        std::fprintf(stderr, "the corpus is empty\n");
        return 1;
    }
    std::printf("%zu inputs run\n", inputs);
    return 0;
}
