#include "Bench.h"

namespace orv {
namespace {

TEST_F(Bench, Palette)
{
    reportShowing("ctrl+alt+Return", "Frequent CLIs");
}

TEST_F(Bench, Boilerplates)
{
    reportShowing("ctrl+alt+n", "Boilerplates");
}

TEST_F(Bench, Feedback)
{
    reportShowing("ctrl+alt+b", "Feedback");
}

} // namespace
} // namespace orv
