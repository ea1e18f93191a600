#include "Fuzz/FuzzTarget.h"
#include "Fuzz/Mutation.h"

#include <ranges>

namespace orv {
namespace {

constexpr int mutationsPerTarget = 400;

QByteArrayList seedsOf(const std::string& target)
{
    QByteArrayList seeds;
    const QDir folder(QCoreApplication::applicationDirPath() + "/fuzz-seeds/" + QString::fromStdString(target));
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name))
        seeds.append(contentsOf(file.filePath()));
    return seeds;
}

std::vector<std::string> targetNames()
{
    const auto names = std::views::keys(FuzzTarget::all());
    return {names.begin(), names.end()};
}

using Target = testing::TestWithParam<std::string>;

// The same inputs every time, so that a failure can be repeated. scripts/fuzz looks further.
TEST_P(Target, SurvivesItsSeedsAndTheirMutations)
{
    const QByteArrayList seeds = seedsOf(GetParam());
    ASSERT_FALSE(seeds.isEmpty());

    QByteArrayList inputs = seeds;
    QRandomGenerator random(1);
    for (int count = 0; count < mutationsPerTarget; ++count)
        inputs.append(mutated(seeds[count % seeds.size()], random));

    for (const QByteArray& input : std::as_const(inputs)) {
        FuzzTarget::all().at(GetParam())(input);
        ASSERT_FALSE(HasFailure()) << "The input: " << input.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(, Target, testing::ValuesIn(targetNames()), [](const auto& each) { return each.param; });

} // namespace
} // namespace orv
