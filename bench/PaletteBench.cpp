#include "Bench.h"

namespace orv {
namespace {

TEST_F(Bench, Palette)
{
    reportShowing("ctrl+alt+Return", "Frequent CLIs");
}

} // namespace
} // namespace orv
