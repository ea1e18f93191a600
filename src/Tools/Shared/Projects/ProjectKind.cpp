#include "Tools/Shared/Projects/ProjectKind.h"

#include <QDir>

namespace orv {
namespace {

/// A project is of this kind when it holds one of the `markers`, and one of `also` if there are any.
/// A marker is a name, or after "*" the end of one.
struct Rule {
    ProjectKind kind;
    const char* artwork;
    QStringList markers;
    QStringList also;
};

/// The first match wins.
const QList<Rule>& rules()
{
    using enum ProjectKind;
    static const QStringList jvmBuilds{"pom.xml", "build.gradle", "build.gradle.kts"};
    static const QList<Rule> table{
        {Swift, "lang-swift", {"Package.swift", "*.xcodeproj", "*.xcworkspace"}},
        {Rust, "lang-rust", {"Cargo.toml"}},
        {Go, "lang-go", {"go.mod"}},
        {Python, "lang-python", {"pyproject.toml", "requirements.txt", "setup.py", "Pipfile"}},
        {Elixir, "lang-elixir", {"mix.exs"}},
        {Ruby, "lang-ruby", {"Gemfile", "*.gemspec"}},
        {Php, "lang-php", {"composer.json"}},
        {Kotlin, "lang-kotlin", jvmBuilds, {"build.gradle.kts", "*.kt"}},
        {Java, "lang-java", jvmBuilds},
        {Dotnet, "lang-csharp", {"*.csproj", "*.sln"}},
        {TypeScript, "lang-typescript", {"package.json"}, {"tsconfig.json"}},
        {JavaScript, "lang-javascript", {"package.json"}},
        {Cpp, "lang-cpp", {"CMakeLists.txt", "*.cpp", "*.cc", "*.hpp"}},
        {Docker, "lang-docker", {"Dockerfile"}},
        {Web, "lang-html5", {"index.html"}},
    };
    return table;
}

bool holdsAny(const QStringList& names, const QStringList& markers)
{
    return std::ranges::any_of(markers, [&](QStringView marker) {
        return std::ranges::any_of(names, [&](const QString& name) {
            return marker.startsWith('*') ? name.endsWith(marker.mid(1)) : name == marker;
        });
    });
}

} // namespace

ProjectKind detectProjectKind(const QString& path)
{
    const QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const Rule& rule : rules()) {
        if (holdsAny(names, rule.markers) && (rule.also.isEmpty() || holdsAny(names, rule.also)))
            return rule.kind;
    }
    return ProjectKind::Folder;
}

std::optional<QString> deviconAsset(ProjectKind kind)
{
    const auto rule = std::ranges::find(rules(), kind, &Rule::kind);
    return rule == rules().end() ? std::nullopt : std::optional<QString>(rule->artwork);
}

} // namespace orv
