#include "Tools/Boilerplates/BoilerplatesModel.h"

#include "Core/Text/Paths.h"
#include "Core/Text/Strings.h"

#include <QPointer>

namespace orv {

BoilerplatesModel::BoilerplatesModel(BoilerplateStore& store, BoilerplatesSettings& settings)
    : m_store(store)
    , m_settings(settings)
    , m_templates([](const Boilerplate& each, const QString& query) { return containsIgnoringCase(each.name, query); })
{
    // The store reloads as the panel opens, and its list arrives after the opening.
    connect(&m_store, &Observable::changed, this, [this] { followStore(); });
}

void BoilerplatesModel::begin()
{
    m_stage = Stage::Choosing;
    m_chosen.reset();
    m_projectName.clear();
    m_nameError.reset();
    m_createdPath.reset();
    m_creation.reset();

    m_templates.reset(m_store.boilerplates());
    selectFirst([this](const Boilerplate& each) { return isLastUsed(each); });
    Q_EMIT changed();
}

void BoilerplatesModel::followStore()
{
    const std::optional<Boilerplate> selected = m_templates.selected();
    m_templates.finishLoading(m_store.boilerplates());
    if (selected)
        selectFirst([&selected](const Boilerplate& each) { return each.id == selected->id; });
    else
        selectFirst([this](const Boilerplate& each) { return isLastUsed(each); });
}

void BoilerplatesModel::selectFirst(const std::function<bool(const Boilerplate&)>& wanted)
{
    const QList<Boilerplate>& shown = m_templates.filtered();
    if (const auto found = std::ranges::find_if(shown, wanted); found != shown.end())
        m_templates.select(static_cast<int>(found - shown.begin()));
}

bool BoilerplatesModel::isLastUsed(const Boilerplate& boilerplate) const
{
    return m_settings->lastUsedTemplateID == boilerplate.id;
}

void BoilerplatesModel::choose(Boilerplate boilerplate)
{
    m_chosen = std::move(boilerplate);
    m_projectName.clear();
    m_nameError.reset();
    m_stage = Stage::Naming;
    Q_EMIT changed();
}

void BoilerplatesModel::backToTemplates()
{
    if (const auto creation = std::exchange(m_creation, nullptr))
        creation->cancel();
    m_stage = Stage::Choosing;
    m_nameError.reset();
    Q_EMIT changed();
}

QString BoilerplatesModel::folderName() const
{
    return m_projectName.trimmed().replace('/', '-').replace(':', '-');
}

QString BoilerplatesModel::destinationCaption() const
{
    const QString workspace = abbreviatingHome(m_settings->workspacePath);
    const QString name = folderName();
    return name.isEmpty() ? "will be created in " + workspace : workspace + '/' + name;
}

Task<Result<QString>> BoilerplatesModel::createProject()
{
    if (!m_chosen || m_stage != Stage::Naming || isCreating())
        co_return Error::cancellation();
    if (folderName().isEmpty()) {
        const Error unnamed{"Give the project a name first."};
        show(unnamed);
        co_return unnamed;
    }

    const QPointer self(this);
    const Boilerplate boilerplate = *m_chosen;
    const auto creation = m_creation = std::make_shared<LatestRequest>();
    Q_EMIT changed();

    const Result<QString> outcome = co_await BoilerplateStore::createProject(
        boilerplate, expandingTilde(m_settings->workspacePath), folderName(), creation->begin());
    if (self && outcome)
        m_settings.set(&BoilerplatesOptions::lastUsedTemplateID, boilerplate.id);
    if (self && m_creation == creation)
        show(outcome);
    co_return outcome;
}

void BoilerplatesModel::show(const Result<QString>& outcome)
{
    m_creation.reset();
    if (outcome) {
        m_createdPath = *outcome;
        m_stage = Stage::Done;
    } else {
        m_nameError = outcome.error().message;
    }
    Q_EMIT changed();
}

} // namespace orv
