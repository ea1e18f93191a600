#include "Tools/InjectMD/Injection.h"

#include "Core/Text/Paths.h"
#include "Tools/InjectMD/InjectionTarget.h"
#include "Tools/Shared/WorkToasts.h"
#include "UI/Windows/Alert.h"
#include "UI/Windows/FileChooser.h"

namespace orv {
namespace {

Task<> write(MDDocument document, QString folder)
{
    const InjectionTarget target(folder, document.fileName);
    const auto work = [target, bytes = document.text.toUtf8()] { return target.write(bytes); };
    if (const Result<> written = co_await inBackground(work); written)
        WorkToasts::announceCreated(document.fileName + " injected into " + lastPathComponent(folder), target.path());
    else
        WorkToasts::showFailure("Couldn’t write " + document.fileName, written.error());
}

void askBeforeOverwriting(const MDDocument& document, const QString& folder)
{
    const Alert question{
        .title = document.fileName + " already exists",
        .message = "Overwrite the existing file in " + abbreviatingHome(folder) + '?',
        .answers = {{"Overwrite", [document, folder] { write(document, folder); }}, {"Cancel"}},
    };
    question.show();
}

} // namespace

Task<> inject(MDDocument document, QString folder)
{
    const auto wouldReplace = [target = InjectionTarget(folder, document.fileName)] {
        return target.check() && target.exists();
    };
    if (co_await inBackground(wouldReplace))
        askBeforeOverwriting(document, folder);
    else
        co_await write(document, folder);
}

Task<> chooseFolderAndInject(MDDocument document)
{
    const FileChooser chooser{
        .kind = FileChooser::Kind::Folder,
        .title = "Choose a folder to inject a Markdown file into",
        .prompt = "Inject",
    };
    const QStringList chosen = co_await choosePaths(chooser, nullptr);
    if (!chosen.isEmpty())
        co_await inject(document, chosen.first());
}

} // namespace orv
