#include "LedgerExercise.h"

#include <cstddef>
#include <cstdint>

// libFuzzer's entry: `make fuzz SECONDS=N` runs it; what it finds goes into corpus/.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ExerciseLedger({reinterpret_cast<const char*>(data), size});
    return 0;
}
