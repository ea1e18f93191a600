#include "Tools/GenerateImage/Panel/PhotoIntake.h"

namespace orv {

using ReferenceImporter::Photos;

PhotoIntake::PhotoIntake(GenerateImageModel& model)
    : m_model(model)
{
}

Task<> PhotoIntake::attach(Task<Photos> import)
{
    const Run run = beginImport();
    const Photos photos = co_await import;
    if (run.cancelled())
        co_return;
    m_model.attach(photos);
    endImport();
}

Task<> PhotoIntake::paste(Clipboard& clipboard, std::function<void(const QString&)> insertText)
{
    const Run run = beginImport();
    const Photos photos = co_await ReferenceImporter::fromClipboard(clipboard);
    std::optional<QString> text;
    if (photos.isEmpty())
        text = co_await clipboard.readText();
    if (run.cancelled())
        co_return;
    if (text)
        insertText(*text);
    m_model.attach(photos);
    endImport();
}

Task<> PhotoIntake::refineResult()
{
    if (!m_model.result())
        co_return;
    const Run run = beginImport();
    const GeneratedImageResult result = *m_model.result();
    const QString savedPath = result.entry.savedPath.value_or(QString());
    const Photos photos = co_await ReferenceImporter::fromFile(savedPath, result.image);
    if (run.cancelled())
        co_return;
    if (!photos.isEmpty() && m_model.shows(result))
        m_model.refine(photos.first());
    endImport();
}

void PhotoIntake::whenSettled(std::function<void()> action)
{
    if (m_importsUnderWay == 0)
        action();
    else
        m_whenSettled = std::move(action);
}

void PhotoIntake::cancel()
{
    m_run = m_imports.begin();
    m_importsUnderWay = 0;
    m_whenSettled = {};
}

Run PhotoIntake::beginImport()
{
    ++m_importsUnderWay;
    return m_run;
}

void PhotoIntake::endImport()
{
    if (--m_importsUnderWay == 0 && m_whenSettled)
        std::exchange(m_whenSettled, {})();
}

} // namespace orv
