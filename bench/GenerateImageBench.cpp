#include "Bench.h"

namespace orv {
namespace {

TEST_F(Bench, GenerateImage)
{
    reportShowing("ctrl+alt+g", "Generate Image");
}

} // namespace
} // namespace orv
